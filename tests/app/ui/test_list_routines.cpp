// The list-widget routines, the density rescaling and the song navigation
// switch on real widgets.

#include "foundation/performance_link.h"
#include "app/ui/list_routines.h"
#include "app/ui/rescale_control_tree.h"
#include "app/ui/song_navigation.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenkolt::foundation;

namespace {

// Drives the list search, duplicate removal, file listing, density rescaling and song navigation
// switch on real Qt widgets, then reads the results back from those widgets. The helper here turns
// a list widget into a string list in row order, so one comparison covers content, order and count
// together. Widgets are built inside each test, so the tests share no state.
QStringList texts(const QListWidget& list)
{
    QStringList result;
    for (int i = 0; i < list.count(); ++i)
        result << list.item(i)->text();
    return result;
}

} // namespace

TEST(ListWidgetRoutines, FindAndRemoveWorkOnTheWidget)
{
    QListWidget list;
    list.addItems({"Love", "Endless Love"});
    QLineEdit edit;
    // "less" occurs only inside "Endless Love", so row 1 proves a match in the middle of a text
    // counts. "Lo" occurs in both rows, and the first one wins.
    edit.setText("less");
    EXPECT_EQ(brenkolt::app::ui::FindListItem(&list, &edit), 1);
    edit.setText("Lo");
    EXPECT_EQ(brenkolt::app::ui::FindListItem(&list, &edit), 0);

    list.clear();
    list.addItems({"a", "A ", "b", "b", ""});
    // The number sits on "A ", the later of two rows that differ only in case and a trailing
    // space. Finding it on row 0 afterwards shows that the later item itself survives with its
    // data, not just its text. The empty row goes as well.
    list.item(1)->setData(Qt::UserRole, 42);
    brenkolt::app::ui::RemoveAdjacentDuplicates(&list);
    EXPECT_EQ(texts(list), QStringList({"A ", "b"}));
    EXPECT_EQ(list.item(0)->data(Qt::UserRole).toInt(), 42);
}

TEST(ListWidgetRoutines, ListFilesIntoTheWidget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The extension is in capitals while the pattern is "*.rgt", so the match must ignore case
    // even on a file system that does not.
    QFile file(dir.path() + "/Song.RGT");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QListWidget list;
    // This row must be gone afterwards: the call with these arguments replaces the content and
    // does not append.
    list.addItem("old");
    brenkolt::app::ui::ListFilesRecursive(dir.path(), "*.rgt", &list, true, true);
    EXPECT_EQ(texts(list), QStringList({dir.path() + "/Song.RGT"}));
    EXPECT_TRUE(list.updatesEnabled());
}

TEST(RescaleControlTree, ScalesGeometryOfTheWholeTree)
{
    QWidget window;
    window.setGeometry(10, 20, 400, 300);
    auto* child = new QPushButton("Hg", &window);
    child->setGeometry(3, 5, 75, 25);

    brenkolt::app::ui::RescaleControlTree(&window, 96, 96, 96);
    EXPECT_EQ(child->geometry(), QRect(3, 5, 75, 25));

    QFont designed;
    designed.setPixelSize(20);
    window.setFont(designed);
    // Measured before the rescale, because the call replaces the font this height comes from.
    const int designedHeight = QFontMetrics(child->font()).boundingRect("Hg").height();

    // Across, 144 / 96 = 1.5; down, 192 / 96 = 2. So y 5 becomes 10 and height 25 becomes 50, and
    // the font follows the vertical factor.
    brenkolt::app::ui::RescaleControlTree(&window, 96, 144, 192);
    EXPECT_EQ(child->geometry(), QRect(5, 10, 113, 50)); // x 4.5 -> 5, width 112.5 -> 113
    // Each control's own designed font is scaled once, not its parent's new one again.
    EXPECT_EQ(child->font().pixelSize(), designedHeight * 2);
    EXPECT_EQ(window.font().pixelSize(), child->font().pixelSize());
}

TEST(SongNavigation, ButtonsAndInputBlockTogether)
{
    RecordingPerformanceLink performance;
    QPushButton nextSong;
    QPushButton playlistNext;
    brenkolt::app::ui::EnableSongNavigation(false, performance, &nextSong, &playlistNext);
    EXPECT_FALSE(nextSong.isEnabled());
    EXPECT_FALSE(playlistNext.isEnabled());
    // A null button is accepted. The playlist button is not passed this time, so it keeps its
    // disabled state from the first call.
    brenkolt::app::ui::EnableSongNavigation(true, performance, &nextSong, nullptr);
    EXPECT_TRUE(nextSong.isEnabled());
    EXPECT_FALSE(playlistNext.isEnabled());
    EXPECT_EQ(performance.calls, QStringList({"SetInputStopped(1)", "SetInputStopped(0)"}));
}
