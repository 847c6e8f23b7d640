// The opener table of the main menu and the second screen resolution.

#include "app/tool_openers.h"

#include "foundation/captions.h"

#include "platform/desktop/desktop.h"
#include "platform/paths/paths.h"

#include <QtGlobal>

namespace brenkolt::app {

namespace {

// These two names keep the rows of kOpeners narrow enough to read as columns. A row that stops
// after the note column leaves keepsSongList at its default, false.
constexpr bool yes = true;
constexpr bool no = false;

// "Help for importing registrations" and "Monitor/Create scripts" keep the
// status bar as it is; every other opener hides it first.
const std::vector<OpenerRow> kOpeners = {
    // tool, busy name, status, database, restore, busy, pass, note, song list
    {ToolOpener::Setup, foundation::busy_names::kSetup, yes, no, no, yes, foundation::BusyPass::Never, no},
    {ToolOpener::Sync, foundation::busy_names::kSync, yes, no, no, yes, foundation::BusyPass::Never, no},
    {ToolOpener::ImportGuide, nullptr, no, no, no, no, foundation::BusyPass::Never, no},
    {ToolOpener::RemoveSpecialCharters, foundation::busy_names::kRemoveSpecialCharters, yes, no, yes, yes,
     foundation::BusyPass::RebuildOrOwnName, yes},
    {ToolOpener::CreateDirectories, foundation::busy_names::kCreateDirectories, yes, no, yes, yes,
     foundation::BusyPass::RebuildOrOwnName, yes},
    {ToolOpener::ImportFnr, foundation::busy_names::kImportFnr, yes, yes, yes, yes, foundation::BusyPass::Never, yes,
     yes},
    {ToolOpener::ChangePathEntries, foundation::busy_names::kChangePathEntries, yes, yes, yes, yes,
     foundation::BusyPass::Never, yes, yes},
    {ToolOpener::ChangeEntries, foundation::busy_names::kChangeEntries, yes, yes, yes, yes, foundation::BusyPass::Never, yes,
     yes},
    {ToolOpener::DeleteImportContent, foundation::busy_names::kDeleteImportContent, yes, no, yes, yes,
     foundation::BusyPass::Never, yes},
    {ToolOpener::CreateEditPlaylist, foundation::busy_names::kCreateEditPlaylist, yes, yes, yes, yes,
     foundation::BusyPass::Never, yes},
    {ToolOpener::ConvertRegistrations, foundation::busy_names::kConvertRegistrations, yes, no, yes, yes,
     foundation::BusyPass::Never, no},
    {ToolOpener::MonitorScripts, foundation::busy_names::kMonitorScripts, no, no, no, yes, foundation::BusyPass::Never, no},
    {ToolOpener::SetHexCode, nullptr, yes, no, no, yes, foundation::BusyPass::Never, no},
};

// Matched as a whole and case-sensitively: "xxx,yyy" or a blank at the end misses it, goes on to
// the number parsing and ends in message 2902 instead of 2252.
constexpr const char* kUnsetResolution = "XXX,YYY";

foundation::UserMessage conversionError(const QString& text)
{
    // The wording of the class library's conversion error, which users of the
    // field have always seen for a mistyped size.
    return foundation::UserMessage::alert(QStringLiteral("2902"), text);
}

} // namespace

const std::vector<OpenerRow>& openerTable()
{
    return kOpeners;
}

// A linear search by tool, so the order of the rows does not matter here, but each ToolOpener
// value needs its row.
const OpenerRow& openerRow(ToolOpener tool)
{
    for (const OpenerRow& row : kOpeners) {
        if (row.tool == tool)
            return row;
    }
    // Reached only by a tool without a row. Q_UNREACHABLE promises the compiler that this cannot
    // happen, so a new ToolOpener value must get its row in kOpeners at the same time; the return
    // below it is no fallback.
    Q_UNREACHABLE();
    return kOpeners.front();
}

// The checks run from the quietest to the loudest and the first that applies ends the decision.
// The row's hidesStatusHelp and keepsSongList are not evaluated here and do not appear in the
// result.
OpenerDecision decideOpener(ToolOpener tool, const OpenerState& state, foundation::ToolNoteOnce& toolNote)
{
    const OpenerRow& row = openerRow(tool);
    OpenerDecision d;
    // Copied before any check, so that each early return, and an opening without a busy name,
    // hands back the current name instead of an empty one.
    d.ActiveFunctionName = state.ActiveFunctionName;
    if (row.needsDatabase && !state.songTableOpen) {
        d.action = OpenerAction::Nothing;
        return d;
    }
    // This stands before the busy check so that choosing the menu entry of an open window brings
    // it back even while a function is busy. Rows without restoresVisible go on to the busy check
    // although their window is visible.
    if (row.restoresVisible && state.windowVisible) {
        d.action = OpenerAction::Restore;
        return d;
    }
    // SetHexCode checks the busy state but has no name of its own, so busyRefuses receives an
    // empty own name for it.
    const QString ownName = row.busyName ? QLatin1String(row.busyName) : QString();
    if (row.checksBusy
        && foundation::busyRefuses(state.ActiveFunctionName, row.busyPass, ownName, state.RebuildDatabaseOnExit)) {
        d.action = OpenerAction::Refuse;
        d.message = foundation::busyAlert(state.ActiveFunctionName);
        return d;
    }
    d.action = OpenerAction::Open;
    // The order of the operands matters: take() runs only for a row that shows the note. Swapped,
    // opening Setup would use the note up without showing it.
    d.showToolNote = row.showsToolNote && toolNote.take();
    if (row.busyName) {
        d.setsBusyName = true;
        d.ActiveFunctionName = ownName;
    }
    return d;
}

// The names must match exactly, including case; an empty or unknown model counts as 8.
int workstationMemoryCount(const QString& workstationModelName)
{
    const bool tenMemories = workstationModelName == QLatin1String("Genos 1")
                          || workstationModelName == QLatin1String("Genos 2");
    return tenMemories ? 10 : 8;
}

QString changeEntriesModelLabel(const QString& workstationModelName)
{
    return foundation::caption("Type selected in the setup: ") + workstationModelName;
}

bool syncFoldersSet(const QString& databaseFolder, const QString& bankFolder)
{
    return platform::hasDrive(databaseFolder) && platform::hasDrive(bankFolder);
}

foundation::UserMessage syncRefusal()
{
    return foundation::UserMessage::note(QStringLiteral("2224"));
}

// On a monitor from 0,0 to 1920,1080 a Setup of 800 by 680 gets left 960 - 400 = 560 and top 540 -
// 400 = 140, where exact centring would give 200. Adding Left and Top keeps the result right on a
// monitor that does not start at 0,0.
QPoint setupPlacement(const foundation::MonitorRect& monitor, QSize setupSize)
{
    const int top = monitor.Top + (monitor.Bottom - monitor.Top) / 2 - int(setupSize.height() / 1.7);
    const int left = monitor.Left + (monitor.Right - monitor.Left) / 2 - setupSize.width() / 2;
    return {left, top};
}

// With two monitors a recorded 1 is kept, while a recorded 2 is above the last index and becomes
// 0.
int setupMonitor(quint64 FormMonitorBits, int monitorCount)
{
    const int monitor = foundation::GetFormMonitor(FormMonitorBits, 1);
    return monitor > monitorCount - 1 ? 0 : monitor;
}

// The text is split at the first comma and blanks around each half are ignored: " 1280 , 1024 "
// gives 1280 and 1024. Test ok before using the numbers, since a bad height leaves the width
// already filled in.
SecondResolution parseSecondResolution(const QString& secondScreen)
{
    SecondResolution r;
    if (secondScreen == QLatin1String(kUnsetResolution)) {
        r.error = foundation::UserMessage::alert(QStringLiteral("2252"));
        return r;
    }
    const qsizetype comma = secondScreen.indexOf(QLatin1Char(','));
    const QString widthText = comma < 0 ? secondScreen : secondScreen.left(comma);
    // Without a comma the height text is empty, so "1280" alone passes the width and fails at the
    // height.
    const QString heightText = comma < 0 ? QString() : secondScreen.mid(comma + 1);
    bool ok = false;
    r.width = widthText.trimmed().toInt(&ok);
    if (!ok) {
        r.error = conversionError(widthText);
        return r;
    }
    r.height = heightText.trimmed().toInt(&ok);
    if (!ok) {
        r.error = conversionError(heightText);
        return r;
    }
    r.ok = true;
    return r;
}

QString screenSizeText(QSize size)
{
    return QStringLiteral("%1,%2").arg(size.width()).arg(size.height());
}

foundation::UserMessage SwitchScreenResolution(const QString& secondScreen, bool& ScreenModeChanged, platform::Desktop& desktop)
{
    const SecondResolution wanted = parseSecondResolution(secondScreen);
    if (!wanted.ok)
        return wanted.error;
    // While the flag is set, the call only goes back to the stored mode. Clearing the flag makes
    // the next call switch again.
    if (ScreenModeChanged) {
        desktop.restoreDisplayMode();
        ScreenModeChanged = false;
        return foundation::UserMessage::note(QStringLiteral("2220"));
    }
    // One string serves as test and message: empty means that switching is possible, anything else
    // is passed on as the alert.
    const QString unavailable = desktop.displayModeSwitchUnavailable();
    if (!unavailable.isEmpty())
        return foundation::UserMessage::alert(unavailable);
    desktop.setScreenResolution(wanted.width, wanted.height, 0, true);
    // The screen is read back to learn what the switch achieved. If 1280,1024 was wanted and the
    // screen stays at 1920,1080, the note reports 1920,1080 and the flag stays false, so the next
    // call tries again instead of restoring.
    const QList<platform::ScreenInfo> screens = desktop.screens();
    const QString actual = screenSizeText(screens.isEmpty() ? QSize() : screens.first().geometry.size());
    // Compared with the parsed size rather than the raw field, so that blanks
    // typed around the numbers do not leave a switched screen unrestored.
    ScreenModeChanged = actual == screenSizeText(QSize(wanted.width, wanted.height));
    return foundation::UserMessage::note(QStringLiteral("2219"), actual);
}

} // namespace brenkolt::app
