// Every window at the size the program gives it, in English and in German:
// each shown control lies inside the window, no two overlap, no caption is cut
// off, and a window taller than a small screen scrolls.

#include "tests/app/ui/layout_faults.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/app/ui/test_setup_fixture.h"

#include "app/ui/main_screen_conversion.h"
#include "app/ui/tform20.h"
#include "app/ui/tform22.h"
#include "app/ui/tform23.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/tform24.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/part_channels.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include "script/ui/shortcut_bar_views.h"
#include "foundation/ui/screen_fit.h"
#include "tests/support/window_checks.h"
#include "platform/desktop/desktop.h"
#include "app/ui/performance_parts.h"
#include "bank/bank_analyzer.h"
#include "perform/shortcut_bar_texts.h"
#include "app/language_choice.h"
#include "app/setup_options.h"
#include "foundation/captions.h"
#include "foundation/last_config.h"
#include "foundation/settings.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

QList<QWidget*> allWindows(const app::ui::WindowSet& w)
{
    return {w.Form1,  w.Form2,  w.Form3,  w.Form4,  w.Form5,  w.Form6,  w.Form7,  w.Form8,  w.Form9,
            w.Form10, w.Form11, w.Form12, w.Form13, w.Form14, w.Form15, w.Form16, w.Form17, w.Form18,
            w.Form19, w.Form20, w.Form21, w.Form22, w.Form23, w.Form24, w.Form25, w.Form26};
}

class WindowLayoutTest : public WiredWindowsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language of the test, on the smallest screen the windows are made for.
    void startInLanguage(QTranslator& captions, int monitors = 1)
    {
        context.LanguageCode = QLatin1String(GetParam());
        context.texts.load(context.LanguageCode);
        // As the settings reader sets it from the language.
        context.settings.LanguageToggleCaption =
            context.LanguageCode == QLatin1String("DE") ? QStringLiteral("Englisch") : QStringLiteral("German");
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode,
                                      context.programDir);
        QList<platform::ScreenInfo> screens;
        for (int i = 0; i < monitors; ++i) {
            const QRect whole(i * kSmallScreenWidth, 0, kSmallScreenWidth, kSmallScreenHeight);
            screens.append({whole, whole.adjusted(0, 0, 0, -40)});
        }
        desktop.setScreens(screens);
        start();
    }
    void expectNoFaults(QWidget* window, const char* state)
    {
        QApplication::processEvents();
        const QStringList faults = layoutFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << window->objectName().toStdString() << " " << state << " (" << GetParam()
                                      << "):\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }

    QList<QWidget*> allWindows() const { return test::allWindows(*windows); }
};

TEST_P(WindowLayoutTest, EveryWindowShowsAllItsControlsAtItsDefaultSize)
{
    context.LanguageCode = QLatin1String(GetParam());
    context.texts.load(context.LanguageCode);
    QTranslator captions;
    app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode, context.programDir);
    // The smallest screen the windows are made for: one that does not hold a
    // window at its default size must let it scroll.
    desktop.setScreens({{QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight),
                         QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight - 40)}});
    start();
    for (QWidget* window : allWindows()) {
        window->show();
        QApplication::processEvents();
        const QStringList faults = layoutFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << window->objectName().toStdString() << " (" << GetParam() << "):\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        window->hide();
    }
    QCoreApplication::removeTranslator(&captions);
}

// In every window whose controls scroll in a panel, the wheel over any spin
// box or closed combo box in it changes no value: the wheel is the panel's.
TEST_F(WiredWindowsTest, NoWheelChangesAValueInAnyScrollingPanel)
{
    start();
    int boxes = 0;
    for (QWidget* window : test::allWindows(*windows)) {
        for (QScrollArea* panel : window->findChildren<QScrollArea*>()) {
            QList<QWidget*> valueBoxes;
            for (QAbstractSpinBox* spin : panel->findChildren<QAbstractSpinBox*>())
                valueBoxes << spin;
            for (QComboBox* combo : panel->findChildren<QComboBox*>())
                valueBoxes << combo;
            for (QWidget* box : valueBoxes) {
                const auto value = [box] {
                    if (auto* combo = qobject_cast<QComboBox*>(box))
                        return QString::number(combo->currentIndex()) + combo->currentText();
                    return static_cast<QAbstractSpinBox*>(box)->text();
                };
                const QString before = value();
                for (const int delta : {120, -120, -120}) {
                    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, delta), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(box, &wheel);
                    EXPECT_EQ(value(), before) << window->objectName().toStdString() << " "
                                               << box->objectName().toStdString();
                }
                ++boxes;
            }
        }
    }
    EXPECT_GT(boxes, 20) << "Setup's, the cleaner's and the script window's panels hold value boxes";
}

// The shortcut bar as a performance fills it: ten number-pad captions from the
// caption file and the registration sequence in the eleventh section.
TEST_P(WindowLayoutTest, TheFilledShortcutBarShowsEveryLegendOnASmallScreen)
{
    QTranslator captions;
    startInLanguage(captions);
    QByteArray lines;
    const char* names[] = {"Intro with drum fill", "Verse piano and pad", "Pre-chorus strings", "Chorus full band",
                           "Bridge organ solo",    "Guitar solo",          "Break acoustic",     "Last chorus key up",
                           "Ending rit.",          "Encore medley"};
    for (int i = 0; i < 10; ++i)
        lines += QByteArray::number(i + 1) + ':' + names[i] + ".yms\r\n";
    home.write(QStringLiteral("NPS/Bank/Default.nps"), lines);
    context.settings.setup.regSequence = true;
    bank::RegistrationSequenceInfo& sequence = session->analyzer().state().sequence;
    sequence.RegSequenceActive = true;
    sequence.RegistrationSequence[0] = 12;
    sequence.RegistrationSequence[1] = 13;
    sequence.RegistrationSequence[2] = 14;

    app::ui::PerformanceParts* parts = wiring->performance();
    ASSERT_NE(parts, nullptr);
    parts->legends->LoadShortcutBarCaptions(QStringLiteral("/songs/Bank/Pop/Hallelujah.S917.RGT"));
    script::ui::TForm17& bar = *windows->Form17;
    ASSERT_TRUE(bar.isVisible());
    for (int section = 0; section < script::ui::TForm17::kSectionCount; ++section)
        EXPECT_FALSE(bar.sectionText(section).isEmpty()) << section;
    expectNoFaults(&bar, "filled");
    const QRect screen(0, 0, kSmallScreenWidth, kSmallScreenHeight);
    EXPECT_TRUE(screen.contains(bar.frameGeometry())) << bar.frameGeometry().x() << "," << bar.frameGeometry().y();
    QCoreApplication::removeTranslator(&captions);
}

// The bar's edit mode, reached from display mode's key legend, on two monitors
// so that the monitor buttons show as well.
TEST_P(WindowLayoutTest, TheShortcutBarInEditModeShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions, 2);
    app::ui::PerformanceParts* parts = wiring->performance();
    ASSERT_NE(parts, nullptr);
    parts->legends->ShowMonitorFunctions();
    script::ui::TForm17& bar = *windows->Form17;
    ASSERT_TRUE(bar.isVisible());
    parts->shortcutBarViews->openEditMode();
    ASSERT_TRUE(bar.Button1->isVisibleTo(&bar));
    ASSERT_TRUE(bar.Button3->isVisibleTo(&bar));
    expectNoFaults(&bar, "in edit mode");
    QCoreApplication::removeTranslator(&captions);
}

// The info editor opened by "Info" with its menu, toolbar and status line.
TEST_P(WindowLayoutTest, TheInfoEditorForEditingShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions);
    windows->Form22->InfoEditMode = true;
    windows->Form22->show();
    ASSERT_TRUE(windows->Form22->ToolBar1->isVisibleTo(windows->Form22));
    expectNoFaults(windows->Form22, "for editing");
    QCoreApplication::removeTranslator(&captions);
}

// Create/edit playlist with the settings preview open: the button then reads
// "Close check the settings".
TEST_P(WindowLayoutTest, CreateEditPlaylistWithThePreviewOpenShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions);
    playlist::ui::TForm15& form = *windows->Form15;
    form.show();
    form.FormActivate();
    form.RadioButton5->setChecked(true);
    form.Edit2->setText(home.path() + QStringLiteral("PlayList/Live.tsv"));
    form.Edit3->setText(QStringLiteral("*:/Bank/Pop/"));
    form.Button10Click();
    ASSERT_TRUE(form.Memo1->isVisibleTo(&form));
    QApplication::processEvents();
    // The message area is laid over the folder group, title and controls, on purpose.
    QStringList faults = layoutFaults(&form);
    faults.removeIf([](const QString& fault) { return fault.contains(QLatin1String("Memo1")); });
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    QCoreApplication::removeTranslator(&captions);
}

// Create/edit playlist in change mode: the new sub-folder shows beside the
// narrowed base folder, each under its own caption.
TEST_P(WindowLayoutTest, CreateEditPlaylistInChangeModeShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions);
    playlist::ui::TForm15& form = *windows->Form15;
    form.show();
    form.FormActivate();
    form.RadioButton2->setChecked(true);
    ASSERT_TRUE(form.Edit5->isVisibleTo(&form));
    expectNoFaults(&form, "in change mode");
    form.RadioButton1->click();
    ASSERT_FALSE(form.Edit5->isVisibleTo(&form));
    expectNoFaults(&form, "back in create mode");
    QCoreApplication::removeTranslator(&captions);
}

// The Music Finder's style picker with its search field and "Show all" at the
// window's right edge.
TEST_P(WindowLayoutTest, TheMusicFinderStylePickerShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions);
    musicfinder::ui::TForm6& finder = *windows->Form6;
    finder.show();
    QApplication::processEvents();
    // As a record is edited: the grid is there, no run is going on.
    finder.EnableMusicFinderControls();
    finder.OpenStylePicker();
    QApplication::processEvents();
    // The picker lies over the grid it disables, on purpose.
    const QList<AllowedOverlay> overPickedGrid = {{QStringLiteral("ListBox2"), QStringLiteral("DBGrid1")},
                                                  {QStringLiteral("ComboBox2"), QStringLiteral("DBGrid1")},
                                                  {QStringLiteral("Edit4"), QStringLiteral("DBGrid1")},
                                                  {QStringLiteral("CheckBox1"), QStringLiteral("DBGrid1")},
                                                  {QStringLiteral("Button9"), QStringLiteral("DBGrid1")}};
    const QStringList faults = layoutFaults(&finder, overPickedGrid);
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    finder.CloseStylePicker();
    QCoreApplication::removeTranslator(&captions);
}

// The Music Finder's number pad, as "Set NPS" opens it: its title ("NumPad
// einrichten" in German) shows whole above its keys.
TEST_P(WindowLayoutTest, TheMusicFinderNumberPadShowsItsTitleWhole)
{
    QTranslator captions;
    startInLanguage(captions);
    musicfinder::ui::TForm6& finder = *windows->Form6;
    finder.show();
    QApplication::processEvents();
    finder.findChild<QPushButton*>(QStringLiteral("Button13"))->click();
    auto* pad = finder.findChild<QWidget*>(QStringLiteral("StaticText1"));
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->isVisible()) << qPrintable(messages.texts().join(QLatin1Char('|')));
    expectNoFaults(pad->parentWidget(), "with the number pad");
    finder.hide();
    QCoreApplication::removeTranslator(&captions);
}

// The main window's "JumpToDir" list names the bank folders: two that share
// their start ("Schlagermusik 2", "Schlager und Tanzmusik!") open whole, the
// list as wide as its widest entry and inside the screen, not cut in their
// middle as the narrow box would cut them.
TEST_P(WindowLayoutTest, TheJumpListShowsEveryFolderWhole)
{
    QTranslator captions;
    startInLanguage(captions);
    main().show();
    auto* jump = main().findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ASSERT_NE(jump, nullptr);
    const QStringList folders{QStringLiteral("Schlagermusik der siebziger Jahre 2"),
                              QStringLiteral("Schlagermusik der siebziger und Tanzmusik!")};
    jump->addItems(folders);
    jump->showPopup();
    QApplication::processEvents();
    QWidget* list = jump->view()->window();
    ASSERT_TRUE(list->isVisible());
    for (const QString& folder : folders)
        EXPECT_GE(jump->view()->viewport()->width(), jump->view()->fontMetrics().horizontalAdvance(folder))
            << folder.toStdString();
    EXPECT_GT(list->width(), jump->width());
    EXPECT_TRUE(QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight).contains(list->geometry()))
        << rectText(list->geometry()).toStdString();
    jump->hidePopup();
    QCoreApplication::removeTranslator(&captions);
}

// The Music Finder's voice-set panel: its row of effect controls under the
// tree shows each caption whole, the effect list its "Select an effect"
// ("Effekt wählen") beside its arrow.
TEST_P(WindowLayoutTest, TheVoiceSetRowShowsTheEffectListWhole)
{
    QTranslator captions;
    startInLanguage(captions);
    context.settings.setup.musicFinderFolder = home.file(QStringLiteral("MusicFinder"));
    musicfinder::test::FinderRecord song;
    song.title = "Beat It";
    musicfinder::test::writeFinderTable(context.settings.setup.musicFinderFolder, {song});
    givePartsTheirChannels(context.settings.setup);
    musicfinder::ui::TForm6& finder = *windows->Form6;
    finder.show();
    QApplication::processEvents();
    finder.Panel1Click(); // "Voice On"
    QApplication::processEvents();
    auto* effects = finder.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_TRUE(effects && effects->isVisible()) << qPrintable(messages.texts().join(QLatin1Char('|')));
    expectNoFaults(&finder, "with the voice-set panel");
    finder.Panel1Click();
    finder.hide();
    QCoreApplication::removeTranslator(&captions);
}

// The script screen conversion's panel, as its menu item opens it: its
// "Select the target screen" lies free of the side panel's buttons.
TEST_P(WindowLayoutTest, TheScreenConversionPanelShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions);
    main().show();
    wiring->screenConversion()->FillTargetScreenChoice();
    ASSERT_TRUE(main().panel3()->isVisible());
    expectNoFaults(&main(), "with the screen conversion open");
    main().button6()->click();
    EXPECT_FALSE(main().panel3()->isVisible());
    EXPECT_TRUE(main().findChild<QWidget*>(QStringLiteral("SidePanel"))->isVisible()) << "the side panel comes back";
    QCoreApplication::removeTranslator(&captions);
}

// The main window after "Memory on" shows the memory toggles below the
// "Memory" title.
TEST_P(WindowLayoutTest, TheMainWindowWithMemoryOnShowsAllItsControls)
{
    QTranslator captions;
    startInLanguage(captions);
    main().show();
    auto* memory = main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"));
    ASSERT_TRUE(memory->isCheckable());
    memory->click();
    ASSERT_TRUE(memory->isChecked());
    expectNoFaults(&main(), "with Memory on");
    memory->click();
    expectNoFaults(&main(), "with Memory off again");
    QCoreApplication::removeTranslator(&captions);
}

// Setup as the user sees it after choosing another configuration, and the
// Memory locations window reached from it.
class SetupLayoutTest : public ::testing::TestWithParam<const char*>, public SetupFixture {
protected:
    void expectNoFaults(QWidget* window, const char* state)
    {
        QApplication::processEvents();
        const QStringList faults = layoutFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << window->objectName().toStdString() << " " << state << " (" << GetParam()
                                      << "):\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
};

TEST_P(SetupLayoutTest, SetupAfterChoosingAConfigurationShowsAllItsControls)
{
    context.LanguageCode = QLatin1String(GetParam());
    context.texts.load(context.LanguageCode);
    messages.setTexts(&context.texts);
    context.settings = foundation::Settings::initial([this](const QString& key) { return context.text(key); });
    QTranslator captions;
    app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode, context.programDir);
    desktop.setScreens({{QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight),
                         QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight - 40)}});
    for (int n : {1, 2}) {
        writeConfiguration(n);
        createConfigurationFolders(n);
    }
    foundation::writeLastConfig(home.path(), 1);
    start();
    main().MenuItem3Click(); // the main menu's "Setup"
    setup().show();
    setup().FormActivate();
    expectNoFaults(&setup(), "with configuration 1");

    QComboBox* configurations = setup().comboBox(2);
    configurations->setCurrentIndex(configurations->findText(QStringLiteral("02_DirectoryV13.ini")));
    ASSERT_GE(configurations->currentIndex(), 0);
    setup().ComboBox2Change();
    ASSERT_FALSE(terminated);
    setup().FormActivate();
    EXPECT_EQ(settings().setup.bankFolder, home.path() + QStringLiteral("Usb2/Bank"));
    expectNoFaults(&setup(), "after choosing configuration 2");

    // "Select folder" of the PList folder asks for its folder name in Memory
    // locations while no name is set for it.
    setup().pickerClick(QStringLiteral("Button23"));
    ASSERT_TRUE(locations().isVisible());
    expectNoFaults(&locations(), "opened from Setup");
    QCoreApplication::removeTranslator(&captions);
}

INSTANTIATE_TEST_SUITE_P(Languages, SetupLayoutTest, ::testing::Values("EN", "DE"));

// Every window opens where the musician can reach its title bar and all of its
// frame: inside the work area of the monitor it opens on, on the small screen
// and on a full-HD one, with a panel at the bottom.
class WindowPlacementTest : public WiredWindowsTest, public ::testing::WithParamInterface<QSize> {
protected:
    void startOnScreen()
    {
        const QRect whole(QPoint(0, 0), GetParam());
        desktop.setScreens({{whole, whole.adjusted(0, 0, 0, -40)}});
        start();
    }
    void expectInsideWorkArea(QWidget* window, const char* state)
    {
        QApplication::processEvents();
        const QList<platform::ScreenInfo> screens = desktop.screens();
        const QRect area = screens.at(platform::nearestScreen(screens, window->frameGeometry())).workArea;
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << window->objectName().toStdString() << " " << state << " on " << GetParam().width() << "x"
            << GetParam().height() << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " outside " << area.width() << "x" << area.height();
    }
};

TEST_P(WindowPlacementTest, EveryWindowOpensInsideTheWorkAreaOfItsMonitor)
{
    startOnScreen();
    for (QWidget* window : allWindows(*windows)) {
        window->show();
        expectInsideWorkArea(window, "first shown");
        window->hide();
    }
    // The info editor for editing, with its toolbar and status line.
    windows->Form22->InfoEditMode = true;
    windows->Form22->show();
    expectInsideWorkArea(windows->Form22, "for editing");
    windows->Form22->hide();
}

// The one fitting routine: a frame inside stays, one reaching out is pulled
// back, one larger than the area is cut down to it; a window that cannot
// shrink keeps its title bar inside.
TEST(ScreenFitTest, FramesArePulledInsideAndCutDownToTheArea)
{
    const QRect area(0, 0, 1366, 728);
    const struct {
        QRect frame;
        QRect fitted;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100, 400, 300}},
        {{872, -25, 474, 755}, {872, 0, 474, 728}},
        {{474, 100, 999, 600}, {367, 100, 999, 600}},
        {{-40, 700, 300, 200}, {0, 528, 300, 200}},
        {{1300, 20, 1500, 300}, {0, 20, 1366, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::ui::fitFrameInside(c.frame, area), c.fitted) << c.frame.x() << "," << c.frame.y();
    EXPECT_EQ(foundation::ui::fitFrameInside({5000, 5000, 10, 10}, {}), QRect(5000, 5000, 10, 10))
        << "no monitor known: left alone";

    QWidget fixed;
    fixed.setFixedSize(800, 900);
    fixed.move(300, -50);
    fixed.show();
    foundation::ui::fitWindowInside(fixed, area);
    EXPECT_EQ(fixed.frameGeometry().top(), area.top());
    EXPECT_LE(fixed.frameGeometry().right(), area.right());
    EXPECT_GE(fixed.frameGeometry().left(), area.left());
}

// A tool window steps sideways off the controls it works with: to their
// right where the area has room, else to their left, else as far right as the
// area lets it; one already clear only stays inside the area.
TEST(ScreenFitTest, ToolFramesStepBesideTheControlsTheyWorkWith)
{
    const QRect area(0, 0, 1366, 728);
    const struct {
        QRect frame;
        QRect keepClear;
        QRect placed;
    } cases[] = {
        {{280, 100, 733, 680}, {140, 130, 460, 350}, {610, 48, 733, 680}},  // right of it, pulled up inside
        {{280, 100, 733, 600}, {140, 130, 460, 350}, {610, 100, 733, 600}}, // right of it
        {{700, 100, 600, 400}, {1000, 130, 200, 375}, {390, 100, 600, 400}}, // no room right: left of it
        {{300, 100, 700, 400}, {300, 130, 500, 350}, {666, 100, 700, 400}},  // room on neither side
        {{900, 100, 300, 300}, {140, 130, 460, 350}, {900, 100, 300, 300}},  // already clear
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::ui::frameBeside(c.frame, c.keepClear, area), c.placed) << c.frame.x() << "," << c.frame.y();
}

// A tool window as tall as most of the screen and about as wide as the
// controls beside it goes wherever it stays clear of them: beside them, else
// below or above them; where none has room the caller learns so.
TEST(ScreenFitTest, ToolFramesGoWhereTheyLeaveTheControlsClear)
{
    const QRect wide(0, 0, 1366, 768), tall(0, 0, 1280, 800);
    const struct {
        QRect area;
        QRect frame;
        QRect keepClear;
        QRect placed;
    } cases[] = {
        {wide, {300, 50, 743, 718}, {5, 100, 558, 30}, {573, 50, 743, 718}},   // right of them
        {tall, {700, 50, 400, 300}, {900, 0, 300, 700}, {490, 50, 400, 300}},  // no room right: left of them
        {tall, {300, 50, 743, 718}, {5, 40, 558, 30}, {300, 80, 743, 718}},    // neither side: below them
        {tall, {300, 600, 743, 500}, {5, 700, 1200, 30}, {300, 190, 743, 500}}, // nor below: above them
        {tall, {300, 50, 743, 718}, {5, 100, 558, 30}, {}},                     // no room anywhere
        {tall, {800, 0, 400, 300}, {5, 40, 558, 30}, {800, 0, 400, 300}},       // already clear
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundation::ui::frameClearOf(c.frame, c.keepClear, c.area), c.placed)
            << c.frame.x() << "," << c.frame.y() << " clear of " << c.keepClear.x() << "," << c.keepClear.y();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)));

// German mode shows German captions from the project's catalogue; English mode
// keeps the windows' own captions.
// The import guide points at its buttons at the right end of its lines: in
// either edition each line shows whole, without scrolling to its end.
TEST_P(WindowLayoutTest, TheImportGuideShowsTheButtonNamesAtItsLineEnds)
{
    QTranslator captions;
    startInLanguage(captions);
    songdb::ui::TForm26& guide = *windows->Form26;
    guide.show();
    for (bool portable : {false, true}) {
        songdb::ui::TForm26::Links links = guide.links();
        links.portableEdition = [portable] { return portable; };
        guide.attach(std::move(links));
        guide.FormActivate();
        QApplication::processEvents();
        const QStringList lines = guide.Memo1->toPlainText().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 23);
        EXPECT_EQ(guide.Memo1->horizontalScrollBar()->maximum(), 0)
            << (portable ? "portable" : "installed") << ": the line ends lie beyond the guide's right edge";
        EXPECT_EQ(guide.Memo1->verticalScrollBar()->maximum(), 0)
            << (portable ? "portable" : "installed") << ": the last lines lie below the guide";
    }
    QCoreApplication::removeTranslator(&captions);
}

TEST_P(WindowLayoutTest, CaptionsFollowTheLanguage)
{
    context.LanguageCode = QLatin1String(GetParam());
    context.texts.load(context.LanguageCode);
    QTranslator captions;
    const bool installed =
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode, context.programDir);
    start();
    const bool german = context.LanguageCode == QLatin1String("DE");
    EXPECT_EQ(installed, german);
    auto* setupExit = windows->Form1->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* pcFolders = windows->Form1->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    EXPECT_EQ(setupExit->text(), german ? QStringLiteral("Beenden") : QStringLiteral("Exit"));
    EXPECT_EQ(pcFolders->title(), german ? QStringLiteral("PC-Verzeichnisse") : QStringLiteral("PC Directories"));
    const QStringList help =
        windows->Form1->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(help.first(), german ? QStringLiteral("Hilfe Schritte:") : QStringLiteral("Help Steps:"));
    // The steps in the order Setup takes them: a keyboard type needs a configuration.
    EXPECT_EQ(help.at(1), german ? QStringLiteral(" 1. \"USB dazu\" drücken, um eine Gerätekonfiguration anzulegen.")
                                 : QStringLiteral(" 1. Press \"Add USB\" to add a device configuration."));
    EXPECT_EQ(help.at(10), german ? QStringLiteral("10. Den Keyboard-Typ Ihrer Workstation wählen.")
                                  : QStringLiteral("10. Choose the keyboard type of your workstation."));
    EXPECT_EQ(main().findChild<QMenu*>(QStringLiteral("MenuItem1"))->title(), german ? QStringLiteral("Menü") : QStringLiteral("Menu"));
    EXPECT_EQ(windows->Form22->btnSave->text(), german ? QStringLiteral("Speichern") : QStringLiteral("Save"));
    // Captions set while the program runs come from the same catalogue.
    EXPECT_EQ(main().findChild<QPushButton*>(QStringLiteral("ToggleBox2"))->text(),
              german ? QStringLiteral("Speicher an") : QStringLiteral("Memory on"));
    EXPECT_EQ(main().findChild<QGroupBox*>(QStringLiteral("GroupBox3"))->title(),
              german ? QStringLiteral("Speicher") : QStringLiteral("Memory"));
    EXPECT_EQ(foundation::caption(" Question "), german ? QStringLiteral(" Frage ") : QStringLiteral(" Question "));
    EXPECT_EQ(app::docFolderCaption(QStringLiteral("txt")),
              german ? QStringLiteral("Txt-Ordner") : QStringLiteral("Txt folder"));
    // Captions the program compares stay as the windows set them; the start
    // sets the language toggle's caption later.
    auto* language = main().findChild<QPushButton*>(QStringLiteral("ToggleBox3"));
    EXPECT_EQ(language->text(), QStringLiteral("German"));
    QCoreApplication::removeTranslator(&captions);
}

// The standard boxes' buttons speak German through Qt's own catalogue, where
// the system has it; English keeps Qt's texts.
TEST(QtTranslationTest, StandardButtonsFollowTheLanguage)
{
    const bool catalogue =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
    QTranslator english;
    EXPECT_FALSE(app::installQtTranslator(*QCoreApplication::instance(), english, QStringLiteral("EN")));
    QTranslator german;
    EXPECT_EQ(app::installQtTranslator(*QCoreApplication::instance(), german, QStringLiteral("DE")), catalogue);
    if (catalogue) {
        const QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    }
    QCoreApplication::removeTranslator(&german);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLayoutTest, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
