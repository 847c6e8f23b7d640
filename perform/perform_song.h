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
    // One performance's start as its own steps see it. The steps run the
    // program's events: a later performance may begin inside them (a song
    // chosen on the keyboard), or display mode be left (Esc, the middle
    // button); either ends this start where it stands.
    struct Start {
        quint64 number = 0;
        quint32 displayModeEnds = 0;
        bool hooksInstalled = false; // by this start, before its viewers
        bool arranged = false;       // display mode entered, or the viewers left to arrange
    };
    class StartEnd;

    void restoreAndReturn(bool showMainWindow);
    void loadBankScript(const QString& Bank);
    void chooseTimeSignature(const QString& Bank);
    bool setupComplete();
    void endViewers();
    void sendRegistration(const Song& song);
    // Display mode's hooks go in before the registration is sent and the
    // viewers start: from then on every press meets the performance.
    void beginStart(Start& start);
    // Whether the start goes on: no later performance began and display mode
    // was not left since its hooks went in. Once it was left, nothing more is
    // opened, hidden or shown for it.
    bool goesOn(const Start& start) const;
    void endStart(const Start& start);
    bool showTextDocument(const QString& textFile, const Start& start);
    bool showScore(QString scoreFile, const Start& start);
    void arrangeWindows(const Song& song, Start& start);
    void enterDisplayMode(bool viewerStarted, int foregroundMonitor, const Start& start);
    // A viewer was started: its window may take seconds to show.
    void awaitViewerWindow();
    void finish();
    QString waitForViewerWindow(const QString& titleKey, bool pdf, const Start& start);
    QString viewerWindowTitle(const QString& titleKey);
    QString bankFilePath(const QString& SubDir, const QString& Bank) const;
    bool songFromPlaylist() const;
    bool nextSongTakes(const QString& SubDir, const QString& PDF, const QString& TXT) const;
    void endOfList();

    SongPerformerLinks m_l;
    LineReader m_readLine;
    bool m_keptBeatDisplayShown = false;
    quint64 m_performances = 0;
    int m_keptTimeSignatureItem = 0;
    // The file names whose viewer windows are waited for.
    QString m_pdfTitleKey;
    QString m_documentTitleKey;
};

} // namespace brenkolt::perform
