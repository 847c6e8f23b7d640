// The menu's opener table row by row, the helpers the openers use, and the
// second screen resolution with its messages.

#include "app/tool_openers.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/support/qt_print.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

const QString kOtherTool = QStringLiteral("Create/edit playlist");

struct OpenerCase {
    ToolOpener tool;
    const char* label;
    const char* steps;    // the common steps it takes (1 and 7 aside); "4p": busy may pass
    const char* busyName; // nullptr: left unchanged
};

void PrintTo(const OpenerCase& c, std::ostream* os)
{
    *os << c.label;
}

class OpenerTableTest : public ::testing::TestWithParam<OpenerCase> {};

// Drives the decision through one situation per step and writes down which
// steps showed, so that each row reads like the menu's table.
QString observedSteps(ToolOpener tool)
{
    QStringList steps;
    foundation::ToolNoteOnce unused;

    OpenerState noTable;
    if (decideOpener(tool, noTable, unused).action == OpenerAction::Nothing)
        steps << QStringLiteral("2");

    OpenerState visible;
    visible.songTableOpen = true;
    visible.windowVisible = true;
    if (decideOpener(tool, visible, unused).action == OpenerAction::Restore)
        steps << QStringLiteral("3");

    OpenerState busy;
    busy.songTableOpen = true;
    busy.ActiveFunctionName = kOtherTool;
    if (decideOpener(tool, busy, unused).action == OpenerAction::Refuse) {
        OpenerState rebuild = busy;
        rebuild.RebuildDatabaseOnExit = true;
        const bool passes = decideOpener(tool, rebuild, unused).action == OpenerAction::Open;
        steps << QLatin1String(passes ? "4p" : "4");
    }

    OpenerState idle;
    idle.songTableOpen = true;
    foundation::ToolNoteOnce fresh;
    const OpenerDecision opened = decideOpener(tool, idle, fresh);
    EXPECT_EQ(opened.action, OpenerAction::Open);
    if (opened.showToolNote)
        steps << QStringLiteral("5");
    if (opened.setsBusyName)
        steps << QStringLiteral("6");
    return steps.join(QLatin1Char(','));
}

TEST_P(OpenerTableTest, TakesItsStepsAndSetsItsBusyName)
{
    const OpenerCase& c = GetParam();
    EXPECT_EQ(observedSteps(c.tool), QLatin1String(c.steps));

    OpenerState idle;
    idle.songTableOpen = true;
    idle.ActiveFunctionName = c.busyName ? QString() : QStringLiteral("unchanged");
    foundation::ToolNoteOnce note;
    const OpenerDecision d = decideOpener(c.tool, idle, note);
    if (c.busyName) {
        EXPECT_EQ(d.ActiveFunctionName, QLatin1String(c.busyName));
    } else {
        EXPECT_FALSE(d.setsBusyName);
        EXPECT_EQ(d.ActiveFunctionName, QStringLiteral("unchanged"));
    }
}

TEST_P(OpenerTableTest, BusyStateRefusesWithTheBusyNameOrIsIgnored)
{
    const OpenerCase& c = GetParam();
    OpenerState busy;
    busy.songTableOpen = true;
    busy.ActiveFunctionName = kOtherTool;
    foundation::ToolNoteOnce note;
    const OpenerDecision d = decideOpener(c.tool, busy, note);
    if (std::string(c.steps).find('4') == std::string::npos) {
        EXPECT_EQ(d.action, OpenerAction::Open);
        EXPECT_TRUE(d.message.isEmpty());
    } else {
        EXPECT_EQ(d.message.key, QStringLiteral("2244"));
        EXPECT_EQ(d.message.p1, kOtherTool);
        EXPECT_EQ(d.message.kind, foundation::UserMessage::Kind::Alert);
        EXPECT_TRUE(note.pending()) << "a refused opener must not use up the tool note";
    }
    EXPECT_EQ(d.ActiveFunctionName, d.setsBusyName ? QLatin1String(c.busyName) : kOtherTool);
}

INSTANTIATE_TEST_SUITE_P(
    MainMenu, OpenerTableTest,
    ::testing::Values(OpenerCase{ToolOpener::Setup, "Setup", "4,6", "Setup"},
                      OpenerCase{ToolOpener::Sync, "Sync", "4,6", "Sync Computer<>Workst"},
                      OpenerCase{ToolOpener::ImportGuide, "ImportGuide", "", nullptr},
                      OpenerCase{ToolOpener::RemoveSpecialCharters, "RemoveSpecialCharters", "3,4p,5,6",
                                 "Remove special charters"},
                      OpenerCase{ToolOpener::CreateDirectories, "CreateDirectories", "3,4p,5,6",
                                 "Create directories/assign files"},
                      OpenerCase{ToolOpener::ImportFnr, "ImportFnr", "2,3,4,5,6", "Import FNR / MIDI / AUDIO"},
                      OpenerCase{ToolOpener::ChangePathEntries, "ChangePathEntries", "2,3,4,5,6",
                                 "Change path entries"},
                      OpenerCase{ToolOpener::ChangeEntries, "ChangeEntries", "2,3,4,5,6", "Change entries"},
                      OpenerCase{ToolOpener::DeleteImportContent, "DeleteImportContent", "3,4,5,6",
                                 "Delete/Import content "},
                      OpenerCase{ToolOpener::CreateEditPlaylist, "CreateEditPlaylist", "2,3,4,5,6",
                                 "Create/edit playlist"},
                      OpenerCase{ToolOpener::ConvertRegistrations, "ConvertRegistrations", "3,4,6",
                                 "Convert registrations"},
                      OpenerCase{ToolOpener::MonitorScripts, "MonitorScripts", "4,6", "Monitor/Create scripts"},
                      OpenerCase{ToolOpener::SetHexCode, "SetHexCode", "4", nullptr}),
    [](const ::testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.label); });

TEST(OpenerTest, CleanerOpensAgainUnderItsOwnNameButNotUnderAnother)
{
    foundation::ToolNoteOnce note;
    OpenerState state;
    state.ActiveFunctionName = QStringLiteral("Remove special charters");
    EXPECT_EQ(decideOpener(ToolOpener::RemoveSpecialCharters, state, note).action, OpenerAction::Open);
    // The own-name pass belongs to that opener only.
    EXPECT_EQ(decideOpener(ToolOpener::CreateDirectories, state, note).action, OpenerAction::Refuse);
    state.ActiveFunctionName = QStringLiteral("Change entries");
    state.songTableOpen = true;
    EXPECT_EQ(decideOpener(ToolOpener::ChangeEntries, state, note).action, OpenerAction::Refuse);
}

TEST(OpenerTest, ToolNoteComesWithTheFirstToolThatReallyOpens)
{
    foundation::ToolNoteOnce note;
    OpenerState idle;
    idle.songTableOpen = true;
    OpenerState visible = idle;
    visible.windowVisible = true;

    EXPECT_FALSE(decideOpener(ToolOpener::ChangeEntries, visible, note).showToolNote);
    EXPECT_FALSE(decideOpener(ToolOpener::ConvertRegistrations, idle, note).showToolNote);
    EXPECT_TRUE(note.pending());
    EXPECT_TRUE(decideOpener(ToolOpener::ChangeEntries, idle, note).showToolNote);
    EXPECT_FALSE(decideOpener(ToolOpener::CreateEditPlaylist, idle, note).showToolNote);
}

TEST(OpenerTest, ChangeEntriesFollowsTheSetupModel)
{
    const std::pair<const char*, int> models[] = {
        {"Genos 1", 10}, {"Genos 2", 10}, {"PSR-SX900", 8}, {"Tyros 5", 8}, {"Set in setup!", 8}};
    for (const auto& [model, memories] : models)
        EXPECT_EQ(workstationMemoryCount(QLatin1String(model)), memories) << model;
    EXPECT_EQ(changeEntriesModelLabel(QStringLiteral("Genos 2")),
              QStringLiteral("Type selected in the setup: Genos 2"));
}

TEST(OpenerTest, SyncNeedsBothFoldersOnADrive)
{
    const QString db = QDir::rootPath() + QStringLiteral("music/Usb1/DB");
    const QString bank = QDir::rootPath() + QStringLiteral("music/Usb1/Bank");
    EXPECT_TRUE(syncFoldersSet(db, bank));
    EXPECT_FALSE(syncFoldersSet(db, QStringLiteral("unselected")));
    EXPECT_FALSE(syncFoldersSet(QStringLiteral("Place root directory for DB  >> Select folder 1"), bank));
    EXPECT_FALSE(syncFoldersSet(QStringLiteral("Usb1/DB"), bank));
    EXPECT_EQ(syncRefusal().key, QStringLiteral("2224"));
    EXPECT_EQ(syncRefusal().kind, foundation::UserMessage::Kind::Note);
}

TEST(OpenerTest, SetupIsPlacedOnItsRecordedMonitor)
{
    const foundation::MonitorRect first{0, 0, 1920, 1080, 960, 540};
    const foundation::MonitorRect second{1920, 100, 3200, 1124, 2560, 612};
    // 600 / 1.7 is 352.9: the term is cut to 352 before it is subtracted.
    EXPECT_EQ(setupPlacement(first, QSize(801, 600)), QPoint(960 - 400, 540 - 352));
    EXPECT_EQ(setupPlacement(second, QSize(800, 500)), QPoint(1920 + 640 - 400, 100 + 512 - 294));

    quint64 bits = 0;
    foundation::SetFormMonitor(bits, 1, 2);
    EXPECT_EQ(setupMonitor(bits, 3), 2);
    EXPECT_EQ(setupMonitor(bits, 2), 0) << "a monitor that is gone gives the first";
}

struct ParseCase {
    const char* field;
    bool ok;
    int width, height;
    const char* errorKey;
    const char* wrongNumber = ""; // the part the alert names as no number
};

TEST(ScreenResolutionTest, FieldIsReadAsWidthCommaHeight)
{
    const ParseCase cases[] = {
        {"1280,1024", true, 1280, 1024, ""},
        {"XXX,YYY", false, 0, 0, "2252"},
        {"1280", false, 0, 0, "2902", ""},
        {"abc,768", false, 0, 0, "2902", "abc"},
        {"1024,768,60", false, 0, 0, "2902", "768,60"},
    };
    for (const ParseCase& c : cases) {
        const SecondResolution r = parseSecondResolution(QLatin1String(c.field));
        EXPECT_EQ(r.ok, c.ok) << c.field;
        if (c.ok) {
            EXPECT_EQ(r.width, c.width);
            EXPECT_EQ(r.height, c.height);
        } else {
            EXPECT_EQ(r.error.key, QLatin1String(c.errorKey)) << c.field;
            EXPECT_EQ(r.error.p1, QLatin1String(c.wrongNumber)) << c.field;
            EXPECT_EQ(r.error.kind, foundation::UserMessage::Kind::Alert);
        }
    }
}

// The desktop as the screen switch sees it: every display mode asked for and
// every return to the stored one are kept, the rest goes to the fake desktop.
class ScreenModeDesktop final : public platform::Desktop {
public:
    struct ModeRequest {
        QSize size;
        int frequency = 0;
        bool fullScreen = false;
        bool operator==(const ModeRequest&) const = default;
    };
    explicit ScreenModeDesktop(platform::FakeDesktop& desktop) : m_desktop(desktop) {}

    QList<platform::ScreenInfo> screens() const override { return m_desktop.screens(); }
    QPoint pointerPos() const override { return m_desktop.pointerPos(); }
    void setPointerPos(QPoint pos) override
    {
        ++otherRequests;
        m_desktop.setPointerPos(pos);
    }
    bool pointerButtonPressed(platform::PointerButton button) override { return m_desktop.pointerButtonPressed(button); }
    void beep() override
    {
        ++otherRequests;
        m_desktop.beep();
    }
    WindowId findWindowByTitle(const QString& title) override { return m_desktop.findWindowByTitle(title); }
    bool bringToFront(WindowId window) override
    {
        ++otherRequests;
        return m_desktop.bringToFront(window);
    }
    bool postKey(WindowId window, int key) override
    {
        ++otherRequests;
        return m_desktop.postKey(window, key);
    }
    qint64 startProcess(const QString& program, const QStringList& arguments) override
    {
        ++otherRequests;
        return m_desktop.startProcess(program, arguments);
    }
    QList<platform::ProcessInfo> startedProcesses() override { return m_desktop.startedProcesses(); }
    bool terminateProcess(qint64 pid) override
    {
        ++otherRequests;
        return m_desktop.terminateProcess(pid);
    }
    QString displayModeSwitchUnavailable() const override { return m_desktop.displayModeSwitchUnavailable(); }
    bool setScreenResolution(int width, int height, int frequency, bool fullScreen) override
    {
        modeRequests << ModeRequest{QSize(width, height), frequency, fullScreen};
        restoredLast = false;
        return m_desktop.setScreenResolution(width, height, frequency, fullScreen);
    }
    void restoreDisplayMode() override
    {
        ++restores;
        restoredLast = true;
        m_desktop.restoreDisplayMode();
    }

    QList<ModeRequest> modeRequests;
    int restores = 0;
    bool restoredLast = false; // no mode was asked for after the last return
    int otherRequests = 0;

private:
    platform::FakeDesktop& m_desktop;
};

class ScreenSwitchTest : public ::testing::Test {
protected:
    ScreenSwitchTest()
    {
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        desktop.addDisplayMode(QSize(1280, 1024));
    }
    platform::FakeDesktop desktop;
    ScreenModeDesktop display{desktop};
    bool ScreenModeChanged = false;
};

TEST_F(ScreenSwitchTest, SwitchesAndSwitchesBack)
{
    foundation::UserMessage m = SwitchScreenResolution(QStringLiteral("1280,1024"), ScreenModeChanged, display);
    EXPECT_EQ(m.key, QStringLiteral("2219"));
    EXPECT_EQ(m.p1, QStringLiteral("1280,1024"));
    EXPECT_EQ(m.kind, foundation::UserMessage::Kind::Note);
    EXPECT_TRUE(ScreenModeChanged);
    EXPECT_EQ(display.modeRequests, (QList<ScreenModeDesktop::ModeRequest>{{QSize(1280, 1024), 0, true}}));
    EXPECT_EQ(display.restores, 0);
    EXPECT_EQ(display.otherRequests, 0);
    EXPECT_EQ(desktop.screens().first().geometry.size(), QSize(1280, 1024));

    m = SwitchScreenResolution(QStringLiteral("1280,1024"), ScreenModeChanged, display);
    EXPECT_EQ(m.key, QStringLiteral("2220"));
    EXPECT_FALSE(ScreenModeChanged);
    EXPECT_EQ(display.restores, 1);
    EXPECT_TRUE(display.restoredLast);
    EXPECT_EQ(desktop.screens().first().geometry.size(), QSize(1920, 1080));
}

TEST_F(ScreenSwitchTest, SizeTheDisplayCannotTakeReportsTheActualSizeAndTriesAgainNextTime)
{
    for (int click = 0; click < 2; ++click) {
        const foundation::UserMessage m = SwitchScreenResolution(QStringLiteral("1000,700"), ScreenModeChanged, display);
        EXPECT_EQ(m.key, QStringLiteral("2219"));
        EXPECT_EQ(m.p1, QStringLiteral("1920,1080"));
        EXPECT_FALSE(ScreenModeChanged);
    }
    EXPECT_EQ(display.modeRequests.count(ScreenModeDesktop::ModeRequest{QSize(1000, 700), 0, true}), 2);
}

TEST_F(ScreenSwitchTest, UnsetOrMistypedFieldSwitchesNothing)
{
    for (const char* field : {"XXX,YYY", "12x80"}) {
        const foundation::UserMessage m = SwitchScreenResolution(QLatin1String(field), ScreenModeChanged, display);
        EXPECT_EQ(m.kind, foundation::UserMessage::Kind::Alert) << field;
    }
    EXPECT_TRUE(display.modeRequests.isEmpty());
    EXPECT_EQ(display.restores, 0);
    EXPECT_EQ(display.otherRequests, 0);
}

TEST_F(ScreenSwitchTest, SessionThatCannotSwitchSaysWhy)
{
    const QString reason = QStringLiteral("This desktop session cannot switch the screen resolution.");
    desktop.setDisplayModeSwitchUnavailable(reason);
    const foundation::UserMessage m = SwitchScreenResolution(QStringLiteral("1280,1024"), ScreenModeChanged, display);
    EXPECT_EQ(m.kind, foundation::UserMessage::Kind::Alert);
    EXPECT_EQ(m.key, reason);
    EXPECT_FALSE(ScreenModeChanged);
    EXPECT_TRUE(display.modeRequests.isEmpty());
    EXPECT_EQ(display.restores, 0);
    EXPECT_EQ(display.otherRequests, 0);
}

} // namespace
} // namespace brenkolt::app
