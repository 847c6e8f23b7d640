#pragma once
// The state of a performance that the song starters, the main window's timers,
// display mode and the ways out of it share. One value lives in the main
// window's wiring; the routines take it by reference.
//
// Held elsewhere, not repeated here: the viewer state and the page and exit
// requests (ViewerState), the started-viewer flags, RestoreFormsPending and
// BeatDisplayShown (app::PerformanceFlags), SongFromInstrument and the values
// the keyboard reported (ReceivedRegistration), RegistrationSendActive and the
// other input gates (MidiInputGates), LastBankSelectKey (the registration
// sender), the script's own state (script::ScriptState), BeatSignatureCode
// (the MIDI clock's BeatClock).

#include <QPoint>
#include <QString>
#include <QtGlobal>

namespace brenkolt::perform {

// The window a song was started from; notes of the performance appear over it.
enum class SongSourceWindow { MainWindow, Playlist };

// SongSource values.
inline constexpr quint8 kSourceMainGrid = 2;
inline constexpr quint8 kSourcePlaylist = 4;
inline constexpr quint8 kSourceMusicFinder = 6;

struct PerformanceState {
    SongSourceWindow SongSourceForm = SongSourceWindow::MainWindow;
    quint8 SongSource = kSourceMainGrid;
    bool SongFromMainGrid = true;

    QString LastSongBank;
    QString PerformedSongKey; // Bank;NR;SubDir;Mem of the song performed last
    qint32 CurrentFnrNumber = 0;
    QString SongScriptName;
    QString PdfViewerCommand;
    QString WordViewerCommand;
    bool WordViewerRunning = false;
    bool GridRedrawAfterPerform = false;
    QString InfoFileName;

    // Following the instrument (the main window's timers).
    QString LastReceivedBankName;
    QString SavedSongFilter;
    QString PendingSongFilter;
    QString SavedToggle1Caption;
    QString SavedToggle2Caption;
    bool SavedToggle1Checked = false;
    bool SavedToggle1Enabled = true;
    bool SavedToggle2Checked = false;
    bool SavedToggle2Enabled = true;
    quint8 CurrentSequencePosition = 0; // read by the shortcut bar
    // The following tick (every 250 ms) only counts its first three runs.
    int followingTicksCounted = 0;
    quint8 followingTick = 0;      // 0 to 255, then 0 again
    int linkBlinkCount = 0;        // 0 to 5
    int LastScriptLineCounter = 0; // seen by the half-second check of the part settings
};

} // namespace brenkolt::perform
