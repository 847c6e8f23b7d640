// The song grid and its navigator on a small song table, offscreen.

#include "foundation/colour_scheme.h"
#include "foundation/startup_steps.h"
#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "songdb/info_panel.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_grid_services.h"
#include "songdb/ui/navigator_binding.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"
#include "songdb/ui/song_grid_model.h"
#include "tests/songdb/songdb_fixture.h"
#include "tests/support/scripted_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMouseEvent>
#include <QToolButton>

namespace brenkolt::songdb::test {
namespace {

// Sends the press and the release straight to the widget, so the handlers have run by the time
// this returns. The position is in the widget's own coordinates, which is why callers pass the
// grid's viewport: visualRect() answers in viewport coordinates.
void mouseClick(QWidget* widget, Qt::MouseButton button, const QPoint& pos)
{
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // On release the button is named as the cause but is no longer in the held set, hence NoButton
    // as the fifth argument.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Typing at the caret, as a key press would insert the text.
void type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->insert(text);
}

// Stands in for the services that SongGridActions calls. Nothing here has an effect: no tag choice
// is ever selected, and a rename reports Written without touching a bank.
class NoServices : public SongGridServices {
public:
    void ShowVoiceData(int, int) override {}
    bool SetTagChoiceSelected() const override { return false; }
    void ReadBankTags(const QString&) override {}
    void ChangeEntriesFileSelect() override {}
    void RenameInPlaylists(const QString&, const QString&, const QString&, const QString&, const QString&,
                           const QString&, const QString&) override
    {
    }
    bank::BankEdit SetRegistrationName(const QString&, const QString&, const QByteArray&) override
    {
        return bank::BankEdit::Written;
    }
};

// An editor window that shows nothing. saveText() reports success, so a caller that saves first
// can carry on.
class NoEditor : public InfoEditorWindow {
public:
    void restoreWindowState(const QString&) override {}
    void showAndRaise() override {}
    void setBounds(int, int, int, int) override {}
    bool saveText() override { return true; }
    void clearText() override {}
    void closeAsPanel() override {}
    void resetInfoButtonColour() override {}
};

// Builds the whole song window by hand for each test: grid, info panel, actions, navigator buttons
// and filter controls share one database from the base fixture. Clicks and typing enter through
// the widgets, and the tests then read the result from the grid model, the table's current record
// or the controls.
class SongGridUiTest : public SongDbTest {
protected:
    void SetUp() override
    {
        SongDbTest::SetUp();
        settings.colours.ColorTableDefault = 0x00FFFF00; // cyan as 0x00BBGGRR
        // In the same byte order as the line above: blue 0xFE, green 0xB9, red 0x01.
        settings.colours.ColorTablesLineBF = 0x00FEB901;
        settings.colours.ColorTableGridLines = 0;
        settings.colours.ColorTableSelFrame = 0;
        open();
        window.resize(1100, 520);
        grid = new ui::SongGrid(&window);
        grid->setGeometry(4, 5, 1081, 438);
        grid->setDatabase(*db);
        // The panel has to exist before the actions, which take it by reference.
        panel = std::make_unique<InfoPanel>(editor, panelState, nullptr, nullptr);
        actions = std::make_unique<SongGridActions>(*db, settings, analyzer, services, *panel, path("Program/"));
        grid->setActions(actions.get(), &messages, &settings);
        foundation::GridWidths widths;
        widths.GridWidthReg = widths.GridWidthMem = 40;
        widths.GridWidthBank = 280;
        widths.GridWidthSubDir = widths.GridWidthPdf = 130;
        widths.GridWidthSnr = widths.GridWidthFnr = 50;
        grid->applyColumnWidths(gridColumnWidths(widths, -1));

        ui::NavigatorBinding::Buttons buttons{};
        for (int i = 0; i < kNavigatorButtonCount; ++i) {
            auto* b = new QToolButton(&window);
            // Buttons sit 30 pixels apart and are 28 wide, so button 2 starts at x = 65. The grid
            // ends at y = 443, leaving the row at 450 uncovered and clickable.
            b->setGeometry(5 + i * 30, 450, 28, 25);
            // Both containers use the navigator's own numbering, so navButtons[nbNext] is the
            // button the binding treats as Next.
            buttons[size_t(i)] = b;
            navButtons.append(b);
        }
        navigator = std::make_unique<ui::NavigatorBinding>(*db, buttons);
        // The navigator is the context object: the connection ends with it, so the lambda cannot
        // run on a destroyed navigator although the grid lives longer.
        QObject::connect(grid, &ui::SongGrid::cellClickFinished, navigator.get(),
                         [this](const CellClickOutcome& o) {
                             navigator->setVisibleButtons(o.navigatorButtons);
                             // A click without an analysis adds nothing, so the list may be
                             // shorter than the number of clicks.
                             if (o.analysis)
                                 analyzed.append(o.analysis->bankFile + QLatin1Char('#')
                                                 + QString::number(o.analysis->memory));
                         });

        filterControls.Edit1 = new QLineEdit(QStringLiteral("*"), &window);
        filterControls.Edit2 = new QLineEdit(&window);
        filterControls.CheckBox9 = new QCheckBox(&window);
        filterControls.CheckBox9->setChecked(true);
        filterControls.ToggleBox1 = new QPushButton(QStringLiteral("NewRegist on"), &window);
        filterControls.ToggleBox2 = new QPushButton(QStringLiteral("Memory on"), &window);
        filterControls.ToggleBox1->setCheckable(true);
        filterControls.ToggleBox2->setCheckable(true);
        // Starts disabled because the window opens in the bank view; the tests expect this toggle
        // to be enabled once ToggleBox2 turns the memory view on.
        filterControls.ToggleBox1->setEnabled(false);
        filterControls.Button7 = new QPushButton(&window);
        filterControls.Button7->hide();
        filterControls.DBGrid1 = grid;
        // The controls must be filled in by now. The SubDir list, its group box and its button are
        // not set here; the one test that needs them adds them to its own copy.
        handlers = std::make_unique<ui::SongFilterHandlers>(*db, filterControls);
        handlers->connectHandlers();
        db->reapplyFilter(db->filter().threeParts());
        // Shown last, since a child widget created after its parent is shown stays hidden until it
        // is shown itself.
        window.show();
    }

    // Finds a row by its SNR text among the rows shown now, so look a cell up again after a filter
    // or view change moves the rows. If the filter hides the row, the index is invalid and its
    // visualRect() is empty, leaving a click without a target cell.
    QModelIndex cell(const char* snr, int column)
    {
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (grid->model()->index(row, colSNR).data().toString() == QLatin1String(snr))
                return grid->model()->index(row, column);
        }
        return {};
    }

    // Owns the grid, buttons and filter controls as their parent. Members are destroyed in reverse
    // order, so declaring the window first keeps these widgets alive until the handlers, navigator
    // and actions are gone.
    QWidget window;
    ui::SongGrid* grid = nullptr;
    bank::Catalogues catalogues = bank::Catalogues::builtIn();
    // Must stay below catalogues, which its initialiser uses.
    bank::BankAnalyzer analyzer{catalogues};
    NoServices services;
    QStringList analyzed; // "file#memory" of each click's analysis
    NoEditor editor;
    InfoPanelState panelState;
    brenkolt::test::ScriptedMessages messages;
    std::unique_ptr<InfoPanel> panel;
    std::unique_ptr<SongGridActions> actions;
    std::unique_ptr<ui::NavigatorBinding> navigator;
    QList<QToolButton*> navButtons;
    ui::SongFilterControls filterControls;
    std::unique_ptr<ui::SongFilterHandlers> handlers;
};

TEST_F(SongGridUiTest, ShowsBankRowsWithHiddenColumnsAndDefaultColours)
{
    EXPECT_EQ(grid->objectName(), QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->model()->columnCount(), kRegsColumnCount);
    EXPECT_EQ(grid->model()->headerData(colBank, Qt::Horizontal).toString(), QStringLiteral("BANK"));
    EXPECT_EQ(cell("10", colSubDir).data().toString(), QStringLiteral("\u00DCberall"));
    // Relies on the column numbers from colMK to colSubDirExt being consecutive.
    for (int c = colMK; c <= colSubDirExt; ++c)
        EXPECT_TRUE(grid->isColumnHidden(c)) << c;
    EXPECT_FALSE(grid->isColumnHidden(colNR));
    EXPECT_EQ(grid->columnWidth(colBank), 280);

    // A bank row that is not current, in the bank view: ColorTableDefault.
    const QImage image = grid->viewport()->grab().toImage();
    const QRect r = grid->visualRect(cell("8", colBank));
    // The sampled point is 6 pixels below the centre, so it lies inside the cell only if the row
    // is at least 12 pixels high. Row "8" serves because the cursor starts on "1", and the current
    // row may be painted differently.
    EXPECT_EQ(image.pixelColor(r.center() + QPoint(0, 6)), QColor(0x00, 0xFF, 0xFF));
}

// The bank view holds SNR 1, 5, 8 and 10 in rows 0 to 3. The test goes both ways: navigator
// buttons move the grid's index, and setting the grid's index moves the table's cursor.
TEST_F(SongGridUiTest, CursorAndNavigatorMoveTogether)
{
    EXPECT_EQ(current("SNR"), QByteArray("1"));
    navButtons[nbNext]->click();
    EXPECT_EQ(current("SNR"), QByteArray("5"));
    EXPECT_EQ(grid->currentIndex().row(), 1);
    navButtons[nbLast]->click();
    EXPECT_EQ(grid->currentIndex().row(), 3);
    grid->setCurrentIndex(grid->model()->index(2, colBank));
    EXPECT_EQ(current("SNR"), QByteArray("8"));

    int before = 0;
    // Returning false cancels the action: the hook runs once, yet First leaves the cursor on 8.
    // The counter is captured by reference, so the button may be clicked only while this test body
    // runs.
    navigator->beforeAction = [&before](int) {
        ++before;
        return false;
    };
    navButtons[nbFirst]->click();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(current("SNR"), QByteArray("8"));
}

// The clicked column decides which buttons appear: SubDir brings Insert and hides Edit, BANK does
// the reverse.
TEST_F(SongGridUiTest, CellClickChoosesNavigatorButtonsAndAnalysesTheBank)
{
    const QModelIndex subDir = cell("5", colSubDir);
    mouseClick(grid->viewport(), Qt::LeftButton, grid->visualRect(subDir).center());
    EXPECT_EQ(current("SNR"), QByteArray("5"));
    EXPECT_TRUE(navButtons[nbInsert]->isVisibleTo(&window));
    EXPECT_FALSE(navButtons[nbEdit]->isVisibleTo(&window));
    // value(0) gives an empty string when no analysis arrived, so the check fails with a message
    // instead of reading past the list. A bank row is analysed as memory 0.
    EXPECT_EQ(analyzed.value(0), QDir::toNativeSeparators(path("Bank/Pop/Beatles.S917.RGT")) + "#0");

    mouseClick(grid->viewport(), Qt::LeftButton, grid->visualRect(cell("8", colBank)).center());
    EXPECT_FALSE(navButtons[nbInsert]->isVisibleTo(&window));
    EXPECT_TRUE(navButtons[nbEdit]->isVisibleTo(&window));
}

TEST_F(SongGridUiTest, TypingAndTogglesFilterTheGrid)
{
    filterControls.ToggleBox2->click();
    EXPECT_TRUE(grid->memoryView());
    EXPECT_TRUE(filterControls.ToggleBox1->isEnabled());
    EXPECT_EQ(grid->model()->rowCount(), 9); // named memories and banks
    type(filterControls.Edit1, QStringLiteral("y"));
    // "*y" typed after the initial "*" becomes a contains pattern, the caret before its end.
    EXPECT_EQ(filterControls.Edit1->text(), QStringLiteral("*y*"));
    EXPECT_EQ(filterControls.Edit1->cursorPosition(), 2);
    EXPECT_EQ(grid->model()->rowCount(), 2); // Anywhere, Yesterday
    // Edit2 shows the filter built from the controls, with the pattern between double quotes.
    EXPECT_EQ(filterControls.Edit2->text(), QStringLiteral("Bank=\"*y*\" and SubDir=\"*\""));

    // A quote inside the pattern would clash with those around it in the filter text; the handler
    // drops it, leaving "*", which matches every name.
    filterControls.Edit1->setText(QStringLiteral("\"*"));
    EXPECT_EQ(filterControls.Edit1->text(), QStringLiteral("*"));

    filterControls.ToggleBox2->click();
    EXPECT_FALSE(grid->memoryView());
    EXPECT_FALSE(filterControls.ToggleBox1->isEnabled());
    EXPECT_EQ(grid->model()->rowCount(), 4);
}

// The first right click on REG opens the detail view with all 11 rows in place of the filtered
// one; the second must bring back the filter, the typed pattern and the toggle states exactly.
TEST_F(SongGridUiTest, RightClickOnRegTwiceRestoresFilterTextAndToggles)
{
    type(filterControls.Edit1, QStringLiteral("Q"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // Saved while the "*Q*" filter is active, for comparison after the detail view closes.
    const QByteArray before = regs().filterText();

    mouseClick(grid->viewport(), Qt::RightButton, grid->visualRect(cell("8", colREG)).center());
    EXPECT_TRUE(handlers->detailViewOpen());
    EXPECT_EQ(grid->model()->rowCount(), 11);
    EXPECT_EQ(current("SNR"), QByteArray("8"));
    EXPECT_FALSE(filterControls.ToggleBox2->isEnabled());

    // The cell is looked up anew because row 8 now stands among 11 rows, not alone.
    mouseClick(grid->viewport(), Qt::RightButton, grid->visualRect(cell("8", colREG)).center());
    EXPECT_FALSE(handlers->detailViewOpen());
    EXPECT_EQ(regs().filterText(), before);
    EXPECT_EQ(filterControls.Edit1->text(), QStringLiteral("*Q*"));
    EXPECT_FALSE(filterControls.ToggleBox2->isChecked());
    EXPECT_EQ(filterControls.ToggleBox2->text(), QStringLiteral("Memory on"));
    EXPECT_EQ(grid->model()->rowCount(), 1);
}

TEST_F(SongGridUiTest, RightClickOnANameShowsATimedNote)
{
    mouseClick(grid->viewport(), Qt::RightButton, grid->visualRect(cell("5", colBank)).center());
    // The clicked file is Beatles.S917.RGT; the stored name has neither folder nor extensions.
    EXPECT_EQ(actions->state().ClickedBankName, QStringLiteral("Beatles"));
    EXPECT_EQ(messages.count(QStringLiteral("ShowTimedNote")), 1);
}

// The steps run in sequence, each starting from the view and cursor the previous one left, so
// their order matters.
TEST_F(SongGridUiTest, RowViewTogglesKeepTheCurrentRow)
{
    ASSERT_TRUE(regs().Locate("SNR", "8"));
    struct Step {
        QPushButton* toggle;
        const char* goTo; // nullptr: stay
        const char* current;
    };
    const Step steps[] = {
        {filterControls.ToggleBox2, nullptr, "8"}, // Memory on
        {filterControls.ToggleBox1, "9", "9"},    // NewRegist on, on a memory row
        {filterControls.ToggleBox1, nullptr, "9"}, // NewRegist off: the row stays shown
        {filterControls.ToggleBox2, "8", "8"},    // Memory off on its bank row
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        // The null test comes first so that Locate() is skipped for steps that stay on their row.
        ASSERT_TRUE(!s.goTo || regs().Locate("SNR", s.goTo));
        s.toggle->click();
        EXPECT_EQ(current("SNR"), QByteArray(s.current));
    }
    EXPECT_FALSE(grid->memoryView());
}

TEST_F(SongGridUiTest, SubDirListFiltersAWindows1252FolderByItsStoredName)
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "Abba.S917.RGT");
    // The bytes are Windows-1252: 0xE9 is é and 0xE8 is è. The escape \xE8 ends before the m,
    // which is not a hex digit.
    b.bank("Caf\xE9", "Cr\xE8me.S917.RGT");
    // Set before the reopen, which then has to read the new folder's table.
    settings.setup.dbFolder = path("Db2");
    ASSERT_TRUE(b.write(path("Db2")));
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    // Without the table's form known, the item's stored bytes alone find the folder.
    db->filter().namesInCp1252 = false;

    // A copy that points to the same widgets, so the fixture's handlers stay connected beside the
    // ones made here.
    ui::SongFilterControls controls = filterControls;
    controls.ListBox2 = new QListWidget(&window);
    controls.ListBox2->hide();
    controls.GroupBox14 = new QGroupBox(&window);
    controls.Button4 = new QPushButton(QStringLiteral("Select SubDir"), &window);
    ui::SongFilterHandlers withList(*db, controls);
    withList.connectHandlers();
    controls.Button4->click();
    // Two folders give three entries. An assertion, because item(2) would be null in a shorter
    // list.
    ASSERT_EQ(controls.ListBox2->count(), 3);
    EXPECT_EQ(controls.ListBox2->item(2)->text(), QStringLiteral("Caf\u00E9"));
    controls.ListBox2->setCurrentRow(2);
    // Called directly, as the list is hidden and selecting a row by code is not a click.
    withList.ListBox2Click();
    EXPECT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(current("BANK"), QByteArray("Cr\xE8me.S917.RGT"));
}

// Neither setDatabase() nor a new navigator follows the reopen: both must go on working through
// the same database object.
TEST_F(SongGridUiTest, ReopeningKeepsTheGridOnTheNewTables)
{
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    EXPECT_EQ(grid->model()->rowCount(), 4);
    navButtons[nbLast]->click();
    EXPECT_EQ(grid->currentIndex().row(), 3);
}

} // namespace
} // namespace brenkolt::songdb::test
