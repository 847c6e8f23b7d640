// The Playlist window offscreen: a double-click performs the entry through the
// main grid, Exit writes the list back and restores the main filter, and the
// close box does nothing while Exit is disabled.

#include "playlist/ui/tform4.h"

#include "platform/desktop/fake_desktop.h"
#include "playlist/ui/playlist_grid_model.h"
#include "playlist/ui/playlist_navigator.h"
#include "tests/playlist/playlist_controller_fixture.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/view_clicks.h"

#include <QPushButton>
#include <QTableView>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

// The fixture opens the window over a two-entry list with the main filter already set, so the
// tests can work its grid, buttons and navigator and then look at main, the open table and the
// written file. form is declared last and so is destroyed before the messages and desktop it was
// attached to.
class TForm4Test : public test::PlaylistControllerFixture {
protected:
    test::ScriptedMessages messages;
    platform::FakeDesktop desktop;
    std::unique_ptr<playlist::ui::TForm4> form;

    void SetUp() override
    {
        // The base has to run first, as the lines below already use c, main and f.
        PlaylistControllerFixture::SetUp();
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        form = std::make_unique<playlist::ui::TForm4>();
        form->attach(*c, messages, f.settings, &desktop);
        main->newRegistPressed = true;
        main->memoryPressed = true;
        main->filter.BankCondition = "BankExt=\"Al*\"";
        build("Alpha two\tI:/Bank/Pop/Alpha.RGT\t1\tOFF\nGamma\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n");
        form->PlaylistOpenedByButton = true;
        form->show();
    }
    void doubleClickRow(int row)
    {
        const QModelIndex index = form->DBGrid1->model()->index(row, 1);
        form->DBGrid1->setCurrentIndex(index);
        // The signal is emitted by hand, without mouse events, so the current index has to be set
        // beforehand.
        emit form->DBGrid1->doubleClicked(index);
    }
};

TEST_F(TForm4Test, DoubleClickPerformsTheEntryAndExitWritesTheList)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Playlist \"Live\" sorted by SNR"));
    EXPECT_EQ(form->DBGrid1->model()->rowCount(), 2);
    doubleClickRow(1);
    EXPECT_EQ(main->performed, QList<QByteArray>({"18"}));
    doubleClickRow(0);
    // performed keeps growing, so the second check still starts with the "18" of the first
    // double-click.
    EXPECT_EQ(main->performed, QList<QByteArray>({"18", "3"}));

    c->Dbf3().first();
    c->Dbf3().edit();
    c->Dbf3().setValue("TITLE", "Alpha 2");
    ASSERT_TRUE(c->Dbf3().post());
    form->BitBtn4->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(c->tableActive());
    const QByteArray written = f.read(QStringLiteral("Playlist/Live.tsv"));
    // The tab ends the title field, so the old "Alpha two" cannot satisfy the check.
    EXPECT_TRUE(written.contains("Alpha 2\t")) << written.toStdString();
    EXPECT_EQ(main->filter.BankCondition, "BankExt=\"Al*\"");
    EXPECT_TRUE(main->newRegistOn());
}

TEST_F(TForm4Test, CloseBoxRunsExitOnlyWhenExitIsEnabled)
{
    form->BitBtn4->setEnabled(false);
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(c->tableActive());

    form->BitBtn4->setEnabled(true);
    // close() returns false here too: the close event is refused, and the window disappears
    // because Exit hides it.
    EXPECT_FALSE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(c->tableActive());
}

// A row clicked with the mouse is the current entry, not a marked one: the
// delete asks for that entry by its number. Rows marked with Ctrl are counted.
TEST_F(TForm4Test, DeletingAClickedRowAsksForThatEntry)
{
    test::clickCell(*form->DBGrid1, form->DBGrid1->model()->index(1, 1));
    ASSERT_EQ(c->Dbf3().value("SNR"), QByteArray("0002"));
    // Answering No makes the action return false and keeps both entries, which the count further
    // down needs.
    f.sink.answers = {false};
    EXPECT_FALSE(form->DBNavigator1BeforeAction(playlist::ui::PlaylistNavigator::nbDelete));
    ASSERT_FALSE(f.sink.messages.empty());
    EXPECT_EQ(f.sink.keys().last(), QStringLiteral("4219"));
    EXPECT_EQ(f.sink.messages.back().p1, QStringLiteral("0002"));

    // Select without Clear adds row 0 to the clicked row 1, so the question now carries the count
    // "2" instead of a number such as "0002".
    form->DBGrid1->selectionModel()->select(form->DBGrid1->model()->index(0, 1),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.sink.answers = {false};
    EXPECT_FALSE(form->DBNavigator1BeforeAction(playlist::ui::PlaylistNavigator::nbDelete));
    EXPECT_EQ(f.sink.keys().last(), QStringLiteral("4218"));
    EXPECT_EQ(f.sink.messages.back().p1, QStringLiteral("2"));
}

TEST_F(TForm4Test, IncompleteRowsTakeTheWarningColours)
{
    // The lowest byte of these colour numbers is red: 0x0000FF arrives as QColor(255, 0, 0).
    f.settings.colours.ColorWarningFont = 0x0000FF;  // red
    f.settings.colours.ColorWarningBackgr = 0x00FF00; // green
    build("Missing\tI:/Bank/Pop/Gone.RGT\t1\tOFF\nFine\tI:/Bank/Pop/Alpha.RGT\t1\tOFF\n");
    auto* model = form->DBGrid1->model();
    EXPECT_EQ(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(model->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 255, 0));
    // An invalid variant leaves the cell to the view's own colours.
    EXPECT_FALSE(model->index(1, 1).data(Qt::BackgroundRole).isValid());
}

} // namespace
