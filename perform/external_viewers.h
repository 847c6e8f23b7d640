#pragma once
// The score and text viewers of a performance: starting them, finding their
// windows by title, bringing them forward, turning their pages and closing them.

#include "perform/desktop_windows.h"
#include "perform/page_requests.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::platform {
class Clock;
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::foundation {
class PerformanceLink;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::perform {

class ViewerHost;

// The viewer state of the main window. The started flags live in the
// performance flags (app::PerformanceFlags), shared with TerminateProcessByName.
struct ViewerState {
    using WindowId = DesktopWindows::WindowId;

    QString PdfTitle = QStringLiteral("*");      // "*" = no PDF viewer
    QString DocumentTitle = QStringLiteral("*"); // "*" = no document viewer
    QString ViewerTitleSearch;
    QString ViewerClassName; // full title found by the last search, empty = none
    WindowId ViewerWindowHandle = 0;
    WindowId ViewerKeyTarget = 0;
    quint8 ViewerPageNumber = 1;
    // The page turns asked for and not yet carried out, in their order.
    PageRequests pageRequests;
    // A song is starting: its registration is sent and its viewers are on
    // their way, display mode's hooks already in. Page turns wait for its
    // score, Esc and the middle button end it at once, the other keys act
    // once it has entered display mode.
    bool PerformanceStarting = false;
    // Until then (the clock's milliseconds) the song's viewer window may
    // still be on its way: page turns wait for it rather than take its
    // absence for a closed viewer. 0: no window is awaited.
    qint64 ViewerAwaitedUntilMs = 0;
    bool ExitDisplayRequest = false;
    bool NextSongRequest = false;
    bool PrevPageButtonDown = false;
    bool NextPageButtonDown = false;
    QString ViewerWindowTitle;
    WindowId LastTitleWindow = 0;
    // The main window's hidden scratch list of upper-cased visible titles.
    QStringList visibleTitles;

    // Whether a page turn, a next song or the end of display mode waits.
    bool requestsWaiting() const { return !pageRequests.isEmpty() || ExitDisplayRequest || NextSongRequest; }
};

// Runs the viewer routines on the desktop, the clock and the windows' host.
class ExternalViewers {
public:
    ExternalViewers(platform::Desktop& desktop, DesktopWindows& windows, platform::Clock& clock,
                    foundation::PerformanceLink& performance, const foundation::Settings& settings, ViewerHost& host);

    ViewerState& state() { return m_state; }
    const ViewerState& state() const { return m_state; }

    // Starts the command line's first token with the rest as arguments,
    // detached; Kind is not used. False, after a timed note, when the program
    // ("2382") or the document, the last argument, ("2289") is missing.
    bool RunExternalProgram(const QString& CommandLine, const QString& Kind);
    void FindViewerWindow();
    void ViewerEnumProc(const TopLevelWindow& window);
    // The upper-cased title of the last visible window whose title begins with
    // the name followed by the title separator, " – " or " — "; "" when none.
    QString FindWindowTitleStartingWith(const QString& Name);
    // What viewers put after the document's name in their titles, as the
    // settings hold it when a viewer is looked for; " - " without it, and
    // when it is empty.
    void setTitleSeparator(std::function<QString()> separator) { m_titleSeparator = std::move(separator); }
    void ActivateWindowByTitle(const QString& Title);
    // With both viewers started the score is the one in front: once its
    // window has come (a PDF viewer takes longer than a text viewer to show
    // one, so the song's wait may have found only the text), display mode
    // brings the score's window forward from then on.
    void preferScoreWindow();
    // Carries out every waiting request: the page turns in their order, then
    // a next song or the end of display mode.
    void TurnViewerPage();
    void ClearDisplayRequests();
    // The page turns and the rewind asked for, not the end of display mode.
    void clearPageTurns();
    void EndHooksAndHideViewer();
    // Display mode is over: its viewers are asked to end, their documents
    // and window forgotten first. A viewer takes its time to close its
    // document, and one of the same name the musician opened himself is not
    // ended at all; a window still named would be brought back over the
    // program's windows at every housekeeping tick.
    void endDisplayModeViewers();
    // The processes of ours of both viewer programs ended; only a configured
    // viewer: an unset path names no program.
    void endViewerProcesses();
    void CloseDocumentViewers(bool ClosePdf, bool CloseDoc);
    // The main window's "Display" button.
    void endDocumentDisplay();
    // Null rectangle when no window has exactly that title.
    QRect GetWindowRectByTitle(const QString& Title);

private:
    // Walks one list of the desktop's windows through ViewerEnumProc and
    // returns it.
    QList<TopLevelWindow> enumerateWindows();
    // The title text of the running viewer's document: the PDF's when both
    // viewers run; "*" when none is looked for.
    QString viewerSearchText() const;
    // Whether the kept viewer handle still names a window whose title holds
    // that text (any titled window while no text is looked for).
    bool keptViewerLives();
    // Whether the window is one of the song's viewers: the score's or the
    // text's, by the document name its title bears.
    bool isSongViewer(DesktopWindows::WindowId window);
    // The song's viewer window may still come (ViewerAwaitedUntilMs).
    bool viewerAwaited() const;
    int terminateViewer(const QString& viewerPath);
    void postPageKey(int qtKey);

    platform::Desktop& m_desktop;
    DesktopWindows& m_windows;
    platform::Clock& m_clock;
    foundation::PerformanceLink& m_performance;
    const foundation::Settings& m_settings;
    ViewerHost& m_host;
    ViewerState m_state;
    std::function<QString()> m_titleSeparator;
};

// A viewer program path that Setup holds: not blank and not its instruction text.
bool viewerProgramSet(const QString& path);

} // namespace brenkolt::perform
