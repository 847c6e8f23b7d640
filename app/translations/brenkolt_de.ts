<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<!-- The German captions of the windows. Captions that the program compares
     with its English words (KeyOn/KeyOff, German, Restore)
     are not listed; the others it compares go through the catalogue on both
     sides.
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
        <translation>Ordner wählen</translation>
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
        <source>10. Choose the keyboard type of your workstation.</source>
        <translation>10. Den Keyboard-Typ Ihrer Workstation wählen.</translation>
    </message>
    <message>
        <source>11. Choose the drive letter of the workstation's paths.</source>
        <translation>11. Den Laufwerksbuchstaben der Workstation-Pfade wählen.</translation>
    </message>
    <message>
        <source>12. Genos and PSR-SX: tick "Use SysEx" and choose the SysEx drive.</source>
        <translation>12. Genos und PSR-SX: "SysEx nutzen" ankreuzen und das SysEx-Laufwerk wählen.</translation>
    </message>
    <message>
        <source>13. Or tick "Set FNR" to select registrations by FNR MIDI files.</source>
        <translation>13. Oder "FNR setzen" ankreuzen: Registrierungen per FNR-MIDI-Dateien wählen.</translation>
    </message>
    <message>
        <source>14. Set the Key/FNR channel of your workstation.</source>
        <translation>14. Den Key/FNR-Kanal Ihrer Workstation einstellen.</translation>
    </message>
    <message>
        <source>15. Set the voice channels R1, R2, R3, Left and Chord for scripts.</source>
        <translation>15. Die Stimmen-Kanäle R1, R2, R3, Links und Akkord für Skripte einstellen.</translation>
    </message>
    <message>
        <source>16. Tick the MIDI output device of the workstation.</source>
        <translation>16. Das MIDI-Ausgabegerät der Workstation ankreuzen.</translation>
    </message>
    <message>
        <source>17. Tick the MIDI input device of the workstation.</source>
        <translation>17. Das MIDI-Eingabegerät der Workstation ankreuzen.</translation>
    </message>
    <message>
        <source>18. Tick a MIDI foot switch device, if you use one.</source>
        <translation>18. Einen MIDI-Fußschalter ankreuzen, falls Sie einen nutzen.</translation>
    </message>
    <message>
        <source> 1. Press "Add USB" to add a device configuration.</source>
        <translation> 1. "USB dazu" drücken, um eine Gerätekonfiguration anzulegen.</translation>
    </message>
    <message>
        <source> 2. Enter the names of the workstation's main folders.</source>
        <translation> 2. Die Namen der Hauptordner der Workstation eingeben.</translation>
    </message>
    <message>
        <source> 3. Press "Execute" to store the configuration.</source>
        <translation> 3. "Ausführen" drücken, um die Konfiguration zu speichern.</translation>
    </message>
    <message>
        <source> 4. Press "Create Dir" to create the device folders.</source>
        <translation> 4. "Ordner anlegen" drücken, um die Geräteordner anzulegen.</translation>
    </message>
    <message>
        <source> 5. Device folders: &lt;Program&gt;\Usb&lt;N&gt;\DB for the database,</source>
        <translation> 5. Geräteordner: &lt;Programm&gt;\Usb&lt;N&gt;\DB für die Datenbank,</translation>
    </message>
    <message>
        <source> 6.   &lt;Program&gt;\Usb&lt;N&gt;\&lt;Bank&gt; for the registration banks,</source>
        <translation> 6.   &lt;Programm&gt;\Usb&lt;N&gt;\&lt;Bank&gt; für die Registrierungsbänke,</translation>
    </message>
    <message>
        <source> 7.   &lt;Program&gt;\Usb&lt;N&gt;\&lt;MIDI&gt;, &lt;Audio&gt;, &lt;Style&gt;, &lt;MPad&gt;, &lt;Text&gt;,</source>
        <translation> 7.   &lt;Programm&gt;\Usb&lt;N&gt;\&lt;MIDI&gt;, &lt;Audio&gt;, &lt;Style&gt;, &lt;MPad&gt;, &lt;Text&gt;,</translation>
    </message>
    <message>
        <source> 8.   &lt;Program&gt;\Usb&lt;N&gt;\&lt;Playlist&gt; for the playlists,</source>
        <translation> 8.   &lt;Programm&gt;\Usb&lt;N&gt;\&lt;Playlist&gt; für die Playlists,</translation>
    </message>
    <message>
        <source> 9.   &lt;Program&gt;\Usb&lt;N&gt;\InfoFile for the info texts.</source>
        <translation> 9.   &lt;Programm&gt;\Usb&lt;N&gt;\InfoFile für die Info-Texte.</translation>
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
        <translation>39. Skript: Skripte und den MIDI-Monitor erlauben.</translation>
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
        <source>Question &gt;&gt; </source>
        <translation>Frage &gt;&gt; </translation>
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
    <message>
        <source> Automatically remove foreign hardware settings </source>
        <translation> Fremde Hardware-Einstellungen automatisch entfernen </translation>
    </message>
    <message>
        <source> Cancel </source>
        <translation> Abbrechen </translation>
    </message>
    <message>
        <source> Delete entry if the linked bank is missing on the computer.</source>
        <translation> Eintrag löschen, wenn die verknüpfte Bank auf dem Computer fehlt.</translation>
    </message>
    <message>
        <source> Directory </source>
        <translation> Verzeichnis </translation>
    </message>
    <message>
        <source> Execute </source>
        <translation> Ausführen </translation>
    </message>
    <message>
        <source> If a setting is not possible, set this setting to off.</source>
        <translation> Ist eine Einstellung nicht möglich, wird sie ausgeschaltet.</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source> Replace special characters or words</source>
        <translation> Sonderzeichen oder Wörter ersetzen</translation>
    </message>
    <message>
        <source> Select </source>
        <translation> Wählen </translation>
    </message>
    <message>
        <source> Select Entry </source>
        <translation> Eintrag wählen </translation>
    </message>
    <message>
        <source> Select Memory </source>
        <translation> Memory wählen </translation>
    </message>
    <message>
        <source> Send the table</source>
        <translation> Tabelle senden</translation>
    </message>
    <message>
        <source> Show all  </source>
        <translation> Alle zeigen  </translation>
    </message>
    <message>
        <source> Skip FNR linked  files  </source>
        <translation> FNR-verknüpfte Dateien überspringen  </translation>
    </message>
    <message>
        <source> Voice Data</source>
        <translation> Stimmendaten</translation>
    </message>
    <message>
        <source> Voice Data </source>
        <translation> Stimmendaten </translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source># % Delete all Break</source>
        <translation># % Alle Pausen löschen</translation>
    </message>
    <message>
        <source>#X,Y Beat</source>
        <translation>#X,Y Schlag</translation>
    </message>
    <message>
        <source>% Wait</source>
        <translation>% Warten</translation>
    </message>
    <message>
        <source>* None</source>
        <translation>* Keine</translation>
    </message>
    <message>
        <source>*.* to .RGT</source>
        <translation>*.* zu .RGT</translation>
    </message>
    <message>
        <source>.* to RGT</source>
        <translation>.* zu RGT</translation>
    </message>
    <message>
        <source>1/8 note</source>
        <translation>1/8-Note</translation>
    </message>
    <message>
        <source>1st letter capital</source>
        <translation>1. Buchstabe groß</translation>
    </message>
    <message>
        <source>&lt;&lt;   Start    &gt;&gt; </source>
        <translation>&lt;&lt;   Start    &gt;&gt; </translation>
    </message>
    <message>
        <source>ACMP ON</source>
        <translation>ACMP AN</translation>
    </message>
    <message>
        <source>ASCII to HEX</source>
        <translation>ASCII nach HEX</translation>
    </message>
    <message>
        <source>Activate Voice Replace</source>
        <translation>Stimmen ersetzen aktivieren</translation>
    </message>
    <message>
        <source>Activate remove content</source>
        <translation>Inhalt entfernen aktivieren</translation>
    </message>
    <message>
        <source>Add import</source>
        <translation>Import dazu</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All Memory</source>
        <translation>Alle Memorys</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>All off</source>
        <translation>Alles aus</translation>
    </message>
    <message>
        <source>All types</source>
        <translation>Alle Typen</translation>
    </message>
    <message>
        <source>All workstations</source>
        <translation>Alle Workstations</translation>
    </message>
    <message>
        <source>Append a playlist</source>
        <translation>Playlist anhängen</translation>
    </message>
    <message>
        <source>Append to existing playlist.</source>
        <translation>An bestehende Playlist anhängen.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Assig Button</source>
        <translation>Taste zuweisen</translation>
    </message>
    <message>
        <source>Assign columns</source>
        <translation>Spalten zuordnen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio Link</source>
        <translation>Audio-Link</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audio-Datei</translation>
    </message>
    <message>
        <source>Audio link directories used</source>
        <translation>Benutzte Audio-Link-Verzeichnisse</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Available audio link files</source>
        <translation>Verfügbare Audio-Link-Dateien</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank directory</source>
        <translation>Bank-Verzeichnis</translation>
    </message>
    <message>
        <source>Bank file</source>
        <translation>Bank-Datei</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Brenkolt</source>
        <translation>Brenkolt</translation>
    </message>
    <message>
        <source>Brenkolt On</source>
        <translation>Brenkolt an</translation>
    </message>
    <message>
        <source>Brenkolt-Help</source>
        <translation>Brenkolt-Hilfe</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change device</source>
        <translation>Gerät wechseln</translation>
    </message>
    <message>
        <source>Change directory entries</source>
        <translation>Verzeichniseinträge ändern</translation>
    </message>
    <message>
        <source>Change drive</source>
        <translation>Laufwerk ändern</translation>
    </message>
    <message>
        <source>Change drive only</source>
        <translation>Nur Laufwerk ändern</translation>
    </message>
    <message>
        <source>Change existing playlist.</source>
        <translation>Bestehende Playlist ändern.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check memory and bank directory of an existing playlist.</source>
        <translation>Memory und Bank-Verz. einer Playlist prüfen.</translation>
    </message>
    <message>
        <source>Check view/memory and bank directory of an existing playlist.</source>
        <translation>Anzeige/Memory und Bank-Verz. einer Playlist prüfen.</translation>
    </message>
    <message>
        <source>Check/Sort chords </source>
        <translation>Akkorde prüfen/sortieren </translation>
    </message>
    <message>
        <source>Choose new directory</source>
        <translation>Neues Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Chord Key</source>
        <translation>Akkordtaste</translation>
    </message>
    <message>
        <source>Clear Eff.</source>
        <translation>Eff. löschen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Common target setting</source>
        <translation>Gemeinsame Zieleinstellung</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Verdichten</translation>
    </message>
    <message>
        <source>Config NumPad</source>
        <translation>NumPad einrichten</translation>
    </message>
    <message>
        <source>Config:</source>
        <translation>Konfig.:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Create Bank</source>
        <translation>Bank erstellen</translation>
    </message>
    <message>
        <source>Create OTS</source>
        <translation>OTS erstellen</translation>
    </message>
    <message>
        <source>Create directories</source>
        <translation>Verzeichnisse anlegen</translation>
    </message>
    <message>
        <source>Create directory and Copy files</source>
        <translation>Verz. anlegen, Dateien kopieren</translation>
    </message>
    <message>
        <source>Create in any directory</source>
        <translation>In beliebigem Verz. anlegen</translation>
    </message>
    <message>
        <source>Create new playlist.</source>
        <translation>Neue Playlist erstellen.</translation>
    </message>
    <message>
        <source>Create or append  YMS script playlist</source>
        <translation>YMS-Skript-Playlist erstellen oder anhängen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Lösch.</translation>
    </message>
    <message>
        <source>Del all mark (+-*)</source>
        <translation>Alle Marken löschen (+-*)</translation>
    </message>
    <message>
        <source>Del. FNR</source>
        <translation>FNR lösch.</translation>
    </message>
    <message>
        <source>Delete Select Group</source>
        <translation>Gewählte Gruppe löschen</translation>
    </message>
    <message>
        <source>Delete all MFC10</source>
        <translation>Alle MFC10 löschen</translation>
    </message>
    <message>
        <source>Delete all beat &lt;&gt;</source>
        <translation>Alle Schläge &lt;&gt; löschen</translation>
    </message>
    <message>
        <source>Delete all chords</source>
        <translation>Alle Akkorde löschen</translation>
    </message>
    <message>
        <source>Delete all jump</source>
        <translation>Alle Sprünge löschen</translation>
    </message>
    <message>
        <source>Delete all loop</source>
        <translation>Alle Schleifen löschen</translation>
    </message>
    <message>
        <source>Delete all selection</source>
        <translation>Auswahl ganz löschen</translation>
    </message>
    <message>
        <source>Delete complete subdirectories.</source>
        <translation>Ganze Unterverzeichnisse löschen.</translation>
    </message>
    <message>
        <source>Delete directory</source>
        <translation>Verzeichnis löschen</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete the selected loop</source>
        <translation>Gewählte Schleife löschen</translation>
    </message>
    <message>
        <source>Delete/Import content</source>
        <translation>Inhalt löschen/importieren</translation>
    </message>
    <message>
        <source>Destination directory</source>
        <translation>Zielverzeichnis</translation>
    </message>
    <message>
        <source>Details off  \ Search on</source>
        <translation>Details aus  \ Suche an</translation>
    </message>
    <message>
        <source>Different MIDI/MP3 file</source>
        <translation>Andere MIDI/MP3-Datei</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Directory / File</source>
        <translation>Verzeichnis / Datei</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit workstation path (USB/Flash/Hd0)</source>
        <translation>Workstation-Pfad bearbeiten (USB/Flash/Hd0)</translation>
    </message>
    <message>
        <source>Erase List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Existing Memory</source>
        <translation>Vorhandenes Memory</translation>
    </message>
    <message>
        <source>Expand Bank Fields</source>
        <translation>Bank-Felder erweitern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Bank File Contents</source>
        <translation>Inhalt der Bank-Dateien exportieren</translation>
    </message>
    <message>
        <source>Export selected records</source>
        <translation>Gewählte Datensätze exportieren</translation>
    </message>
    <message>
        <source>Extern source group</source>
        <translation>Externe Quellgruppe</translation>
    </message>
    <message>
        <source>External MIDI/Audio file</source>
        <translation>Externe MIDI/Audio-Datei</translation>
    </message>
    <message>
        <source>External audio link file directory</source>
        <translation>Verzeichnis der externen Audio-Link-Dateien</translation>
    </message>
    <message>
        <source>External file extensions</source>
        <translation>Externe Dateiendungen</translation>
    </message>
    <message>
        <source>External source group</source>
        <translation>Externe Quellgruppe</translation>
    </message>
    <message>
        <source>FNR-MIDI</source>
        <translation>FNR-MIDI</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>File Select</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>File or directory</source>
        <translation>Datei oder Verzeichnis</translation>
    </message>
    <message>
        <source>File select</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>File/Directory</source>
        <translation>Datei/Verzeichnis</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>Files found </source>
        <translation>Gefundene Dateien </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter A*, a*, +*, *a*  </source>
        <translation>Filter A*, a*, +*, *a*  </translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filter für </translation>
    </message>
    <message>
        <source>Filter: Basic bank directory of the digital workstation</source>
        <translation>Filter: Bank-Grundverzeichnis der Workstation</translation>
    </message>
    <message>
        <source>Fingering</source>
        <translation>Fingersatz</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Genos players</source>
        <translation>Genos-Player</translation>
    </message>
    <message>
        <source>Get Style</source>
        <translation>Style holen</translation>
    </message>
    <message>
        <source>Get SubDir</source>
        <translation>Unterverz. holen</translation>
    </message>
    <message>
        <source>Get subdirectory *.RGT</source>
        <translation>Unterverzeichnis *.RGT holen</translation>
    </message>
    <message>
        <source>Groups of all digital workstations</source>
        <translation>Gruppen aller Workstations</translation>
    </message>
    <message>
        <source>HD/USB</source>
        <translation>HD/USB</translation>
    </message>
    <message>
        <source>HEX to ASCII</source>
        <translation>HEX nach ASCII</translation>
    </message>
    <message>
        <source>Harmonie</source>
        <translation>Harmonie</translation>
    </message>
    <message>
        <source>Harmony on</source>
        <translation>Harmony an</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Hex/Decimal  Calculator</source>
        <translation>Hex/Dezimal-Rechner</translation>
    </message>
    <message>
        <source>Hide main</source>
        <translation>Haupt aus</translation>
    </message>
    <message>
        <source>Import FNR / MIDI / MP3  </source>
        <translation>FNR / MIDI / MP3 importieren  </translation>
    </message>
    <message>
        <source>Import Log.</source>
        <translation>Import-Log</translation>
    </message>
    <message>
        <source>Import memory number</source>
        <translation>Memory-Nummer importieren</translation>
    </message>
    <message>
        <source>Importing your registrations</source>
        <translation>Ihre Registrierungen importieren</translation>
    </message>
    <message>
        <source>Included tags</source>
        <translation>Enthaltene Tags</translation>
    </message>
    <message>
        <source>Including Directory Foreign</source>
        <translation>Mit Verzeichnis Foreign</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Input close </source>
        <translation>Eingabe schließen </translation>
    </message>
    <message>
        <source>Ins * X</source>
        <translation>Einf. * X</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert missing memory.</source>
        <translation>Fehlendes Memory einfügen.</translation>
    </message>
    <message>
        <source>Int/External mpad</source>
        <translation>Int./Externes MPad</translation>
    </message>
    <message>
        <source>Int/External style</source>
        <translation>Int./Externer Style</translation>
    </message>
    <message>
        <source>Keyb Ch 1  On</source>
        <translation>Keyb Ch 1  An</translation>
    </message>
    <message>
        <source>Kill empty time marks</source>
        <translation>Leere Zeitmarken löschen</translation>
    </message>
    <message>
        <source>Left Ch 5  On</source>
        <translation>Left Ch 5  An</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Lineout</source>
        <translation>Lineout</translation>
    </message>
    <message>
        <source>List cancel</source>
        <translation>Liste zu</translation>
    </message>
    <message>
        <source>Live controll</source>
        <translation>Live-Steuerung</translation>
    </message>
    <message>
        <source>Load csv file</source>
        <translation>CSV-Datei laden</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>M-Pad</source>
        <translation>M-Pad</translation>
    </message>
    <message>
        <source>MFC</source>
        <translation>MFC</translation>
    </message>
    <message>
        <source>MFC List Close</source>
        <translation>MFC-Liste schließen</translation>
    </message>
    <message>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>MIDI  file</source>
        <translation>MIDI-Datei</translation>
    </message>
    <message>
        <source>MIDI FNR</source>
        <translation>MIDI FNR</translation>
    </message>
    <message>
        <source>MIDI Sort</source>
        <translation>MIDI sortieren</translation>
    </message>
    <message>
        <source>Mem</source>
        <translation>Mem</translation>
    </message>
    <message>
        <source>Memory filter</source>
        <translation>Memory-Filter</translation>
    </message>
    <message>
        <source>Memory locations</source>
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Memory new</source>
        <translation>Memory neu</translation>
    </message>
    <message>
        <source>Monitor / Create script</source>
        <translation>Monitor / Skript erstellen</translation>
    </message>
    <message>
        <source>Mouse off, back to programme control</source>
        <translation>Maus aus, zurück zur Programmsteuerung</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Music Finder</source>
        <translation>Music Finder</translation>
    </message>
    <message>
        <source>New SubDir</source>
        <translation>Neues Unterverz.</translation>
    </message>
    <message>
        <source>New basic bank directory</source>
        <translation>Neues Bank-Grundverzeichnis</translation>
    </message>
    <message>
        <source>New basic bank directory of the digital workstation</source>
        <translation>Neues Bank-Grundverzeichnis der Workstation</translation>
    </message>
    <message>
        <source>New directory</source>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>New external device</source>
        <translation>Neues externes Gerät</translation>
    </message>
    <message>
        <source>New tags</source>
        <translation>Neue Tags</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next file</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>No Chord Ch </source>
        <translation>Kein Akkord Ch </translation>
    </message>
    <message>
        <source>No R1,R2,R3,L</source>
        <translation>Kein R1,R2,R3,L</translation>
    </message>
    <message>
        <source>No Split/Tempo</source>
        <translation>Kein Split/Tempo</translation>
    </message>
    <message>
        <source>No bit comparison, only size</source>
        <translation>Kein Bitvergleich, nur Größe</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Old Voice root dir.</source>
        <translation>Altes Stimmen-Stammverz.</translation>
    </message>
    <message>
        <source>Old directory</source>
        <translation>Altes Verzeichnis</translation>
    </message>
    <message>
        <source>Old external device</source>
        <translation>Altes externes Gerät</translation>
    </message>
    <message>
        <source>One "FNR MIDI" per bank. </source>
        <translation>Ein "FNR MIDI" je Bank. </translation>
    </message>
    <message>
        <source>Only Genos/SXxxx</source>
        <translation>Nur Genos/SXxxx</translation>
    </message>
    <message>
        <source>Openview filter</source>
        <translation>Anzeige-Filter</translation>
    </message>
    <message>
        <source>Openview new</source>
        <translation>Anzeige neu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Output of the renaming</source>
        <translation>Ausgabe der Umbenennung</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Overwrite existing links except FNR links.</source>
        <translation>Vorhandene Links außer FNR-Links überschreiben.</translation>
    </message>
    <message>
        <source>PSR- delete Voice R3</source>
        <translation>PSR: Stimme R3 löschen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Part change</source>
        <translation>Part-Wechsel</translation>
    </message>
    <message>
        <source>Partial deletion</source>
        <translation>Teilweise löschen</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>Pedal</translation>
    </message>
    <message>
        <source>Perform sorting</source>
        <translation>Sortierung ausführen</translation>
    </message>
    <message>
        <source>Player A</source>
        <translation>Player A</translation>
    </message>
    <message>
        <source>Player B</source>
        <translation>Player B</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Playlist / Directory</source>
        <translation>Playlist / Verzeichnis</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Playlist-Einträge</translation>
    </message>
    <message>
        <source>Playlist file name</source>
        <translation>Playlist-Dateiname</translation>
    </message>
    <message>
        <source>Please wait until the function is finished!</source>
        <translation>Bitte warten, bis die Funktion beendet ist!</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Process groups of one: </source>
        <translation>Gruppen verarbeiten von: </translation>
    </message>
    <message>
        <source>R1 Ch 2  On</source>
        <translation>R1 Ch 2  An</translation>
    </message>
    <message>
        <source>R2 Ch 3 On</source>
        <translation>R2 Ch 3 An</translation>
    </message>
    <message>
        <source>R3 Ch 4 On</source>
        <translation>R3 Ch 4 An</translation>
    </message>
    <message>
        <source>RSC</source>
        <translation>RSC</translation>
    </message>
    <message>
        <source>Rec. number</source>
        <translation>Satznummer</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>Aufnahme ein</translation>
    </message>
    <message>
        <source>Record Off</source>
        <translation>Aufnahme aus</translation>
    </message>
    <message>
        <source>Record chords</source>
        <translation>Akkorde aufnehmen</translation>
    </message>
    <message>
        <source>Record setting</source>
        <translation>Aufnahme-Einstellung</translation>
    </message>
    <message>
        <source>Registrations to be processed</source>
        <translation>Zu verarbeitende Registrierungen</translation>
    </message>
    <message>
        <source>Remove Gm/XG Reset</source>
        <translation>GM/XG-Reset entfernen</translation>
    </message>
    <message>
        <source>Remove included links</source>
        <translation>Enthaltene Links entfernen</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>Rename directory</source>
        <translation>Verzeichnis umbenennen</translation>
    </message>
    <message>
        <source>Rep * X</source>
        <translation>Ers. * X</translation>
    </message>
    <message>
        <source>Reset Workst.</source>
        <translation>Workst. zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Speicherformat</translation>
    </message>
    <message>
        <source>Saving the selected loop</source>
        <translation>Gewählte Schleife speichern</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Scan bank directory or a  file</source>
        <translation>Bank-Verz. oder Datei durchsuchen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Script control</source>
        <translation>Skriptsteuerung</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Select Dir</source>
        <translation>Verz. wählen</translation>
    </message>
    <message>
        <source>Select Directory / File</source>
        <translation>Verzeichnis / Datei wählen</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Select Source Directory</source>
        <translation>Quellverzeichnis wählen</translation>
    </message>
    <message>
        <source>Select Source Fie</source>
        <translation>Quelldatei wählen</translation>
    </message>
    <message>
        <source>Select Target Directory</source>
        <translation>Zielverzeichnis wählen</translation>
    </message>
    <message>
        <source>Select a bank directory</source>
        <translation>Bank-Verz. wählen</translation>
    </message>
    <message>
        <source>Select a bank file</source>
        <translation>Bank-Datei wählen</translation>
    </message>
    <message>
        <source>Select a playlist</source>
        <translation>Playlist wählen</translation>
    </message>
    <message>
        <source>Select checkbox</source>
        <translation>Kästchen wählen</translation>
    </message>
    <message>
        <source>Select checkbox for export !</source>
        <translation>Kästchen für den Export wählen!</translation>
    </message>
    <message>
        <source>Select direktory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Select for export</source>
        <translation>Für Export wählen</translation>
    </message>
    <message>
        <source>Select loop pass </source>
        <translation>Schleifendurchgang wählen </translation>
    </message>
    <message>
        <source>Select the special charters</source>
        <translation>Sonderzeichen wählen</translation>
    </message>
    <message>
        <source>Selected Rec.</source>
        <translation>Gewählter Satz</translation>
    </message>
    <message>
        <source>Jump Rec.</source>
        <translation>Gehe zu Satz</translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation>Gewähltes Verzeichnis</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Set NPS</source>
        <translation>NPS setzen</translation>
    </message>
    <message>
        <source>Set Split Point F#2</source>
        <translation>Splitpunkt F#2 setzen</translation>
    </message>
    <message>
        <source>Set Style </source>
        <translation>Style setzen </translation>
    </message>
    <message>
        <source>Set Tag</source>
        <translation>Tag setzen</translation>
    </message>
    <message>
        <source>Set Workstations</source>
        <translation>Workst. setzen</translation>
    </message>
    <message>
        <source>Set loop</source>
        <translation>Schleife setzen</translation>
    </message>
    <message>
        <source>Set parameters</source>
        <translation>Parameter setzen</translation>
    </message>
    <message>
        <source>Shortcut keys top</source>
        <translation>Kurzwahltasten oben</translation>
    </message>
    <message>
        <source>Show_all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Slider</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>Song.MIDI</source>
        <translation>Song.MIDI</translation>
    </message>
    <message>
        <source>Song.MP3</source>
        <translation>Song.MP3</translation>
    </message>
    <message>
        <source>Sort by directory.</source>
        <translation>Nach Verzeichnis sortieren.</translation>
    </message>
    <message>
        <source>Sort by title.</source>
        <translation>Nach Titel sortieren.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source Typ</source>
        <translation>Quelltyp</translation>
    </message>
    <message>
        <source>Source USB drive</source>
        <translation>Quell-USB-Laufwerk</translation>
    </message>
    <message>
        <source>Source bank type</source>
        <translation>Quell-Bank-Typ</translation>
    </message>
    <message>
        <source>Source computer</source>
        <translation>Quelle Computer</translation>
    </message>
    <message>
        <source>Source file directory</source>
        <translation>Quelldatei-Verzeichnis</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Subdirectory</source>
        <translation>Unterverzeichnis</translation>
    </message>
    <message>
        <source>Sustain</source>
        <translation>Sustain</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Sync Computer &lt;&gt; Workstation</source>
        <translation>Sync Computer &lt;&gt; Workstation</translation>
    </message>
    <message>
        <source>Sync empty directories.</source>
        <translation>Leere Verz. abgleichen.</translation>
    </message>
    <message>
        <source>Synchronize without asking</source>
        <translation>Ohne Rückfrage abgleichen</translation>
    </message>
    <message>
        <source>SysEx Size</source>
        <translation>SysEx-Größe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target Mem.</source>
        <translation>Ziel-Mem.</translation>
    </message>
    <message>
        <source>Target bank type</source>
        <translation>Ziel-Bank-Typ</translation>
    </message>
    <message>
        <source>Target type</source>
        <translation>Zieltyp</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Time Step on</source>
        <translation>Zeitschritt an</translation>
    </message>
    <message>
        <source>Time marker</source>
        <translation>Zeitmarke</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>To loop</source>
        <translation>Zur Schleife</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>USB Bank dir.</source>
        <translation>USB-Bank-Verz.</translation>
    </message>
    <message>
        <source>Use all workstations</source>
        <translation>Alle Workstations nutzen</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Voice Left</source>
        <translation>Stimme Left</translation>
    </message>
    <message>
        <source>Voice Off</source>
        <translation>Stimme aus</translation>
    </message>
    <message>
        <source>Voice right 1</source>
        <translation>Stimme Right 1</translation>
    </message>
    <message>
        <source>Voice right 2</source>
        <translation>Stimme Right 2</translation>
    </message>
    <message>
        <source>Voice right 3</source>
        <translation>Stimme Right 3</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>Word.ext?</source>
        <translation>Word.ext?</translation>
    </message>
    <message>
        <source>Workstation </source>
        <translation>Workstation </translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>registrations only</source>
        <translation>nur Registrierungen</translation>
    </message>
    <message>
        <source>Add to playlist </source>
        <translation>Zur Playlist hinzufügen </translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>Manufacture</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dazu</translation>
    </message>
    <message>
        <source>All on</source>
        <translation>Alles an</translation>
    </message>
    <message>
        <source> (xx)  [xx]   {xx } -&gt;   You know (Em) [Am] {Bm} &gt;&gt; You know</source>
        <translation> (xx)  [xx]   {xx } -&gt;   Du weißt (Em) [Am] {Bm} &gt;&gt; Du weißt</translation>
    </message>
    <message>
        <source> ~ {  }  [  ]  %  ( ) -&gt;  "You know [Mix]" &gt;&gt; "You know Mix"
  </source>
        <translation> ~ {  }  [  ]  %  ( ) -&gt;  "Du weißt [Mix]" &gt;&gt; "Du weißt Mix"
  </translation>
    </message>
    <message>
        <source> ß Ä ä Ö ö Ü ü    -&gt;  "Über 7 Brücken"   &gt;&gt;  "Ueber 7 Bruecken"</source>
        <translation> ß Ä ä Ö ö Ü ü    -&gt;  "Über 7 Brücken"   &gt;&gt;  "Ueber 7 Bruecken"</translation>
    </message>
    <message>
        <source> ' @ &amp; ! # , +&lt;&gt; -&gt;  "#Don't &amp;you @know!"  &gt;&gt; "Don t you know" </source>
        <translation> ' @ &amp; ! # , +&lt;&gt; -&gt;  "#Geht's &amp;dir @gut!"  &gt;&gt; "Geht s dir gut" </translation>
    </message>
    <message>
        <source> +[0-9].               -&gt;  "You know +2.S835" &gt;&gt; "You know.S835" </source>
        <translation> +[0-9].               -&gt;  "Du weißt +2.S835" &gt;&gt; "Du weißt.S835" </translation>
    </message>
    <message>
        <source> .  _  Space  Word start large -&gt;  "Don't you_know" &gt;&gt;"Don'tYouKnow"</source>
        <translation> .  _  Leerzeichen  Wortanfang groß -&gt;  "Geht's dir_gut" &gt;&gt;"Geht'sDirGut"</translation>
    </message>
    <message>
        <source> .Sxxx .Txxx              -&gt;   "xxx.s823.Sty"   &gt;&gt;  xxx.S823."Sty"</source>
        <translation> .Sxxx .Txxx              -&gt;   "xxx.s823.Sty"   &gt;&gt;  xxx.S823."Sty"</translation>
    </message>
    <message>
        <source> Allowed characters only (help) -&gt; "Don't,you" &gt;&gt; "Dontyou"</source>
        <translation> Nur erlaubte Zeichen (Hilfe) -&gt; "Geht's,dir" &gt;&gt; "Gehtsdir"</translation>
    </message>
    <message>
        <source> ' ' "  Remove spaces and quotes -&gt; "Don't you"  &gt;&gt; Don't You </source>
        <translation> ' ' "  Leerzeichen und Anführungszeichen entfernen -&gt; "Geht's dir"  &gt;&gt; Geht's Dir </translation>
    </message>
    <message>
        <source> 0-9  Leading digits -&gt;  "0234_You Love"  &gt;&gt;  "You Love "</source>
        <translation> 0-9  Führende Ziffern -&gt;  "0234_Du bist"  &gt;&gt;  "Du bist "</translation>
    </message>
    <message>
        <source>*.*   Directory</source>
        <translation>*.*   Verzeichnis</translation>
    </message>
    <message>
        <source>*.*  Directory</source>
        <translation>*.*  Verzeichnis</translation>
    </message>
    <message>
        <source>Mfd </source>
        <translation>Mfd </translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Skript</translation>
    </message>
    <message>
        <source>Key/FNR</source>
        <translation>Key/FNR</translation>
    </message>
    <message>
        <source>MFC10</source>
        <translation>MFC10</translation>
    </message>
    <message>
        <source>Usb/Hd</source>
        <translation>Usb/Hd</translation>
    </message>
    <message>
        <source>SysEx-DRV</source>
        <translation>SysEx-DRV</translation>
    </message>
    <message>
        <source>Including all subdirectories</source>
        <translation>Mit allen Unterverzeichnissen</translation>
    </message>
    <message>
        <source>Ext. Voice  R1</source>
        <translation>Ext. Stimme  R1</translation>
    </message>
    <message>
        <source>Ext. Voice R2</source>
        <translation>Ext. Stimme R2</translation>
    </message>
    <message>
        <source>Ext. Voice R3</source>
        <translation>Ext. Stimme R3</translation>
    </message>
    <message>
        <source>Ext. Voice Left</source>
        <translation>Ext. Stimme Left</translation>
    </message>
    <message>
        <source>MIDI Setting</source>
        <translation>MIDI-Einstellung</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Multipad</source>
        <translation>Multipad</translation>
    </message>
    <message>
        <source>Chord Looper</source>
        <translation>Chord Looper</translation>
    </message>
    <message>
        <source>Only new drive</source>
        <translation>Nur neues Laufwerk</translation>
    </message>
    <message>
        <source>With expansion pack on </source>
        <translation>Mit Expansion Pack an </translation>
    </message>
    <message>
        <source>Audio Link Multi Pad</source>
        <translation>Audio-Link Multi Pad</translation>
    </message>
    <message>
        <source>Midi   PSR/Tyros</source>
        <translation>Midi   PSR/Tyros</translation>
    </message>
    <message>
        <source>A-B Genos</source>
        <translation>A-B Genos</translation>
    </message>
    <message>
        <source>Audio PSR/Tyros</source>
        <translation>Audio PSR/Tyros</translation>
    </message>
    <message>
        <source>A Genos,SX-MIDI</source>
        <translation>A Genos,SX-MIDI</translation>
    </message>
    <message>
        <source>B Genos,SX-Audio</source>
        <translation>B Genos,SX-Audio</translation>
    </message>
    <message>
        <source>Genos/SX File Type</source>
        <translation>Genos/SX-Dateityp</translation>
    </message>
    <message>
        <source>Chord d. Area</source>
        <translation>Akkordbereich</translation>
    </message>
    <message>
        <source>Manual Bass</source>
        <translation>Manual Bass</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KbTyp</source>
        <translation>KbTyp</translation>
    </message>
    <message>
        <source>Offset: $47 $50 $6D $GPM xx xx + Offset</source>
        <translation>Offset: $47 $50 $6D $GPM xx xx + Offset</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>$Gpm</source>
        <translation>$Gpm</translation>
    </message>
    <message>
        <source>$Offset</source>
        <translation>$Offset</translation>
    </message>
    <message>
        <source>$If !=Data</source>
        <translation>$Wenn !=Daten</translation>
    </message>
    <message>
        <source>$DataSoll</source>
        <translation>$DatenSoll</translation>
    </message>
    <message>
        <source>Set Bit1-8</source>
        <translation>Bit1-8 setzen</translation>
    </message>
    <message>
        <source>Res Bit1-8</source>
        <translation>Bit1-8 rücks.</translation>
    </message>
    <message>
        <source>MPad</source>
        <translation>MPad</translation>
    </message>
    <message>
        <source>Check the settings</source>
        <translation>Einstellungen prüfen</translation>
    </message>
    <message>
        <source>.tsv</source>
        <translation>.tsv</translation>
    </message>
    <message>
        <source>USB directory</source>
        <translation>USB-Verzeichnis</translation>
    </message>
    <message>
        <source>Voice/StyleOts/MIDI</source>
        <translation>Stimme/StyleOts/MIDI</translation>
    </message>
    <message>
        <source>Brenkolt Off</source>
        <translation>Brenkolt aus</translation>
    </message>
    <message>
        <source>VH</source>
        <translation>VH</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>Crash</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No Chord</source>
        <translation>Kein Akkord</translation>
    </message>
    <message>
        <source>DSP  Blo Var</source>
        <translation>DSP  Block Var.</translation>
    </message>
    <message>
        <source>DSP DSP Var</source>
        <translation>DSP DSP Var.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Oktave</translation>
    </message>
    <message>
        <source>  Exit</source>
        <translation>  Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Execution of voice / style copying</source>
        <translation>Stimmen/Styles kopieren</translation>
    </message>
    <message>
        <source>MIDI Song</source>
        <translation>MIDI-Song</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponieren</translation>
    </message>
    <message>
        <source>Scale Tune</source>
        <translation>Skalenstimmung</translation>
    </message>
    <message>
        <source>VH/Mic</source>
        <translation>VH/Mic</translation>
    </message>
    <message>
        <source>Line Out</source>
        <translation>Line Out</translation>
    </message>
    <message>
        <source>Live Control</source>
        <translation>Live Control</translation>
    </message>
    <message>
        <source>Assign Button</source>
        <translation>Zuweisbare Taste</translation>
    </message>
    <message>
        <source>Audio Song</source>
        <translation>Audio-Song</translation>
    </message>
    <message>
        <source>Style only</source>
        <translation>Nur Style</translation>
    </message>
    <message>
        <source>Replace style</source>
        <translation>Style ersetzen</translation>
    </message>
    <message>
        <source>Keyb Harmony</source>
        <translation>Keyb Harmony</translation>
    </message>
    <message>
        <source>Multi Pad</source>
        <translation>Multi Pad</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Harmony</translation>
    </message>
    <message>
        <source>Foot Pedal</source>
        <translation>Fußpedal</translation>
    </message>
    <message>
        <source>/Arpeggio</source>
        <translation>/Arpeggio</translation>
    </message>
    <message>
        <source>Tyros,PSR-S,SX600</source>
        <translation>Tyros,PSR-S,SX600</translation>
    </message>
    <message>
        <source>Clear Voice Filter</source>
        <translation>Stimmenfilter löschen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Source file</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Voice R1</source>
        <translation>Stimme R1</translation>
    </message>
    <message>
        <source>Voice R2</source>
        <translation>Stimme R2</translation>
    </message>
    <message>
        <source>Voice R3</source>
        <translation>Stimme R3</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Style  --</source>
        <translation>Style  --</translation>
    </message>
    <message>
        <source>Add Voice</source>
        <translation>Stimme dazu</translation>
    </message>
    <message>
        <source>Glob. voice set.</source>
        <translation>Glob. Stimmensatz</translation>
    </message>
    <message>
        <source>Kbd</source>
        <translation>Kbd</translation>
    </message>
    <message>
        <source>Knoob</source>
        <translation>Drehregler</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>+ New list</source>
        <translation>+ Neue Liste</translation>
    </message>
    <message>
        <source>- Cancel</source>
        <translation>- Abbrechen</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Manufactur</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Found workstation</source>
        <translation>Gefundene Workstation</translation>
    </message>
    <message>
        <source>&lt; Set type to:</source>
        <translation>&lt; Typ setzen auf:</translation>
    </message>
    <message>
        <source>Not found %1 (%2)</source>
        <translation>Nicht gefunden %1 (%2)</translation>
    </message>
    <message>
        <source>Not found (%1)</source>
        <translation>Nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>Relocated to %1</source>
        <translation>Verschoben nach %1</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Kopiert nach %1</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Exchanged with %1</source>
        <translation>Getauscht mit %1</translation>
    </message>
    <message>
        <source>Copy to inserted as a blank memory %1</source>
        <translation>Kopiert in den leer eingefügten Speicher %1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>No database found, edit the setup and create a database.</source>
        <translation>Keine Datenbank gefunden. Bitte das Setup bearbeiten und eine Datenbank erstellen.</translation>
    </message>
    <message>
        <source>Search Subdir.</source>
        <translation>Unterordner suchen</translation>
    </message>
    <message>
        <source>JumpToDir</source>
        <translation>Zum Ordner</translation>
    </message>
    <message>
        <source>unselected</source>
        <translation>nicht gewählt</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Playlist name?</source>
        <translation>Name der Playlist?</translation>
    </message>
    <message>
        <source>Bank File; </source>
        <translation>Bankdatei; </translation>
    </message>
    <message>
        <source>Missing Pdf; </source>
        <translation>Fehlende PDF; </translation>
    </message>
    <message>
        <source>Missing Word; </source>
        <translation>Fehlendes Word; </translation>
    </message>
    <message>
        <source>Export of the bank contents &quot;%1&quot;</source>
        <translation>Export des Bankinhalts &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Source registration ?</source>
        <translation>Quell-Registrierung ?</translation>
    </message>
    <message>
        <source>All parts</source>
        <translation>Alle Parts</translation>
    </message>
    <message>
        <source>Process groups of one: %1 registration.</source>
        <translation>Gruppen einer %1-Registrierung bearbeiten.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Get subdirectory *.MID</source>
        <translation>Unterverzeichnis *.MID holen</translation>
    </message>
    <message>
        <source>Get subdirectory *.MP3</source>
        <translation>Unterverzeichnis *.MP3 holen</translation>
    </message>
    <message>
        <source>Reading: </source>
        <translation>Lese: </translation>
    </message>
    <message>
        <source>Source Style and OTS: </source>
        <translation>Quell-Style und OTS: </translation>
    </message>
    <message>
        <source>A: Floppy </source>
        <translation>A: Diskette </translation>
    </message>
    <message>
        <source>C: Hard disk </source>
        <translation>C: Festplatte </translation>
    </message>
    <message>
        <source>D: CD/DVD </source>
        <translation>D: CD/DVD-Laufwerk </translation>
    </message>
    <message>
        <source>E: First usb </source>
        <translation>E: Erster USB </translation>
    </message>
    <message>
        <source>F: Second usb </source>
        <translation>F: Zweiter USB </translation>
    </message>
    <message>
        <source>G: Network </source>
        <translation>G: Netzwerk </translation>
    </message>
    <message>
        <source>K: Third usb</source>
        <translation>K: Dritter USB</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>0=All</source>
        <translation>0=Alle</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page </source>
        <translation>Nächste Seite </translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Back Page</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>VH/MIc</source>
        <translation>VH/MIc</translation>
    </message>
    <message>
        <source>Genos / SXxx</source>
        <translation>Genos / SXxx</translation>
    </message>
    <message>
        <source>Tyros/Sxx</source>
        <translation>Tyros/Sxx</translation>
    </message>
    <message>
        <source>CheckBox1</source>
        <translation>CheckBox1</translation>
    </message>
    <message>
        <source>CheckBox2</source>
        <translation>CheckBox2</translation>
    </message>
    <message>
        <source>Start Style number</source>
        <translation>Start-Style-Nummer</translation>
    </message>
    <message>
        <source>Stop Style number</source>
        <translation>Stopp-Style-Nummer</translation>
    </message>
    <message>
        <source>Tact time in seconds</source>
        <translation>Taktzeit in Sekunden</translation>
    </message>
    <message>
        <source>Any directory</source>
        <translation>Beliebiges Verz.</translation>
    </message>
    <message>
        <source>Front part of the directory</source>
        <translation>Vorderer Teil des Verzeichnisses</translation>
    </message>
    <message>
        <source>File type sorting files</source>
        <translation>Dateityp zum Sortieren</translation>
    </message>
    <message>
        <source>Back part of the directory</source>
        <translation>Hinterer Teil des Verzeichnisses</translation>
    </message>
    <message>
        <source>Files found</source>
        <translation>Gefundene Dateien</translation>
    </message>
    <message>
        <source>Directory found</source>
        <translation>Gefundenes Verzeichnis</translation>
    </message>
    <message>
        <source>Merged directory name</source>
        <translation>Verzeichnisname gesamt</translation>
    </message>
    <message>
        <source>Create directories to letters</source>
        <translation>Verz. nach Buchstaben anlegen</translation>
    </message>
    <message>
        <source>Additional directory</source>
        <translation>Zusätzliches Verzeichnis</translation>
    </message>
    <message>
        <source>Select  workstation directory   "%1"</source>
        <translation>Workstation-Verzeichnis   "%1" wählen</translation>
    </message>
    <message>
        <source>Playlist "%1" sorted by %2</source>
        <translation>Playlist "%1" nach %2 sortiert</translation>
    </message>
    <message>
        <source>Audio link</source>
        <translation>Audio-Link</translation>
    </message>
    <message>
        <source>Table column</source>
        <translation>Tabellenspalte</translation>
    </message>
    <message>
        <source>File table column</source>
        <translation>Dateispalte</translation>
    </message>
    <message>
        <source>Set field content</source>
        <translation>Feldinhalt setzen</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Removed $-,.!?&amp;</source>
        <translation>Entfernt $-,.!?&amp;</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Workstation type</source>
        <translation>Workstation-Typ</translation>
    </message>
    <message>
        <source>Program backup </source>
        <translation>Programm-Sicherung </translation>
    </message>
    <message>
        <source>MusicFinderCompatible.csv</source>
        <translation>MusicFinderCompatible.csv</translation>
    </message>
    <message>
        <source>MusicFinderFile.Mfd</source>
        <translation>MusicFinderFile.Mfd</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Ohne Grenze</translation>
    </message>
    <message>
        <source>Limited to 2500 entries</source>
        <translation>Auf 2500 Einträge begrenzt</translation>
    </message>
    <message>
        <source>Workstation: "</source>
        <translation>Instrument: "</translation>
    </message>
    <message>
        <source>Only </source>
        <translation>Nur </translation>
    </message>
    <message>
        <source>Set in setup!</source>
        <translation>Im Setup setzen!</translation>
    </message>
    <message>
        <source>Filter A*,a*,+*,*a*</source>
        <translation>Filter A*, a*, +*, *a*</translation>
    </message>
    <message>
        <source>Search directory</source>
        <translation>Suchordner</translation>
    </message>
    <message>
        <source>Read file: </source>
        <translation>Lese Datei: </translation>
    </message>
    <message>
        <source>Type selected in the setup: </source>
        <translation>Im Setup gewählter Typ: </translation>
    </message>
    <message>
        <source>Status / Help</source>
        <translation>Status / Hilfe</translation>
    </message>
    <message>
        <source>Select an effect</source>
        <translation>Effekt wählen</translation>
    </message>
    <message>
        <source>Reload Eff.</source>
        <translation>Eff. neu laden</translation>
    </message>
    <message>
        <source>Send-Eff.</source>
        <translation>Eff. senden</translation>
    </message>
    <message>
        <source>Clear-Eff.</source>
        <translation>Eff. leeren</translation>
    </message>
    <message>
        <source>No GM/XG Reset</source>
        <translation>Ohne GM/XG-Reset</translation>
    </message>
    <message>
        <source>CHORUS / REVERB </source>
        <translation>CHORUS / REVERB </translation>
    </message>
    <message>
        <source>Adjust Voice   Volume</source>
        <translation>Stimm-   Lautstärke</translation>
    </message>
    <message>
        <source>Remove assigned insertion eff.: 1-5</source>
        <translation>Zugew. Ins.-Eff. entfernen: 1-5</translation>
    </message>
    <message>
        <source>Next Jump: </source>
        <translation>Nächster Sprung: </translation>
    </message>
    <message>
        <source>Loop num. </source>
        <translation>Schleife Nr. </translation>
    </message>
    <message>
        <source>Bar </source>
        <translation>Takt </translation>
    </message>
    <message>
        <source>Note </source>
        <translation>Schlag </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>Select Entry</source>
        <translation>Eintrag wählen</translation>
    </message>
    <message>
        <source>Chord Fingering</source>
        <translation>Akkord-Fingersatz</translation>
    </message>
    <message>
        <source>Split Point</source>
        <translation>Splitpunkt</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht gewählt</translation>
    </message>
    <message>
        <source>A: Floppy</source>
        <translation>A: Diskette</translation>
    </message>
    <message>
        <source>C: User Flash</source>
        <translation>C: User-Flash</translation>
    </message>
    <message>
        <source>D: Inter.Mem</source>
        <translation>D: Int. Speicher</translation>
    </message>
    <message>
        <source>D: Inter.Mem !</source>
        <translation>D: Int. Speicher !</translation>
    </message>
    <message>
        <source>E: Hard Disk</source>
        <translation>E: Festplatte</translation>
    </message>
    <message>
        <source>F: PC Drive</source>
        <translation>F: PC-Laufwerk</translation>
    </message>
    <message>
        <source>G: PC Drive</source>
        <translation>G: PC-Laufwerk</translation>
    </message>
    <message>
        <source>H: PC Drive</source>
        <translation>H: PC-Laufwerk</translation>
    </message>
    <message>
        <source>I: First Usb</source>
        <translation>I: Erster USB</translation>
    </message>
    <message>
        <source>J: Second Usb</source>
        <translation>J: Zweiter USB</translation>
    </message>
    <message>
        <source>K: Third Usb</source>
        <translation>K: Dritter USB</translation>
    </message>
    <message>
        <source>L: PC Drive</source>
        <translation>L: PC-Laufwerk</translation>
    </message>
    <message>
        <source>Edit table</source>
        <translation>Tabelle bearbeiten</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Voice On</source>
        <translation>Stimme an</translation>
    </message>
    <message>
        <source> OK </source>
        <translation> OK </translation>
    </message>
    <message>
        <source>Your keyboard or read all</source>
        <translation>Ihr Keyboard oder alle lesen</translation>
    </message>
    <message>
        <source>Editing finished.</source>
        <translation>Bearbeitung beendet.</translation>
    </message>
    <message>
        <source>Currently edited file or action</source>
        <translation>Gerade bearbeitete Datei oder Aktion</translation>
    </message>
    <message>
        <source>The conversion is finished</source>
        <translation>Die Umwandlung ist beendet</translation>
    </message>
    <message>
        <source>Export all bank files</source>
        <translation>Alle Bank-Dateien exportieren</translation>
    </message>
    <message>
        <source>Export for missing &quot;PDF&quot; link</source>
        <translation>Exportieren, wo die &quot;PDF&quot;-Verknüpfung fehlt</translation>
    </message>
    <message>
        <source>Export for missing &quot;Word&quot; link</source>
        <translation>Exportieren, wo die &quot;Word&quot;-Verknüpfung fehlt</translation>
    </message>
    <message>
        <source>Export Bank to BrenkoltExport.csv</source>
        <translation>Bank nach BrenkoltExport.csv exportieren</translation>
    </message>
    <message>
        <source>Wrong file name, dot before the icon &quot;.S917&quot; is missing: %1</source>
        <translation>Falscher Dateiname, vor dem Kennzeichen &quot;.S917&quot; fehlt der Punkt: %1</translation>
    </message>
    <message>
        <source>The length of the bank subdirectory: &quot;%1&quot; is too long. Maximum 20 characters.</source>
        <translation>Der Name des Bank-Unterordners &quot;%1&quot; ist zu lang. Höchstens 20 Zeichen.</translation>
    </message>
    <message>
        <source>The bank name is too long (%1) . Maximum 38 characters. &quot;%2&quot;</source>
        <translation>Der Bankname ist zu lang (%1). Höchstens 38 Zeichen. &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The empty bank was replaced with the default bank. %1 The old file was moved to: %2</source>
        <translation>Die leere Bank wurde durch die Standardbank ersetzt. %1 Die alte Datei wurde verschoben nach: %2</translation>
    </message>
    <message>
        <source>Memory %1 could not be read (damaged name item or wrong length) and has no row: %2</source>
        <translation>Speicher %1 konnte nicht gelesen werden (beschädigter Namenseintrag oder falsche Länge) und hat keine Zeile: %2</translation>
    </message>
    <message>
        <source>The bank is cut or damaged (no end marker &quot;FEnd&quot;, or larger than 400,000 bytes): %1</source>
        <translation>Die Bank ist abgeschnitten oder beschädigt (keine Endmarke &quot;FEnd&quot; oder größer als 400.000 Bytes): %1</translation>
    </message>
    <message>
        <source>No memory in the bank: %1</source>
        <translation>Kein Speicher in der Bank: %1</translation>
    </message>
    <message>
        <source>No registration links the FNR MIDI file %1; it was moved to the pool as %2</source>
        <translation>Keine Registrierung verknüpft die FNR-MIDI-Datei %1; sie wurde als %2 in den Pool verschoben</translation>
    </message>
    <message>
        <source>No registration links the FNR MIDI file %1, and it was left in place: %2</source>
        <translation>Keine Registrierung verknüpft die FNR-MIDI-Datei %1; sie blieb an ihrem Platz: %2</translation>
    </message>
    <message>
        <source>the pool holds a file of its number</source>
        <translation>der Pool hat schon eine Datei ihrer Nummer</translation>
    </message>
    <message>
        <source>the pool folder %1 cannot be made</source>
        <translation>der Pool-Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file could not be moved</source>
        <translation>die Datei konnte nicht verschoben werden</translation>
    </message>
    <message>
        <source>it is a link, which moved would point nowhere</source>
        <translation>sie ist eine Verknüpfung, die verschoben ins Leere zeigen würde</translation>
    </message>
    <message>
        <source>The bank subdirectory &quot;%1&quot; takes %2 bytes; the database holds 20 and keeps &quot;%3&quot;</source>
        <translation>Der Bank-Unterordner &quot;%1&quot; belegt %2 Bytes; die Datenbank fasst 20 und behält &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The bank file name takes %1 bytes; the database holds 54 and keeps &quot;%2&quot;: %3</source>
        <translation>Der Name der Bankdatei belegt %1 Bytes; die Datenbank fasst 54 und behält &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The name of memory %1 takes %2 bytes; the database holds 54 and keeps &quot;%3&quot;: %4</source>
        <translation>Der Name von Speicher %1 belegt %2 Bytes; die Datenbank fasst 54 und behält &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>The name of memory %1 ends inside a character; its broken end (%2) was dropped: %3</source>
        <translation>Der Name von Speicher %1 endet mitten in einem Zeichen; sein abgeschnittenes Ende (%2) wurde weggelassen: %3</translation>
    </message>
    <message>
        <source>The name is not UTF-8 (an older system wrote it), so the bank cannot be entered; please rename: %1</source>
        <translation>Der Name ist kein UTF-8 (ein älteres System hat ihn geschrieben), deshalb kann die Bank nicht eingetragen werden; bitte umbenennen: %1</translation>
    </message>
    <message>
        <source>Found: </source>
        <translation>Gefunden: </translation>
    </message>
    <message>
        <source>Deleted: </source>
        <translation>Gelöscht: </translation>
    </message>
    <message>
        <source>Not deleted: </source>
        <translation>Nicht gelöscht: </translation>
    </message>
    <message>
        <source>Imported: </source>
        <translation>Importiert: </translation>
    </message>
    <message>
        <source>Not imported: </source>
        <translation>Nicht importiert: </translation>
    </message>
    <message>
        <source>Left unchanged: </source>
        <translation>Unverändert gelassen: </translation>
    </message>
    <message>
        <source>   Slider:</source>
        <translation>   Schieberegler:</translation>
    </message>
    <message>
        <source>   Knob:</source>
        <translation>   Drehregler:</translation>
    </message>
    <message>
        <source>Nothing found in %1 bank files.</source>
        <translation>In %1 Bankdateien nichts gefunden.</translation>
    </message>
    <message>
        <source>Nothing found in the bank file.</source>
        <translation>In der Bankdatei nichts gefunden.</translation>
    </message>
    <message>
        <source>  Memory:</source>
        <translation>  Speicher:</translation>
    </message>
    <message>
        <source>Ignored: %1  Does not correspond to the source file type!</source>
        <translation>Übergangen: %1  Entspricht nicht dem Typ der Quelldatei!</translation>
    </message>
    <message>
        <source>Skipped (FNR link included) %1 %2</source>
        <translation>Übersprungen (mit FNR-Verknüpfung) %1 %2</translation>
    </message>
    <message>
        <source>%1 (refused)</source>
        <translation>%1 (abgelehnt)</translation>
    </message>
    <message>
        <source>%1 (set aside: it links FNR MIDI files)</source>
        <translation>%1 (übergangen: sie verknüpft FNR-MIDI-Dateien)</translation>
    </message>
    <message>
        <source>File: %1 &gt;&gt; %2 could not be renamed</source>
        <translation>Datei: %1 &gt;&gt; %2 konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Score or text file no longer matches: %1</source>
        <translation>Noten- oder Textdatei passt nicht mehr: %1</translation>
    </message>
    <message>
        <source>Script no longer matches: %1</source>
        <translation>Skript passt nicht mehr: %1</translation>
    </message>
    <message>
        <source>names that differ only in case</source>
        <translation>Namen, die sich nur in Groß- und Kleinschreibung unterscheiden</translation>
    </message>
    <message>
        <source>Left alone, the name differs only in case: </source>
        <translation>Nicht angetastet, der Name unterscheidet sich nur in Groß- und Kleinschreibung: </translation>
    </message>
    <message>
        <source>the keyboard's drive cannot hold this name</source>
        <translation>das Laufwerk des Keyboards kann diesen Namen nicht aufnehmen</translation>
    </message>
    <message>
        <source>File: %1 is under neither its old nor its new name</source>
        <translation>Datei: %1 liegt weder unter ihrem alten noch unter ihrem neuen Namen</translation>
    </message>
    <message>
        <source>Removed leftover: </source>
        <translation>Rest entfernt: </translation>
    </message>
    <message>
        <source>Not copied: </source>
        <translation>Nicht kopiert: </translation>
    </message>
    <message>
        <source>unreadable: </source>
        <translation>unlesbar: </translation>
    </message>
    <message>
        <source>unequal: </source>
        <translation>ungleich: </translation>
    </message>
    <message>
        <source>Create directory</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>Move deleted Bank files from digital workstation:</source>
        <translation>Gelöschte Bankdateien von der Workstation verschieben:</translation>
    </message>
    <message>
        <source>Not moved, no sub-folder in the name: </source>
        <translation>Nicht verschoben, kein Unterordner im Namen: </translation>
    </message>
    <message>
        <source>Scan Source:</source>
        <translation>Quelle durchsuchen:</translation>
    </message>
    <message>
        <source>Scan Target:</source>
        <translation>Ziel durchsuchen:</translation>
    </message>
    <message>
        <source>Compare files</source>
        <translation>Dateien vergleichen</translation>
    </message>
    <message>
        <source>Create Target:SubDir </source>
        <translation>Ziel anlegen:Unterordner </translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Dateien kopieren</translation>
    </message>
    <message>
        <source>Renamed ZZ sourcefile exists &gt;&gt; </source>
        <translation>Umbenannte ZZ-Quelldatei existiert &gt;&gt; </translation>
    </message>
    <message>
        <source>not renamed!</source>
        <translation> nicht umbenannt!</translation>
    </message>
    <message>
        <source>ZZ-File Rename</source>
        <translation>ZZ-Dateien umbenennen</translation>
    </message>
    <message>
        <source>Delete old file</source>
        <translation>Alte Datei löschen</translation>
    </message>
    <message>
        <source> &gt;&gt; Target: </source>
        <translation> &gt;&gt; Ziel: </translation>
    </message>
    <message>
        <source>Remove empty directories</source>
        <translation>Leere Ordner entfernen</translation>
    </message>
    <message>
        <source>Not be Delete:</source>
        <translation>Nicht gelöscht:</translation>
    </message>
    <message>
        <source>Scan Bank:</source>
        <translation>Bänke durchsuchen:</translation>
    </message>
    <message>
        <source>Scan Styles:</source>
        <translation>Styles durchsuchen:</translation>
    </message>
    <message>
        <source>Scan Song:</source>
        <translation>Songs durchsuchen:</translation>
    </message>
    <message>
        <source>Scan Audio:</source>
        <translation>Audio durchsuchen:</translation>
    </message>
    <message>
        <source>Scan Multipad:</source>
        <translation>Multipads durchsuchen:</translation>
    </message>
    <message>
        <source>Scan Text:</source>
        <translation>Texte durchsuchen:</translation>
    </message>
    <message>
        <source>Scan PlayList:</source>
        <translation>Playlists durchsuchen:</translation>
    </message>
    <message>
        <source># Bank count Source: </source>
        <translation># Anzahl Bänke Quelle: </translation>
    </message>
    <message>
        <source># Style count Source: </source>
        <translation># Anzahl Styles Quelle: </translation>
    </message>
    <message>
        <source># Midi count Source: </source>
        <translation># Anzahl MIDI Quelle: </translation>
    </message>
    <message>
        <source># Audio count Source: </source>
        <translation># Anzahl Audio Quelle: </translation>
    </message>
    <message>
        <source># Multipad count Source: </source>
        <translation># Anzahl Multipads Quelle: </translation>
    </message>
    <message>
        <source># Text count Source: </source>
        <translation># Anzahl Texte Quelle: </translation>
    </message>
    <message>
        <source># Playlist count Source: </source>
        <translation># Anzahl Playlists Quelle: </translation>
    </message>
    <message>
        <source>Workstation bank directory.</source>
        <translation>Bank-Ordner der Workstation.</translation>
    </message>
    <message>
        <source>Workstation  midi directory. </source>
        <translation>MIDI-Ordner der Workstation. </translation>
    </message>
    <message>
        <source>Workstation  style directory.</source>
        <translation>Style-Ordner der Workstation.</translation>
    </message>
    <message>
        <source>Workstation  audio directory.</source>
        <translation>Audio-Ordner der Workstation.</translation>
    </message>
    <message>
        <source>Workstation  MPad directory.</source>
        <translation>MPad-Ordner der Workstation.</translation>
    </message>
    <message>
        <source>Workstation  text directory.</source>
        <translation>Text-Ordner der Workstation.</translation>
    </message>
    <message>
        <source>Workstation  Playlist directory. </source>
        <translation>Playlist-Ordner der Workstation. </translation>
    </message>
    <!-- The names of the file pickers' filters; the masks stay as they are. -->
    <message>
        <source>Registration file</source>
        <translation>Registrierungsdatei</translation>
    </message>
    <message>
        <source>All file</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>YMS Scrpit</source>
        <translation>YMS-Skript</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Midi file</source>
        <translation>MIDI-Datei</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>tSV file</source>
        <translation>TSV-Datei</translation>
    </message>
    <message>
        <source>Save Number Pad</source>
        <translation>Nummernblock speichern</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Nummernblock</translation>
    </message>
    <message>
        <source>Musicfinder import mfd files only *.mfd</source>
        <translation>Nur Music-Finder-Importdateien *.mfd</translation>
    </message>
    <message>
        <source>Excel *.csv or *.txt files only</source>
        <translation>Nur Excel-Dateien *.csv oder *.txt</translation>
    </message>
    <message>
        <source>Select a *.csv or *.mfd file</source>
        <translation>Eine *.csv- oder *.mfd-Datei wählen</translation>
    </message>
    <message>
        <source>MIDI Scrpit</source>
        <translation>MIDI-Skript</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <!-- The tag panel. -->
    <message>
        <source>Add/Del</source>
        <translation>Dazu/Weg</translation>
    </message>
    <message>
        <source>Search term</source>
        <translation>Suchbegriff</translation>
    </message>
    <message>
        <source>Tag for: </source>
        <translation>Tag für: </translation>
    </message>
    <!-- The question before FNR MIDI files are made. -->
    <message>
        <source>Create MIDI files with the channel </source>
        <translation>MIDI-Dateien erstellen mit dem Kanal </translation>
    </message>
    <message>
        <source> Number of MIDI files to create?      (Cancel or zero = cancel)</source>
        <translation> Anzahl der zu erstellenden MIDI-Dateien?      (Abbrechen oder Null = abbrechen)</translation>
    </message>
    <!-- The main window's link lists and their Path choice. -->
    <message>
        <source>Path ren</source>
        <translation>Pfad neu</translation>
    </message>
    <message>
        <source>Path del</source>
        <translation>Pfad weg</translation>
    </message>
    <message>
        <source>Memory </source>
        <translation>Speicher </translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>nicht unterstützt</translation>
    </message>
    <message>
        <source>External audio not available</source>
        <translation>Externes Audio nicht verfügbar</translation>
    </message>
    <message>
        <source>Song A</source>
        <translation>Song A</translation>
    </message>
    <message>
        <source>Song B</source>
        <translation>Song B</translation>
    </message>
    <message>
        <source>Chord looper file</source>
        <translation>Chord-Looper-Datei</translation>
    </message>
    <message>
        <source>MIDI setting file</source>
        <translation>MIDI-Einstellungsdatei</translation>
    </message>
    <!-- The Info Editor's status line. -->
    <message>
        <source>Line: </source>
        <translation>Zeile: </translation>
    </message>
    <message>
        <source> Col: </source>
        <translation> Spalte: </translation>
    </message>
    <message>
        <source>       Total Characters: </source>
        <translation>       Zeichen gesamt: </translation>
    </message>
    <message>
        <source>    File; </source>
        <translation>    Datei: </translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear (all)</source>
        <translation>Leeren (alle)</translation>
    </message>
    <message>
        <source>TableFrame</source>
        <translation>Tabellenrahmen</translation>
    </message>
    <message>
        <source>TableGridLines</source>
        <translation>Tabellengitter</translation>
    </message>
    <message>
        <source>TableDefault</source>
        <translation>Tabellenstandard</translation>
    </message>
    <message>
        <source>TablesLineBF</source>
        <translation>Tabellenzeile BF</translation>
    </message>
    <message>
        <source>TablesLineMT</source>
        <translation>Tabellenzeile MT</translation>
    </message>
    <message>
        <source>TablesLineMNN</source>
        <translation>Tabellenzeile MNN</translation>
    </message>
    <message>
        <source>TablesCellBF</source>
        <translation>Tabelle REG-Feld BF</translation>
    </message>
    <message>
        <source>TablesCellMT</source>
        <translation>Tabelle REG-Feld MT</translation>
    </message>
    <message>
        <source>TablesCellMNN</source>
        <translation>Tabelle REG-Feld MNN</translation>
    </message>
    <message>
        <source>TableFont</source>
        <translation>Tabellenschrift</translation>
    </message>
    <message>
        <source>TableMemLine</source>
        <translation>Tabellen-Speicherrahmen</translation>
    </message>
    <message>
        <source>TableSelFrame</source>
        <translation>Tabelle Auswahlrahmen</translation>
    </message>
    <message>
        <source>TableSelBackg</source>
        <translation>Tabelle Auswahlhintergrund</translation>
    </message>
    <message>
        <source>TableSelFont</source>
        <translation>Tabelle Auswahlschrift</translation>
    </message>
    <message>
        <source>TablesPlayList</source>
        <translation>Tabelle Playlist</translation>
    </message>
    <message>
        <source>TablesMusicFind</source>
        <translation>Tabelle Music Finder</translation>
    </message>
    <message>
        <source>EditBackgr</source>
        <translation>Eingabehintergrund</translation>
    </message>
    <message>
        <source>InfoBackgr</source>
        <translation>Infohintergrund</translation>
    </message>
    <message>
        <source>QuestionBack</source>
        <translation>Fragenhintergrund</translation>
    </message>
    <message>
        <source>WarningBackgr</source>
        <translation>Warnhintergrund</translation>
    </message>
    <message>
        <source>WarningFont</source>
        <translation>Warnschrift</translation>
    </message>
    <message>
        <source>SelectBackgr</source>
        <translation>Auswahlhintergrund</translation>
    </message>
    <message>
        <source>SelectFont</source>
        <translation>Auswahlschrift</translation>
    </message>
    <message>
        <source>StyleWindow</source>
        <translation>Style-Fenster</translation>
    </message>
    <message>
        <source>VoiceWindow</source>
        <translation>Voice-Fenster</translation>
    </message>
    <message>
        <source>PlayListBackg</source>
        <translation>Playlist-Hintergrund</translation>
    </message>
    <message>
        <source>AudioLinkBackg</source>
        <translation>Audio-Link-Hintergrund</translation>
    </message>
    <message>
        <source>MusicFinder</source>
        <translation>Music Finder</translation>
    </message>
    <message>
        <source>SyncCompWork</source>
        <translation>Sync Comp./Workst.</translation>
    </message>
    <message>
        <source>CreateDirAssignFile </source>
        <translation>Verzeichnisse anlegen/Dateien zuordnen </translation>
    </message>
    <message>
        <source>ImportFnrMidi</source>
        <translation>Import FNR/MIDI</translation>
    </message>
    <message>
        <source>ManPathEntries</source>
        <translation>Verzeichniseinträge ändern</translation>
    </message>
    <message>
        <source>ManEntries</source>
        <translation>Einträge ändern</translation>
    </message>
    <message>
        <source>ManPlaylist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message>
        <source>RemoveCharters</source>
        <translation>Sonderzeichen entfernen</translation>
    </message>
    <message>
        <source>ExportBank</source>
        <translation>Bank-Export</translation>
    </message>
    <message>
        <source>BeatOne</source>
        <translation>Erster Schlag</translation>
    </message>
    <message>
        <source>BeatBackgr</source>
        <translation>Schlag-Hintergrund</translation>
    </message>
    <message>
        <source>Monitor/CreateScript</source>
        <translation>Monitor/Skript erstellen</translation>
    </message>
    <message>
        <source>MemoryContent</source>
        <translation>Speicherinhalt</translation>
    </message>
    <message>
        <source>VoiceSetBackgr</source>
        <translation>Voice-Set-Hintergrund</translation>
    </message>
    <message>
        <source>ConvertReg</source>
        <translation>Registrierungen umwandeln</translation>
    </message>
    <message>
        <source>InfoEditBackgr</source>
        <translation>Info-Editor-Hintergrund</translation>
    </message>
    <message>
        <source>ColSetting1</source>
        <translation>Farbsatz 1</translation>
    </message>
    <message>
        <source>ColSetting2</source>
        <translation>Farbsatz 2</translation>
    </message>
    <message>
        <source>ColSetting3</source>
        <translation>Farbsatz 3</translation>
    </message>
    <message>
        <source>ResetAllColor</source>
        <translation>Alle Farben zurücksetzen</translation>
    </message>
    <message>
        <source> ACMP On</source>
        <translation> ACMP an</translation>
    </message>
    <message>
        <source> ACMP Off</source>
        <translation> ACMP aus</translation>
    </message>
    <message>
        <source>Midi Mem:</source>
        <translation>Midi Speicher:</translation>
    </message>
    <message>
        <source>Audio Mem:</source>
        <translation>Audio Speicher:</translation>
    </message>
    <message>
        <source>Style Mem:</source>
        <translation>Style Speicher:</translation>
    </message>
    <message>
        <source>Mpad  Mem:</source>
        <translation>Mpad  Speicher:</translation>
    </message>
    <message>
        <source>Voice L Mem: </source>
        <translation>Voice L Speicher: </translation>
    </message>
    <message>
        <source>Voice R1 Mem: </source>
        <translation>Voice R1 Speicher: </translation>
    </message>
    <message>
        <source>Voice R2 Mem: </source>
        <translation>Voice R2 Speicher: </translation>
    </message>
    <message>
        <source>Voice R3 Mem: </source>
        <translation>Voice R3 Speicher: </translation>
    </message>
    <message>
        <source>   -Error File %1 is too badly damaged. False</source>
        <translation>   -Fehler: Die Datei %1 ist zu stark beschädigt. Falsch</translation>
    </message>
    <message>
        <source>   -Error opening %1 file. </source>
        <translation>   -Fehler beim Öffnen der Datei %1. </translation>
    </message>
    <message>
        <source>   -Error  the bank is larger than the maximum size.</source>
        <translation>   -Fehler: Die Bank ist größer als die höchste Größe.</translation>
    </message>
    <message>
        <source>   -Error bank size read: %1  bank size: %2 False</source>
        <translation>   -Fehler: gelesene Bankgröße: %1  Bankgröße: %2 Falsch</translation>
    </message>
    <message>
        <source>   -Error block size memory: %1 Block begin: $%2 End: $%3 Size: $%4 (%5) False</source>
        <translation>   -Fehler Blockgröße Speicher: %1 Blockanfang: $%2 Ende: $%3 Größe: $%4 (%5) Falsch</translation>
    </message>
    <message>
        <source>   -Memory %1 Gpm $%2   previous Gpm: $%3 &gt; Gpm: $%4 no correction.</source>
        <translation>   -Speicher %1 Gpm $%2   vorheriges Gpm: $%3 &gt; Gpm: $%4 keine Korrektur.</translation>
    </message>
    <message>
        <source>   -Memory %1 Error: $%2    Begin: $%3 End: $%4 Size: $%5 ($%6) %7 False</source>
        <translation>   -Speicher %1 Fehler: $%2    Anfang: $%3 Ende: $%4 Größe: $%5 ($%6) %7 Falsch</translation>
    </message>
    <message>
        <source>   -Error 01 Memory: %1 Not found</source>
        <translation>   -Fehler 01 Speicher: %1 nicht gefunden</translation>
    </message>
    <message>
        <source>   -Error: $%1  Memory: %2 Incorrect string encoding  (is UTF) &gt;&gt; %3</source>
        <translation>   -Fehler: $%1  Speicher: %2 Falsche Zeichenkodierung  (ist UTF) &gt;&gt; %3</translation>
    </message>
    <message>
        <source>   -Error: $%1  Memory: %2 Incorrect string encoding  (no UTF) &gt;&gt; %3</source>
        <translation>   -Fehler: $%1  Speicher: %2 Falsche Zeichenkodierung  (kein UTF) &gt;&gt; %3</translation>
    </message>
    <message>
        <source>   -Error max Memory number: %1 found: %2</source>
        <translation>   -Fehler höchste Speichernummer: %1 gefunden: %2</translation>
    </message>
    <message>
        <source>   -Genos block 02 found in a non genos file. False</source>
        <translation>   -Genos-Block 02 in einer Nicht-Genos-Datei gefunden. Falsch</translation>
    </message>
    <message>
        <source>   -Genos block 02 not found in genos file. False</source>
        <translation>   -Genos-Block 02 in der Genos-Datei nicht gefunden. Falsch</translation>
    </message>
    <message>
        <source>Add chords</source>
        <translation>Akkorde einfügen</translation>
    </message>
    <message>
        <source>Manufacturer?</source>
        <translation>Hersteller?</translation>
    </message>
    <message>
        <source>Please specify a manufacturer. Max 15 char!</source>
        <translation>Bitte einen Hersteller angeben. Höchstens 15 Zeichen!</translation>
    </message>
    <message>
        <source>Check FNR link</source>
        <translation>FNR-Link prüfen</translation>
    </message>
    <message>
        <source>Playlist check</source>
        <translation>Playlist-Prüfung</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>%1 to *.RGT</source>
        <translation>%1 zu *.RGT</translation>
    </message>
    <message>
        <source>L_Ctrl=Clear list</source>
        <translation>L_Strg=Liste leeren</translation>
    </message>
    <message>
        <source>R_Ctrl=Record on</source>
        <translation>R_Strg=Aufnahme ein</translation>
    </message>
    <message>
        <source>R_Ctrl=Record On</source>
        <translation>R_Strg=Aufnahme ein</translation>
    </message>
    <message>
        <source>L_Shift=First line</source>
        <translation>L_Shift=Erste Zeile</translation>
    </message>
    <message>
        <source>R_Shift=Run script</source>
        <translation>R_Shift=Skript ausführen</translation>
    </message>
    <message>
        <source>T_key=Time marker off</source>
        <translation>T_Taste=Zeitmarke aus</translation>
    </message>
    <message>
        <source>T_key=Time marker on</source>
        <translation>T_Taste=Zeitmarke ein</translation>
    </message>
    <message>
        <source>Tab/"."=Set TimeLine</source>
        <translation>Tab/"."=Zeitlinie setzen</translation>
    </message>
    <message>
        <source>-+Return=Mark (-,+,*)</source>
        <translation>-+Return=Markieren (-,+,*)</translation>
    </message>
    <message>
        <source>S_key=Exit monitor</source>
        <translation>S_Taste=Monitor beenden</translation>
    </message>
    <message>
        <source>A_key=Add to playlist</source>
        <translation>A_Taste=Zur Playlist hinzufügen</translation>
    </message>
    <message>
        <source>R_key=Run script</source>
        <translation>R_Taste=Skript ausführen</translation>
    </message>
    <message>
        <source>M-wheel=music finder</source>
        <translation>M-Rad=Music Finder</translation>
    </message>
    <message>
        <source>E_key=Script edit</source>
        <translation>E_Taste=Skript bearbeiten</translation>
    </message>
    <message>
        <source>O_key=Mouse On</source>
        <translation>O_Taste=Maus ein</translation>
    </message>
    <message>
        <source>S_key=Script show</source>
        <translation>S_Taste=Skript zeigen</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source> Prev Page</source>
        <translation> Vorige Seite</translation>
    </message>
    <message>
        <source> Next Page</source>
        <translation> Nächste Seite</translation>
    </message>
    <message>
        <source> #X,Y Beat </source>
        <translation> #X,Y Schlag </translation>
    </message>
    <message>
        <source> Turn page Script</source>
        <translation> Seite blättern Skript</translation>
    </message>
    <message>
        <source> Script sort</source>
        <translation> Skript sortieren</translation>
    </message>
    <message>
        <source> Record On</source>
        <translation> Aufnahme ein</translation>
    </message>
    <message>
        <source> Run script</source>
        <translation> Skript ausführen</translation>
    </message>
    <message>
        <source> Monitor On/Off</source>
        <translation> Monitor ein/aus</translation>
    </message>
    <message>
        <source>OTS 1</source>
        <translation>OTS 1</translation>
    </message>
    <message>
        <source>OTS 2</source>
        <translation>OTS 2</translation>
    </message>
    <message>
        <source>OTS 3</source>
        <translation>OTS 3</translation>
    </message>
    <message>
        <source>OTS 4</source>
        <translation>OTS 4</translation>
    </message>
    <message>
        <source>Split points</source>
        <translation>Splitpunkte</translation>
    </message>
    <message>
        <source>No </source>
        <translation>Kein </translation>
    </message>
    <message>
        <source>Converts to </source>
        <translation>Umwandeln in </translation>
    </message>
    <message>
        <source> append to </source>
        <translation> anhängen an </translation>
    </message>
    <message>
        <source>Create in</source>
        <translation>Anlegen in</translation>
    </message>
    <message>
        <source>Close log file.</source>
        <translation>Logdatei schließen</translation>
    </message>
    <message>
        <source>Close check the settings</source>
        <translation>Einstellungsprüfung schließen</translation>
    </message>
    <message>
        <source>Select the target screen</source>
        <translation>Zielbildschirm wählen</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Time step on</source>
        <translation>Zeitschritt an</translation>
    </message>
    <message>
        <source>Step Stop</source>
        <translation>Schritt stopp</translation>
    </message>
    <message>
        <source>PlayList check:</source>
        <translation>Playlist-Prüfung:</translation>
    </message>
    <message>
        <source>Filters set: Directory of workstations: %1, Memory: %2, OpenViewer: %3</source>
        <translation>Gesetzte Filter: Verzeichnis der Workstation: %1, Speicher: %2, OpenViewer: %3</translation>
    </message>
    <message>
        <source> -Error:</source>
        <translation> -Fehler:</translation>
    </message>
    <message>
        <source> Memory=</source>
        <translation> Speicher=</translation>
    </message>
    <message>
        <source> Title too long. (Max 50)=</source>
        <translation> Titel zu lang. (Max. 50)=</translation>
    </message>
    <message>
        <source>Total entries: %1    Errors: %2</source>
        <translation>Einträge gesamt: %1    Fehler: %2</translation>
    </message>
    <message>
        <source>Protocol file: </source>
        <translation>Protokolldatei: </translation>
    </message>
    <message>
        <source>Close VH</source>
        <translation>VH schließen</translation>
    </message>
    <message>
        <source>Check/Sort chords</source>
        <translation>Akkorde prüfen/sortieren</translation>
    </message>
</context>
</TS>
