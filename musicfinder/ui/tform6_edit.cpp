// The Music Finder window's record editing: the navigator's extras, the edit
// panel with Post and Cancel, and the Info editor. The checks and the record's
// fields come from musicfinder/record_edit.h; this file copies the panel into
// a value and shows what comes back.

#include "musicfinder/ui/tform6.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "foundation/ui/db_navigator.h"
#include "foundation/ui/shown_caption.h"
#include "musicfinder/browsing.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/workstation_list.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>

#include <functional>
#include <map>

namespace brenkolt::musicfinder::ui {

namespace {

using EditNavigator = foundation::ui::DbNavigator;

// The Info editor: it takes no more typed or pasted characters than the
// limit, while text set by the program comes in whole.
class FinderInfoMemo final : public QPlainTextEdit {
public:
    explicit FinderInfoMemo(QWidget* parent) : QPlainTextEdit(parent) {}

protected:
    // Swallows only keys that would add a character once room() is used up; everything else goes
    // to the base class, so a full memo can still be edited and shortened.
    void keyPressEvent(QKeyEvent* event) override
    {
        // Backspace, Delete and the arrow keys carry no printable text, so they pass this test
        // even when the memo is full.
        if (!event->text().isEmpty() && event->text().front().isPrint() && room() <= 0)
            return;
        // Return's text is a control character, which isPrint() rejects, so a line break needs its
        // own test. It takes one character of room like any other.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && room() <= 0)
            return;
        QPlainTextEdit::keyPressEvent(event);
    }
    // Pasted and dropped text both arrive here. Only plain text is taken, cut to what still fits,
    // and with no room left nothing is inserted and the selection stays as it was.
    void insertFromMimeData(const QMimeData* source) override
    {
        const int free = room();
        if (free > 0 && source->hasText())
            insertPlainText(source->text().left(free));
    }

private:
    // Selected characters count as free because the new text replaces them: a memo exactly at the
    // limit with 5 characters selected still takes 5. The result can be negative, since text set
    // by the program may exceed the limit, so callers test for zero or less.
    int room() const
    {
        return kInfoEditorLimit - int(toPlainText().size()) + int(textCursor().selectedText().size());
    }
};

// Clicks and focus changes of the panel's plain controls, handed to the
// window's handlers.
class EditPanelEvents final : public QObject {
public:
    using Handler = std::function<void(QEvent*)>;
    explicit EditPanelEvents(QObject* parent) : QObject(parent) {}
    // Holds one handler for each pair of control and event type; registering the same pair again
    // replaces the earlier handler.
    void on(QObject* control, QEvent::Type type, Handler handler)
    {
        control->installEventFilter(this);
        m_handlers[{control, type}] = std::move(handler);
    }

protected:
    // The handler runs before the control sees the event, and the event is then passed on, so a
    // click still places the cursor and a focus change still completes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto it = m_handlers.find({watched, event->type()});
        if (it != m_handlers.end())
            it->second(event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::map<std::pair<QObject*, QEvent::Type>, Handler> m_handlers;
};

// Trims the blanks around the stored value, so that titles compare equal and the panel's fields
// don't fill up with padding.
QString editedFieldText(const platform::dbf::Table& table, int field)
{
    return QString::fromLatin1(table.value(field)).trimmed();
}

} // namespace

// Creates the panel's fields, the buttons and the Info editor, then connects them. GroupBox2,
// Edit3, Edit4 and ListBox2 are used here without being created, so they must exist before the
// call.
void TForm6::buildEditPanel()
{
    GroupBox2->setTitle(QStringLiteral("Edit"));
    // The first member is a reference to the window's own pointer, so assigning f.edit in the loop
    // sets Edit5 to Edit12 themselves. Each field starts 5 pixels after the one before it: Edit7
    // covers 430 to 480 and Edit8 begins at 485.
    struct PanelField {
        QLineEdit*& edit;
        const char* name;
        const char* label;
        const char* labelName;
        int left;
        int width;
    };
    const PanelField fields[] = {
        {Edit5, "Edit5", "Title", "Label3", 10, 250},
        {Edit6, "Edit6", "Style", "Label4", 265, 160},
        {Edit7, "Edit7", "Tempo", "Label5", 430, 50},
        {Edit8, "Edit8", "Intro", "Label6", 485, 90},
        {Edit9, "Edit9", "Main", "Label7", 580, 90},
        {Edit10, "Edit10", "Workstation", "Label8", 675, 95},
        {Edit11, "Edit11", "Manufacture", "Label9", 775, 115},
        {Edit12, "Edit12", "Info", "Label10", 895, 115},
    };
    for (const PanelField& f : fields) {
        f.edit = new QLineEdit(GroupBox2);
        f.edit->setObjectName(QLatin1String(f.name));
        f.edit->setGeometry(f.left, 24, f.width, 24);
        auto* label = new QLabel(QLatin1String(f.label), GroupBox2);
        label->setObjectName(QLatin1String(f.labelName));
        label->setGeometry(f.left, 50, f.width, 18);
    }
    // These fields are not typed into. Edit12, for one, shows just a preview, while the info that
    // gets posted is read from Memo1. Read-only fields still receive mouse events, so their click
    // handlers work.
    for (QLineEdit* e : {Edit6, Edit8, Edit9, Edit10, Edit12})
        e->setReadOnly(true);
    // The limits come from the table's own field lengths, so a typed title, tempo or manufacturer
    // can't outgrow its field.
    Edit5->setMaxLength(musicFinderFields()[fieldTitle].length);
    Edit5->setContextMenuPolicy(Qt::NoContextMenu); // the right button pastes the copied title
    Edit7->setMaxLength(musicFinderFields()[fieldTempo].length);
    // The pattern also matches an empty text, so the tempo can be cleared while typing. It checks
    // for digits only, not for a range.
    Edit7->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit7));
    Edit11->setMaxLength(musicFinderFields()[fieldManufacturer].length);

    // The buttons and the memo are children of the window, not of GroupBox2, so closing the panel
    // doesn't hide them; they have to be hidden one by one.
    BitBtn1 = new QPushButton(QStringLiteral("Post"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 540, 90, 24);
    BitBtn1->hide();
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(104, 540, 90, 24);
    BitBtn2->hide();
    Memo1 = new FinderInfoMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
    Button10 = new QPushButton(QStringLiteral("Cancel"), this);
    Button10->setObjectName(QStringLiteral("Button10"));
    Button10->hide();
    Button11 = new QPushButton(QStringLiteral("Ok"), this);
    Button11->setObjectName(QStringLiteral("Button11"));
    Button11->hide();

    auto* events = new EditPanelEvents(this);
    // A click here means the release of a mouse button, whichever button it was.
    auto click = [events](QWidget* control, std::function<void()> handler) {
        events->on(control, QEvent::MouseButtonRelease, [handler](QEvent*) { handler(); });
    };
    click(Edit5, [this] { Edit5Click(); });
    // The cast holds because this handler is registered for MouseButtonPress alone, which Qt
    // delivers as a QMouseEvent.
    events->on(Edit5, QEvent::MouseButtonPress,
               [this](QEvent* e) { Edit5MouseDown(static_cast<QMouseEvent*>(e)->button()); });
    for (QLineEdit* e : {Edit6, Edit8, Edit9}) {
        click(e, [this, e] { e == Edit6 ? Edit6Click() : e == Edit8 ? Edit8Click() : Edit9Click(); });
        // Qt reports the second press of a double click as an event type of its own, so it needs a
        // separate registration.
        events->on(e, QEvent::MouseButtonDblClick,
                   [this, e](QEvent*) { e == Edit6 ? Edit6Click() : e == Edit8 ? Edit8Click() : Edit9Click(); });
    }
    click(Edit7, [this] { Edit7Click(); });
    click(Edit10, [this] { Edit10Click(); });
    events->on(Edit10, QEvent::MouseButtonDblClick, [this](QEvent*) { Edit1Click(); });
    click(Edit11, [this] { Edit11Click(); });
    click(Edit12, [this] { Edit12Click(); });
    click(Edit3, [this] { Edit3Click(); });
    events->on(Memo1, QEvent::FocusOut, [this](QEvent*) { Memo1Exit(); });

    // textChanged also fires when the program sets the text. Code that must fill in a title
    // without running Edit5Change sets m_settingTitle around the call.
    connect(Edit5, &QLineEdit::textChanged, this, [this] {
        if (!m_settingTitle)
            Edit5Change();
    });
    connect(Edit5, &QLineEdit::editingFinished, this, &TForm6::Edit5Exit);
    connect(Edit4, &QLineEdit::textChanged, this, &TForm6::Edit4Change);
    connect(ListBox2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListBox2Click(ListBox2->row(item)); });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm6::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm6::BitBtn2Click);
    connect(Button10, &QPushButton::clicked, this, &TForm6::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm6::Button11Click);
}

// The panel's own hidden flag is the editing state. isHidden() is asked rather than isVisible(),
// so an edit still counts as open while the whole window is hidden.
bool TForm6::editing() const
{
    return GroupBox2 && !GroupBox2->isHidden();
}

// Opens the table again in the wanted access mode and returns to the record that was current. The
// number must be read before open(), since the position is set anew afterwards.
void TForm6::reopenKeepingRecord(bool exclusive)
{
    platform::dbf::Table& t = m_links.table->table();
    const int current = t.RecNo();
    const foundation::UserMessage failed =
        m_links.table->open(exclusive ? MusicFinderTable::Access::Exclusive : MusicFinderTable::Access::Shared);
    // Without a context the failure can't be shown, and the isOpen() test below decides whether to
    // go on.
    if (!failed.isEmpty() && m_links.context) {
        m_links.context->messages.show(this, failed);
        return;
    }
    if (!t.isOpen())
        return;
    if (current > 0)
        t.setRecNo(current);
    refreshGrid();
}

// Collects the panel as it stands, without trimming or checking; planPost does the judging. An
// empty memo leaves infoLines empty.
EditPanelValues TForm6::editPanelValues() const
{
    EditPanelValues v;
    v.title = Edit5->text();
    v.style = Edit6->text();
    v.tempo = Edit7->text();
    v.intro = Edit8->text();
    v.main = Edit9->text();
    v.workstation = Edit10->text();
    v.manufacturer = Edit11->text();
    const QString info = Memo1->toPlainText();
    if (!info.isEmpty()) {
        v.infoLines = info.split(QLatin1Char('\n'));
        // "a\nb\n" splits into "a", "b" and "", and the last is dropped, leaving two lines. A memo
        // holding just one line break keeps one empty line.
        if (v.infoLines.size() > 1 && v.infoLines.last().isEmpty())
            v.infoLines.removeLast(); // a final line break starts no line
    }
    return v;
}

// Writes back intro, main and manufacturer only; the other fields go on showing what the user
// entered.
void TForm6::showEditPanelValues(const EditPanelValues& v)
{
    Edit8->setText(v.intro);
    Edit9->setText(v.main);
    Edit11->setText(v.manufacturer);
}

// --- The navigator

void TForm6::DBNavigator1Click(int button)
{
    if (!tableOpen() || !m_links.browsing || !m_links.context)
        return;
    platform::dbf::Table& t = m_links.table->table();
    MusicFinderBrowsing& b = *m_links.browsing;
    // Cases that break go on to the shared ending below. Delete, Insert and Edit return on their
    // own, because that ending would clear the panel or select a row.
    switch (button) {
    case EditNavigator::nbFirst:
        t.first();
        b.MusicFinderGridNavigationMode = QStringLiteral("HALT");
        break;
    case EditNavigator::nbLast:
        t.last();
        b.MusicFinderGridNavigationMode = QStringLiteral("HALT");
        break;
    case EditNavigator::nbPrior:
        t.prior();
        // The page step comes on top of the single step above: if pageStep gives 9, the cursor is
        // asked to go back 10 records in all.
        t.moveBy(-pageStep(b.MusicFinderGridNavigationMode, false));
        break;
    case EditNavigator::nbNext:
        t.next();
        t.moveBy(pageStep(b.MusicFinderGridNavigationMode, true));
        break;
    case EditNavigator::nbDelete: {
        // As the navigator's own confirmation: a click alone never loses a record.
        const QString title = editedFieldText(t, fieldTitle);
        // The record number is tested first, so no question appears when there is no current
        // record.
        if (t.RecNo() > 0
            && m_links.context->messages.show(
                this, foundation::UserMessage{QStringLiteral("7995"), title, {}, {},
                                              foundation::UserMessage::Kind::Question}))
            t.deleteRecord();
        refreshGrid();
        return;
    }
    case EditNavigator::nbInsert: {
        ShowPriorRecordNumber();
        // The title pattern and the model are widened to everything, and the filter applied,
        // before the new record's number is worked out from the table.
        setEdit1(QStringLiteral("*"));
        b.filter.setTitlePattern(QStringLiteral("*"));
        b.filter.setWorkstation(QLatin1String(MusicFinderFilter::kAllModels));
        applyFilter(t, b.filter.titleAndWorkstation());
        Edit2->setText(b.filter.shownText());
        OpenEditPanel();
        // Replacing the whole value drops the style code, info and record number of an earlier
        // edit. It must come before the two assignments below. The fields are written to the table
        // later, by writeRecord in BitBtn1Click.
        m_edit = RecordEdit{};
        m_edit.inserted = true;
        m_edit.newNumber = insertedRecordNumber(t);
        for (QLineEdit* e : {Edit5, Edit6, Edit7})
            e->clear();
        Edit5->setFocus();
        BitBtn1->show();
        BitBtn2->show();
        DBNavigator1->hide();
        refreshGrid();
        return;
    }
    case EditNavigator::nbEdit: {
        ShowPriorRecordNumber();
        // Leaves before the panel opens, so an empty table never gets into editing.
        if (t.RecNo() <= 0)
            return;
        // Kept so that a later Refresh can offer to put this title back.
        b.SavedTitle = editedFieldText(t, fieldTitle);
        RadioButton1->hide();
        Label11->hide();
        m_edit = RecordEdit{};
        // The edit is tied to this record number, so Edit12Click reads the info of this record
        // wherever the table's cursor stands.
        m_edit.recNo = t.RecNo();
        OpenEditPanel();
        // Edit12Click loads the stored info only into an empty memo, so text left from another
        // record would otherwise be shown, and posted, as this one's.
        Memo1->clear();
        // Keeps the user from choosing another row during the edit; endEditing enables the grid
        // again.
        DBGrid1->setEnabled(false);
        DBNavigator1->hide();
        const QString info = editedFieldText(t, fieldInfo);
        Edit5->setText(editedFieldText(t, fieldTitle));
        Edit6->setText(editedFieldText(t, fieldStyle));
        Edit7->setText(editedFieldText(t, fieldTempo));
        Edit8->setText(editedFieldText(t, fieldIntro));
        Edit9->setText(editedFieldText(t, fieldMain));
        Edit10->setText(editedFieldText(t, fieldWorkstation));
        Edit11->setText(editedFieldText(t, fieldManufacturer));
        // Style group and code have no field in the panel, so they travel in m_edit from here to
        // planPost and writeRecord.
        m_edit.styleGroup = editedFieldText(t, fieldGroup);
        m_edit.styleCode = editedFieldText(t, fieldCode);
        m_edit.infoAtEditStart = info;
        Edit12->setText(infoPreview(info));
        BitBtn1->show();
        BitBtn2->show();
        return;
    }
    case EditNavigator::nbCancel:
        t.cancel();
        break;
    case EditNavigator::nbRefresh: {
        t.refresh();
        // Compares a grid column with a table field number, so it depends on the title standing in
        // the grid at the index fieldTitle.
        const bool titleColumn = DBGrid1->currentIndex().column() == fieldTitle;
        const foundation::UserMessage question =
            restoreTitleQuestion(titleColumn, editedFieldText(t, fieldTitle), b.SavedTitle);
        if (!question.isEmpty() && m_links.context->messages.show(this, question)) {
            DBGrid1->setEnabled(false);
            // The chain stops at the first step that fails, and cancel() then drops the begun
            // change. SavedTitle is cleared only after a successful post, so after a failure the
            // title can be offered again.
            if (t.edit() && t.setValue(int(fieldTitle), platform::toLatin1(b.SavedTitle)) && t.post())
                b.SavedTitle.clear();
            else
                t.cancel();
        }
        DBGrid1->setEnabled(true);
        refreshGrid();
        break;
    }
    default:
        return;
    }
    // Cancel and Refresh put the panel back to its starting values and close it, then leave
    // without touching the grid's selection.
    if (button == EditNavigator::nbCancel || button == EditNavigator::nbRefresh) {
        for (QLineEdit* e : {Edit5, Edit6, Edit7})
            e->clear();
        for (QLineEdit* e : {Edit8, Edit9, Edit10})
            e->setText(QLatin1String(kSectionNotSet));
        Edit11->setText(QLatin1String(kDefaultManufacturer));
        CloseEditPanel();
        CloseStylePicker();
        return;
    }
    // A negative row means the current record has no row to select, and the selection is left
    // alone.
    const int row = t.rowOf(t.RecNo());
    if (row >= 0)
        DBGrid1->selectRow(row);
    ShowPriorRecordNumber();
}

// --- Post and Cancel

void TForm6::BitBtn1Click()
{
    if (!m_attached || !tableOpen())
        return;
    foundation::AppContext& context = *m_links.context;
    CloseStylePicker();
    // planPost only judges the values. Missing fields, a refusal or a failed write each return
    // with the panel still open and m_edit kept, so the user can correct the entry and press Post
    // again.
    const PostPlan plan = planPost(editPanelValues(), m_edit);
    if (!plan.missing.isEmpty()) {
        const foundation::ColourScheme& c = context.settings.colours;
        context.messages.ShowTimedNote(this, context.messages.messageText(plan.missing), c.ColorWarningBackgr,
                                       c.ColorWarningFont, 2000);
        return;
    }
    Edit4->setEnabled(false);
    showEditPanelValues(plan.panel);
    // Refusals are shown before accepted() is asked, so the user sees each message even if the
    // plan is accepted.
    for (const foundation::UserMessage& refusal : plan.refusals)
        context.messages.show(this, refusal);
    if (!plan.accepted())
        return;
    const foundation::UserMessage failed = writeRecord(m_links.table->table(), plan, m_edit);
    if (!failed.isEmpty()) {
        context.messages.show(this, failed);
        return;
    }
    m_edit.inserted = false;
    endEditing();
    Button10->hide();
    const QString workstation = plan.panel.workstation.trimmed();
    const QString listPath = m_links.table->modelListPath();
    // The record is already written at this point. A workstation not yet in the model list is
    // added to it, and trouble with the list is reported without undoing the post. If the list
    // can't be read, nothing is added.
    const WorkstationListRead listed = LoadWorkstationList(listPath, workstation);
    foundation::UserMessage listFailure = listed.failure;
    if (listFailure.isEmpty() && !listed.listed)
        listFailure = AddWorkstationToList(listPath, workstation).failure;
    if (!listFailure.isEmpty())
        context.messages.show(this, listFailure);
}

void TForm6::BitBtn2Click()
{
    CloseEditPanel();
    Edit4->setEnabled(false);
    CloseStylePicker();
    // Drops any change begun in the table; the panel can be cancelled even when the table is
    // closed.
    if (tableOpen())
        m_links.table->table().cancel();
    m_edit.inserted = false;
    endEditing();
}

// Back to browsing after Post or Cancel.
void TForm6::endEditing()
{
    CloseEditPanel();
    refreshGrid();
    DBGrid1->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, Button11, Memo1})
        w->hide();
    DBNavigator1->show();
    DBNavigator1->button(EditNavigator::nbDelete)->hide();
    // Edit hides these two controls; they come back only while records are marked.
    if (m_links.browsing && m_links.browsing->marks.count() > 0) {
        RadioButton1->show();
        Label11->show();
    }
}

void TForm6::Edit3Click()
{
    foundation::ui::setShownCaption(Button7, QStringLiteral("Selected Rec."));
}

// --- The Info editor

void TForm6::Edit12Click()
{
    ClosePickers();
    const QRect panel = GroupBox2->geometry();
    // Places the memo near the panel's right edge, with its buttons below: if panel.right() is
    // 1000, the memo covers x 670 to 990, Button10 670 to 750, and Button11 starts at 756.
    Memo1->setGeometry(panel.right() - 330, panel.top() + 76, 320, 150);
    Button10->setGeometry(Memo1->x(), Memo1->y() + Memo1->height() + 2, 80, 24);
    Button11->setGeometry(Button10->x() + 86, Button10->y(), 80, 24);
    Memo1->raise();
    Button10->show();
    Button11->show();
    Button10->raise();
    Button11->raise();
    // Set as soon as the editor opens, so a Post without Ok still counts the info as edited;
    // Button10Click takes it back.
    m_edit.infoEdited = true;
    // The stored info is loaded only into an empty memo, so opening the editor a second time keeps
    // what was typed. A new record has nothing stored to load.
    if (Memo1->toPlainText().isEmpty() && !m_edit.inserted && tableOpen() && m_edit.recNo > 0) {
        const QString info =
            QString::fromLatin1(m_links.table->table().recordValue(m_edit.recNo, fieldInfo)).trimmed();
        Memo1->setPlainText(splitInfo(info).join(QLatin1Char('\n')));
    }
    Memo1->show();
    Memo1->setFocus();
}

// Shows the first line only, cut to the preview length: "Live\nSlow" gives "Live". It runs when
// the memo loses the focus and again on Ok.
void TForm6::Memo1Exit()
{
    Edit12->setText(Memo1->toPlainText().section(QLatin1Char('\n'), 0, 0).left(kInfoPreviewLength));
}

// Ok closes the editor but leaves the text in Memo1, because editPanelValues reads it from there
// at Post.
void TForm6::Button11Click()
{
    m_edit.infoEdited = true;
    for (QWidget* w : std::initializer_list<QWidget*>{Memo1, Button10, Button11})
        w->hide();
    // The preview follows what was confirmed.
    Memo1Exit();
}

// Discards the typed info. With the memo empty again, the next Edit12Click on an existing record
// loads the stored text afresh.
void TForm6::Button10Click()
{
    m_edit.infoEdited = false;
    Memo1->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Memo1, Button10, Button11})
        w->hide();
    // Memo1Exit may already have put the discarded text into the preview when the focus left the
    // memo, so the preview is rebuilt from the info the edit began with.
    if (!m_edit.infoAtEditStart.isEmpty())
        Edit12->setText(infoPreview(m_edit.infoAtEditStart));
}

} // namespace brenkolt::musicfinder::ui
