#pragma once
// Performing a song, the main road of the program: the registration goes to
// the keyboard, the score and text open in the viewers, the windows under the
// viewer step aside and display mode begins. Also the main window's handlers
// that start a song (the grid's double-click, "Next song") and "Stop".

#include "perform/perform_host.h"

#include <QChar>
#include <QString>

#include <functional>

namespace brenkolt::platform {
class Clock;
class Desktop;
class DesktopWindows;
} // namespace brenkolt::platform

namespace brenkolt::foundation {
class EventPump;
class PerformanceLink;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::midi {
class MidiInputGates;
class MidiPortSelection;
class RegistrationSelect;
struct ReceivedRegistration;
} // namespace brenkolt::midi

namespace brenkolt::perform {

class ExternalViewers;
class PerformRows;
struct DisplayModeState;
struct PerformanceState;

// Everything a performance reads and changes besides the windows.
struct SongPerformerLinks {
    const foundation::Settings& settings;
    PerformanceState& state;
    DisplayModeState& display;
    foundation::PerformanceLink& performance; // started viewers, BeatDisplayShown, RestoreFormsPending
    midi::ReceivedRegistration& received;    // SongFromInstrument
    midi::MidiInputGates& gates;             // RegistrationSendActive
    midi::MidiPortSelection& ports;          // MidiOutputReady
    midi::RegistrationSelect& select;
    ExternalViewers& viewers;
    platform::DesktopWindows& windows;
    platform::Desktop& desktop;
    platform::Clock& clock;
    PerformRows& rows;
    PerformViews views;
    // Lets queued window events, timer ticks and MIDI input run.
    foundation::EventPump& pump;
    // The time-signature code; its home is the MIDI clock (BeatClock), which
    // lights the beat display by it.
    quint8& BeatSignatureCode;
};

class SongPerformer {
public:
    explicit SongPerformer(SongPerformerLinks links);

    // Mode "D" (grid or playlist double-click) and "N" ("Next song") perform
    // fully; "S" (a song chosen on the keyboard) sends nothing.
    void PerformSong(const QString& Bank, const QString& NR, const QString& SubDir, const QString& Mem,
                     const QString& PDF, const QString& TXT, QChar Mode);

    // The main grid's double-click, also the playlist window's way to perform.
    void performCurrentRow();
    // "Next song": the next row that has something to show.
    void performNextSong();
    void pointerOverNextSong();
    void pointerLeftNextSong();
    // "Stop": ends internal playback.
    void stopInternalPlayback();

    // Reads a book file's first line; false with the reason when it cannot.
    using LineReader = std::function<bool(const QString& path, QString& line, QString& error)>;
    // The file system by default; tests put in failures that root cannot make.
    void setBookLineReader(LineReader reader) { m_readLine = std::move(reader); }

private:
    struct Song;

    void restoreAndReturn(bool showMainWindow);
    void loadBankScript(const QString& Bank);
    void chooseTimeSignature(const QString& Bank);
    bool setupComplete();
    void endViewers();
    void sendRegistration(const Song& song);
    bool showTextDocument(const QString& textFile);
    bool showScore(QString scoreFile);
    void arrangeWindows(const Song& song);
    void enterDisplayMode(bool viewerStarted, int foregroundMonitor);
    // Display mode takes the musician's keys while the screen is still being
    // arranged, and the program's events run meanwhile: an Esc among them has
    // ended display mode and put the windows back, and nothing may be hidden
    // or shown for display mode after that.
    bool leftDisplayModeMeanwhile() const;
    void finish();
    QString waitForViewerWindow(const QString& titleKey, bool pdf);
    QString viewerWindowTitle(const QString& titleKey);
    QString bankFilePath(const QString& SubDir, const QString& Bank) const;
    bool songFromPlaylist() const;
    bool nextSongTakes(const QString& SubDir, const QString& PDF, const QString& TXT) const;
    void endOfList();

    SongPerformerLinks m_l;
    LineReader m_readLine;
    bool m_keptBeatDisplayShown = false;
    quint32 m_displayModeEndsBefore = 0;
    int m_keptTimeSignatureItem = 0;
    // The file names whose viewer windows are waited for.
    QString m_pdfTitleKey;
    QString m_documentTitleKey;
};

} // namespace brenkolt::perform
