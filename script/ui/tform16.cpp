// The "Monitor / Create script" window.

#include "script/ui/tform16.h"
#include "foundation/ui/hint_display.h"
#include "foundation/ui/make_widget.h"
#include "foundation/ui/scroll_panel.h"
#include "foundation/ui/screen_fit.h"
#include "foundation/ui/window_places.h"

#include "script/ui/script_dialogs.h"

#include "foundation/message_service.h"
#include "foundation/monitor_table.h"
#include "foundation/captions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace brenkolt::script::ui {

using widgets::make;

namespace {

// Starts unpressed. A checkable QPushButton emits toggled on both a click and setChecked, which is
// why readControls can treat these buttons and the check boxes alike.
QPushButton* makeToggle(QWidget* parent, const char* name, const QString& text)
{
    auto* toggle = make<QPushButton>(parent, name, text);
    toggle->setCheckable(true);
    return toggle;
}

QColor colourOf(quint32 bgr)
{
    // The lowest byte is red and the third byte is blue, the reverse of the usual 0xRRGGBB. For
    // example 0xFF8000 gives red 0, green 128, blue 255. Bits above the third byte are ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void showCheck(QCheckBox* box, const CheckState& state)
{
    // setChecked emits toggled when the state changes, so the callers run this with m_showing set.
    // Otherwise the handlers from readControls would take the shown state for a click and run the
    // record settings again.
    box->setChecked(state.checked);
    box->setEnabled(state.enabled);
}

void showCheck(QPushButton* toggle, const CheckState& state)
{
    toggle->setChecked(state.checked);
    toggle->setEnabled(state.enabled);
}

void setTextIfChanged(QLineEdit* edit, const QString& text)
{
    // setText moves the caret to the end and drops the selection and the undo history, even when
    // the text is the same. showControls runs often, so skipping equal text lets the user go on
    // typing in the middle of a field.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// The logic keeps its captions in English (and compares them); they show in
// the program's language. A caption built with a number in it ("R1 Ch 2  On",
// "$Jump 3") shows its words in that language.
QString shownCaption(const QString& english)
{
    // A caption the translation knows as a whole wins. An unchanged result means there is no entry
    // for it, or that the entry reads the same, and then the single words below are tried.
    const QString whole = foundation::caption(english);
    if (whole != english)
        return whole;
    QString shown = english;
    // The word boundaries keep "On" from matching inside a longer word, and the match is case
    // sensitive. "R1 Ch 2  On" has no match for "No Chord", "Jump" or "Off", so just its last word
    // is exchanged and the number and the double space stay.
    for (const char* word : {"No Chord", "Jump", "On", "Off"})
        shown.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), foundation::caption(word));
    return shown;
}

// A field's prompt ("Search", "From") is the logic's English marker for a
// field not yet used; it shows in the program's language, and what the user
// types replaces it whole.
QString shownField(const QString& value, const char* prompt)
{
    // The comparison is exact, so a user who types the English prompt itself sees it translated as
    // well. The stored value stays English, because the handlers in readControls write back text
    // the user edited, not text set from code.
    return value == QLatin1String(prompt) ? foundation::caption(prompt) : value;
}

// The window side of the editor: selection, progress, messages and dialogs;
// it marks the line the player has reached.
class TForm16::View : public ScriptView, public ScriptRunObserver {
public:
    // The view keeps a plain reference to the form that owns it. It can reach the form's private
    // members because it is a nested class.
    explicit View(TForm16& form) : m_form(form) {}

    // The memo with every table line in it: lines still waiting for the end
    // of this turn of the event loop go in first, so that its line numbers,
    // caret and selection are the table's.
    QPlainTextEdit* memo() const
    {
        // A call from a const method that still changes the memo: the change goes through the form
        // reference. Code that works with line numbers should come through here and not use Memo1
        // directly, or it may miss lines the table already has. showTable is the exception, for
        // the reason given there.
        m_form.showWaitingLines();
        return m_form.Memo1;
    }

    bool isWindowVisible() const override { return m_form.isVisible(); }
    void setWindowVisible(bool visible) override { m_form.setVisible(visible); }
    // isHidden asks about the table's own state. isVisible would also be false whenever the window
    // around it is hidden, and the logic would then take a table that is merely out of sight for
    // one it had hidden itself.
    bool isTableVisible() const override { return !m_form.Memo1->isHidden(); }
    void setTableVisible(bool visible) override { m_form.setTableShown(visible); }
    void showProgress(int maximum) override
    {
        // A negative maximum becomes 0. With a range of 0 to 0 QProgressBar shows its busy
        // animation instead of a percentage, so an unknown or empty amount of work still gives a
        // sensible bar.
        m_form.ProgressBar1->setRange(0, qMax(0, maximum));
        m_form.ProgressBar1->setValue(0);
        m_form.ProgressBar1->show();
    }
    void setProgress(int position) override { m_form.ProgressBar1->setValue(position); }
    void hideProgress() override { m_form.ProgressBar1->hide(); }
    void selectTableLine(int index) override
    {
        // Fetched once at the start, so that waiting lines are in the memo before the block is
        // looked up. A line recorded in this same turn of the event loop can therefore be selected
        // at once.
        QPlainTextEdit* memo = this->memo();
        if (m_form.isVisible())
            memo->setFocus();
        // An index below 0 or past the last line gives an invalid block. The old selection then
        // stays as it was, though the memo has already taken the focus if the window is visible.
        const QTextBlock block = memo->document()->findBlockByNumber(index);
        if (!block.isValid())
            return;
        QTextCursor cursor(block);
        // The anchor stays at the start of the line and the caret goes to its end, so caretLine
        // returns the selected line afterwards. The line break is not part of the selection, which
        // leaves the next line untouched by an edit of the selected text.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->ensureCursorVisible();
    }
    // Selecting scrolls inside the memo but not the panel around it. Moving the panel is left to
    // linePlayed.
    void lineReached(int line) override { selectTableLine(line); }
    // The line being played shows in the window; a line a recording, a reset
    // ("Record On" starts at the first line) or a tool selects leaves the
    // panel where the musician's hand put it.
    void linePlayed(int) override { m_form.scrollPanelToTableLine(); }
    void moveCaretToTop() override { memo()->moveCursor(QTextCursor::Start); }
    void focusTable() override { memo()->setFocus(); }
    int caretLine() const override { return memo()->textCursor().blockNumber(); }
    int caretColumn() const override { return memo()->textCursor().positionInBlock(); }
    void setCaret(int line, int column) override
    {
        const QTextBlock block = memo()->document()->findBlockByNumber(line);
        if (!block.isValid())
            return;
        QTextCursor cursor(block);
        // A block's length counts its separator, so length minus 1 is the last caret position in
        // the line. For a line of 4 characters the length is 5, and a wanted column of 10 becomes
        // 4. Without the limit the caret would slip into the following line.
        cursor.setPosition(block.position() + qMin(column, block.length() - 1));
        memo()->setTextCursor(cursor);
    }
    void controlsChanged() override { m_form.showControls(); }

    void bringToFront() override
    {
        m_form.raise();
        m_form.activateWindow();
    }
    void repaint() override { m_form.update(); }
    QRect windowRect() const override { return m_form.frameGeometry(); }
    bool hasTableSelection() const override { return memo()->textCursor().hasSelection(); }
    void setTableSelectionLength(int length) override
    {
        QTextCursor cursor = memo()->textCursor();
        // Setting the position without KeepAnchor drops the old selection and puts the caret at
        // its start. The new selection then grows from there, so the start stays fixed and the
        // length alone changes. A length of 0 leaves a bare caret.
        cursor.setPosition(cursor.selectionStart());
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, length);
        memo()->setTextCursor(cursor);
    }
    void scrollTableLineDown() override
    {
        memo()->ensureCursorVisible();
        QScrollBar* bar = memo()->verticalScrollBar();
        // QPlainTextEdit's vertical scroll bar counts lines, not pixels, so adding 1 scrolls by
        // one line. At the end of the text the bar stops at its maximum.
        bar->setValue(bar->value() + 1);
    }

    void showMessage(const foundation::UserMessage& message) override
    {
        // Without a message service the message is dropped without a sign. The constructor's
        // FormCreate already runs before setServices has handed over a service, so the check is
        // needed here and in the other message methods.
        if (m_form.m_services.messages)
            m_form.m_services.messages->show(&m_form, message);
    }
    void showTimedNote(const foundation::UserMessage& message, int ms) override
    {
        // The caller's message is const, so the kind is changed on a copy. Whatever kind the
        // caller gave is replaced, and the caption and text stay.
        foundation::UserMessage note = message;
        note.kind = foundation::UserMessage::Kind::TimedNote;
        if (m_form.m_services.messages)
            m_form.m_services.messages->show(&m_form, note, ms);
    }
    void showMainWindowMessage(const foundation::UserMessage& message) override
    {
        // The message belongs to the main window when there is one and falls back to this window,
        // so it has an owner in both cases.
        if (m_form.m_services.messages)
            m_form.m_services.messages->show(m_form.m_services.mainWindow ? m_form.m_services.mainWindow : &m_form,
                                             message);
    }
    bool ask(const foundation::UserMessage& message, bool mainWindowOwner) override
    {
        // With nobody to ask, the answer counts as no. Logic that asks before it changes something
        // therefore leaves it as it was.
        if (!m_form.m_services.messages)
            return false;
        QWidget* owner = mainWindowOwner && m_form.m_services.mainWindow ? m_form.m_services.mainWindow : &m_form;
        return m_form.m_services.messages->show(owner, message);
    }
    QString chooseSaveFile(const QString& folder, const QString& proposedName, const QString& filter) override
    {
        return dialogs().getSaveFileName(&m_form, folder, proposedName, filter);
    }
    QString chooseOpenFile(const QString& folder, const QString& filter, int* filterEntry) override
    {
        return dialogs().getOpenFileName(&m_form, folder, filter, filterEntry);
    }
    QString askText(const QString& caption, const QString& promptKey, const QString& defaultText) override
    {
        // The prompt arrives as a text key. Without a text service the key itself is shown, so the
        // dialog still opens; the caption and the default text are passed on as they are.
        const QString prompt = m_form.m_services.text ? m_form.m_services.text(promptKey) : promptKey;
        return dialogs().getText(&m_form, caption, prompt, defaultText);
    }

private:
    // Decided at each call, not once in the constructor, because setServices can bring other
    // dialogs later. The form's own ScriptDialogs serve until then, so the reference has an object
    // behind it in both cases.
    ScriptDialogs& dialogs() { return m_form.m_services.dialogs ? *m_form.m_services.dialogs : *m_form.m_ownDialogs; }

    TForm16& m_form;
};

// A form made without an editor creates and owns one. The other public constructor borrows the
// caller's editor, which then has to outlive the form, since the destructor still calls it.
TForm16::TForm16(QWidget* parent) : TForm16(nullptr, parent) {}

TForm16::TForm16(ScriptEditor& editor, QWidget* parent) : TForm16(&editor, parent) {}

// m_editor may refer to the object in m_ownEditor. Members are initialised in the order the class
// declares them, not the order of this list, so m_ownEditor has to stay declared before m_editor;
// otherwise the reference would be taken from a pointer that is not set yet.
TForm16::TForm16(ScriptEditor* editor, QWidget* parent)
    : QWidget(parent),
      m_ownEditor(editor ? nullptr : std::make_unique<ScriptEditor>()),
      m_editor(editor ? *editor : *m_ownEditor),
      m_view(std::make_unique<View>(*this)),
      m_ownDialogs(std::make_unique<ScriptDialogs>())
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Monitor / Create script"));
    // Has to come first: the connect methods below use the widget pointers set here, and so do the
    // view's methods once the editor knows the view.
    build();
    // From here on the editor and its runner can call back into the window. The destructor undoes
    // both registrations.
    m_editor.setView(m_view.get());
    m_editor.runner().addObserver(m_view.get());
    connectHandlers();
    connectBeatControls();
    connectRecordSettings();
    connectInserters();
    connectLoops();
    connectMfc();
    connectKeypads();
    connectSort();
    connectAnalysis();
    // A window made anew over a script that outlived the last one shows it.
    if (!m_editor.scriptTable.isEmpty())
        showTable();
    FormCreate();
}

TForm16::~TForm16()
{
    // A borrowed editor lives on after the window, and it would otherwise keep pointers to a view
    // that is about to be destroyed with the form. Both calls run in the destructor's body, while
    // the view and the form's own editor still exist.
    m_editor.runner().removeObserver(m_view.get());
    m_editor.setView(nullptr);
}

void TForm16::setServices(const ScriptWindowServices& services)
{
    // Stored before anything else, because the view reads its message, dialog and text services
    // from this copy, and the hint methods below need the text service.
    m_services = services;
    // The settings have to reach the editor before FormCreate at the end, which takes the monitor
    // number and the window colour from them. The constructor has already run FormCreate once with
    // the editor's earlier settings; the second run places and colours the window by the real
    // ones.
    m_editor.setSettings(services.settings);
    m_editor.setHost(services.host);
    m_editor.setRecordSettings(services.record);
    m_editor.setPorts(services.ports);
    m_editor.setTexts(services.text);
    ScriptRunner& runner = m_editor.runner();
    runner.setHost(services.runnerHost);
    runner.setBeatDisplay(services.beatDisplay);
    runner.setViewerPages(services.viewerPages);
    runner.setBeatCounters(services.beatCounters);
    runner.setClock(services.clock);
    runner.setDesktop(services.desktop);
    setBeatServices();
    setInserterHints();
    setSortHints();
    showHints({{Button3, "17009"},  {Button6, "17012"},  {Button8, "17055"},        {Button9, "17056"},
               {Button16, "17071"}, {Button24, "17074"}, {FloatSpinEdit1, "17105"}, {Image1, "17114"},
               // "Record setting" and "MIDI Sort".
               {ToggleBox2, "17010"}, {CheckBox2, "17014"},  {ToggleBox3, "17015"},  {ToggleBox4, "17016"},
               {ToggleBox5, "17017"}, {ToggleBox6, "17018"}, {CheckBox4, "17023"},   {CheckBox5, "17024"},
               {ToggleBox8, "17025"}, {CheckBox8, "17031"},  {CheckBox9, "17032"},   {CheckBox10, "17040"},
               {CheckBox25, "17045"}, {CheckBox26, "17046"}, {CheckBox27, "17047"},  {CheckBox28, "17048"},
               {CheckBox29, "17049"}, {CheckBox1, "17052"},  {Button14, "17068"},    {CheckBox3, "17073"}});
    FormCreate();
}

void TForm16::showHints(std::initializer_list<std::pair<QWidget*, const char*>> hints)
{
    // The hint texts are looked up by key, so without a text service the widgets simply keep
    // having none.
    if (!m_services.text)
        return;
    for (const auto& [widget, key] : hints)
        foundation::ui::showHint(widget, QLatin1String(key), m_services.text(QLatin1String(key)));
}

void TForm16::build()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    // The window itself holds just the scroll panel. The controls live in the content widget
    // inside it, so a window smaller than the controls scrolls instead of squeezing them.
    m_scroll = foundation::ui::makeScrollPanel(this, "ScrollBox");
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScriptContent"));
    m_scroll->setWidget(content);
    frame->addWidget(m_scroll);
    auto* grid = new QGridLayout(content);
    auto* left = new QVBoxLayout;
    // The column is hung into the content's grid before it is filled. Widgets made with the form
    // as parent are thus moved under the content widget as they are added, and keepTableInSight
    // relies on that when it maps the table's position to the content.
    grid->addLayout(left, 0, 0);
    Memo1 = make<QPlainTextEdit>(this, "Memo1");
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read-only is the starting state. showControls later decides from the editor's controls
    // whether the table can be typed in.
    Memo1->setReadOnly(true);
    Memo1->setMinimumSize(560, 329);
    Image1 = make<QLabel>(this, "Image1");
    Image1->setMinimumSize(560, 329);
    Memo2 = make<QPlainTextEdit>(this, "Memo2");
    Memo4 = make<QPlainTextEdit>(this, "Memo4");
    Memo4->setPlainText(QStringLiteral("Record chords: tick \"Record chords\", play the chords in time with the "
                                       "song, then check and sort them.\nDouble-click to close the window"));
    Memo4->setReadOnly(true);
    ProgressBar1 = make<QProgressBar>(this, "ProgressBar1");
    left->addWidget(Memo1, 1);
    left->addWidget(Image1, 1);
    left->addWidget(Memo2);
    left->addWidget(Memo4);
    left->addWidget(ProgressBar1);
    auto* command = new QHBoxLayout;
    Edit1 = make<QLineEdit>(this, "Edit1");
    Button8 = make<QPushButton>(this, "Button8", QStringLiteral("Send command"));
    Button43 = make<QPushButton>(this, "Button43", QStringLiteral("Replace text"));
    Button4 = make<QPushButton>(this, "Button4", QStringLiteral("Check/Sort chords "));
    BitBtn2 = make<QPushButton>(this, "BitBtn2", QStringLiteral("Input close "));
    BitBtn2->setFixedHeight(25);
    command->addWidget(Edit1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Button8, Button43, Button4, BitBtn2})
        command->addWidget(w);
    left->addLayout(command);
    // The column is as tall as the controls beside it; what the table (kept
    // in sight) leaves of it lies below the column's controls, not spread
    // between them, which would push the table down its slot.
    left->addStretch();

    auto* right = new QGridLayout;
    grid->addLayout(right, 0, 1);
    int row = 0;
    // Puts one or two widgets on the next row of the right column. A pair such as Button1 and
    // Button2 takes columns 0 and 1, while a single widget such as the group "Convert" spans both.
    // The row counter is captured by reference, so the order of the calls is the order on screen.
    const auto add = [&](QWidget* a, QWidget* b = nullptr) {
        right->addWidget(a, row, 0, 1, b ? 1 : 2);
        if (b)
            right->addWidget(b, row, 1);
        ++row;
    };
    Button1 = make<QPushButton>(this, "Button1", QStringLiteral("Load *.yms"));
    Button2 = make<QPushButton>(this, "Button2", QStringLiteral("Save *.yms"));
    add(Button1, Button2);
    Button29 = make<QPushButton>(this, "Button29", QStringLiteral("Script sort"));
    Button9 = make<QPushButton>(this, "Button9", QStringLiteral("Clear"));
    add(Button29, Button9);
    Button7 = make<QPushButton>(this, "Button7", QStringLiteral("Renumber"));
    Button18 = make<QPushButton>(this, "Button18", QStringLiteral("Remove duplicate"));
    add(Button7, Button18);
    ButtonSort = make<QPushButton>(this, "ButtonSort", QStringLiteral("Sort"));
    Button28 = make<QPushButton>(this, "Button28", QStringLiteral("Delete"));
    add(ButtonSort, Button28);
    BitBtn3 = make<QPushButton>(this, "BitBtn3", QStringLiteral("\u25B2"));
    BitBtn4 = make<QPushButton>(this, "BitBtn4", QStringLiteral("\u25BC"));
    add(BitBtn3, BitBtn4);
    Edit2 = make<QLineEdit>(this, "Edit2");
    Button13 = make<QPushButton>(this, "Button13", QStringLiteral("Start search"));
    add(Edit2, Button13);
    Edit3 = make<QLineEdit>(this, "Edit3");
    Button15 = make<QPushButton>(this, "Button15", QStringLiteral("Hex/Decimal  Calculator"));
    add(Edit3, Button15);

    auto* convert = make<QGroupBox>(this, "GroupBox2");
    convert->setTitle(QStringLiteral("Convert"));
    auto* convertLayout = new QGridLayout(convert);
    Edit5 = make<QLineEdit>(convert, "Edit5");
    Button22 = make<QPushButton>(convert, "Button22", QStringLiteral("ASCII to HEX"));
    Edit4 = make<QLineEdit>(convert, "Edit4");
    Button23 = make<QPushButton>(convert, "Button23", QStringLiteral("HEX to ASCII"));
    Button36 = make<QPushButton>(convert, "Button36", QStringLiteral("Clear"));
    convertLayout->addWidget(Edit5, 0, 0);
    convertLayout->addWidget(Button22, 0, 1);
    convertLayout->addWidget(Edit4, 1, 0);
    convertLayout->addWidget(Button23, 1, 1);
    convertLayout->addWidget(Button36, 2, 1);
    add(convert);

    ComboBox1 = make<QComboBox>(this, "ComboBox1");
    ComboBox1->addItems(scriptTimeSignatures());
    ComboBox1->setPlaceholderText(QStringLiteral("Auto"));
    // Index -1 means that nothing is chosen, and the placeholder "Auto" shows. Adding the items to
    // an empty box has selected the first one, so the index has to be cleared after addItems and
    // after the placeholder is set.
    ComboBox1->setCurrentIndex(-1);
    SpinEdit14 = make<QSpinBox>(this, "SpinEdit14");
    // A QSpinBox limits values set from code as well as typed ones. A bar outside the range in the
    // editor's controls would show as the nearest limit.
    SpinEdit14->setRange(1, kMaxTimeMarkBar);
    SpinEdit14->setPrefix(foundation::caption("Bar "));
    SpinEdit15 = make<QSpinBox>(this, "SpinEdit15");
    SpinEdit15->setRange(1, 12);
    SpinEdit15->setPrefix(foundation::caption("Note "));
    add(ComboBox1, SpinEdit14);
    SpinEdit16 = make<QSpinBox>(this, "SpinEdit16");
    SpinEdit16->setRange(0, kMaxJumpNumber);
    SpinEdit16->setPrefix(foundation::caption("Next Jump: "));
    add(SpinEdit15, SpinEdit16);
    SpinEdit19 = make<QSpinBox>(this, "SpinEdit19");
    SpinEdit20 = make<QSpinBox>(this, "SpinEdit20");
    add(SpinEdit19, SpinEdit20);
    Edit6 = make<QLineEdit>(this, "Edit6");
    Edit7 = make<QLineEdit>(this, "Edit7");
    add(Edit6, Edit7);

    GroupBox1 = make<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("Other"));
    auto* other = new QGridLayout(GroupBox1);
    CheckBox12 = make<QCheckBox>(GroupBox1, "CheckBox12", QStringLiteral("Clock"));
    CheckBox15 = make<QCheckBox>(GroupBox1, "CheckBox15", QStringLiteral("Run script"));
    CheckBox16 = make<QCheckBox>(GroupBox1, "CheckBox16", QStringLiteral("Time marker"));
    CheckBox18 = make<QCheckBox>(GroupBox1, "CheckBox18", QStringLiteral("Set loop"));
    CheckBox19 = make<QCheckBox>(GroupBox1, "CheckBox19", QStringLiteral("To loop"));
    CheckBox30 = make<QCheckBox>(GroupBox1, "CheckBox30", QStringLiteral("50%"));
    CheckBox13 = make<QCheckBox>(GroupBox1, "CheckBox13", QStringLiteral("Head"));
    CheckBox31 = make<QCheckBox>(GroupBox1, "CheckBox31", QStringLiteral("Get Style"));
    CheckBox11 = make<QCheckBox>(GroupBox1, "CheckBox11", QStringLiteral("ScriptAusloesen"));
    // Left out of the layout list below, so it takes no cell in the grid. showControls still keeps
    // its state up to date.
    CheckBox11->hide();
    CheckBox6 = make<QCheckBox>(GroupBox1, "CheckBox6", QStringLiteral("SysEx Size"));
    Button6 = make<QPushButton>(GroupBox1, "Button6", QStringLiteral("First line"));
    FloatSpinEdit1 = make<QDoubleSpinBox>(GroupBox1, "FloatSpinEdit1");
    FloatSpinEdit1->setRange(0.05, 5);
    FloatSpinEdit1->setSingleStep(0.05);
    FloatSpinEdit1->setDecimals(2);
    // Set before any handler is connected, so this value does not reach the editor. What counts is
    // timeStepSeconds in the controls, which showControls puts into the field.
    FloatSpinEdit1->setValue(0.15);
    Button16 = make<QPushButton>(GroupBox1, "Button16", QStringLiteral("Step"));
    Button24 = make<QPushButton>(GroupBox1, "Button24", QStringLiteral("Time Step on"));
    Button17 = make<QPushButton>(GroupBox1, "Button17", QStringLiteral("Screenshot"));
    Button19 = make<QPushButton>(GroupBox1, "Button19", QStringLiteral("Brenkolt On"));
    Button31 = make<QPushButton>(GroupBox1, "Button31", QStringLiteral("#X,Y Beat"));
    Button20 = make<QPushButton>(GroupBox1, "Button20", QStringLiteral("Create OTS"));
    Button3 = make<QPushButton>(GroupBox1, "Button3", QStringLiteral(" Send the table"));
    int o = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox12, CheckBox15, CheckBox16, CheckBox18, CheckBox19,
                                                      CheckBox30, CheckBox13, CheckBox31, Button16, Button24,
                                                      Button17, Button19, Button31, Button20, Button3,
                                                      Button6, FloatSpinEdit1, CheckBox6}) {
        // Fills the group row by row in two columns. CheckBox30 is sixth in the list, so o is 5
        // and it lands in row 2, column 1. Inserting a widget into the list shifts the places of
        // those after it.
        other->addWidget(w, o / 2, o % 2);
        ++o;
    }
    add(GroupBox1);

    auto* setting = make<QGroupBox>(this, "Setting");
    setting->setTitle(QStringLiteral("Record setting"));
    auto* settingLayout = new QGridLayout(setting);
    ToggleBox2 = makeToggle(setting, "ToggleBox2", QStringLiteral("Record On"));
    ToggleBox8 = makeToggle(setting, "ToggleBox8", QStringLiteral("Keyb Ch 1  On"));
    ToggleBox3 = makeToggle(setting, "ToggleBox3", QStringLiteral("R1 Ch 2  On"));
    ToggleBox4 = makeToggle(setting, "ToggleBox4", QStringLiteral("R2 Ch 3 On"));
    ToggleBox5 = makeToggle(setting, "ToggleBox5", QStringLiteral("R3 Ch 4 On"));
    ToggleBox6 = makeToggle(setting, "ToggleBox6", QStringLiteral("Left Ch 5  On"));
    CheckBox1 = make<QCheckBox>(setting, "CheckBox1", QStringLiteral("No R1,R2,R3,L"));
    CheckBox2 = make<QCheckBox>(setting, "CheckBox2", QStringLiteral("Part change"));
    CheckBox5 = make<QCheckBox>(setting, "CheckBox5", QStringLiteral("Harmony on"));
    CheckBox8 = make<QCheckBox>(setting, "CheckBox8", QStringLiteral("Record chords"));
    CheckBox9 = make<QCheckBox>(setting, "CheckBox9", QStringLiteral("All on"));
    CheckBox10 = make<QCheckBox>(setting, "CheckBox10", QStringLiteral("No Chord Ch "));
    CheckBox29 = make<QCheckBox>(setting, "CheckBox29", QStringLiteral("Sustain"));
    Label16 = make<QLabel>(setting, "Label16");
    RadioButton1 = make<QRadioButton>(setting, "RadioButton1");
    int s = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{ToggleBox2, RadioButton1, ToggleBox8, ToggleBox3, ToggleBox4,
                                                      ToggleBox5, ToggleBox6, CheckBox1, CheckBox2, CheckBox5,
                                                      CheckBox8, CheckBox9, CheckBox10, CheckBox29, Label16}) {
        settingLayout->addWidget(w, s / 2, s % 2);
        ++s;
    }
    add(setting);

    GroupBox4 = make<QGroupBox>(this, "GroupBox4");
    Label6 = make<QLabel>(this, "Label6");
    // It shows and hides with the script's run (Record On hides it): its
    // place stays, so that the buttons under the player's hand do not move.
    QSizePolicy keepsPlace = Label6->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    Label6->setSizePolicy(keepsPlace);
    Panel1 = make<QWidget>(this, "Panel1");
    add(GroupBox4, Label6);
    ListBox1 = make<QListWidget>(this, "ListBox1");
    ListBox2 = make<QListWidget>(this, "ListBox2");
    ListBox3 = make<QListWidget>(this, "ListBox3");
    ListBox4 = make<QListWidget>(this, "ListBox4");
    ComboBox2 = make<QComboBox>(this, "ComboBox2");
    TabControl1 = make<QTabBar>(this, "TabControl1");
    TabControl4 = make<QTabBar>(this, "TabControl4");
    // These are in no layout at this point and would otherwise appear on top of each other in the
    // window's corner. showControls later shows or hides TabControl1 and TabControl4 by the
    // editor's state.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, ListBox2, ListBox3, ListBox4, ComboBox2, TabControl1,
                                                      TabControl4, Panel1})
        w->hide();
    BitBtn1 = make<QPushButton>(this, "BitBtn1", QStringLiteral("Exit"));
    BitBtn1->setFixedHeight(49);
    add(BitBtn1);

    // The time step stays on while the pointer rests on its button.
    Button24->setMouseTracking(true);
}

void TForm16::connectHandlers()
{
    // The table model is the one source of the text. A change made by the logic arrives here and
    // is copied into the memo; a change typed into the memo goes the other way through the handler
    // below.
    connect(&m_editor.scriptTable, &ScriptTable::changed, this, &TForm16::showTable);
    connect(&m_editor.chordList, &ScriptTable::changed, this,
            [this] { Memo2->setPlainText(m_editor.chordList.lines().join(QLatin1Char('\n'))); });
    // Typed edits (while the table is writable) reach the model like any other change.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when showTable or insertIntoMemo writes the memo. Writing that
        // text back would replace the table's contents with what the table had just sent.
        if (m_showing)
            return;
        // Lines that wait for the end of this turn of the event loop were
        // never in the memo: they stay after the edited text, still waiting.
        const QStringList waiting = m_linesWaiting ? m_editor.scriptTable.lines().mid(m_shownLines) : QStringList();
        // Example: the table has 10 lines, 8 of them in the memo and 2 waiting. The user presses
        // Enter, so the memo has 9. The two waiting lines are added behind, the table gets 11
        // lines, and m_shownLines becomes 11 minus 2, which is 9. Without the waiting part the two
        // lines would be lost from the table.
        QString text = Memo1->toPlainText();
        if (!waiting.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + waiting.join(QLatin1Char('\n'));
        // setText makes the table report a change, which leads straight back to showTable. The
        // flag makes showTable return, so the memo is not rewritten and the user's caret stays
        // where the typing left it.
        m_typing = true;
        m_editor.scriptTable.setText(text);
        m_typing = false;
        // showTable was held back during the edit and has not counted anything, so both counters
        // are brought up to date here. The next insertion is compared with them.
        m_tableLines = m_editor.scriptTable.lineCount();
        m_shownLines = m_tableLines - int(waiting.size());
    });
    // Hovering over the table or the group "Other" makes the window the active one.
    Memo1->viewport()->setMouseTracking(true);
    // In a scroll area the viewport receives the mouse events, not the text edit itself, so the
    // filter goes on the viewport. Mouse tracking makes moves arrive with no button pressed. The
    // same holds for Memo2, Memo4 and the panel.
    Memo1->viewport()->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
    GroupBox1->setMouseTracking(true);
    GroupBox1->installEventFilter(this);
    Memo2->viewport()->installEventFilter(this);
    Memo4->viewport()->installEventFilter(this);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5})
        edit->installEventFilter(this);
    BitBtn1->installEventFilter(this);
    BitBtn2->installEventFilter(this);

    connect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm16::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm16::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm16::BitBtn4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm16::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm16::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &TForm16::Button7Click);
    connect(Button13, &QPushButton::clicked, this, &TForm16::Button13Click);
    connect(Button15, &QPushButton::clicked, this, &TForm16::Button15Click);
    connect(Button17, &QPushButton::clicked, this, &TForm16::Button17Click);
    connect(Button18, &QPushButton::clicked, this, &TForm16::Button18Click);
    connect(Button19, &QPushButton::clicked, this, &TForm16::Button19Click);
    connect(Button22, &QPushButton::clicked, this, &TForm16::Button22Click);
    connect(Button23, &QPushButton::clicked, this, &TForm16::Button23Click);
    connect(Button36, &QPushButton::clicked, this, &TForm16::Button36Click);
    connect(ButtonSort, &QPushButton::clicked, this, &TForm16::ButtonSortClick);
    connect(Button31, &QPushButton::clicked, this, &TForm16::Button31Click);
    connect(Button3, &QPushButton::clicked, this, &TForm16::Button3Click);
    connect(Button6, &QPushButton::clicked, this, &TForm16::Button6Click);
    connect(Button8, &QPushButton::clicked, this, &TForm16::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm16::Button9Click);
    connect(Button16, &QPushButton::clicked, this, &TForm16::Button16Click);
    connect(Button24, &QPushButton::clicked, this, &TForm16::Button24Click);
    Button24->installEventFilter(this);
    FloatSpinEdit1->installEventFilter(this);
    // A click on the digits goes to the line edit inside the spin box, a click on the arrows to
    // the spin box itself. Both need the filter so that either click stops the time step.
    FloatSpinEdit1->findChild<QLineEdit*>()->installEventFilter(this);
    TabControl1->installEventFilter(this);
    connect(FloatSpinEdit1, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_showing)
            return;
        // The new value is stored first, because the runner is told merely that it changed and is
        // given no number.
        m_editor.controls.timeStepSeconds = value;
        m_editor.runner().timeStepSecondsChanged();
    });
    readControls();
}

void TForm16::readControls()
{
    // The connections below keep references into this object and outlive the call. The controls
    // may be assigned new values in place, but the object has to stay at the same address as long
    // as the widgets exist.
    ScriptControls& c = m_editor.controls;
    const auto text = [this](QLineEdit* edit, QString& value) {
        // textEdited fires for the user's typing and not for setText, so this handler needs no
        // m_showing check. Code that changes a field on the user's behalf has to emit the signal
        // itself, as the double-click in eventFilter does.
        connect(edit, &QLineEdit::textEdited, this, [&value](const QString& t) { value = t; });
    };
    text(Edit1, c.commandLine);
    text(Edit2, c.searchText);
    text(Edit3, c.calculatorField);
    text(Edit4, c.convertHex);
    text(Edit5, c.convertAscii);
    text(Edit6, c.jumpFrom);
    text(Edit7, c.jumpTo);
    // activated reports a choice by the user and stays silent on setCurrentIndex, so the index
    // shown by showControls does not come back as a choice.
    connect(ComboBox1, &QComboBox::activated, this, [&c](int index) { c.timeSignature.itemIndex = index; });
    const auto spin = [this](QSpinBox* box, int& value) {
        // valueChanged fires for setValue too, unlike the signals used for the text fields, so
        // values being shown have to be told apart by m_showing.
        connect(box, &QSpinBox::valueChanged, this, [this, &value](int v) {
            if (!m_showing)
                value = v;
        });
    };
    spin(SpinEdit14, c.bar);
    spin(SpinEdit15, c.beat);
    spin(SpinEdit16, c.nextJump);
    spin(SpinEdit19, c.chosenPass);
    spin(SpinEdit20, c.addChordsPass);
    // A record setting's handler runs after the box's state reached the editor.
    using Change = std::function<void(RecordSettings&)>;
    // Ties a box or toggle to its state in the controls. The state is captured by reference, the
    // optional handler by value. The record settings are fetched at the moment of the change and
    // not when connecting, because setServices can replace them later.
    const auto check = [this](QAbstractButton* box, CheckState& state, Change change) {
        connect(box, &QAbstractButton::toggled, this, [this, &state, change](bool on) {
            if (m_showing)
                return;
            state.checked = on;
            if (change)
                change(m_editor.record());
        });
    };
    // Wraps a method of RecordSettings that takes no arguments, so it can be passed like the part
    // handlers below.
    const auto call = [](void (RecordSettings::*handler)()) {
        return Change([handler](RecordSettings& record) { (record.*handler)(); });
    };
    // The five part toggles share one handler and differ by number: 0 is the keyboard channel, 1
    // to 3 are R1 to R3, 4 is left.
    const auto toggle = [](int part) { return Change([part](RecordSettings& record) { record.partToggleChanged(part); }); };
    check(CheckBox1, c.noPartNotes, call(&RecordSettings::noPartNotesChanged));
    check(CheckBox2, c.partChange, call(&RecordSettings::partChangeChanged));
    check(CheckBox5, c.harmonyOn, call(&RecordSettings::harmonyOnChanged));
    // Boxes with a null handler just store their state, and whoever needs it reads it from the
    // controls. "Clock" and "Run script" are also null here because they get a second connection
    // further down.
    check(CheckBox6, c.sysExSize, nullptr);
    check(CheckBox8, c.recordChords, call(&RecordSettings::recordChordsChanged));
    check(CheckBox9, c.allOn, call(&RecordSettings::allOnChanged));
    check(CheckBox10, c.noChord, call(&RecordSettings::noChordChanged));
    check(CheckBox12, c.clock, nullptr);
    check(CheckBox13, c.beatHead, nullptr);
    check(CheckBox15, c.runScript, nullptr);
    check(CheckBox16, c.timeMarker, call(&RecordSettings::timeMarkerChanged));
    check(CheckBox18, c.setLoop, nullptr);
    check(CheckBox19, c.toLoop, nullptr);
    check(CheckBox29, c.sustain, call(&RecordSettings::sustainChanged));
    check(CheckBox30, c.beatHalfSize, nullptr);
    check(CheckBox31, c.getStyle, call(&RecordSettings::getStyleChanged));
    check(ToggleBox2, c.recordOn, call(&RecordSettings::recordOnChanged));
    check(ToggleBox3, c.recordR1, toggle(1));
    check(ToggleBox4, c.recordR2, toggle(2));
    check(ToggleBox5, c.recordR3, toggle(3));
    check(ToggleBox6, c.recordLeft, toggle(4));
    check(ToggleBox8, c.keyboardChannel1On, toggle(0));
    // A click on "Part change" (not a change from code) puts the next line at the end.
    connect(CheckBox2, &QAbstractButton::clicked, this, [this] {
        if (!m_showing)
            m_editor.record().partChangeClicked();
    });
    // The run-mode boxes act after their state reached the editor.
    connect(CheckBox12, &QAbstractButton::toggled, this, [this] {
        if (!m_showing)
            CheckBox12Change();
    });
    // Qt calls the slots of a signal in the order they were connected. The state is stored by the
    // earlier check connection and then this one runs, so the runner finds the new state. Moving
    // these two connections above the check calls would make it act on the old one.
    connect(CheckBox15, &QAbstractButton::toggled, this, [this] {
        if (!m_showing)
            CheckBox15Change();
    });
}

void TForm16::showTable()
{
    // The change came from typing into the memo, which therefore already has the text. The handler
    // in connectHandlers updates the counters afterwards.
    if (m_typing)
        return;
    const ScriptTable& table = m_editor.scriptTable;
    const ScriptTableChange& change = table.lastChange();
    // Only an insertion into the table the memo mirrors can go in alone:
    // laying out the whole script again each time grows with it.
    const bool inserted = change.kind == ScriptTableChange::Kind::Inserted
        && m_tableLines + change.count == table.lineCount();
    // Has to follow the test above, which compares the old count with the new one. With 10 lines
    // known and 3 inserted the table must have 13; any other number means the memo missed a
    // change, and the whole text is written anew.
    m_tableLines = table.lineCount();
    // A recording adds a line per message. Laying out, shaping and placing
    // the caret for each costs far more than the line itself, so the lines
    // after the shown ones wait for the end of this turn of the event loop;
    // whatever reads or edits the memo before that puts them in first.
    if (inserted && change.index >= m_shownLines) {
        // m_shownLines is left as it is, since it counts the lines really in the memo. New lines
        // may even land among those already waiting: showWaitingLines later takes everything after
        // the shown lines from the table itself, in the table's order.
        waitForEndOfTurn();
        return;
    }
    // Reads Memo1 directly and not through the view's memo(), which would put the waiting lines in
    // at this point. With 8 lines shown, 2 waiting and one just inserted at index 3, m_shownLines
    // would still be 8, and the old eighth line, now at index 8, would go in a second time.
    const int line = Memo1->textCursor().blockNumber();
    if (inserted) {
        // The text goes in at the start of the line that now has to move down, hence the line
        // break at the end. That line exists, because an index at or beyond m_shownLines has
        // already been dealt with above.
        insertIntoMemo(Memo1->document()->findBlockByNumber(change.index).position(),
                       table.lines().mid(change.index, change.count).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        m_shownLines += change.count;
    } else {
        // The full rewrite contains the waiting lines too, so the waiting flag is cleared. A call
        // still queued from before then finds nothing to do.
        m_showing = true;
        Memo1->setPlainText(table.lines().join(QLatin1Char('\n')));
        m_showing = false;
        m_shownLines = table.lineCount();
        m_linesWaiting = false;
    }
    m_view->setCaret(qMin(line, qMax(0, table.lineCount() - 1)), 0);
}

void TForm16::insertIntoMemo(int position, const QString& text)
{
    QTextDocument* document = Memo1->document();
    // A cursor of its own does the work instead of the memo's caret. The callers note the caret's
    // line beforehand and set it again afterwards.
    QTextCursor cursor(document);
    cursor.setPosition(position);
    m_showing = true;
    // Like a full rewrite, a shown change is not something to undo.
    document->setUndoRedoEnabled(false);
    // Runs with m_showing set, so the textChanged signal it causes is not taken for typing.
    cursor.insertText(text);
    document->setUndoRedoEnabled(true);
    m_showing = false;
}

void TForm16::waitForEndOfTurn()
{
    // One queued call is enough for any number of insertions. If 100 messages are recorded in one
    // turn, the lines are laid out once and not 100 times.
    if (m_linesWaiting)
        return;
    m_linesWaiting = true;
    // Queued, so it runs after the current handler has returned to the event loop. Qt drops the
    // call if the form is destroyed before then.
    QMetaObject::invokeMethod(this, &TForm16::showWaitingLines, Qt::QueuedConnection);
}

// A step hides the table while it rewrites it (Record On with "Part change"
// puts the resets on top); the window around it stays as the player left it.
// A hidden control that holds the focus hands it to the next one, and the
// panel scrolls to that one: here the table keeps the focus to itself until
// it is back, and the panel stays where it stood.
void TForm16::setTableShown(bool shown)
{
    // Equal in meaning to "already in the wanted state": a visible table has isHidden false, which
    // differs from shown being true, and there is nothing to do. Returning early also protects
    // m_hiddenTableHadFocus, which a second hide would overwrite with false.
    if (Memo1->isHidden() != shown)
        return;
    QScrollBar* across = m_scroll->horizontalScrollBar();
    QScrollBar* down = m_scroll->verticalScrollBar();
    // The scroll positions are copied when the guard is made and put back when the method ends, by
    // whichever return. That is after show or hide and after the focus has moved, the steps that
    // can scroll the panel.
    const QScopeGuard keepView([across, down, x = across->value(), y = down->value()] {
        across->setValue(x);
        down->setValue(y);
    });
    if (shown) {
        Memo1->show();
        // Nothing took the focus while the table was away: it is the table's.
        if (std::exchange(m_hiddenTableHadFocus, false) && !focusWidget())
            Memo1->setFocus();
        return;
    }
    // Noted before clearFocus, which would make the answer false. The focus is given up before
    // hiding, because Qt would otherwise pass it to the next control in the tab order.
    m_hiddenTableHadFocus = focusWidget() == Memo1;
    if (m_hiddenTableHadFocus)
        Memo1->clearFocus();
    Memo1->hide();
}

void TForm16::showWaitingLines()
{
    // During a typed edit m_shownLines is not up to date yet, so inserting by it would put in the
    // wrong lines. The waiting flag stays set in that case and the queued call does the work
    // later.
    if (!m_linesWaiting || m_typing)
        return;
    // Cleared before the insertion, because setCaret at the end goes through memo() and so calls
    // this method again. The cleared flag ends that second call at once.
    m_linesWaiting = false;
    const QStringList& lines = m_editor.scriptTable.lines();
    if (m_shownLines >= lines.size())
        return;
    const int line = Memo1->textCursor().blockNumber();
    const QString text = lines.mid(m_shownLines).join(QLatin1Char('\n'));
    // The end of the document is one before its character count (the last
    // block's terminator).
    insertIntoMemo(Memo1->document()->characterCount() - 1, m_shownLines > 0 ? QLatin1Char('\n') + text : text);
    m_shownLines = int(lines.size());
    m_view->setCaret(qMin(line, m_shownLines - 1), 0);
}

// Copies the editor's controls into the widgets, all in one go, and is called through
// controlsChanged. A widget changed directly from elsewhere would be put back by the next call, so
// code that wants a lasting change sets the control's value and then calls this, as Memo4DblClick
// does.
void TForm16::showControls()
{
    const ScriptControls& c = m_editor.controls;
    // Stays set until the last line, so the handlers ignore the signals the setters cause. The
    // flag is a plain bool and not a counter: calling something in between that clears it, such as
    // insertIntoMemo, would let the remaining setters act like input from the user.
    m_showing = true;
    setTextIfChanged(Edit1, shownField(c.commandLine, "Edit table"));
    setTextIfChanged(Edit2, shownField(c.searchText, "Search"));
    setTextIfChanged(Edit3, c.calculatorField);
    setTextIfChanged(Edit4, c.convertHex);
    setTextIfChanged(Edit5, c.convertAscii);
    setTextIfChanged(Edit6, shownField(c.jumpFrom, "From"));
    setTextIfChanged(Edit7, shownField(c.jumpTo, "To"));
    Edit6->setEnabled(c.jumpFromEnabled);
    Edit7->setEnabled(c.jumpToEnabled);
    // Starts from the field's present palette, so that just the background changes and the text
    // colours stay.
    QPalette palette = Edit2->palette();
    palette.setColor(QPalette::Base, colourOf(c.searchTextColour));
    Edit2->setPalette(palette);
    Edit1->setVisible(c.commandLineVisible);
    ComboBox1->setCurrentIndex(c.timeSignature.itemIndex);
    SpinEdit14->setValue(c.bar);
    SpinEdit15->setValue(c.beat);
    SpinEdit16->setValue(c.nextJump);
    SpinEdit19->setValue(c.chosenPass);
    SpinEdit20->setValue(c.addChordsPass);
    showCheck(CheckBox1, c.noPartNotes);
    showCheck(CheckBox2, c.partChange);
    showCheck(CheckBox5, c.harmonyOn);
    showCheck(CheckBox8, c.recordChords);
    showCheck(CheckBox9, c.allOn);
    showCheck(CheckBox10, c.noChord);
    showCheck(CheckBox12, c.clock);
    showCheck(CheckBox13, c.beatHead);
    showCheck(CheckBox15, c.runScript);
    showCheck(CheckBox16, c.timeMarker);
    showCheck(CheckBox18, c.setLoop);
    showCheck(CheckBox19, c.toLoop);
    showCheck(CheckBox29, c.sustain);
    showCheck(CheckBox30, c.beatHalfSize);
    showCheck(CheckBox31, c.getStyle);
    showCheck(ToggleBox2, c.recordOn);
    showCheck(ToggleBox3, c.recordR1);
    showCheck(ToggleBox4, c.recordR2);
    showCheck(ToggleBox5, c.recordR3);
    showCheck(ToggleBox6, c.recordLeft);
    // The logic keeps its captions in English; they show in the program's language.
    ToggleBox2->setText(shownCaption(c.recordOn.checked ? QStringLiteral("Record Off") : QStringLiteral("Record On")));
    ToggleBox3->setText(shownCaption(c.recordR1Caption));
    ToggleBox4->setText(shownCaption(c.recordR2Caption));
    ToggleBox5->setText(shownCaption(c.recordR3Caption));
    ToggleBox6->setText(shownCaption(c.recordLeftCaption));
    ToggleBox8->setText(shownCaption(c.keyboardChannelCaption));
    CheckBox10->setText(shownCaption(c.noChordCaption));
    Button4->setText(shownCaption(c.chordCheckCaption));
    Button4->setVisible(c.chordCheckVisible);
    Button19->setText(shownCaption(c.mainWindowSwitchCaption));
    Button20->setText(shownCaption(c.createOtsCaption));
    Button20->setEnabled(c.createOtsEnabled);
    Button22->setText(shownCaption(c.asciiToHexCaption));
    Button24->setText(shownCaption(c.timeStepCaption));
    Button28->setText(shownCaption(c.deleteCaption));
    Button16->setEnabled(c.stepEnabled);
    Button29->setEnabled(c.scriptSortEnabled);
    Button43->setEnabled(c.replaceTextEnabled);
    Button3->setVisible(c.sendTableVisible);
    Button8->setVisible(c.sendCommandVisible);
    BitBtn1->setText(shownCaption(c.exitCaption));
    BitBtn1->setEnabled(c.exitEnabled);
    BitBtn2->setVisible(c.chordInputCloseVisible);
    BitBtn3->setEnabled(c.lineUpEnabled);
    BitBtn4->setEnabled(c.lineDownEnabled);
    Label16->setText(shownCaption(c.dspCaption));
    Label6->setVisible(c.runLabelVisible);
    GroupBox4->setVisible(c.chordPositionsVisible);
    Image1->setVisible(c.helpPictureVisible);
    // While a recording runs the recorder is the table's one writer: keys
    // played on the stage reach the focused table too, and what they typed
    // would come back into the table over what was recorded.
    Memo1->setReadOnly(c.tableReadOnly || c.recordOn.checked);
    // The height is the least the table keeps; a taller window gives it more,
    // after the chord list or an analysis as before them.
    if (c.tableHeight > 0) {
        // The minimum is set before keepTableInSight, which uses it as the lower limit for the
        // maximum height. A height of 0 or less leaves the table's size alone.
        Memo1->setMinimumHeight(c.tableHeight);
        keepTableInSight();
    }
    Memo2->setVisible(c.chordListVisible);
    Memo4->setVisible(c.chordHelpVisible);
    TabControl1->setVisible(c.hexKeypadVisible);
    TabControl4->setVisible(c.sectionTabsVisible);
    showCheck(CheckBox6, c.sysExSize);
    showCheck(CheckBox11, c.runTrigger);
    // setValue also rewrites the field's text. Leaving an equal value alone keeps a number the
    // user is in the middle of typing.
    if (FloatSpinEdit1->value() != c.timeStepSeconds)
        FloatSpinEdit1->setValue(c.timeStepSeconds);
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonSort, Button1, Button2, Button3, Button6, Button7,
                                                      Button13, Button15, Button17, Button18, Button23, Button28,
                                                      Button31})
        w->setEnabled(c.runButtonsEnabled);
    showCheck(ToggleBox8, c.keyboardChannel1On);
    // Button28 is also in the loop above, so this line has to come after it. While the run buttons
    // are enabled and deleteEnabled is false, the loop enables the button and this line disables
    // it again.
    Button28->setEnabled(c.runButtonsEnabled && c.deleteEnabled);
    FloatSpinEdit1->setEnabled(c.timeStepFieldEnabled);
    Button8->setEnabled(c.sendCommandEnabled);
    Button9->setEnabled(c.clearEnabled);
    Button16->setEnabled(c.stepEnabled);
    Button19->setEnabled(c.mainWindowSwitchEnabled);
    Button22->setEnabled(c.asciiToHexEnabled);
    Button24->setEnabled(c.timeStepEnabled);
    Button36->setEnabled(c.converterClearEnabled);
    Panel1->setEnabled(c.converterPanelEnabled);
    // These four belong inside the m_showing span as well, since the controls they set have
    // handlers of their own.
    showInserterControls();
    showChordControls();
    showRecordSettings();
    showAnalysisControls();
    m_showing = false;
}

void TForm16::FormCreate()
{
    // As wide as the controls need, as high as the window was designed.
    const int scrollBarWidth = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    // The width of a scroll bar is added so that the vertical bar, needed when the controls are
    // taller than 608, does not cover part of them and bring up a horizontal one.
    resize(m_scroll->widget()->sizeHint().width() + scrollBarWidth, 608);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const foundation::Settings& settings = m_editor.settings();
    int monitor = foundation::GetFormMonitor(quint64(settings.FormMonitorBits), 2);
    // The stored monitor may have been unplugged since, and the first screen then takes its place.
    // With no screen at all the list is empty, the test below fails as well, and the window keeps
    // its position.
    if (monitor > int(screens.size()) - 1)
        monitor = 0;
    if (monitor < screens.size()) {
        // Example: on a screen of 1920 by 1080 starting at 0,0, a window of 1200 by 608 gets x =
        // (1920 + 1200) / 5 = 624 and y = (1080 - 608) / 5 = 94. The size set above enters the
        // sum, so resize has to come first.
        const QRect bounds = screens.at(monitor)->geometry();
        // The window's width is added, not subtracted, as the window always placed itself.
        m_framePlace =
            QPoint(bounds.left() + (bounds.width() + width()) / 5, bounds.top() + (bounds.height() - height()) / 5);
        placeFrame();
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourOf(settings.colours.ColorMonitorCreateScript));
    setPalette(palette);
    Panel1->setPalette(palette);
    RadioButton1->setPalette(palette);
    m_editor.FormCreate();
}

void TForm16::placeFrame()
{
    // No place is set when there was no screen, and none is left once showEvent has confirmed the
    // position.
    if (!m_framePlace)
        return;
    // move() places the frame of a framed window, and of one not made yet;
    // a window made but not framed yet would stand with its own area there,
    // its title bar above the place: it is taken to get the main window's
    // frame.
    QPoint at = *m_framePlace;
    if (testAttribute(Qt::WA_WState_Created) && foundation::ui::frameAround(*this).isNull()
        && m_services.mainWindow) {
        const QMargins frame = foundation::ui::frameAround(*m_services.mainWindow);
        // If the main window's frame is 8 wide at the left and 31 high at the top, a wanted place
        // of 624,94 becomes 632,125 for the window's own area. Once the frame is added, its corner
        // stands at 624,94.
        at += QPoint(frame.left(), frame.top());
    }
    move(at);
}

void TForm16::showEvent(QShowEvent* event)
{
    // Each showing begins at the panel's top, the table in sight, as the
    // first one does: where the musician scrolled to reach "Record On" or
    // "Exit" belonged to that showing.
    if (!event->spontaneous()) {
        // A spontaneous show event comes from the window system, for instance when a minimised
        // window is restored. The user has not left the window then, so the scroll position is
        // kept.
        m_scroll->verticalScrollBar()->setValue(0);
        m_scroll->horizontalScrollBar()->setValue(0);
    }
    if (m_framePlace) {
        placeFrame();
        // Framed otherwise than taken: put right once the window manager has it.
        foundation::ui::whenMapped(windowHandle(), [self = QPointer<TForm16>(this)] {
            // The extra trip through the event loop gives the frame's measurements time to arrive.
            // The form may be gone by then, which is why a QPointer is captured and not this.
            QTimer::singleShot(0, self, [self] {
                // If the frame is still unknown, m_framePlace stays set and the next showing tries
                // again.
                if (!self || !self->m_framePlace || foundation::ui::frameAround(*self).isNull())
                    return;
                if (self->frameGeometry().topLeft() != *self->m_framePlace)
                    self->move(*self->m_framePlace);
                // The place is used up once the window stands there. Later showings leave the
                // window wherever the user has moved it, until FormCreate sets a new place.
                self->m_framePlace.reset();
            });
        });
    }
    QWidget::showEvent(event);
}

void TForm16::FormActivate()
{
    // The colour is read again at each activation, so a change in the settings shows as soon as
    // the user comes back to this window.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colourOf(m_editor.settings().colours.ColorMonitorCreateScript));
    setPalette(palette);
    Panel1->setPalette(palette);
    m_editor.FormActivate();
}

bool TForm16::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm16::closeEvent(QCloseEvent* event)
{
    // The window is only ever hidden; closing it runs "Exit".
    if (BitBtn1->isEnabled())
        BitBtn1Click();
    // Accepting the event would let Qt close the window by itself, past the editor. While "Exit"
    // is disabled a request to close therefore has no effect.
    event->ignore();
}

// Opened by display mode's "E" the window holds the keys, display mode's own
// take none: Esc goes back to the score as "Exit" does.
void TForm16::keyPressEvent(QKeyEvent* event)
{
    // Qt offers a key to the focused control first, and it arrives here if that control does not
    // use it. Esc with a modifier, Esc while "Exit" is disabled and the other keys go on to
    // QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && m_editor.host().openedFromDisplayMode() && BitBtn1->isEnabled()) {
        BitBtn1Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The table is never taller than the window shows: the controls beside it
// (the record panel after a recording) may make the panel taller than the
// window, and the table, which takes the room its column has, would grow
// with them and show its empty lower part where the musician looks.
void TForm16::keepTableInSight()
{
    // Measured in the content's coordinates, so the scroll position does not matter. With a
    // viewport 600 high, the table 11 below the content's top and a bottom margin of 11, the table
    // may be 578 high.
    const int shown = m_scroll->viewport()->height() - Memo1->mapTo(m_scroll->widget(), QPoint(0, 0)).y()
        - m_scroll->widget()->layout()->contentsMargins().bottom();
    // The minimum wins in a small window: with a minimum of 640 and 578 in sight the maximum is
    // 640, and the panel scrolls. A maximum below the minimum would contradict the height set in
    // showControls.
    Memo1->setMaximumHeight(std::max(Memo1->minimumHeight(), shown));
}

// The line the player has just reached is in the table's sight; the panel
// around it may still be scrolled down to the buttons below, the table above
// the window's edge: it comes back down far enough for the line.
void TForm16::scrollPanelToTableLine()
{
    if (!isVisible() || Memo1->isHidden())
        return;
    // Follows the memo's caret, so the line has to be selected before this is called. The
    // rectangle is relative to the memo's viewport and is mapped to the content for the panel.
    const QRect line = Memo1->cursorRect();
    const QPoint at = Memo1->viewport()->mapTo(m_scroll->widget(), QPoint(0, line.center().y()));
    // The line's height serves as a vertical margin around its centre, so the whole line comes
    // into sight and not just its middle. If it is already there, the panel does not move.
    m_scroll->ensureVisible(at.x(), at.y(), 0, line.height());
}

bool TForm16::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The viewport's height decides how tall the table may be, so it is worked out again on every
    // resize. The event itself goes on to the panel.
    if (watched == m_scroll->viewport() && type == QEvent::Resize)
        keepTableInSight();
    // Returning true swallows the tool tip, so the hint does not open for these fields while
    // editor hints are switched off. Other widgets keep theirs.
    if (type == QEvent::ToolTip && !m_editor.controls.editorHintsShown
        && (watched == Memo1->viewport() || watched == Edit1 || watched == Edit4 || watched == Edit5
            || watched == TabControl1))
        return true;
    // The runner is told about the pointer, and the event then goes on to the button, so its click
    // still arrives in Button24Click.
    if (watched == Button24) {
        if (type == QEvent::MouseMove)
            m_editor.runner().timeStepHovered();
        else if (type == QEvent::Leave)
            m_editor.runner().timeStepLeft();
        else if (type == QEvent::MouseButtonRelease)
            m_editor.runner().timeStepReleased();
        return QWidget::eventFilter(watched, event);
    }
    // The parent test catches the line edit inside the spin box. The press is passed on, so the
    // caret is set and the arrows work as usual.
    if ((watched == FloatSpinEdit1 || watched->parent() == FloatSpinEdit1) && type == QEvent::MouseButtonPress) {
        FloatSpinEdit1Click();
        return QWidget::eventFilter(watched, event);
    }
    // A filter sees an event before the memo does. The click handlers work with the line under the
    // caret, so they wait with a zero timer until the memo has moved the caret or selected the
    // word. Pressing and moving do not depend on the caret and are handled at once.
    if (watched == Memo1->viewport()) {
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            QTimer::singleShot(0, this, &TForm16::Memo1Click);
        else if (type == QEvent::MouseButtonDblClick)
            QTimer::singleShot(0, this, &TForm16::Memo1DblClick);
        else if (type == QEvent::MouseButtonPress)
            Memo1MouseDown(static_cast<QMouseEvent*>(event)->button());
        else if (type == QEvent::MouseMove)
            Memo1MouseMove();
    } else if (watched == GroupBox1 && type == QEvent::MouseMove) {
        GroupBox1MouseMove();
    } else if (watched == Memo2->viewport() && type == QEvent::MouseButtonDblClick) {
        // Delayed like the table's double-click, since Memo2DblClick reads the caret's line.
        // Memo4's handler below needs no caret and runs directly.
        QTimer::singleShot(0, this, &TForm16::Memo2DblClick);
    } else if (watched == Memo4->viewport() && type == QEvent::MouseButtonDblClick) {
        Memo4DblClick();
    } else if ((watched == BitBtn1 || watched == BitBtn2) && (type == QEvent::Enter || type == QEvent::Leave)) {
        // The exit buttons grow while the mouse is over them.
        const bool over = type == QEvent::Enter;
        // 49 and 25 are the heights given in build, so leaving the button brings back its first
        // size. A change there has to be made here too.
        if (watched == BitBtn1)
            BitBtn1->setFixedHeight(over ? 60 : 49);
        else
            BitBtn2->setFixedHeight(over ? 35 : 25);
    } else if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        if (type == QEvent::MouseButtonDblClick) {
            edit->clear();
            // clear does not emit textEdited, so the signal is sent by hand. Without it the
            // editor's copy would keep the old text, and the next showControls would bring it back
            // into the field.
            emit edit->textEdited(QString());
        } else if (type == QEvent::MouseButtonPress) {
            // The press handlers run before the field has reacted to the press. Edit3 has no entry
            // here, so a press on it merely places the caret.
            if (edit == Edit1)
                Edit1Click();
            else if (edit == Edit2)
                Edit2Click();
            else if (edit == Edit4)
                Edit4Click();
            else if (edit == Edit5)
                Edit5Click();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The handlers from here on mostly hand the click to the editor or its runner and show nothing
// themselves. Results come back through the view, for example by controlsChanged, which runs
// showControls.
void TForm16::BitBtn1Click() { m_editor.exitWindow(); }
void TForm16::BitBtn2Click() { m_editor.closeChordInput(); }
void TForm16::BitBtn3Click() { m_editor.moveLineUp(); }
void TForm16::BitBtn4Click() { m_editor.moveLineDown(); }
void TForm16::Memo1Click() { m_editor.clickTableLine(); }
void TForm16::Memo1DblClick() { m_editor.editTableLine(); }

void TForm16::Memo1MouseDown(Qt::MouseButton button)
{
    // XButton1 is the mouse's "back" side button. Other buttons are left to the memo.
    if (button == Qt::XButton1)
        m_editor.captureBeatDisplayPosition();
}

void TForm16::Memo1MouseMove() { SettingMouseMove(); }
void TForm16::FormMouseMove() { SettingMouseMove(); }
void TForm16::GroupBox1MouseMove() { SettingMouseMove(); }

// The control that had the keys keeps them.
void TForm16::FormClick() { activateWindow(); }

// Memo2 is filled with one line per entry of the chord list, so the caret's line number serves as
// the index into that list.
void TForm16::Memo2DblClick() { m_editor.takeChordLineTime(Memo2->textCursor().blockNumber()); }

void TForm16::Memo4DblClick()
{
    // The state is changed and then shown. Hiding Memo4 directly would last just until the next
    // showControls.
    m_editor.controls.chordHelpVisible = false;
    showControls();
}

void TForm16::Edit1Click() { m_editor.enterCommandLine(); }
void TForm16::Edit2Click() { m_editor.enterSearchText(); }
void TForm16::Edit4Click() { m_editor.enterConvertHex(); }
void TForm16::Edit5Click() { m_editor.enterConvertAscii(); }
void TForm16::Button1Click() { m_editor.loadScript(); }
void TForm16::Button2Click() { m_editor.saveScript(); }
void TForm16::Button7Click() { m_editor.renumberTable(); }

void TForm16::Button13Click()
{
    // Line wrapping is switched off before the search, so that one table line takes one row when
    // the found line is selected.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editor.searchTable();
}

void TForm16::Button15Click() { m_editor.calculate(); }
void TForm16::Button17Click() { m_editor.requestScreenshot(); }
void TForm16::Button18Click() { m_editor.removeDuplicates(); }
void TForm16::Button19Click() { m_editor.switchMainWindow(); }
// One button with two jobs; the editor decides which one applies and also supplies the caption
// through asciiToHexCaption.
void TForm16::Button22Click() { m_editor.convertAsciiOrAddChords(); }
void TForm16::Button23Click() { m_editor.convertHexToAscii(); }
void TForm16::Button36Click() { m_editor.clearConverter(); }
void TForm16::ButtonSortClick() { m_editor.sortTable(); }
void TForm16::Button31Click() { m_editor.insertBeatPositionLine(); }
void TForm16::Button3Click() { m_editor.runner().sendTable(); }
void TForm16::Button6Click() { m_editor.runner().goToFirstLine(); }
void TForm16::Button8Click() { m_editor.runner().sendCommand(); }
void TForm16::Button9Click() { m_editor.runner().clearTable(); }
void TForm16::Button16Click() { m_editor.runner().stepOnce(); }
void TForm16::Button24Click() { m_editor.runner().toggleTimeStep(); }
// Runs on the mouse press, before the field reacts to it, so the time step is stopped before its
// length can be changed with the mouse.
void TForm16::FloatSpinEdit1Click() { m_editor.runner().stopTimeStep(); }
// The runner gets no argument and has to look up the new state in the controls. This may therefore
// be called just after the state has been stored, which the order of connections in readControls
// provides.
void TForm16::CheckBox12Change() { m_editor.runner().clockToggled(); }
void TForm16::CheckBox15Change() { m_editor.runner().runScriptToggled(); }

} // namespace brenkolt::script::ui
