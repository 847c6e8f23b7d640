// The main window's navigator handlers and the name edit with Post and Cancel.

#include "app/ui/tform2.h"
#include "foundation/ui/key_tab_rows.h"

#include "foundation/ui/db_navigator.h"
#include "foundation/ui/title_room.h"
#include "app/ui/main_record_editing.h"
#include "app/ui/main_song_list.h"
#include "foundation/app_context.h"
#include "songdb/navigator_actions.h"
#include "songdb/record_editor.h"
#include "songdb/song_database.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_tables.h"
#include "songdb/ui/navigator_binding.h"
#include "songdb/ui/song_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace brenkolt::app::ui {

namespace {
// "Post" and "Cancel" are at least as wide as the navigator's row planned them.
constexpr int kNameEditButtonWidth = 60;
} // namespace

namespace {

// Pixels by which openNameEdit makes the grid taller and closeNameEdit shorter again. Both must
// use the same value, or the grid's height would drift with each edit.
constexpr int kKeyboardRows = 40;

// Field name of the grid's current column. Without a current cell the bank column stands in, so
// callers get a column even from an empty grid.
QByteArray selectedColumn(const QTableView* grid)
{
    return songdb::columnField(grid->currentIndex().isValid() ? grid->currentIndex().column() : songdb::colBank);
}

} // namespace

bool TForm2::DBNavigator1BeforeAction(int Button)
{
    MainRecordEditing& editing = songList().recordEditing();
    return editing.navigatorActions().beforeAction(Button, selectedColumn(DBGrid1), editing);
}

// Gathers the window's state, lets the navigator act on the record, then applies the outcome. The
// name edit opens last, because it hides the navigator and disables the grid that the earlier
// steps show and refill.
void TForm2::DBNavigator1Click(int Button)
{
    ShowStatusHelp(false);
    MainRecordEditing& editing = songList().recordEditing();
    songdb::NavigatorContext context;
    context.keyboardOpen = Button11->text() == QLatin1String("KeyOff");
    // Read now, since openNameEdit may set ComboBox3 to another choice further down.
    context.timeSignatureIndex = ComboBox3->currentIndex();
    const songdb::NavigatorOutcome outcome =
        editing.navigatorActions().afterAction(Button, selectedColumn(DBGrid1), context, editing);
    if (outcome.enableNextSong)
        BitBtn5->setEnabled(true);
    if (outcome.visibleButtons)
        songList().navigator().setVisibleButtons(*outcome.visibleButtons);
    DBGrid1->show();
    songList().database().RefreshSongGrid();
    if (outcome.nameEdit)
        openNameEdit(*outcome.nameEdit);
}

// Puts the window into edit mode: the grid is locked and the navigator gives its row to Post,
// Cancel and the edit. closeNameEdit undoes this, except for SpeedButton1, which the Post and
// Cancel handlers bring back themselves.
void TForm2::openNameEdit(const songdb::NameEditOpening& opening)
{
    songdb::NameEditState& state = songList().recordEditing().editor().nameEdit();
    SpeedButton1->hide();
    SpeedButton1->setEnabled(false);
    Button11->setEnabled(false);
    // "Post" and "Cancel" as wide as their captions ("Abbrechen"), side by side.
    for (QPushButton* button : {BitBtn17, Button13})
        button->resize(std::max(kNameEditButtonWidth, foundation::ui::widthShowingCaption(button)), button->height());
    // Must follow the resizing, as it depends on BitBtn17's final width. right() is the last pixel
    // inside, so adding 3 leaves a gap of two.
    Button13->move(BitBtn17->geometry().right() + 3, Button13->y());
    BitBtn17->show();
    Button13->show();
    DBGrid1->setEnabled(false);
    DBNavigator1->hide();
    // findText gives -1 for a time signature the list lacks; the first entry is chosen then.
    const int item = ComboBox3->findText(opening.timeSignature);
    ComboBox3->setCurrentIndex(item < 0 ? 0 : item);

    // The edit takes the navigator's row, from Cancel up to the time-signature
    // choice (or the jump box without the beat display).
    if (Edit3->parentWidget() != BitBtn17->parentWidget())
        Edit3->setParent(BitBtn17->parentWidget());
    // With Button13 at x 100 and 60 wide, right() is 159 and the edit starts at 160. If the choice
    // stands at 400, the end is 398 and the edit is 238 wide. A narrow row still leaves 40.
    const int left = Button13->geometry().right() + 1;
    const int end = (m_context.settings.setup.beatOn ? ComboBox3->x() : ComboBox2->x()) - 2;
    Edit3->setGeometry(left, DBNavigator1->y(), qMax(40, end - left), DBNavigator1->height());
    Edit3->setText(opening.text);
    if (opening.caretAtEnd)
        Edit3->setCursorPosition(int(opening.text.size()));
    Edit3->show();
    Edit3->setEnabled(true);
    Edit3->setFocus();

    // The caption "KeyOff" tells that the keyboard is showing. The flag remembers that this edit
    // hid it, so that closing doesn't open a keyboard the musician had already put away.
    state.KeyboardHiddenForEdit = Button11->text() == QLatin1String("KeyOff");
    if (state.KeyboardHiddenForEdit) {
        TabControl1->hide();
        Button11->setText(QStringLiteral("KeyOn")); // kept in English
        DBGrid1->resize(DBGrid1->width(), DBGrid1->height() + kKeyboardRows);
        TabControl1->move(TabControl1->x(), 416);
    }
}

// Shared way out of the edit for Post and Cancel. It only restores the window and stores nothing,
// so Post must have read the edit and the time signature before this runs.
void TForm2::closeNameEdit()
{
    songdb::NameEditState& state = songList().recordEditing().editor().nameEdit();
    state.open = false;
    // Enabled before the focus is set, because a disabled widget can't take it.
    DBGrid1->setEnabled(true);
    DBGrid1->setFocus();
    Edit3->hide();
    // Reverses the keyboard step of openNameEdit: a grid of 300 that grew to 340 returns to 300.
    if (state.KeyboardHiddenForEdit) {
        state.KeyboardHiddenForEdit = false;
        TabControl1->move(TabControl1->x(), 398);
        TabControl1->show();
        Button11->setText(QStringLiteral("KeyOff")); // kept in English
        DBGrid1->resize(DBGrid1->width(), DBGrid1->height() - kKeyboardRows);
    }
    Button11->setEnabled(TreeView1->isHidden());
    BitBtn17->hide();
    Button13->hide();
    DBNavigator1->show();
    // Drops whatever time signature was chosen during the edit and returns to the saved one.
    ComboBox3->setCurrentIndex(state.SavedTimeSignatureIndex);
}

void TForm2::BitBtn17Click()
{
    ShowStatusHelp(false);
    if (m_context.settings.setup.beatOn) {
        SpeedButton1->setEnabled(true);
        SpeedButton1->show();
    }
    MainRecordEditing& editing = songList().recordEditing();
    // The editor decides whether the text is accepted. Its outcome may change the text, and
    // without closeEdit the edit stays open for another try.
    const songdb::PostOutcome outcome = editing.editor().Post(Edit3->text(), ComboBox3->currentText(), editing);
    Edit3->setText(outcome.editText);
    if (outcome.restoreTimeSignature)
        ComboBox3->setCurrentIndex(editing.editor().nameEdit().SavedTimeSignatureIndex);
    if (!outcome.closeEdit)
        return;
    closeNameEdit();
    songList().database().RefreshSongGrid();
    if (outcome.resetBankFilter && Edit1->text() != QLatin1String("*"))
        Edit1->setText(QStringLiteral("*"));
}

void TForm2::Edit3Change()
{
    const songdb::NameEditText typed = songdb::NameEditTyped(Edit3->text(), Edit3->cursorPosition());
    if (!typed.changed)
        return;
    // Setting the text moves the caret to the end, so the caret is put back afterwards. Should the
    // change lead here again, text that needs no correction ends the round.
    Edit3->setText(typed.text);
    Edit3->setCursorPosition(typed.caret);
}

void TForm2::Edit3MouseDown(Qt::MouseButton Button)
{
    // Pasting works by right click in the bank column only, which includes the case of no current
    // cell. The pasted name replaces the whole text.
    if (Button != Qt::RightButton || selectedColumn(DBGrid1) != "BANK")
        return;
    Edit3->setText(songList().actions().NameEditPaste());
}

void TForm2::Button13Click()
{
    ShowStatusHelp(false);
    if (m_context.settings.setup.beatOn) {
        SpeedButton1->setEnabled(true);
        SpeedButton1->show();
    }
    Edit3->clear();
    // The grid was disabled for the edit and would stay so.
    closeNameEdit();
}

} // namespace brenkolt::app::ui
