// Texts as the musician reads them on the private display (openbox): every
// caption whole inside its control, a switched-off caption still standing out
// from the window it is drawn on, a long state text shown whole, and a tool
// bar with every button in reach, in English and in German.

#include "app/ui/tform22.h"
#include "bank/ui/tform19.h"
#include "foundation/colour_scheme.h"
#include "foundation/ui/key_tab_rows.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform3.h"
#include "tests/app/ui/layout_faults.h"
#include "tests/app/ui/program_wiring_fixture.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include "app/language_choice.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QToolButton>
#include <QWindow>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace brenkolt::test {
namespace {

class TextsOnScreen : public ProgramOnScreen<::testing::TestWithParam<const char*>> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramOnScreen::SetUp());
        prepare({.language = GetParam(), .songListOpen = true});
        foundation::DefaultColors(f.context.settings.colours);
        f.start();
    }

    // Shown, framed by the window manager and drawn.
    void showFramed(QWidget* window)
    {
        ASSERT_TRUE(settle([&] {
            return window->isVisible() && window->frameGeometry() != window->geometry() && window->windowHandle()
                   && window->windowHandle()->isExposed();
        }));
        QApplication::processEvents();
    }

    // How far the text of a caption stands out from what it is drawn on, as
    // the screen shows it: the largest difference in brightness between the
    // rectangle's commonest shade (its background) and any pixel in it.
    static int contrastOnScreen(QWidget* window, const QRect& inWindow)
    {
        const QPoint at = window->mapToGlobal(inWindow.topLeft());
        const QImage image =
            QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), inWindow.width(), inWindow.height()).toImage();
        EXPECT_FALSE(image.isNull());
        QMap<int, int> shades;
        for (int y = 0; y < image.height(); ++y)
            for (int px = 0; px < image.width(); ++px)
                ++shades[qGray(image.pixel(px, y))];
        int background = 0;
        for (auto it = shades.cbegin(); it != shades.cend(); ++it)
            if (it.value() > shades.value(background))
                background = it.key();
        int contrast = 0;
        for (auto it = shades.cbegin(); it != shades.cend(); ++it)
            contrast = std::max(contrast, std::abs(it.key() - background));
        return contrast;
    }

    // The rectangle a check box draws its caption in, in its window.
    static QRect captionRect(QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return QRect(box->mapTo(box->window(), text.topLeft()), text.size()).intersected(box->window()->rect());
    }
};

// "Delete/Import content": in delete mode the import group is switched off,
// in import mode the delete group; their captions still read on the window's
// silver.
TEST_P(TextsOnScreen, SwitchedOffCaptionsOfDeleteImportContentStandOut)
{
    f.main().show();
    f.main().findChild<QAction*>(QStringLiteral("MenuItem23"))->trigger();
    bank::ui::TForm19& content = *f.windows->Form19;
    showFramed(&content);
    // The import guide a fresh start shows is put away.
    if (f.windows->Form26)
        f.windows->Form26->hide();
    struct Mode {
        const char* what;
        const char* offBox; // a caption in the group the mode switches off
    };
    for (const Mode& mode : {Mode{"delete mode", "CheckBox26"}, Mode{"import mode", "CheckBox3"}}) {
        if (QLatin1String(mode.what) == QLatin1String("import mode")) {
            content.findChild<QPushButton*>(QStringLiteral("ToggleBox1"))->click();
            QApplication::processEvents();
        }
        auto* box = content.findChild<QCheckBox*>(QLatin1String(mode.offBox));
        ASSERT_NE(box, nullptr) << mode.offBox;
        ASSERT_FALSE(box->isEnabled()) << mode.what << ": " << mode.offBox << " is not switched off";
        content.repaint();
        // Drawn on the screen as the window manager shows it, with nothing over it.
        const QRect caption = captionRect(box);
        // The window manager may still move the window on a busy machine: the
        // caption's place on the screen is read again at each look.
        QPoint middle;
        ASSERT_TRUE(settle([&] {
            middle = content.mapToGlobal(caption.center());
            return QApplication::widgetAt(middle) == box;
        }))
            << mode.what << ": something else lies over \"" << box->text().toStdString() << "\" at " << middle.x()
            << "," << middle.y() << ": "
            << [&] {
                   std::string chain;
                   for (QWidget* w = QApplication::widgetAt(middle); w; w = w->parentWidget())
                       chain += w->objectName().toStdString() + ":" + w->metaObject()->className() + " < ";
                   return chain;
               }()
            << "; the window " << content.frameGeometry().x() << "," << content.frameGeometry().y() << " "
            << content.frameGeometry().width() << "x" << content.frameGeometry().height();
        int contrast = 0;
        settle([&] { return (contrast = contrastOnScreen(&content, caption)) >= 60; }, 2000);
        EXPECT_GE(contrast, 60) << GetParam() << ", " << mode.what << ": \"" << box->text().toStdString()
                                << "\" differs by " << contrast << " shades from the window behind it";
    }
    content.findChild<QPushButton*>(QStringLiteral("Button1"))->click(); // "Exit"
}

// Sync's marker field: with the bank folder on the computer's own disk it
// says so in a sentence of some 130 characters, which must show whole.
TEST_P(TextsOnScreen, TheSyncMarkerStateShowsWhole)
{
    // The configuration's stick folder, as Setup's memory locations fill it in.
    sync::ui::TForm3& sync = *f.windows->Form3;
    f.context.settings.WorkstationBankDir = f.home.file(QStringLiteral("Workstation/Bank"));
    QDir().mkpath(f.context.settings.WorkstationBankDir);
    sync.loadRows(f.context.settings);
    f.main().show();
    f.main().findChild<QAction*>(QStringLiteral("MenuItem4"))->trigger();
    showFramed(&sync);
    QWidget* field = sync.findChild<QWidget*>(QStringLiteral("Edit7"));
    ASSERT_NE(field, nullptr);
    // The sentence after the configuration's name.
    const QString expected = f.context.text(QStringLiteral("3258")).section(QStringLiteral("%%%"), 1);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        EXPECT_TRUE(line->text().endsWith(expected)) << line->text().toStdString();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width())
            << GetParam() << ": " << line->text().size() << " characters in a field "
            << line->contentsRect().width() << " px wide";
    } else {
        auto* text = qobject_cast<QPlainTextEdit*>(field);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->toPlainText().endsWith(expected)) << text->toPlainText().toStdString();
        // Nothing to scroll to: every line of it is in sight.
        EXPECT_EQ(text->verticalScrollBar()->maximum(), 0)
            << GetParam() << ": " << text->toPlainText().size() << " characters, "
            << text->verticalScrollBar()->maximum() << " lines out of sight";
        EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(sync.rect().contains(QRect(field->mapTo(&sync, QPoint(0, 0)), field->size())));
    }
    sync.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); // "Exit"
}

// The Info Editor opened for writing shows every button of its tool bar,
// "Set Screen Pos." to "Exit", inside the window, and the window on the screen.
TEST_P(TextsOnScreen, TheInfoEditorShowsEveryToolButton)
{
    app::ui::TForm22& editor = *f.windows->Form22;
    editor.InfoEditMode = true;
    editor.show();
    showFramed(&editor);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(editor.frameGeometry()));
    auto* bar = editor.findChild<QWidget*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    ASSERT_GE(buttons.size(), 12);
    for (QToolButton* button : buttons) {
        if (button->objectName().isEmpty())
            continue; // the bar's own extension arrow, where there is one
        const QRect place(button->mapTo(&editor, QPoint(0, 0)), button->size());
        EXPECT_TRUE(button->isVisible() && editor.rect().contains(place))
            << GetParam() << ": \"" << button->text().toStdString() << "\" out of reach in a window "
            << editor.width() << " px wide";
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << button->text().toStdString();
    }
    editor.hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsOnScreen, ::testing::Values("EN", "DE"));

// The main window as the program starts (or starts again after a tool's
// Exit) over its song table, in the language of the test.
class MainWindowOnScreen : public ProgramWiring, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        writeConfigurationWithSongs(1);
        foundation::writeLastConfig(home.path(), 1);
        context.LanguageCode = QLatin1String(GetParam());
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, context.LanguageCode,
                                      context.programDir);
        startOverSongTable();
        context.texts.load(context.LanguageCode);
        ASSERT_TRUE(settle([&] { return main().isVisible() && main().frameGeometry() != main().geometry(); }));
    }
    void TearDown() override { QCoreApplication::removeTranslator(&captions); }

    QTranslator captions;
};

// No run is going on: no progress bar stands at "0%".
TEST_P(MainWindowOnScreen, AStartShowsNoProgressBar)
{
    EXPECT_FALSE(main().findChild<QWidget*>(QStringLiteral("ProgressBar1"))->isVisible());
}

// The tag panel ("Tag") and the unfolded data panel switched to the voices
// ("Voice") show every caption whole ("Tag setzen", not "Tag setzer").
TEST_P(MainWindowOnScreen, TheTagAndVoicePanelsShowTheirCaptionsWhole)
{
    const auto cutCaptions = [this] {
        QStringList cut;
        for (const QString& fault : layoutFaults(&main()))
            if (fault.contains(QLatin1String(" needs ")))
                cut << fault;
        return cut.join(QStringLiteral("\n  ")).toStdString();
    };
    main().findChild<QPushButton*>(QStringLiteral("Button17"))->click(); // "Tag"
    QWidget* panel = main().findChild<QWidget*>(QStringLiteral("GroupBox13"));
    ASSERT_TRUE(settle([&] { return panel->isVisible(); })) << "\"Tag\" opened nothing";
    EXPECT_EQ(cutCaptions(), "") << GetParam() << ", the tag panel";

    main().findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); // unfolds the data panel
    main().findChild<QPushButton*>(QStringLiteral("Button2"))->click(); // "Voice"
    QWidget* voices = main().findChild<QWidget*>(QStringLiteral("ListBox10"));
    ASSERT_TRUE(settle([&] { return voices->isVisible(); })) << "\"Voice\" showed no voices";
    EXPECT_EQ(cutCaptions(), "") << GetParam() << ", the voice panel";
}

// The on-screen keyboard's keys "Shift", "Space", "Del" and the letters show
// their whole caption inside the key the style draws, opened by "KeyOn".
TEST_P(MainWindowOnScreen, EveryOnScreenKeyShowsItsWholeCaption)
{
    main().findChild<QPushButton*>(QStringLiteral("Button11"))->click(); // "KeyOn"
    auto* keys = main().findChild<foundation::ui::KeyTabRows*>(QStringLiteral("TabControl1"));
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(settle([&] { return keys->isVisible() && keys->count() > 12; }));
    QStringList seen;
    for (int i = 0; i < keys->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(keys);
        option.rect = keys->tabRect(i);
        option.text = keys->tabText(i);
        option.shape = QTabBar::RoundedNorth;
        seen << option.text;
        const QRect text = keys->style()->subElementRect(QStyle::SE_TabBarTabText, &option, keys);
        EXPECT_LE(keys->fontMetrics().horizontalAdvance(option.text), text.width())
            << "key \"" << option.text.toStdString() << "\" shows its caption in " << text.width() << " px";
        EXPECT_TRUE(keys->rect().contains(option.rect)) << option.text.toStdString();
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("Shift")) && seen.contains(QStringLiteral("Space"))
                && seen.contains(QStringLiteral("Del")));
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowOnScreen, ::testing::Values("EN", "DE"));

} // namespace
} // namespace brenkolt::test
