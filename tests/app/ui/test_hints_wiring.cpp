// The hints of the program's controls, over the real windows: every hint a
// control carries has its text in both languages and shows it, every hint of
// the hints catalogue sits on a control, Setup's " Delay sec" sets how hints
// show, and the tray icon and "Music Finder" bring back the right windows.

#include "app/session.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/window_set.h"
#include "foundation/language_texts.h"
#include "foundation/last_config.h"
#include "foundation/ui/hint_display.h"
#include "musicfinder/ui/tform6.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/support/control_of.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace brenkolt::test {
namespace {

using foundation::LanguageTexts;
using foundation::TextCatalogue;
using foundation::ui::HintDisplay;
using foundation::ui::kHintKeyProperty;

// Every control of the program's windows that carries a hint key, with its
// window's and its own object name.
struct HintedControl {
    QString window;
    QString control;
    QString key;
    QString shown;
};

std::vector<HintedControl> hintedControls()
{
    std::vector<HintedControl> out;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->objectName().startsWith(QLatin1String("Form")))
            continue;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : std::as_const(widgets)) {
            const QString key = w->property(kHintKeyProperty).toString();
            if (!key.isEmpty())
                out.push_back({window->objectName(), w->objectName(), key, w->toolTip()});
        }
    }
    return out;
}

// The keys of the hints catalogue, the one that holds only hints.
QStringList hintCatalogueKeys()
{
    for (const QString& path : LanguageTexts::embeddedFiles(QStringLiteral("EN"))) {
        if (!path.endsWith(QLatin1String("/hints.en.txt")))
            continue;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        TextCatalogue catalogue;
        LanguageTexts::parseCatalogue(file.readAll(), QStringLiteral("hints.en.txt"), catalogue);
        return catalogue.texts.keys();
    }
    ADD_FAILURE() << "no hints catalogue";
    return {};
}

class HintCatalogue : public ProgramWiring, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        context.texts.load(QLatin1String(GetParam()));
        startWithSongs();
    }
};

TEST_P(HintCatalogue, EveryHintKeyHasBothTextsAndShowsItsTextOnItsControl)
{
    const std::vector<HintedControl> hinted = hintedControls();
    std::set<QString> carried;
    for (const HintedControl& h : hinted) {
        SCOPED_TRACE((h.window + '.' + h.control + " " + h.key).toStdString());
        carried.insert(h.key);
        EXPECT_TRUE(context.texts.hasText(h.key, QStringLiteral("EN")));
        EXPECT_TRUE(context.texts.hasText(h.key, QStringLiteral("DE")));
        EXPECT_EQ(h.shown, context.texts.text(h.key));
        EXPECT_NE(h.shown, h.key);
    }
    const QStringList catalogued = hintCatalogueKeys();
    ASSERT_FALSE(catalogued.isEmpty());
    for (const QString& key : catalogued)
        EXPECT_TRUE(carried.count(key)) << "hint " << key.toStdString() << " is set on no control";
}

// The controls the hints belong to, as the windows' descriptions give them.
TEST_P(HintCatalogue, TheDescribedControlsCarryTheirHints)
{
    struct Case {
        const char* window;
        const char* control;
        const char* key;
    };
    const Case cases[] = {
        {"Form1", "Memo1", "1002"},          {"Form1", "GroupBox1", "1003"},      {"Form1", "Edit1", "1007"},
        {"Form1", "Edit23", "1036"},         {"Form1", "Edit17", "1053"},         {"Form1", "CheckBox22", "1146"},
        {"Form1", "SpinEdit1", "1070"},      {"Form1", "SpinEdit6", "1077"},      {"Form1", "CheckBox5", "1078"},
        {"Form1", "SpinEdit9", "1144"},      {"Form1", "CheckBox21", "1145"},     {"Form1", "lbxInputDevices2", "1102"},
        {"Form1", "Edit20", "1105"},         {"Form1", "Button21", "1092"},       {"Form1", "BitBtn1", "1086"},
        {"Form2", "DBGrid1", "2003"},        {"Form2", "TreeView1", "2071"},
        {"Form15", "RadioButton1", "16003"}, {"Form15", "RadioButton4", "16008"}, {"Form15", "Edit4", "16015"},
        {"Form15", "ComboBox2", "16018"},    {"Form15", "ComboBox1", "16028"},    {"Form15", "ComboBox6", "16026"},
        {"Form15", "BitBtn1", "16030"},      {"Form16", "SpinEdit14", "17036"},   {"Form16", "SpinEdit15", "17037"},
        {"Form2", "BitBtn1", "2006"},        {"Form2", "Button2", "2034"},        {"Form19", "SpinEdit1Label", "20009"},
        {"Form19", "SpinEdit1", "20008"},    {"Form22", "Insert", "23004"},       {"Form22", "Clipbo", "23005"},
        {"Form2", "Button17", "2018"},       {"Form2", "GroupBox13", "2067"},     {"Form2", "ListBox14", "2105"},
        {"Form2", "ListBox15", "2106"},      {"Form2", "Edit19", "2107"},         {"Form2", "Edit18", "2108"},
    };
    std::map<std::pair<QString, QString>, QString> keyOf;
    for (const HintedControl& h : hintedControls())
        keyOf[{h.window, h.control}] = h.key;
    for (const Case& c : cases) {
        const auto found = keyOf.find({QLatin1String(c.window), QLatin1String(c.control)});
        ASSERT_NE(found, keyOf.end()) << c.window << "." << c.control;
        EXPECT_EQ(found->second, QLatin1String(c.key)) << c.window << "." << c.control;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HintCatalogue, ::testing::Values("EN", "DE"));

class HintsWiring : public ProgramWiring {
protected:
    void SetUp() override
    {
        context.texts.load(QStringLiteral("EN"));
        startWithSongs();
    }

    // The hint Qt would show after the mouse rested on the control.
    bool hintShows(QWidget* control)
    {
        QToolTip::hideText();
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &event);
        return QToolTip::isVisible() && QToolTip::text() == control->toolTip();
    }
    static int hintDelay() { return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay); }
};

TEST_F(HintsWiring, DelaySecondsSetTheHintDelayColourAndTimeAndZeroTurnsThemOff)
{
    settings().HintSeconds = 3;
    setup().show();
    setup().FormActivate();
    EXPECT_EQ(hintDelay(), 3000);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 255, 255));

    QSpinBox* delay = controlOf<QSpinBox>(setup(), "SpinEdit1");
    QWidget* beep = controlOf<QWidget>(setup(), "CheckBox13");
    delay->setValue(0);
    EXPECT_EQ(settings().HintSeconds, 0);
    EXPECT_FALSE(hintShows(beep));

    delay->setValue(2);
    EXPECT_EQ(hintDelay(), 2000);
    EXPECT_TRUE(hintShows(beep));
    EXPECT_EQ(beep->toolTipDuration(), HintDisplay::kShownMs);
    QToolTip::hideText();
}

// With hints off, a click on a Music Finder record lets the grid show its hint
// (the record's Info or the help) until the pointer leaves the grid.
TEST_F(HintsWiring, WithHintsOffTheMusicFinderGridHintsFromAClickUntilThePointerLeaves)
{
    settings().HintSeconds = 0;
    windows->hintDisplay().apply(0);
    musicfinder::ui::TForm6& finder = *windows->Form6;
    controlOf<QPushButton>(main(), "Button10")->click();
    ASSERT_TRUE(finder.isVisible());
    QTableView* grid = controlOf<QTableView>(finder, "DBGrid1");
    QWidget* beep = controlOf<QWidget>(setup(), "CheckBox13");

    EXPECT_FALSE(windows->hintDisplay().hintsOn());
    emit grid->clicked(QModelIndex());
    ASSERT_FALSE(grid->toolTip().isEmpty());
    EXPECT_TRUE(windows->hintDisplay().hintsOn());
    EXPECT_TRUE(hintShows(grid));

    // (The grid's own tip fades only after a while; another control tells.)
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(grid->viewport(), &leave);
    EXPECT_FALSE(windows->hintDisplay().hintsOn());
    EXPECT_FALSE(hintShows(beep));

    // With a delay set, leaving the grid leaves the hints on.
    settings().HintSeconds = 2;
    windows->hintDisplay().apply(2);
    QApplication::sendEvent(grid->viewport(), &leave);
    EXPECT_TRUE(hintShows(beep));
    QToolTip::hideText();
}

TEST_F(HintsWiring, MainWindowActivationAppliesTheSavedDelay)
{
    settings().HintSeconds = 7;
    main().FirstActivation = true;
    main().FormActivate();
    EXPECT_EQ(hintDelay(), 7000);
    EXPECT_TRUE(windows->hintDisplay().hintsOn());
}

// The tray icon's click: the main window back, the windows display mode hid
// laid over it by the one place that decides the stacking, then every open
// tool in its order (the script window among them), the script window's
// switch and the finder's "Hide main" as the script window comes back.
TEST_F(HintsWiring, TrayIconBringsBackTheWindowsDisplayModeHid)
{
    perform::DisplayModeState& display = session->display();
    script::ui::TForm16& monitor = *windows->Form16;
    musicfinder::ui::TForm6& finder = *windows->Form6;
    playlist::ui::TForm4& playlist = *windows->Form4;
    QPushButton* mainSwitch = controlOf<QPushButton>(monitor, "Button19");
    monitor.editor().switchMainWindow();
    if (mainSwitch->text() != QLatin1String("Brenkolt On"))
        monitor.editor().switchMainWindow();
    ASSERT_EQ(mainSwitch->text(), QStringLiteral("Brenkolt On"));
    QCheckBox* hideMain = controlOf<QCheckBox>(finder, "CheckBox3");
    hideMain->setChecked(true);
    QSystemTrayIcon* tray = main().findChild<QSystemTrayIcon*>(QStringLiteral("TrayIcon1"));
    ASSERT_NE(tray, nullptr);

    // Which windows display mode had hidden.
    struct Step {
        bool monitor, finder, playlist;
    };
    const Step steps[] = {{false, false, false}, {false, false, true}, {false, true, false}, {true, false, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.monitor << step.finder << step.playlist);
        display.MonitorWasVisible = step.monitor;
        display.MusicFinderWasVisible = step.finder;
        display.PlaylistWasVisible = step.playlist;
        emit tray->activated(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(hideMain->isChecked(), !step.monitor);
        EXPECT_EQ(mainSwitch->text(), step.monitor ? QStringLiteral("Brenkolt Off") : QStringLiteral("Brenkolt On"));
    }

    // With the windows on the screen again, the order they are laid in, the
    // main window lowest.
    const auto names = [](const QList<QWidget*>& windows) {
        QStringList list;
        for (const QWidget* w : windows)
            list << w->objectName();
        return list;
    };
    for (QWidget* window : std::initializer_list<QWidget*>{&finder, &playlist, &monitor})
        window->show();
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << step.monitor << step.finder << step.playlist);
        display.MonitorWasVisible = step.monitor;
        display.MusicFinderWasVisible = step.finder;
        display.PlaylistWasVisible = step.playlist;
        QStringList order{QStringLiteral("Form2")};
        if (step.finder)
            order << QStringLiteral("Form6");
        if (step.playlist)
            order << QStringLiteral("Form4");
        order << QStringLiteral("Form16"); // an open tool, over the rest
        EXPECT_EQ(names(windows->stageStacking().afterTrayClick()), order);
    }
}

TEST_F(HintsWiring, MusicFinderStaysOnTopOnlyWhileTheDocumentViewerRuns)
{
    musicfinder::ui::TForm6& finder = *windows->Form6;
    QPushButton* button = controlOf<QPushButton>(main(), "Button10");
    session->performance().WordViewerRunning = true;
    button->click();
    EXPECT_TRUE(finder.isVisible());
    EXPECT_TRUE(finder.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    finder.hide();
    session->performance().WordViewerRunning = false;
    button->click();
    EXPECT_TRUE(finder.isVisible());
    EXPECT_FALSE(finder.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace brenkolt::test
