// The "Remove special charters" window.

#include "sync/ui/tform14.h"

#include "sync/cleaner_rename_journal.h"

#include "sync/ui/tform14_parts.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/ui/make_widget.h"
#include "foundation/ui/scroll_panel.h"
#include "foundation/ui/window_places.h"
#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace brenkolt::sync::ui {

using widgets::make;

using cleaner::isListExtension;
using cleaner::kCompactHeight;
// Room for the title bar and borders the window manager adds.
constexpr int kFrameAllowance = 40;
using cleaner::kCreatedHeight;
// Lower limit for widthForRules(); longer texts or a larger font make the window wider than this.
constexpr int kDesignedWidth = 460;
using cleaner::kExtensions;
using cleaner::kFullHeight;

// Builds all controls once, then sets their first state, and connects the handlers last, so that
// setting a default such as CheckBox8's tick does not run a handler. The cleaner works with the
// system clock until attach() gives it the context's.
TForm14::TForm14(QWidget* parent) : QWidget(parent), m_cleaner(platform::systemClock())
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Remove special charters"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = foundation::ui::makeScrollPanel(this, "ScrollBox1");
    outer->addWidget(scroll);
    auto* c = new QWidget(scroll);
    c->setObjectName(QStringLiteral("CleanerContent"));
    scroll->setWidget(c);
    // The order is fixed: the first builder creates the content's layout, the other two fetch it
    // and append, so the calls also decide what stands above what.
    buildRuleOptions(c);
    buildPickers(c);
    buildLowerPart(c);

    // The notes on playlists lie over the rule options until double-clicked.
    Memo3 = make<QPlainTextEdit>(this, "Memo3");
    Memo3->setPlainText(QStringList({QStringLiteral("If you are already using playlists (.TSV), please note the following information:"),
                                     QStringLiteral(" "),
                                     QStringLiteral("If you want to edit playlists, your registrations must also be edited with the same settings. must also be edited with the same settings. First edit the  playlists playlists and then all affected registrations. (directories) Then please recreate the database and do not correct the playlist!"),
                                     QString(),
                                     QStringLiteral("Then load the playlist and correct the yellow entries with the correct registrations.        "),
                                     QString(), QStringLiteral("Double-click to close!")})
                            .join(QLatin1Char('\n')));
    Memo2 = make<QPlainTextEdit>(this, "Memo2");
    Memo2->setPlainText(QStringList({QStringLiteral("Wenn Sie bereits Playlisten einsetzen, beachten Sie bitte folgende Hinweise: "),
                                     QString(),
                                     QStringLiteral("Beim bearbeiten der Playlisten (*.TSV)  m\u00FCssen auch Ihre Registrierungen mit den gleichen Einstellungen bearbeitet werden. Bearbeiten Sie zuerst die Playlisten und anschlie\u00DFen alle betroffenen Registrierungen. (Verzeichnisse) Danach erstellen Sie bitte die Datenbank neu, lassen die Playliste jedoch nicht korrigieren!"),
                                     QStringLiteral(" "),
                                     QStringLiteral("Anschlie\u00DFend laden Sie die Playliste und korrigieren alle gelben Eintr\u00E4ge mit den jeweils richtigen Registrierungen."),
                                     QStringLiteral("          "), QStringLiteral("Zum Schlie\u00DFen Doppelklick")})
                            .join(QLatin1Char('\n')));
    // The notes belong to the window itself and not to the scrolled content. They sit in no
    // layout, so they cover the rules without pushing them aside and do not move when the content
    // scrolls.
    for (QPlainTextEdit* memo : {Memo2, Memo3}) {
        memo->setReadOnly(true);
        memo->setWordWrapMode(QTextOption::WordWrap);
        memo->setGeometry(4, 25, 440, 210);
        memo->hide();
        // A text edit receives its mouse events on the viewport, so a filter on the memo itself
        // would miss the double-click that closes it.
        memo->viewport()->installEventFilter(this);
    }

    // The state as designed.
    Button3->setEnabled(false);
    // The rule options cannot be ticked yet; EndCleanerJob() enables all twelve boxes.
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox10,
                           CheckBox11, CheckBox12, CheckBox13, CheckBox14})
        box->setEnabled(false);
    Edit3->setEnabled(false);
    Edit4->setEnabled(false);
    Edit1->setReadOnly(true);
    Edit1->setEnabled(false);
    Edit2->setReadOnly(true);
    Button11->hide();
    // Ticked before connectHandlers(), so CheckBox8Change does not run for this default.
    CheckBox8->setChecked(true);
    for (const char* extension : kExtensions)
        ComboBox1->addItem(QLatin1String(extension));
    ComboBox1->setEnabled(false);
    Button9->setEnabled(false);
    Button1->setEnabled(false);
    Button1->hide();
    // The CSV group appears when ResetCleanerLayout() finds external extensions ticked and a list
    // extension chosen.
    GroupBox3->hide();
    // Makes the semicolon the first choice, in line with the fallback in chosenSeparator().
    RadioButton4->setChecked(true);
    SpinEdit1->setRange(1, 20);
    Label3->hide();
    Label6->hide();
    ListBox1->hide();
    Edit5->hide();
    Button10->setEnabled(false);
    Button7->hide();
    Button8->hide();
    RadioButton1->hide();
    Label5->hide();
    Memo1->hide();
    Memo1->setReadOnly(true);

    connectHandlers();
    // Measured after the controls are built, since the width comes from the texts of the finished
    // content.
    resize(widthForRules(), kCreatedHeight);
}

// As wide as the rule options' texts need (at least 460 pixels), so that none
// is cut at the window's edge behind a sideways scroll.
int TForm14::widthForRules() const
{
    const auto* scroll = findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    // The vertical bar is counted even while it is not shown, so its appearance cannot cut the
    // texts. With a content of 500, a bar of 14 and a frame of 1 the result is 516; a content of
    // 430 would need 446 and gets 460.
    const int needed = scroll->widget()->minimumSizeHint().width()
                       + scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
    return std::max(kDesignedWidth, needed);
}

// At least the designed height, and as high as the shown controls need down
// to the job buttons, so that "Scan" is in sight without scrolling (as far as
// the screen allows).
int TForm14::compactHeight() const
{
    const auto* scroll = findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    QWidget* content = scroll->widget();
    // Controls may have been hidden or shown just before. Activating the layout recalculates it
    // now, so that the size hint does not come from the earlier state.
    if (content->layout())
        content->layout()->activate();
    int needed = content->sizeHint().height() + 2 * scroll->frameWidth();
    // On a screen with 768 usable pixels a need of 900 is cut to 728, which leaves 40 for the
    // title bar and borders.
    if (const QScreen* shownOn = screen())
        needed = std::min(needed, shownOn->availableGeometry().height() - kFrameAllowance);
    // The lower limit is applied last, so it wins over the screen's limit when the two conflict.
    return std::max(kCompactHeight, needed);
}

// The full height lets the rows the user had scrolled past slide back down
// under the pointer, so the next click would hit a rule option; the window's
// top moves up by as much instead (as far as the screen allows).
void TForm14::growToFullHeight()
{
    const auto* scroll = findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    // Both values must be read before the resize: a taller viewport shortens the scroll range, and
    // the bar's value shrinks with it.
    const int scrolled = scroll->verticalScrollBar()->value();
    // The part of the window's height that the scrolled view does not get, taken as unchanged by
    // the resize.
    const int chrome = height() - scroll->viewport()->height();
    resize(width(), kFullHeight);
    QWidget* content = scroll->widget();
    if (content->layout())
        content->layout()->activate();
    // Works out how much scrolling remains possible at the new height. With 120 scrolled, a
    // content of 900 and a new viewport of 850, 50 remain, so the rows slide down by 70 and the
    // window has to rise by 70.
    const int stillScrolled = std::clamp(content->minimumSizeHint().height() - (kFullHeight - chrome), 0, scrolled);
    const int lost = scrolled - stillScrolled;
    // Nothing slid, or the window is not on the screen and no pointer can be over it, so it stays
    // where it is.
    if (lost <= 0 || !isVisible())
        return;
    // For a window at 50 that lost 70 the new top would be -20; on a screen whose usable area
    // starts at 0 it becomes 0, and the rest of the slide is accepted.
    int top = y() - lost;
    if (const QScreen* shownOn = screen())
        top = std::max(top, shownOn->availableGeometry().top());
    move(x(), top);
}

void TForm14::buildRuleOptions(QWidget* c)
{
    // Normally null here, since this builder runs first; the layout created in that case is the
    // one the other two builders rely on. The cast is unchecked, so the content must never get a
    // layout of another kind.
    auto* layout = static_cast<QVBoxLayout*>(c->layout());
    if (!layout)
        layout = new QVBoxLayout(c);
    GroupBox1 = make<QGroupBox>(c, "GroupBox1", QStringLiteral("Select the special charters"));
    auto* rules = new QVBoxLayout(GroupBox1);
    CheckBox11 = make<QCheckBox>(GroupBox1, "CheckBox11",
                                 QStringLiteral(" (xx)  [xx]   {xx } ->   You know (Em) [Am] {Bm} >> You know"));
    CheckBox3 = make<QCheckBox>(GroupBox1, "CheckBox3",
                                QStringLiteral(" ~ {  }  [  ]  %  ( ) ->  \"You know [Mix]\" >> \"You know Mix\"\n  "));
    CheckBox2 = make<QCheckBox>(
        GroupBox1, "CheckBox2",
        QStringLiteral(" \u00DF \u00C4 \u00E4 \u00D6 \u00F6 \u00DC \u00FC    ->  \"\u00DCber 7 Br\u00FCcken\"   >>  \"Ueber 7 Bruecken\""));
    CheckBox4 = make<QCheckBox>(GroupBox1, "CheckBox4",
                                QStringLiteral(" ' @ & ! # , +<> ->  \"#Don't &you @know!\"  >> \"Don t you know\" "));
    CheckBox7 = make<QCheckBox>(GroupBox1, "CheckBox7",
                                QStringLiteral(" +[0-9].               ->  \"You know +2.S835\" >> \"You know.S835\" "));
    CheckBox1 = make<QCheckBox>(GroupBox1, "CheckBox1",
                                QStringLiteral(" .  _  Space  Word start large ->  \"Don't you_know\" >>\"Don'tYouKnow\""));
    CheckBox13 = make<QCheckBox>(GroupBox1, "CheckBox13",
                                 QStringLiteral(" .Sxxx .Txxx              ->   \"xxx.s823.Sty\"   >>  xxx.S823.\"Sty\""));
    CheckBox5 = make<QCheckBox>(GroupBox1, "CheckBox5", QStringLiteral(" Replace special characters or words"));
    Edit3 = make<QLineEdit>(GroupBox1, "Edit3");
    Edit4 = make<QLineEdit>(GroupBox1, "Edit4");
    CheckBox6 = make<QCheckBox>(GroupBox1, "CheckBox6",
                                QStringLiteral(" Allowed characters only (help) -> \"Don't,you\" >> \"Dontyou\""));
    CheckBox10 = make<QCheckBox>(GroupBox1, "CheckBox10",
                                 QStringLiteral(" ' ' \"  Remove spaces and quotes -> \"Don't you\"  >> Don't You "));
    CheckBox12 = make<QCheckBox>(GroupBox1, "CheckBox12",
                                 QStringLiteral(" 0-9  Leading digits ->  \"0234_You Love\"  >>  \"You Love \""));
    CheckBox14 = make<QCheckBox>(GroupBox1, "CheckBox14", QStringLiteral("Delete all selection"));
    // The display order is not the numeric order of the names. CheckBox5 comes last in this group
    // because its two text fields follow directly below it.
    for (QCheckBox* box : {CheckBox11, CheckBox3, CheckBox2, CheckBox4, CheckBox7, CheckBox1, CheckBox13, CheckBox5})
        rules->addWidget(box);
    auto* replace = new QHBoxLayout;
    replace->addWidget(Edit3);
    replace->addWidget(Edit4);
    rules->addLayout(replace);
    for (QCheckBox* box : {CheckBox6, CheckBox10, CheckBox12, CheckBox14})
        rules->addWidget(box);
    layout->addWidget(GroupBox1);
}

void TForm14::buildPickers(QWidget* c)
{
    // Requires that buildRuleOptions() has run: the layout is used without a null test.
    auto* layout = static_cast<QVBoxLayout*>(c->layout());
    GroupBox2 = make<QGroupBox>(c, "GroupBox2", QStringLiteral("File or directory"));
    auto* pick = new QGridLayout(GroupBox2);
    Button4 = make<QPushButton>(GroupBox2, "Button4", QStringLiteral("File Select"));
    Button5 = make<QPushButton>(GroupBox2, "Button5", QStringLiteral("Get SubDir"));
    Button6 = make<QPushButton>(GroupBox2, "Button6", QStringLiteral("All"));
    Button11 = make<QPushButton>(GroupBox2, "Button11", QStringLiteral("Break"));
    Edit1 = make<QLineEdit>(GroupBox2, "Edit1", QStringLiteral("*.*"));
    Label1 = make<QLabel>(GroupBox2, "Label1", QStringLiteral(" Skip FNR linked  files  "));
    Edit2 = make<QLineEdit>(GroupBox2, "Edit2", QStringLiteral("0"));
    CheckBox8 = make<QCheckBox>(GroupBox2, "CheckBox8", QStringLiteral("Bank"));
    CheckBox9 = make<QCheckBox>(GroupBox2, "CheckBox9", QStringLiteral("External file extensions"));
    ComboBox1 = make<QComboBox>(GroupBox2, "ComboBox1");
    Button9 = make<QPushButton>(GroupBox2, "Button9", QStringLiteral("*.*   Directory"));
    Button1 = make<QPushButton>(GroupBox2, "Button1", QStringLiteral(".* to RGT"));
    // Never seen: only the program reaches it.
    ToggleBox1 = make<QPushButton>(GroupBox2, "ToggleBox1", QStringLiteral("ToggleBox1"));
    // A plain button never emits toggled, so it must be checkable for ToggleBox1Change to run when
    // the program switches it. It is hidden and placed in no layout.
    ToggleBox1->setCheckable(true);
    ToggleBox1->hide();
    pick->addWidget(Button4, 0, 0);
    // "Break" has its own cell beside "File Select"; ShowFolderPickers() hides the one and shows
    // the other.
    pick->addWidget(Button11, 0, 1);
    pick->addWidget(Button5, 0, 2);
    pick->addWidget(Button6, 0, 3);
    pick->addWidget(Edit1, 1, 0, 1, 4);
    pick->addWidget(Label1, 2, 0, 1, 2);
    pick->addWidget(Edit2, 2, 2);
    pick->addWidget(CheckBox8, 3, 0);
    pick->addWidget(CheckBox9, 3, 1, 1, 3);
    pick->addWidget(ComboBox1, 4, 0, 1, 2);
    pick->addWidget(Button9, 4, 2, 1, 2);
    pick->addWidget(Button1, 5, 2, 1, 2);
    layout->addWidget(GroupBox2);

    GroupBox3 = make<QGroupBox>(c, "GroupBox3", QStringLiteral("CSV"));
    auto* csv = new QHBoxLayout(GroupBox3);
    Label4 = make<QLabel>(GroupBox3, "Label4", QStringLiteral("Separator"));
    // These three share GroupBox3 as parent, and Qt lets just one radio button per parent be
    // checked, so choosing one separator clears the others.
    RadioButton2 = make<QRadioButton>(GroupBox3, "RadioButton2", QStringLiteral("Tab"));
    RadioButton3 = make<QRadioButton>(GroupBox3, "RadioButton3", QStringLiteral(","));
    RadioButton4 = make<QRadioButton>(GroupBox3, "RadioButton4", QStringLiteral(";"));
    for (QRadioButton* bold : {RadioButton3, RadioButton4}) {
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
    }
    Label3 = make<QLabel>(GroupBox3, "Label3", QStringLiteral("Column"));
    SpinEdit1 = make<QSpinBox>(GroupBox3, "SpinEdit1");
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, RadioButton2, RadioButton3, RadioButton4, Label3, SpinEdit1})
        csv->addWidget(w);
    layout->addWidget(GroupBox3);
}

// Fills the area below the pickers: the job buttons, the status line, the two output areas and the
// edit row. Like buildPickers() it needs the layout that the first builder made.
void TForm14::buildLowerPart(QWidget* c)
{
    auto* layout = static_cast<QVBoxLayout*>(c->layout());
    auto* buttons = new QHBoxLayout;
    Button2 = make<QPushButton>(c, "Button2", QStringLiteral("Scan"));
    Button3 = make<QPushButton>(c, "Button3", QStringLiteral("Check"));
    Button7 = make<QPushButton>(c, "Button7", QStringLiteral("Rename List"));
    Button8 = make<QPushButton>(c, "Button8", QStringLiteral("Delete"));
    BitBtn1 = make<QPushButton>(c, "BitBtn1", QStringLiteral("Exit"));
    for (QPushButton* button : {Button2, Button3, Button7, Button8, BitBtn1})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    auto* status = new QHBoxLayout;
    Label6 = make<QLabel>(c, "Label6", QStringLiteral("Files found "));
    // Serves as the blinking busy mark. Its parent is the content and not GroupBox3, so checking
    // it does not clear the chosen separator.
    RadioButton1 = make<QRadioButton>(c, "RadioButton1");
    Label5 = make<QLabel>(c, "Label5", QStringLiteral("Wait"));
    Label2 = make<QLabel>(c, "Label2", QStringLiteral("Output of the renaming"));
    status->addWidget(Label2);
    status->addWidget(Label6);
    // Takes the spare width, which keeps the busy mark and its text at the right edge.
    status->addStretch();
    status->addWidget(RadioButton1);
    status->addWidget(Label5);
    layout->addLayout(status);
    ListBox1 = make<QListWidget>(c, "ListBox1");
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1 = make<QPlainTextEdit>(c, "Memo1");
    // The list and the memo have the same stretch: if both are shown they share the spare height,
    // and a hidden one gives its share to the other.
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Memo1, 1);
    auto* edit = new QHBoxLayout;
    Edit5 = make<QLineEdit>(c, "Edit5");
    Button10 = make<QPushButton>(c, "Button10", QStringLiteral("Apply"));
    edit->addWidget(Edit5, 1);
    edit->addWidget(Button10);
    layout->addLayout(edit);
}

// Needs the context, because text() returns an empty string without one; attach() therefore calls
// it after storing the pointer.
void TForm14::setHints()
{
    // Pairs each control with the number of its language text. A new control needs a row here to
    // get a tooltip.
    const struct {
        QWidget* widget;
        const char* key;
    } hints[] = {
        {Button2, "15002"},   {Button3, "15003"},   {GroupBox1, "15004"},  {CheckBox1, "15005"}, {CheckBox2, "15006"},
        {CheckBox3, "15007"}, {CheckBox4, "15008"}, {Edit3, "15009"},      {CheckBox5, "15011"}, {Edit4, "15012"},
        {CheckBox6, "15014"}, {CheckBox7, "15015"}, {CheckBox10, "15016"}, {CheckBox11, "15017"}, {Button4, "15018"},
        {Button5, "15019"},   {Button6, "15021"},   {Edit2, "15022"},      {ListBox1, "15024"},  {Button7, "15025"},
        {Button8, "15026"},   {CheckBox8, "15027"}, {CheckBox9, "15028"},  {Button9, "15029"},   {BitBtn1, "15030"},
        {ComboBox1, "15031"}, {Button1, "15033"},   {GroupBox3, "15034"},  {Button10, "15035"},
    };
    for (const auto& hint : hints)
        hint.widget->setToolTip(text(hint.key));
    // The two replacement fields have a placeholder as well as a tooltip, each with a text number
    // of its own, so Edit3 uses 15009 and 15010.
    Edit3->setPlaceholderText(text("15010"));
    Edit4->setPlaceholderText(text("15013"));
}

// The choice of signal matters. toggled also fires when the program changes a box, so CheckBox8,
// CheckBox9 and CheckBox14 react to both, while clicked and activated report just the user's own
// action.
void TForm14::connectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &TForm14::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm14::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm14::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm14::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm14::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm14::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm14::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm14::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm14::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm14::Button9Click);
    connect(Button10, &QPushButton::clicked, this, &TForm14::Button10Click);
    connect(Button11, &QPushButton::clicked, this, &TForm14::Button11Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm14::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm14::ListBox1DblClick);
    connect(CheckBox8, &QCheckBox::toggled, this, &TForm14::CheckBox8Change);
    connect(CheckBox9, &QCheckBox::toggled, this, &TForm14::CheckBox9Change);
    connect(CheckBox14, &QCheckBox::toggled, this, &TForm14::CheckBox14Change);
    connect(ComboBox1, &QComboBox::activated, this, &TForm14::ComboBox1Change);
    connect(ToggleBox1, &QPushButton::toggled, this, &TForm14::ToggleBox1Change);
    // The rule boxes use clicked, so ClearRuleOptions() can untick them without starting a handler
    // for each. The loop goes over the rules through ruleBox(), which leaves out CheckBox14
    // because it is no rule.
    for (int r = 0; r < kNameRuleCount; ++r) {
        QCheckBox* box = ruleBox(NameRule(r));
        if (box == CheckBox1)
            connect(box, &QCheckBox::clicked, this, &TForm14::CheckBox1Click);
        else if (box == CheckBox5)
            connect(box, &QCheckBox::clicked, this, &TForm14::CheckBox5Click);
        else
            connect(box, &QCheckBox::clicked, this, &TForm14::ruleOptionClicked);
    }
    // A line edit has no clicked signal; the press and the pointer leaving are picked up in
    // eventFilter(). Installed after all controls exist, since the filter reads their pointers.
    Edit3->installEventFilter(this);
    Edit4->installEventFilter(this);
}

TForm14::~TForm14() = default;

// Connects the window to the program's services. Before this call messages are dropped, beeps are
// silent and texts are empty. The context is kept as a pointer and has to outlive the window's use
// of it.
void TForm14::attach(foundation::AppContext& context)
{
    m_context = &context;
    setHints();
    m_cleaner.setClock(context.clock);
    m_cleaner.setPump(&context.pump);
}

// The links are optional callbacks; EndCleanerJob() and FormActivate() test theirs before calling,
// so an empty one is simply skipped.
void TForm14::setLinks(CleanerLinks links)
{
    m_links = std::move(links);
}

// The one place that ties a rule to its box. Reading the ticks, clearing them and connecting the
// handlers all go through it, so a new rule needs a case here.
QCheckBox* TForm14::ruleBox(NameRule rule) const
{
    switch (rule) {
    case NameRule::BracketGroups: return CheckBox11;
    case NameRule::BracketChars: return CheckBox3;
    case NameRule::Umlauts: return CheckBox2;
    case NameRule::Punctuation: return CheckBox4;
    case NameRule::BeatMarkers: return CheckBox7;
    case NameRule::WordStarts: return CheckBox1;
    case NameRule::IconNumber: return CheckBox13;
    case NameRule::UserReplacement: return CheckBox5;
    case NameRule::AllowedChars: return CheckBox6;
    case NameRule::BlanksQuotes: return CheckBox10;
    case NameRule::LeadingDigits: return CheckBox12;
    }
    // Reached just for a value outside the enumeration; it keeps the result non-null, as the
    // callers use it without a test.
    return CheckBox1;
}

// Takes a snapshot of the options, so later clicks in the window do not change the returned rules.
RuleOptions TForm14::tickedRules() const
{
    RuleOptions options;
    for (int r = 0; r < kNameRuleCount; ++r)
        options.set(NameRule(r), ruleBox(NameRule(r))->isChecked());
    // Both texts are taken as UTF-8 and untrimmed, even when CheckBox5 is not ticked; whether they
    // apply is decided by the UserReplacement flag.
    options.replaceWhat = Edit3->text().toUtf8();
    options.replaceBy = Edit4->text().toUtf8();
    return options;
}

void TForm14::showMessage(const foundation::UserMessage& message)
{
    // Without a context nothing can be shown, and an owed note must then not count as shown
    // either, hence the early return.
    if (!m_context)
        return;
    m_context->messages.show(this, message);
    // What a stopped run left undone stays on disk until a note showed it.
    if (isOwedRenameNote(message))
        owedRenameNoteShown(m_context->settings.setup.dbFolder);
}

// Silent without a context, or when the beep is switched off in Setup.
void TForm14::beep()
{
    if (m_context && m_context->settings.setup.beep)
        m_context->desktop.beep();
}

void TForm14::openCompact()
{
    // Hidden before the resize, because compactHeight() counts the controls that are shown and
    // would otherwise reserve room for the list.
    ListBox1->hide();
    Label2->hide();
    Button7->hide();
    // The width can grow but never shrinks, so a window the user has made wider stays that wide.
    resize(std::max(width(), widthForRules()), compactHeight());
    // Each opening starts without a replacement: the fields are emptied and disabled here, and
    // CheckBox5 is disabled further down.
    for (QLineEdit* edit : {Edit3, Edit4}) {
        edit->setEnabled(false);
        edit->clear();
    }
    show();
    CheckBox5->setEnabled(false);
}

// Clears just the ticks; the texts in Edit3 and Edit4 stay.
void TForm14::ClearRuleOptions()
{
    for (int r = 0; r < kNameRuleCount; ++r)
        ruleBox(NameRule(r))->setChecked(false);
}

void TForm14::ShowFolderPickers()
{
    Button11->hide();
    Button4->show();
    // With external extensions ticked, the three pickers keep the enabled state they have.
    if (!CheckBox9->isChecked()) {
        Button5->setEnabled(true);
        Button6->setEnabled(true);
        Button4->setEnabled(true);
    }
}

void TForm14::ShowCsvControls(bool visible)
{
    // The controls are switched one by one along with their group: Label3 was hidden on its own at
    // the start, and a child hidden that way stays hidden when just its parent is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton2, RadioButton3, RadioButton4, SpinEdit1, Label3,
                                                      Label4, GroupBox3})
        w->setVisible(visible);
}

// Brings the window back from a job to its idle state. Afterwards "Break" is hidden and the
// cleaner has been told that the job is over, two of the things closeEvent() looks at before it
// lets the window go.
void TForm14::EndCleanerJob()
{
    if (m_links.setVoiceButtonEnabled)
        m_links.setVoiceButtonEnabled(true);
    Label6->hide();
    m_cleaner.endJob();
    ShowFolderPickers();
    Button11->hide();
    // The same twelve boxes the constructor disabled, so this is where the rules become available
    // to the user.
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox10,
                           CheckBox11, CheckBox12, CheckBox13, CheckBox14})
        box->setEnabled(true);
    Button2->setEnabled(true);
    // Just shown, not enabled: the constructor disabled "Check", and this method leaves that state
    // alone.
    Button3->show();
    RadioButton1->hide();
    Label5->hide();
    beep();
}

// Returns the window to the full layout after a job: the list and main buttons come back, the busy
// mark and the edit row go, and EndCleanerJob() does the rest.
void TForm14::ResetCleanerLayout()
{
    if (CheckBox9->isChecked() && isListExtension(ComboBox1->currentText()))
        ShowCsvControls(true);
    // Lets waiting events run before the controls are switched, so their effects do not come on
    // top of the new layout.
    if (m_context)
        m_context->pump.runPending();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, Button2, Button3, ListBox1, Label2})
        w->show();
    Button2->setEnabled(true);
    ShowFolderPickers();
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, Label5, Edit5, Button10})
        w->hide();
    // Called after the controls above are shown or hidden, because the content's height decides
    // how far the window has to move up.
    growToFullHeight();
    EndCleanerJob();
}

void TForm14::ToggleBusyMark()
{
    RadioButton1->setChecked(true);
    // Each call flips the mark, which makes it blink under a timer. isHidden() is the widget's own
    // flag; isVisible() would also be false while the window is hidden, and the mark would then be
    // shown on each call instead of flipped.
    RadioButton1->setVisible(RadioButton1->isHidden());
}

// An empty text stands for a missing context, so callers need no test of their own.
QString TForm14::text(const char* key) const
{
    return m_context ? m_context->text(QLatin1String(key)) : QString();
}

ContentsSeparator TForm14::chosenSeparator() const
{
    // The semicolon is the result whenever neither of the other two is checked, so there is always
    // a valid separator.
    return RadioButton2->isChecked()   ? ContentsSeparator::Tab
           : RadioButton3->isChecked() ? ContentsSeparator::Comma
                                       : ContentsSeparator::Semicolon;
}

void TForm14::FormActivate()
{
    if (m_links.applyWindowColour)
        m_links.applyWindowColour();
    // Put back in place on each show and raised above the scroll panel, so that a note made
    // visible is not covered by the rules.
    for (QPlainTextEdit* memo : {Memo2, Memo3}) {
        memo->setGeometry(4, 25, 440, 210);
        memo->raise();
    }
}

void TForm14::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Called after the base class on each show event, so the colour and the place of the notes are
    // renewed whenever the window comes back.
    FormActivate();
}

// Gathers the mouse events of the two notes and the two replacement fields. It handles them in
// passing and then hands them to the base class, so a press in Edit3 still sets the cursor there.
bool TForm14::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double-click is tested apart from a press: the second click on Edit3 arrives as a
        // double-click and does not call Edit3Click() again.
        if (watched == Memo2->viewport())
            Memo2->hide();
        else if (watched == Memo3->viewport())
            Memo3->hide();
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == Edit3)
            Edit3Click();
        else if (watched == Edit4)
            Edit4Click();
    } else if (event->type() == QEvent::Leave && watched == Edit4) {
        // Only Edit4 reacts when the pointer leaves it; Edit3 has no such handler.
        Edit4MouseLeave();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm14::closeEvent(QCloseEvent* event)
{
    // The window lives until the program ends; "Exit" hides it, and nothing
    // closes it while a job runs, also "Check", which shows no "Break".
    event->ignore();
    // Three conditions together: no "Break" on display, "Exit" enabled and no job in the cleaner.
    // The title bar's close button then takes the same path as "Exit"; otherwise the request has
    // no effect.
    if (Button11->isHidden() && BitBtn1->isEnabled() && !m_cleaner.specialCharJobRunning())
        BitBtn1Click();
}

} // namespace brenkolt::sync::ui
