// The "Create directories/assign files" window.

#include "songdb/ui/tform25.h"
#include "foundation/captions.h"
#include "foundation/ui/hint_display.h"
#include "foundation/ui/make_widget.h"

#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "songdb/letter_folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace brenkolt::songdb::ui {

namespace {

// Index of the last entry in the kind tables below and in RadioButton. Kinds 0 to 5 each have a
// folder in the setup values; this one has none, so code that needs a folder must treat it
// separately.
constexpr int kAnyDirectory = 6;

// The position in this array is the kind number. kKindPatterns, the RadioButton array and the
// folder list in setupFolderOf use the same order, so a kind moved or added here has to move in
// all of them.
const char* const kKindCaptions[7] = {"Bank", "MIDI", "Audio", "Style", "Multipad", "Text", "Any directory"}; // not a song-table field
// Default file patterns per kind, separated by semicolons. RadioButtonClick copies one into Edit8,
// where the user can still change it before sorting.
const char* const kKindPatterns[7] = {"*.rgt;*.reg", "*.mid;*.kar", "*.wav;*.mp3",
                                      "*.sty;*.bcs;*.prs;*.sst;*.fps;*.aus;*.pst;*.pcs",
                                      "*.pad;*.pd2", "*.txt;*.doc", "*.*"};

using widgets::make;

// The label belongs to parent, which deletes it, so no pointer is kept. The text is read as
// Latin-1.
void caption(QWidget* parent, int left, int top, int width, const char* text)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setGeometry(left, top, width, 16);
}

} // namespace

// Builds the controls with their starting values and connects the signals last, so none of the
// setText and setChecked calls here runs a handler. Values that a handler would normally keep in
// step, such as Edit2 and Edit5, are therefore set one by one.
TForm25::TForm25(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Create directories/assign files"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(680, 470);

    caption(this, 10, 8, 210, "Front part of the directory");
    Edit1 = make<QLineEdit>(this, "Edit1", 10, 26, 90, 22);
    Edit1->setText(QStringLiteral("Aa"));
    caption(this, 230, 8, 210, "Back part of the directory");
    Edit6 = make<QLineEdit>(this, "Edit6", 230, 26, 90, 22);
    Edit6->setText(QStringLiteral("Az"));
    caption(this, 450, 8, 210, "Merged directory name");
    Edit7 = make<QLineEdit>(this, "Edit7", 450, 26, 120, 22);
    Edit7->setText(QStringLiteral("Aa-Az"));
    // Display only: the merged name is worked out from the front and back parts in
    // UpdateLetterRange.
    Edit7->setEnabled(false);
    caption(this, 10, 54, 210, "Create directories to letters");
    ComboBox1 = make<QComboBox>(this, "ComboBox1", 10, 72, 70, 22);
    for (const char c : QByteArray(kLetterAlphabet))
        ComboBox1->addItem(QString(QLatin1Char(c)));
    ComboBox1->setCurrentText(QStringLiteral("Z"));
    CheckBox1 = make<QCheckBox>(this, "CheckBox1", 230, 72, 180, 22);
    CheckBox1->setText(QStringLiteral("1st letter capital"));
    CheckBox1->setChecked(true);
    caption(this, 450, 54, 210, "Additional directory");
    Edit3 = make<QLineEdit>(this, "Edit3", 450, 72, 190, 22);
    Edit3->setText(QStringLiteral("Digits"));
    Button1 = make<QPushButton>(this, "Button1", 10, 102, 200, 28);
    Button1->setText(QStringLiteral("Create directories"));
    Button3 = make<QPushButton>(this, "Button3", 230, 102, 200, 28);
    Button3->setText(QStringLiteral("Create in any directory"));
    Edit2 = make<QLineEdit>(this, "Edit2", 440, 105, 230, 22);
    Edit2->setText(QStringLiteral(">>"));

    GroupBox1 = make<QGroupBox>(this, "GroupBox1", 10, 136, 660, 50);
    GroupBox1->setTitle(QStringLiteral("File type"));
    const int widths[7] = {66, 66, 70, 66, 92, 62, 130};
    // The step adds the width of the current button before i moves on, so the order of the two
    // expressions matters. With these widths the left edges are 6, 76, 146, 220, 290, 386 and 452,
    // and the last button ends at 582, inside the 660 wide box.
    for (int i = 0, left = 6; i < 7; left += widths[i] + 4, ++i) {
        // Object names count from 1 while the array counts from 0: RadioButton[0] is named
        // "RadioButton1".
        RadioButton[i] = make<QRadioButton>(GroupBox1, ("RadioButton" + QByteArray::number(i + 1)).constData(), left,
                                            22, widths[i], 20);
        RadioButton[i]->setText(QLatin1String(kKindCaptions[i]));
    }
    RadioButton[kAnyDirectory]->setChecked(true);

    Button6 = make<QPushButton>(this, "Button6", 10, 196, 170, 26);
    Button6->setText(QStringLiteral("Destination directory"));
    Edit5 = make<QLineEdit>(this, "Edit5", 190, 198, 480, 22);
    Edit5->setText(QStringLiteral(">>"));
    Edit5->setReadOnly(true);
    Button4 = make<QPushButton>(this, "Button4", 10, 228, 170, 26);
    Button4->setText(QStringLiteral("Source file directory"));
    Edit4 = make<QLineEdit>(this, "Edit4", 190, 230, 480, 22);
    Edit4->setText(QStringLiteral(">>"));
    Edit4->setReadOnly(true);
    caption(this, 10, 262, 170, "File type sorting files");
    Edit8 = make<QLineEdit>(this, "Edit8", 190, 260, 330, 22);
    CheckBox2 = make<QCheckBox>(this, "CheckBox2", 530, 260, 140, 22);
    CheckBox2->setText(QStringLiteral("Overwrite"));
    Button2 = make<QPushButton>(this, "Button2", 10, 290, 170, 28);
    Button2->setText(QStringLiteral("Perform sorting"));
    // Stays off until a folder has been picked with Button4 or Button6, whose handlers ask
    // updateSortingButton.
    Button2->setEnabled(false);
    ProgressBar1 = make<QProgressBar>(this, "ProgressBar1", 190, 294, 480, 20);
    ProgressBar1->hide();
    caption(this, 10, 324, 200, "Files found");
    ListBox1 = make<QListWidget>(this, "ListBox1", 10, 342, 325, 88);
    caption(this, 345, 324, 200, "Directory found");
    ListBox2 = make<QListWidget>(this, "ListBox2", 345, 342, 325, 88);
    Button5 = make<QPushButton>(this, "Button5", 580, 436, 90, 26);
    Button5->setText(QStringLiteral("Exit"));

    connect(Button1, &QPushButton::clicked, this, &TForm25::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm25::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm25::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm25::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm25::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm25::Button6Click);
    connect(Edit1, &QLineEdit::editingFinished, this, &TForm25::Edit1Exit);
    connect(Edit6, &QLineEdit::editingFinished, this, &TForm25::Edit6Exit);
    // textChanged also fires for setText, unlike editingFinished, so a folder put into Edit2 by
    // code reaches Edit5 as well as one typed by the user.
    connect(Edit2, &QLineEdit::textChanged, this, &TForm25::Edit2Change);
    connect(Edit3, &QLineEdit::editingFinished, this, &TForm25::Edit3Exit);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm25::CheckBox1Change);
    for (int i = 0; i < 7; ++i) {
        // toggled fires for the button switched off as well as for the one switched on, and also
        // when code calls setChecked. clicked does not fire for setChecked, so the patterns in
        // Edit8 change only on a click.
        connect(RadioButton[i], &QRadioButton::toggled, this, [this, i] { RadioButtonChange(i); });
        connect(RadioButton[i], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i); });
    }
    // QLineEdit has no signal for the pointer leaving it, so eventFilter picks up the Leave event
    // of these two edits.
    Edit1->installEventFilter(this);
    Edit6->installEventFilter(this);
}

// Second half of the construction, to be called before the window is used: handlers that need the
// context return early until then. Only the address of context is kept, so it must outlive the
// window.
void TForm25::attach(foundation::AppContext& context, Links links)
{
    m_context = &context;
    m_links = std::move(links);
    const std::pair<QWidget*, const char*> hints[] = {
        {Edit1, "26032"},   {Edit6, "26033"},   {Edit7, "26034"},   {ComboBox1, "26020"}, {Edit3, "26021"},
        {Button3, "26022"}, {Button1, "26023"}, {GroupBox1, "26024"}, {Button6, "26025"}, {Button4, "26029"},
        {Edit4, "26026"},   {Edit8, "26027"},   {Button2, "26028"}, {ListBox1, "26029"}, {ListBox2, "26030"}};
    for (const auto& [widget, key] : hints)
        foundation::ui::showHint(widget, QLatin1String(key), context.text(QLatin1String(key)));
    // Comes after m_links is stored, because FormCreate reads englishProgram from it.
    FormCreate();
}

void TForm25::FormCreate()
{
    Button1->setEnabled(!Edit1->text().trimmed().isEmpty() || !Edit3->text().trimmed().isEmpty());
    // The folder name the digits' folder gets, not a caption.
    Edit3->setText(m_links.englishProgram ? QStringLiteral("Digits") : QStringLiteral("Ziffern")); // not a caption
}

bool TForm25::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        if (watched == Edit1)
            Edit1MouseLeave();
        else if (watched == Edit6)
            Edit6MouseLeave();
    }
    // The Leave event is only observed here; passing it on lets the edit still handle it itself.
    return QWidget::eventFilter(watched, event);
}

// Goes through toggled, so RadioButtonChange puts the bank folder into Edit2 and from there into
// Edit5. If the bank button is already checked, no signal fires and the edits keep their text.
void TForm25::chooseBankFolders()
{
    RadioButton[0]->setChecked(true);
}

// The buttons share one parent and exclude each other, so the first checked one is the only one.
// With none checked the answer is "Any directory".
int TForm25::chosenKind() const
{
    for (int i = 0; i < 7; ++i) {
        if (RadioButton[i]->isChecked())
            return i;
    }
    return kAnyDirectory;
}

// Empty for "Any directory", for a number out of range and before attach has run.
QString TForm25::setupFolderOf(int kind) const
{
    if (!m_context)
        return {};
    const foundation::SetupValues& s = m_context->settings.setup;
    // Same order as the kind numbers; the bound in the return below must match the length of this
    // array.
    const QString* folders[6] = {&s.bankFolder, &s.midiFolder, &s.audioFolder, &s.styleFolder, &s.mpadFolder,
                                 &s.textFolder};
    return kind >= 0 && kind < 6 ? *folders[kind] : QString();
}

// Runs twice when the choice moves. Going from "Any directory" to "Audio", the call for kind 6
// finds its button unchecked and disables Button3 and Edit2, and the call for kind 2 writes the
// audio folder into Edit2.
void TForm25::RadioButtonChange(int kind)
{
    if (kind == kAnyDirectory) {
        const bool any = RadioButton[kAnyDirectory]->isChecked();
        Button3->setEnabled(any);
        Button3->setText(any ? foundation::caption("Create in any directory") : foundation::caption("Create in"));
        Edit2->setEnabled(any);
        if (any)
            Edit2->setText(QStringLiteral(">>"));
        return;
    }
    // The call for a kind being switched off is ignored; otherwise it could write its own folder
    // over the one just chosen.
    if (RadioButton[kind]->isChecked())
        Edit2->setText(setupFolderOf(kind));
}

// A click on the button that is already checked also lands here and puts the default patterns back
// over an edited list.
void TForm25::RadioButtonClick(int kind)
{
    Edit8->setText(QLatin1String(kKindPatterns[kind]));
}

// Sends both parts through the songdb function of the same name and writes the result back to the
// edits, the letter list and the merged name. mode is 1 when the front part prompted the call and
// 2 for the back part. The setText calls do not emit editingFinished, so this does not call itself
// again.
void TForm25::UpdateLetterRange(int mode)
{
    // Both values must be read before clear() empties the box. The first entry stands for the
    // whole list when the ranges are compared further down.
    const QString rangeBefore = ComboBox1->itemText(0);
    const QString lastBefore = ComboBox1->currentText();
    // The namespace is needed: the bare name would find this member function instead.
    const LetterRange r = songdb::UpdateLetterRange(Edit1->text(), Edit6->text(), mode, CheckBox1->isChecked());
    Edit1->setText(r.front);
    Edit6->setText(r.back);
    ComboBox1->clear();
    ComboBox1->addItems(r.lastLetters);
    // The last letter falls back to the back part's letter when the row's
    // range changes; the pointer merely leaving an edit (as it does when a
    // folder dialog opens over it) keeps the letter the user chose.
    const bool rangeKept = r.lastLetters.value(0) == rangeBefore;
    ComboBox1->setCurrentText(rangeKept && r.lastLetters.contains(lastBefore) ? lastBefore : r.lastLetter);
    // Filling an empty combo box selects its first entry, and setCurrentText changes nothing when
    // no entry matches. Without this line the box would show a letter although there is none.
    if (r.lastLetter.isEmpty())
        ComboBox1->setCurrentIndex(-1);
    Edit7->setText(r.mergedName);
}

void TForm25::Edit1Exit()
{
    // Drops outer blanks and every dash, so " A-b " becomes "Ab" before the range is worked out.
    Edit1->setText(Edit1->text().trimmed().remove(QLatin1Char('-')));
    Edit7->setText(Edit1->text());
    UpdateLetterRange(1);
}

void TForm25::Edit6Exit()
{
    Edit6->setText(Edit6->text().trimmed().remove(QLatin1Char('-')));
    UpdateLetterRange(2);
}

// Recalculates as soon as the pointer leaves, while the edit may still have the focus. The
// trimming and dash removal of Edit1Exit are not done on this path.
void TForm25::Edit1MouseLeave()
{
    UpdateLetterRange(1);
}

void TForm25::Edit6MouseLeave()
{
    UpdateLetterRange(2);
}

// Edit5 follows each change of Edit2. A destination picked with Button6 goes into Edit5 alone and
// lasts until Edit2 changes again.
void TForm25::Edit2Change()
{
    Edit5->setText(Edit2->text());
}

void TForm25::Edit3Exit()
{
    Edit3->setText(Edit3->text().trimmed());
}

// The capital setting affects both parts, so both modes run; the second call starts from the texts
// the first one wrote back.
void TForm25::CheckBox1Change()
{
    UpdateLetterRange(1);
    UpdateLetterRange(2);
}

void TForm25::Button1Click()
{
    if (!m_context)
        return;
    LetterFolderRequest r;
    r.front = Edit1->text();
    r.back = Edit6->text();
    r.lastLetter = ComboBox1->currentText();
    r.capitals = CheckBox1->isChecked();
    r.additionalFolder = Edit3->text();
    r.createInText = Edit2->text();
    r.mergedName = Edit7->text();
    // Appended in kind order, so the index in setupFolders is the kind number. "Any directory" has
    // no entry.
    for (int kind = 0; kind < 6; ++kind)
        r.setupFolders << setupFolderOf(kind);
    const int kind = chosenKind();
    // For "Any directory" the base is what Edit5 shows; for the other kinds it is the setup
    // folder, whatever Edit5 holds.
    r.baseFolder = kind == kAnyDirectory ? Edit5->text() : setupFolderOf(kind);
    m_context->messages.show(this, createLetterFolders(r));
}

void TForm25::updateSortingButton()
{
    Button2->setEnabled(sortingAllowed(Edit4->text(), Edit5->text(), chosenKind() == kAnyDirectory, Edit1->text(),
                                       Edit3->text()));
}

void TForm25::Button3Click()
{
    if (!m_links.chooseFolder || !m_context)
        return;
    const QString chosen = m_links.chooseFolder(this, m_context->programDir);
    // An empty result leaves the old text. A new one also reaches Edit5 through Edit2Change.
    if (!chosen.isEmpty())
        Edit2->setText(chosen);
}

void TForm25::Button4Click()
{
    if (!m_links.chooseFolder)
        return;
    const QString chosen = m_links.chooseFolder(this, QString());
    if (!chosen.isEmpty())
        Edit4->setText(chosen);
    // Asked even when no folder was chosen, since the answer also depends on the kind and the name
    // parts, which may have changed since the last time.
    updateSortingButton();
}

void TForm25::Button6Click()
{
    if (!m_links.chooseFolder || !m_context)
        return;
    const QString chosen = m_links.chooseFolder(this, m_context->programDir);
    if (!chosen.isEmpty())
        Edit5->setText(chosen);
    updateSortingButton();
}

// Sorts the files and reports the result. Each way out after the button is disabled has to hide
// the progress bar and enable the button again.
void TForm25::Button2Click()
{
    if (!m_context)
        return;
    // The progress callback runs the event pump during the sort, so a click on an enabled button
    // could start a second sort inside the first.
    Button2->setEnabled(false);
    ProgressBar1->show();
    SortRequest r;
    r.source = Edit4->text();
    r.destination = Edit5->text();
    r.patterns = Edit8->text();
    r.overwrite = CheckBox2->isChecked();
    r.logPath = m_context->settings.setup.dbFolder + QStringLiteral("/FileSorting.Log");
    r.existsLine = m_context->text(QStringLiteral("26210"));
    r.copiedNowhereLine = m_context->text(QStringLiteral("26211"));
    const SortOutcome out = sortFilesIntoFolders(r, [this](int index, int count) {
        // The range is set on each call because the count is known only from the callback. A count
        // of 0 turns the bar into a busy indicator.
        ProgressBar1->setRange(0, count);
        ProgressBar1->setValue(index);
        m_context->pump.runPending();
    });
    foundation::MessageService& messages = m_context->messages;
    // Without a log the results are not shown: Edit8 and both lists keep what they had before the
    // run.
    if (out.logFailed) {
        messages.ShowNote(this, m_context->text(QStringLiteral("26209")) + r.logPath);
        ProgressBar1->hide();
        Button2->setEnabled(true);
        return;
    }
    // Shows the patterns the run reports as used, which replace the text the user entered.
    Edit8->setText(out.patternsUsed);
    ListBox1->clear();
    ListBox1->addItems(out.filesFound);
    ListBox2->clear();
    ListBox2->addItems(out.foldersFound);
    if (!out.resultKey.isEmpty())
        messages.ShowAlert(this, m_context->text(out.resultKey));
    ProgressBar1->hide();
    Button2->setEnabled(true);
    // Log lines mean there is something to read, so the closing message becomes an alert that
    // names the log file; otherwise a plain note is enough.
    if (!out.logLines.isEmpty())
        messages.ShowAlert(this, m_context->text(QStringLiteral("26207")) + QStringLiteral(" >> ") + r.logPath);
    else
        messages.ShowNote(this, m_context->text(QStringLiteral("26207")));
}

void TForm25::Button5Click()
{
    if (m_links.exitDone)
        m_links.exitDone();
    // Hidden rather than destroyed, so the entries are still there when the window is shown again.
    hide();
}

} // namespace brenkolt::songdb::ui
