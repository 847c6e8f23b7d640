// The call-pages window offscreen, with and without its picture.

#include "foundation/language_texts.h"
#include "perform/call_pages_picture.h"
#include "midi/ui/call_pages_window.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Each test gets its own temporary home, a main window that is never shown and a CallPages that
// asks for its inputs through a lambda. The lambda reads the members when it is called, so a test
// sets bank and beatOn before ShowCallPages. pages is declared last, hence built after and
// destroyed before what it is handed.
class CallPagesTest : public ::testing::Test {
protected:
    CallPagesTest()
    {
        texts.load(QStringLiteral("EN"));
        mainWindow.resize(900, 600);
        mainWindow.move(100, 100);
    }
    midi::ui::CallPagesInputs inputs()
    {
        return {&mainWindow, bank, perform::callPagesPicturePath(home.path()), beatOn};
    }

    TempHome home;
    foundation::LanguageTexts texts;
    ScriptedMessages messages;
    QWidget mainWindow;
    QString bank = QStringLiteral("My Song");
    bool beatOn = true;
    midi::ui::CallPages pages{messages, texts, [this] { return inputs(); }};
};

TEST_F(CallPagesTest, BuiltWithPictureAndNineLinesThenFreed)
{
    ASSERT_TRUE(perform::InstallCallPagesPicture(home.path()));
    // Loaded only for its size, so the checks below follow the real picture instead of fixed
    // numbers.
    const QPixmap picture(perform::callPagesPicturePath(home.path()));
    // Hiding before anything was shown must not create a window.
    pages.ShowCallPages(false);
    EXPECT_EQ(pages.CallPagesWindow(), nullptr);

    pages.ShowCallPages(true);
    QWidget* window = pages.CallPagesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("My Song")));
    EXPECT_GE(window->width(), picture.width());
    EXPECT_GE(window->height(), picture.height() + 200);
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 10); // the picture and nine lines
    EXPECT_EQ(labels.at(1)->text(), QStringLiteral("1. Previous page (disabled)"));
    // A picture 300 pixels high would put the first line at y 310. Index 0 is the picture, so the
    // lines are 1 to 9.
    EXPECT_EQ(labels.at(1)->pos(), QPoint(20, picture.height() + 10));
    EXPECT_EQ(labels.at(9)->text(), QStringLiteral("Choose a function"));
    // Every line is inside the window, below the one before and clear of it.
    for (int i = 1; i < labels.size(); ++i) {
        EXPECT_TRUE(window->rect().contains(labels.at(i)->geometry())) << labels.at(i)->text().toStdString();
        // QRect::bottom() is the last row inside the rectangle: a label at y 310 and 20 high ends
        // at 329, so the next may start at 330.
        EXPECT_GE(labels.at(i)->y(), labels.at(i - 1)->geometry().bottom() + 1) << labels.at(i)->text().toStdString();
    }
    EXPECT_TRUE(messages.records().empty());

    pages.ShowCallPages(true); // shown again, not rebuilt
    EXPECT_EQ(pages.CallPagesWindow(), window);
    // Hiding frees the window, so the local pointer must not be followed after this.
    pages.ShowCallPages(false);
    EXPECT_EQ(pages.CallPagesWindow(), nullptr);
}

TEST_F(CallPagesTest, MissingPictureAlertsAndBuildsWithoutIt)
{
    // This bank name is kept out of the title, which is then the bare caption.
    bank = QStringLiteral("NewRegist");
    beatOn = false; // and the main window hidden: built, not shown
    pages.ShowCallPages(true);
    QWidget* window = pages.CallPagesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("NewRegist")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Call pages"));
    EXPECT_GE(window->width(), 600);
    EXPECT_GE(window->height(), 400);
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
    ASSERT_EQ(messages.count(QStringLiteral("ShowAlert")), 1);
    EXPECT_TRUE(messages.records().at(0).text.endsWith(perform::callPagesPicturePath(home.path())));
    EXPECT_TRUE(messages.records().at(0).text.startsWith(texts.text(QStringLiteral("2310")).trimmed()));
    // With no picture height to add, the first line moves up to 0 + 10, yet keeps index 1.
    EXPECT_EQ(window->findChildren<QLabel*>().at(1)->pos(), QPoint(20, 10));
}

} // namespace
} // namespace brenkolt::test
