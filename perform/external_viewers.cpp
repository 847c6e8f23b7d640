// The viewer routines: process start, title search, page turns, closing.

#include "perform/external_viewers.h"

#include "foundation/performance_link.h"
#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "perform/viewer_command_line.h"
#include "perform/viewer_host.h"
#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace brenkolt::perform {

namespace {

constexpr int kNoteMs = 6000;
constexpr int kActivationPauseMs = 50;
constexpr int kRewindPauseMs = 100;
constexpr int kShortcutBarPauseMs = 100;

// A program given without folder is looked up on the search path, as the
// desktop's launchers do.
bool programExists(const QString& program)
{
    if (program.isEmpty())
        return false;
    if (!program.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable();
}

} // namespace

bool viewerProgramSet(const QString& path)
{
    return !path.trimmed().isEmpty() && !path.contains(QLatin1String(foundation::kUnsetMark));
}

ExternalViewers::ExternalViewers(platform::Desktop& desktop, DesktopWindows& windows, platform::Clock& clock,
                                 foundation::PerformanceLink& performance, const foundation::Settings& settings,
                                 ViewerHost& host)
    : m_desktop(desktop)
    , m_windows(windows)
    , m_clock(clock)
    , m_performance(performance)
    , m_settings(settings)
    , m_host(host)
{
}

bool ExternalViewers::RunExternalProgram(const QString& CommandLine, const QString& Kind)
{
    Q_UNUSED(Kind);
    const CommandLineParts parts = splitCommandLine(CommandLine);
    if (!programExists(parts.program)) {
        m_host.ShowTimedNote(foundation::UserMessage{QStringLiteral("2382"), parts.program, {}, {},
                                              foundation::UserMessage::Kind::TimedNote},
                             kNoteMs);
        return false;
    }
    const QString document = parts.arguments.isEmpty() ? QString() : parts.arguments.constLast();
    if (!QFileInfo(document).isFile()) {
        m_host.ShowTimedNote(foundation::UserMessage{QStringLiteral("2289"), document, {}, {},
                                              foundation::UserMessage::Kind::TimedNote},
                             kNoteMs);
        return false;
    }
    // A program that cannot be started is not reported as started.
    if (m_desktop.startProcess(parts.program, parts.arguments) == 0)
        return false;
    if (m_host.ShowMainWindowOnExit())
        m_host.ShowMainWindow();
    return true;
}

QList<TopLevelWindow> ExternalViewers::enumerateWindows()
{
    QList<TopLevelWindow> windows = m_windows.topLevelWindows();
    for (const TopLevelWindow& window : windows)
        ViewerEnumProc(window);
    return windows;
}

void ExternalViewers::ViewerEnumProc(const TopLevelWindow& window)
{
    m_state.ViewerTitleSearch = m_state.ViewerTitleSearch.toUpper();
    if (!window.visible)
        return;
    const QString upper = window.title.toUpper();
    if (!upper.trimmed().isEmpty())
        m_state.visibleTitles.append(upper);
    const QString search = m_state.ViewerTitleSearch.trimmed();
    // No break: the last match in stacking order wins.
    if (!search.isEmpty() && upper.contains(search))
        m_state.ViewerClassName = window.title;
}

QString ExternalViewers::viewerSearchText() const
{
    const foundation::PerformanceFlags& flags = m_performance.flags();
    QString search;
    if (flags.WordViewerStarted)
        search = m_state.DocumentTitle;
    if (flags.PdfViewerStarted)
        search = m_state.PdfTitle;
    return search;
}

void ExternalViewers::FindViewerWindow()
{
    const QString search = viewerSearchText();
    if (search == QLatin1String("*"))
        return;
    m_state.ViewerTitleSearch = search;
    m_state.ViewerClassName.clear();
    const QList<TopLevelWindow> windows = enumerateWindows();
    // The window of that title, the topmost of several, taken from the same
    // list: each list of the desktop's windows asks for every window's title.
    m_state.ViewerWindowHandle = 0;
    if (m_state.ViewerClassName.isEmpty())
        return;
    for (const TopLevelWindow& window : windows) {
        if (window.title == m_state.ViewerClassName) {
            m_state.ViewerWindowHandle = window.id;
            return;
        }
    }
}

QString ExternalViewers::FindWindowTitleStartingWith(const QString& Name)
{
    m_state.visibleTitles.clear();
    m_state.ViewerClassName.clear();
    enumerateWindows();
    const QString name = Name.toUpper();
    // Linux viewers put a hyphen, an en dash or an em dash after the file name;
    // the hyphen's place may be taken by another separator in the settings.
    const QString setting = m_titleSeparator ? m_titleSeparator() : QString();
    const QString separators[] = {setting.isEmpty() ? QStringLiteral(" - ") : setting.toUpper(),
                                  QStringLiteral(" \u2013 "), QStringLiteral(" \u2014 ")};
    QString found;
    for (const QString& title : m_state.visibleTitles) {
        for (const QString& separator : separators) {
            if (title.startsWith(name + separator)) {
                found = title.trimmed();
                break;
            }
        }
    }
    return found;
}

void ExternalViewers::ActivateWindowByTitle(const QString& Title)
{
    if (m_settings.setup.pdfWordSetup || m_host.MouseModeOn() || m_host.ViewerActivationBlocked())
        return;
    if (Title == QLatin1String("*") || Title.trimmed().isEmpty())
        return;
    m_state.ViewerTitleSearch = Title;
    if (const DesktopWindows::WindowId window = m_windows.findWindowByTitle(Title))
        m_windows.activateWindow(window);
}

void ExternalViewers::preferScoreWindow()
{
    const QString score = m_state.PdfTitle.trimmed().toUpper();
    if (!m_performance.flags().PdfViewerStarted || score.isEmpty() || score == QLatin1String("*"))
        return;
    if (m_state.ViewerWindowTitle.trimmed().toUpper().startsWith(score))
        return;
    const QString upper = FindWindowTitleStartingWith(m_state.PdfTitle);
    if (upper.isEmpty())
        return;
    // The search answers in upper case; the window is brought forward by the title it bears.
    for (const TopLevelWindow& window : m_windows.topLevelWindows()) {
        if (window.visible && window.title.trimmed().toUpper() == upper) {
            m_state.ViewerWindowTitle = window.title;
            return;
        }
    }
}

void ExternalViewers::clearPageTurns()
{
    m_state.pageRequests.clear();
    // A rewind asked for is a request too: with no viewer to take it, it must
    // not wait for the next song's first turn and take that turn for itself.
    m_state.PrevPageButtonDown = false;
    m_state.NextPageButtonDown = false;
}

void ExternalViewers::ClearDisplayRequests()
{
    clearPageTurns();
    m_state.ExitDisplayRequest = false;
    m_state.NextSongRequest = false;
}

int ExternalViewers::terminateViewer(const QString& viewerPath)
{
    const QString name = ExtractNameFromPath(viewerPath);
    // A path without folder gives no name: nothing of ours can be told apart.
    if (name.isEmpty())
        return 0;
    return foundation::TerminateProcessByName(name, m_desktop, m_performance, m_settings.setup.pdfViewer,
                                       m_settings.setup.docViewer);
}

void ExternalViewers::endViewerProcesses()
{
    if (viewerProgramSet(m_settings.setup.pdfViewer))
        terminateViewer(m_settings.setup.pdfViewer);
    if (viewerProgramSet(m_settings.setup.docViewer))
        terminateViewer(m_settings.setup.docViewer);
}

void ExternalViewers::postPageKey(int qtKey)
{
    m_windows.postKey(m_state.ViewerKeyTarget, qtKey);
}

bool ExternalViewers::isSongViewer(DesktopWindows::WindowId window)
{
    if (window == 0)
        return false;
    if (window == m_state.ViewerWindowHandle)
        return true;
    const QString title = m_windows.windowTitle(window).toUpper();
    const foundation::PerformanceFlags& flags = m_performance.flags();
    const auto bears = [&title](const QString& document) {
        const QString name = document.toUpper().trimmed();
        return !name.isEmpty() && name != QLatin1String("*") && title.contains(name);
    };
    return (flags.PdfViewerStarted && bears(m_state.PdfTitle))
        || (flags.WordViewerStarted && bears(m_state.DocumentTitle));
}

bool ExternalViewers::keptViewerLives()
{
    const QString title = m_windows.windowTitle(m_state.ViewerWindowHandle).toUpper();
    const QString search = viewerSearchText().toUpper().trimmed();
    if (search.isEmpty() || search == QLatin1String("*"))
        return !title.isEmpty();
    return title.contains(search);
}

void ExternalViewers::TurnViewerPage()
{
    // A handle kept from an earlier turn serves while its window still bears
    // the document's name. A closed viewer's window has no title any more,
    // and its number may since have gone to another program's window; the
    // viewer is then looked for again, as on a song's first turn.
    if (m_state.ViewerWindowHandle != 0 && !keptViewerLives()) {
        // Nor is that number hidden when no viewer is found below.
        if (m_state.ViewerKeyTarget == m_state.ViewerWindowHandle)
            m_state.ViewerKeyTarget = 0;
        m_state.ViewerWindowHandle = 0;
    }
    const bool leaving = m_state.ExitDisplayRequest || m_state.NextSongRequest;
    // Page turns asked for while the song starts wait for its score: until
    // the start has ended the viewer to turn is not known (the score wins
    // over the text, and may not have been started yet), and a viewer window
    // that is still on its way is no closed viewer. Each end of the pause
    // after a request looks again.
    if (m_state.PerformanceStarting && !leaving)
        return;
    if (m_state.ViewerWindowHandle == 0) {
        FindViewerWindow();
        if (m_state.ViewerWindowHandle == 0 && !leaving && viewerAwaited())
            return;
        if (m_state.ViewerWindowHandle == 0) {
            m_state.ViewerAwaitedUntilMs = 0;
            if (m_host.ShortcutBarVisible()) {
                m_host.HideShortcutEditMode();
                m_host.ClearShortcutBarFirstActivate();
                m_host.runDisplayRequest();
                m_clock.sleepMs(kShortcutBarPauseMs);
                if (m_host.ShortcutBarVisible())
                    m_host.HideShortcutBar();
            }
            m_host.RemoveDisplayHooks();
            m_state.ViewerWindowTitle.clear();
            if (m_state.ViewerKeyTarget != 0)
                m_windows.hideWindow(m_state.ViewerKeyTarget);
            m_state.ViewerKeyTarget = 0;
            m_host.ClearPerformedSongKey();
            ClearDisplayRequests();
            endViewerProcesses();
            m_state.ViewerWindowHandle = 0;
            m_host.HideDisplayButton();
            m_host.ClearViewerRunning();
            if (!m_host.PlaylistVisible())
                m_host.ShowMainWindow();
            m_host.LayWindowsAfterDisplayMode();
            return;
        }
    }

    m_state.ViewerAwaitedUntilMs = 0;
    const DesktopWindows::WindowId window = m_state.ViewerWindowHandle;
    m_state.ViewerKeyTarget = window;
    m_windows.activateWindow(window);
    m_clock.sleepMs(kActivationPauseMs);
    if (m_state.PrevPageButtonDown && m_state.NextPageButtonDown) {
        for (int i = 0; i < m_state.ViewerPageNumber; ++i) {
            postPageKey(Qt::Key_PageUp);
            m_clock.sleepMs(kRewindPauseMs);
        }
        m_state.ViewerPageNumber = 0;
        m_state.PrevPageButtonDown = false;
        m_state.NextPageButtonDown = false;
        ClearDisplayRequests();
    } else {
        // Each request turns one page the way it says, in the order they
        // came. A page key pressed over one of the song's viewers has reached
        // it already and turned its page: one press turns one document, the
        // one in front (the score, or the text the musician brought forward),
        // and is only counted here. A key pressed over another window, a
        // mouse button, a trigger, the bar and a script are carried to the
        // viewer. An exit or next song waiting behind them is carried out
        // below.
        for (const PageRequest& request : m_state.pageRequests.takeAll()) {
            const bool turnedByKey = request.byKey && isSongViewer(request.keyFocus);
            if (request.forward) {
                if (!turnedByKey)
                    postPageKey(Qt::Key_PageDown);
                ++m_state.ViewerPageNumber; // wraps after 255, as the counter always did
            } else {
                if (!turnedByKey)
                    postPageKey(Qt::Key_PageUp);
                if (m_state.ViewerPageNumber > 0)
                    --m_state.ViewerPageNumber;
            }
        }
    }

    if (m_state.NextSongRequest) {
        if (m_host.DisplayModeActive())
            EndHooksAndHideViewer();
        ClearDisplayRequests();
    }

    if (m_state.ExitDisplayRequest) {
        if (m_host.DisplayModeActive())
            EndHooksAndHideViewer();
        ClearDisplayRequests();
        if (m_host.ShowMainWindowOnExit())
            m_host.ShowMainWindow();
        endDisplayModeViewers();
        // No viewer runs now: a window opened later (the Music Finder) is not
        // kept above for one.
        m_host.ClearViewerRunning();
        m_host.HideDisplayButton();
        if (!m_host.PlaylistVisible())
            m_host.RepaintMainWindow();
        m_host.LayWindowsAfterDisplayMode();
    }
}

bool ExternalViewers::viewerAwaited() const
{
    return m_state.ViewerAwaitedUntilMs != 0 && m_clock.nowMs() < m_state.ViewerAwaitedUntilMs;
}

void ExternalViewers::EndHooksAndHideViewer()
{
    if (!m_host.DisplayModeActive() || !m_host.MouseHookInstalled())
        return;
    m_host.RemoveDisplayHooks();
    if (m_state.ViewerWindowHandle != 0)
        m_windows.hideWindow(m_state.ViewerWindowHandle);
    m_host.ClearPerformedSongKey();
    m_state.ViewerPageNumber = 0;
}

void ExternalViewers::endDisplayModeViewers()
{
    m_state.PdfTitle = QStringLiteral("*");
    m_state.DocumentTitle = QStringLiteral("*");
    m_state.ViewerWindowTitle.clear();
    m_state.ViewerWindowHandle = 0;
    m_state.ViewerKeyTarget = 0;
    terminateViewer(m_settings.setup.pdfViewer);
    terminateViewer(m_settings.setup.docViewer);
}

void ExternalViewers::CloseDocumentViewers(bool ClosePdf, bool CloseDoc)
{
    foundation::PerformanceFlags& flags = m_performance.flags();
    if (flags.PdfViewerStarted && m_settings.ShowPdfFile == QLatin1Char('1') && ClosePdf) {
        terminateViewer(m_settings.setup.pdfViewer);
        flags.PdfViewerStarted = false;
        m_host.HideDisplayButton();
    }
    if (flags.WordViewerStarted && m_settings.ShowWordFile == QLatin1Char('1') && CloseDoc) {
        terminateViewer(m_settings.setup.docViewer);
        flags.WordViewerStarted = false;
        m_host.HideDisplayButton();
    }
    flags.PdfViewerStarted = false;
    flags.WordViewerStarted = false;
}

void ExternalViewers::endDocumentDisplay()
{
    m_host.SetPlaylistStayOnTop();
    m_state.PdfTitle = QStringLiteral("*");
    m_state.DocumentTitle = QStringLiteral("*");
    CloseDocumentViewers(true, true);
}

QRect ExternalViewers::GetWindowRectByTitle(const QString& Title)
{
    m_state.LastTitleWindow = m_windows.findWindowByTitle(Title);
    if (m_state.LastTitleWindow == 0)
        return {};
    return m_windows.windowRect(m_state.LastTitleWindow);
}

} // namespace brenkolt::perform
