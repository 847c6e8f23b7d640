<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<!-- The German captions of the windows. Captions that the program compares
     (Cancel, Close, KeyOn/KeyOff, List cancel, German) are not listed.
     "Playlist" and "Music Finder" are the keyboard's own feature names, which
     the German texts use as they are. -->
<context>
    <name>Captions</name>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>PC Directories</source>
        <translation>PC-Verzeichnisse</translation>
    </message>
    <message>
        <source>Db folder</source>
        <translation>DB-Ordner</translation>
    </message>
    <message>
        <source>Bank folder</source>
        <translation>Bank-Ordner</translation>
    </message>
    <message>
        <source>MIDI folder</source>
        <translation>MIDI-Ordner</translation>
    </message>
    <message>
        <source>Audio folder</source>
        <translation>Audio-Ordner</translation>
    </message>
    <message>
        <source>Style folder</source>
        <translation>Style-Ordner</translation>
    </message>
    <message>
        <source>MPad folder</source>
        <translation>MPad-Ordner</translation>
    </message>
    <message>
        <source>Txt folder</source>
        <translation>Text-Ordner</translation>
    </message>
    <message>
        <source>PList folder</source>
        <translation>PList-Ordner</translation>
    </message>
    <message>
        <source>Info folder</source>
        <translation>Info-Ordner</translation>
    </message>
    <message>
        <source>PDF folder</source>
        <translation>PDF-Ordner</translation>
    </message>
    <message>
        <source>MFD folder</source>
        <translation>MFD-Ordner</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>External PC tools</source>
        <translation>Externe PC-Programme</translation>
    </message>
    <message>
        <source>Doc viewer</source>
        <translation>Dok.-Anzeige</translation>
    </message>
    <message>
        <source>PDF viewer</source>
        <translation>PDF-Anzeige</translation>
    </message>
    <message>
        <source>MIDI player</source>
        <translation>MIDI-Player</translation>
    </message>
    <message>
        <source>Audio player</source>
        <translation>Audio-Player</translation>
    </message>
    <message>
        <source>Style player</source>
        <translation>Style-Player</translation>
    </message>
    <message>
        <source>MPad player</source>
        <translation>MPad-Player</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Program check</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Internal player</source>
        <translation>Interner Player</translation>
    </message>
    <message>
        <source>External player</source>
        <translation>Externer Player</translation>
    </message>
    <message>
        <source>Show PDF file</source>
        <translation>PDF-Datei zeigen</translation>
    </message>
    <message>
        <source>Show Word file</source>
        <translation>Word-Datei zeigen</translation>
    </message>
    <message>
        <source>Show everyone</source>
        <translation>Jeden zeigen</translation>
    </message>
    <message>
        <source>No file display</source>
        <translation>Keine Dateianzeige</translation>
    </message>
    <message>
        <source>Pdf/Word setup</source>
        <translation>Pdf/Word einrichten</translation>
    </message>
    <message>
        <source>Help off</source>
        <translation>Hilfe aus</translation>
    </message>
    <message>
        <source>Foreign</source>
        <translation>Fremde</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>Beat On</source>
        <translation>Takt an</translation>
    </message>
    <message>
        <source>Shortcut top</source>
        <translation>Kurzwahl oben</translation>
    </message>
    <message>
        <source>Check pedal</source>
        <translation>Pedal prüfen</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info zeigen</translation>
    </message>
    <message>
        <source>Hand cursor</source>
        <translation>Hand-Zeiger</translation>
    </message>
    <message>
        <source>Flashing</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Reg. sequence</source>
        <translation>Reg.-Folge</translation>
    </message>
    <message>
        <source> Delay sec</source>
        <translation> Verzög. s</translation>
    </message>
    <message>
        <source>Voice Channel</source>
        <translation>Stimmen-Kanal</translation>
    </message>
    <message>
        <source>Left 1-16</source>
        <translation>Links 1-16</translation>
    </message>
    <message>
        <source>Chord</source>
        <translation>Akkord</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>MIDI devices</source>
        <translation>MIDI-Geräte</translation>
    </message>
    <message>
        <source>Midi Ouput Devices</source>
        <translation>MIDI-Ausgabegeräte</translation>
    </message>
    <message>
        <source>MIDI Input Devices</source>
        <translation>MIDI-Eingabegeräte</translation>
    </message>
    <message>
        <source>MIDI Foot switch device</source>
        <translation>MIDI-Fußschalter</translation>
    </message>
    <message>
        <source>Set FNR</source>
        <translation>FNR setzen</translation>
    </message>
    <message>
        <source>Use SysEx</source>
        <translation>SysEx nutzen</translation>
    </message>
    <message>
        <source>Keyboard Type</source>
        <translation>Keyboard-Typ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Show Sys/FNR</source>
        <translation>Sys/FNR zeigen</translation>
    </message>
    <message>
        <source>Check update</source>
        <translation>Update prüfen</translation>
    </message>
    <message>
        <source>Set default Memory</source>
        <translation>Standard-Memory</translation>
    </message>
    <message>
        <source>Add USB</source>
        <translation>USB dazu</translation>
    </message>
    <message>
        <source>Delete USB</source>
        <translation>USB löschen</translation>
    </message>
    <message>
        <source>Create Dir</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>Farbe setzen</translation>
    </message>
    <message>
        <source>Next Song</source>
        <translation>Nächster Song</translation>
    </message>
    <message>
        <source>End Song</source>
        <translation>Song-Ende</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Sync Comp.&lt;&gt;Workst.</source>
        <translation>Sync PC&lt;&gt;Workst.</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Import a bank file</source>
        <translation>Bank-Datei importieren</translation>
    </message>
    <message>
        <source>Help for importing registrations</source>
        <translation>Hilfe zum Import von Registrierungen</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Remove special charters</source>
        <translation>Sonderzeichen entfernen</translation>
    </message>
    <message>
        <source>Create directories/assign files</source>
        <translation>Verzeichnisse anlegen/Dateien zuordnen</translation>
    </message>
    <message>
        <source>Create file number MIDI-FNR</source>
        <translation>Dateinummer-MIDI-FNR erstellen</translation>
    </message>
    <message>
        <source>Import FNR / MIDI / MP3</source>
        <translation>FNR / MIDI / MP3 importieren</translation>
    </message>
    <message>
        <source>Change path entries</source>
        <translation>Pfadeinträge ändern</translation>
    </message>
    <message>
        <source>Change entries</source>
        <translation>Einträge ändern</translation>
    </message>
    <message>
        <source>Delete/Import content </source>
        <translation>Inhalt löschen/importieren </translation>
    </message>
    <message>
        <source>Create/edit playlist</source>
        <translation>Playlist erstellen/bearbeiten</translation>
    </message>
    <message>
        <source>Check Bank File</source>
        <translation>Bank-Datei prüfen</translation>
    </message>
    <message>
        <source>Export Bank to CSV</source>
        <translation>Bank als CSV exportieren</translation>
    </message>
    <message>
        <source>Convert registrations</source>
        <translation>Registrierungen umwandeln</translation>
    </message>
    <message>
        <source>Monitor/Scripts</source>
        <translation>Monitor/Skripte</translation>
    </message>
    <message>
        <source>Monitor/Create scripts</source>
        <translation>Monitor/Skripte erstellen</translation>
    </message>
    <message>
        <source>Script screen change</source>
        <translation>Skript-Bildschirmwechsel</translation>
    </message>
    <message>
        <source>Set Hex Code</source>
        <translation>Hex-Code setzen</translation>
    </message>
    <message>
        <source>Switch screen resolution</source>
        <translation>Bildschirmauflösung wechseln</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter aus</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springe</translation>
    </message>
    <message>
        <source>Play Midi</source>
        <translation>MIDI spielen</translation>
    </message>
    <message>
        <source>Next song</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source> - song list for arranger keyboards</source>
        <translation> - Songliste für Arranger-Keyboards</translation>
    </message>
    <message>
        <source>Select SubDir</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>CallPageOff</source>
        <translation>CallPage aus</translation>
    </message>
    <message>
        <source>CallPageOn</source>
        <translation>CallPage an</translation>
    </message>
    <message>
        <source>Input Stop</source>
        <translation>Eingabe aus</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>No MIDI</source>
        <translation>Kein MIDI</translation>
    </message>
    <message>
        <source>Waiting of tact</source>
        <translation>Auf Takte warten</translation>
    </message>
    <message>
        <source>Fold out</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Collaps</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>External MIDI file</source>
        <translation>Externe MIDI-Datei</translation>
    </message>
    <message>
        <source>Int/External  style file</source>
        <translation>Int./Externe Style-Datei</translation>
    </message>
    <message>
        <source>External audio file</source>
        <translation>Externe Audio-Datei</translation>
    </message>
    <message>
        <source>External text file</source>
        <translation>Externe Text-Datei</translation>
    </message>
    <message>
        <source>Int/External mpad file</source>
        <translation>Int./Externe MPad-Datei</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Tag search</source>
        <translation>Tag-Suche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Edit mode</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Display on screen</source>
        <translation>Anzeige auf Bildschirm</translation>
    </message>
    <message>
        <source>Load *.yms</source>
        <translation>*.yms laden</translation>
    </message>
    <message>
        <source>Save *.yms</source>
        <translation>*.yms speichern</translation>
    </message>
    <message>
        <source>Script sort</source>
        <translation>Skript sortieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Renumber</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Remove duplicate</source>
        <translation>Doppelte entfernen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Start search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Send command</source>
        <translation>Befehl senden</translation>
    </message>
    <message>
        <source>Replace text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <!-- Setup's Help Steps, one message a line. -->
    <message>
        <source>Help Steps:</source>
        <translation>Hilfe Schritte:</translation>
    </message>
    <message>
        <source> 1. Choose the keyboard type of your workstation.</source>
        <translation> 1. Den Keyboard-Typ Ihrer Workstation wählen.</translation>
    </message>
    <message>
        <source> 2. Choose the drive letter of the workstation's paths.</source>
        <translation> 2. Den Laufwerksbuchstaben der Workstation-Pfade wählen.</translation>
    </message>
    <message>
        <source> 3. Genos and PSR-SX: tick "Use SysEx" and choose the SysEx drive.</source>
        <translation> 3. Genos und PSR-SX: "SysEx nutzen" ankreuzen und das SysEx-Laufwerk wählen.</translation>
    </message>
    <message>
        <source> 4. Or tick "Set FNR" to select registrations by FNR MIDI files.</source>
        <translation> 4. Oder "FNR setzen" ankreuzen: Registrierungen per FNR-MIDI-Dateien wählen.</translation>
    </message>
    <message>
        <source> 5. Set the Key/FNR channel of your workstation.</source>
        <translation> 5. Den Key/FNR-Kanal Ihrer Workstation einstellen.</translation>
    </message>
    <message>
        <source> 6. Set the voice channels R1, R2, R3, Left and Chord for scripts.</source>
        <translation> 6. Die Stimmen-Kanäle R1, R2, R3, Links und Akkord für Skripte einstellen.</translation>
    </message>
    <message>
        <source> 7. Tick the MIDI output device of the workstation.</source>
        <translation> 7. Das MIDI-Ausgabegerät der Workstation ankreuzen.</translation>
    </message>
    <message>
        <source> 8. Tick the MIDI input device of the workstation.</source>
        <translation> 8. Das MIDI-Eingabegerät der Workstation ankreuzen.</translation>
    </message>
    <message>
        <source> 9. Tick a MIDI foot switch device, if you use one.</source>
        <translation> 9. Einen MIDI-Fußschalter ankreuzen, falls Sie einen nutzen.</translation>
    </message>
    <message>
        <source>10. Press "Add USB" to add a device configuration.</source>
        <translation>10. "USB dazu" drücken, um eine Gerätekonfiguration anzulegen.</translation>
    </message>
    <message>
        <source>11. Enter the names of the workstation's main folders.</source>
        <translation>11. Die Namen der Hauptordner der Workstation eingeben.</translation>
    </message>
    <message>
        <source>12. Press "Execute" to store the configuration.</source>
        <translation>12. "Ausführen" drücken, um die Konfiguration zu speichern.</translation>
    </message>
    <message>
        <source>13. Press "Create Dir" to create the device folders.</source>
        <translation>13. "Ordner anlegen" drücken, um die Geräteordner anzulegen.</translation>
    </message>
    <message>
        <source>14. Device folders: &lt;Program&gt;\Usb&lt;N&gt;\DB for the database,</source>
        <translation>14. Geräteordner: &lt;Programm&gt;\Usb&lt;N&gt;\DB für die Datenbank,</translation>
    </message>
    <message>
        <source>15.   &lt;Program&gt;\Usb&lt;N&gt;\&lt;Bank&gt; for the registration banks,</source>
        <translation>15.   &lt;Programm&gt;\Usb&lt;N&gt;\&lt;Bank&gt; für die Registrierungsbänke,</translation>
    </message>
    <message>
        <source>16.   &lt;Program&gt;\Usb&lt;N&gt;\&lt;MIDI&gt;, &lt;Audio&gt;, &lt;Style&gt;, &lt;MPad&gt;, &lt;Text&gt;,</source>
        <translation>16.   &lt;Programm&gt;\Usb&lt;N&gt;\&lt;MIDI&gt;, &lt;Audio&gt;, &lt;Style&gt;, &lt;MPad&gt;, &lt;Text&gt;,</translation>
    </message>
    <message>
        <source>17.   &lt;Program&gt;\Usb&lt;N&gt;\&lt;Playlist&gt; for the playlists,</source>
        <translation>17.   &lt;Programm&gt;\Usb&lt;N&gt;\&lt;Playlist&gt; für die Playlists,</translation>
    </message>
    <message>
        <source>18.   &lt;Program&gt;\Usb&lt;N&gt;\InfoFile for the info texts.</source>
        <translation>18.   &lt;Programm&gt;\Usb&lt;N&gt;\InfoFile für die Info-Texte.</translation>
    </message>
    <message>
        <source>19. Choose the PDF folder of your scores.</source>
        <translation>19. Den PDF-Ordner Ihrer Noten wählen.</translation>
    </message>
    <message>
        <source>20. Choose the Doc folder of your text documents.</source>
        <translation>20. Den Doc-Ordner Ihrer Textdokumente wählen.</translation>
    </message>
    <message>
        <source>21. Choose the MFD folder of the Music Finder files.</source>
        <translation>21. Den MFD-Ordner der Music-Finder-Dateien wählen.</translation>
    </message>
    <message>
        <source>22. Choose a PDF viewer, for example a light PDF reader.</source>
        <translation>22. Eine PDF-Anzeige wählen, zum Beispiel einen schlanken PDF-Leser.</translation>
    </message>
    <message>
        <source>23. Choose a document viewer, for example a text editor.</source>
        <translation>23. Eine Dokument-Anzeige wählen, zum Beispiel einen Texteditor.</translation>
    </message>
    <message>
        <source>24. Choose a MIDI player and an audio player, if you use them.</source>
        <translation>24. Einen MIDI-Player und einen Audio-Player wählen, falls Sie sie nutzen.</translation>
    </message>
    <message>
        <source>25. Choose a style player and a multipad player, if you use them.</source>
        <translation>25. Einen Style-Player und einen Multipad-Player wählen, falls Sie sie nutzen.</translation>
    </message>
    <message>
        <source>26. Internal player: song files are played by Brenkolt.</source>
        <translation>26. Interner Player: Brenkolt spielt die Song-Dateien.</translation>
    </message>
    <message>
        <source>27. External player: song files are played by your programs.</source>
        <translation>27. Externer Player: Ihre Programme spielen die Song-Dateien.</translation>
    </message>
    <message>
        <source>28. Show PDF file: a song opens its score.</source>
        <translation>28. PDF-Datei zeigen: ein Song öffnet seine Noten.</translation>
    </message>
    <message>
        <source>29. Show Word file: a song opens its text document.</source>
        <translation>29. Word-Datei zeigen: ein Song öffnet sein Textdokument.</translation>
    </message>
    <message>
        <source>30. Show everyone: Next song stops at every song.</source>
        <translation>30. Jeden zeigen: "Nächster Song" hält bei jedem Song.</translation>
    </message>
    <message>
        <source>31. No file display: no page turning by keys and mouse.</source>
        <translation>31. Keine Dateianzeige: kein Umblättern per Tasten und Maus.</translation>
    </message>
    <message>
        <source>32. Word.ext?: the extension of your text documents.</source>
        <translation>32. Word.ext?: die Endung Ihrer Textdokumente.</translation>
    </message>
    <message>
        <source>33. Pdf/Word setup: arrange the viewer windows; the mouse</source>
        <translation>33. Pdf/Word einrichten: die Anzeigefenster anordnen; die Maus</translation>
    </message>
    <message>
        <source>    does not turn pages meanwhile.</source>
        <translation>    blättert währenddessen nicht um.</translation>
    </message>
    <message>
        <source>34. Help off: no hints on the controls.</source>
        <translation>34. Hilfe aus: keine Hinweise an den Bedienelementen.</translation>
    </message>
    <message>
        <source>35. Foreign: include banks of other users (_FOREIGN_).</source>
        <translation>35. Fremde: Bänke anderer Benutzer einbeziehen (_FOREIGN_).</translation>
    </message>
    <message>
        <source>36. Output: send MIDI to the workstation.</source>
        <translation>36. Ausgang: MIDI an die Workstation senden.</translation>
    </message>
    <message>
        <source>37. Input: receive MIDI from the workstation.</source>
        <translation>37. Eingang: MIDI von der Workstation empfangen.</translation>
    </message>
    <message>
        <source>38. Mfd: call the Music Finder with the mouse wheel.</source>
        <translation>38. Mfd: den Music Finder mit dem Mausrad aufrufen.</translation>
    </message>
    <message>
        <source>39. Script: allow scripts and the MIDI monitor.</source>
        <translation>39. Script: Skripte und den MIDI-Monitor erlauben.</translation>
    </message>
    <message>
        <source>40. Beat On: show the beat display while a song plays.</source>
        <translation>40. Takt an: die Taktanzeige zeigen, während ein Song spielt.</translation>
    </message>
    <message>
        <source>41. Learn the trigger messages for the pages and songs.</source>
        <translation>41. Die Auslöser-Meldungen für Seiten und Songs lernen.</translation>
    </message>
    <message>
        <source>42. Choose the colours in "Set Color".</source>
        <translation>42. Die Farben in "Farbe setzen" wählen.</translation>
    </message>
    <message>
        <source>43. Press "Save + Exit" to store the setup.</source>
        <translation>43. "Beenden" drücken, um das Setup zu speichern.</translation>
    </message>
    <message>
        <source>44. Synchronise the folders with the workstation (Sync).</source>
        <translation>44. Die Ordner mit der Workstation abgleichen (Sync).</translation>
    </message>
    <message>
        <source>45. Create the database (Create Database).</source>
        <translation>45. Die Datenbank erstellen (Datenbank erstellen).</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Memory on</source>
        <translation>Speicher an</translation>
    </message>
    <message>
        <source>Memory off</source>
        <translation>Speicher aus</translation>
    </message>
    <message>
        <source>NewRegist on</source>
        <translation>NeuRegist an</translation>
    </message>
    <message>
        <source>NewRegist off</source>
        <translation>NeuRegist aus</translation>
    </message>
    <message>
        <source> Question </source>
        <translation> Frage </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source> folder</source>
        <translation>-Ordner</translation>
    </message>
    <message>
        <source>Info Editor</source>
        <translation>Info-Editor</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>FontColor</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>BgColor</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Set Screen Pos.</source>
        <translation>Bildschirmpos. setzen</translation>
    </message>
    <message>
        <source>Past clipb.</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Into clipb,</source>
        <translation>Kopieren</translation>
    </message>
</context>
</TS>
