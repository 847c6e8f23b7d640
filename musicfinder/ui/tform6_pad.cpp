// The Music Finder window's number pad: scripts of YMS/Scripts on the keys
// 0 to 9, saved to and loaded from pad files, mirrored on the shortcut bar
// while it shows.

#include "musicfinder/ui/tform6.h"

#include "capture/number_pad.h"
#include "capture/script_file_player.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "perform/display_mode_state.h"
#include "perform/shortcut_bar.h"
#include "perform/shortcut_bar_texts.h"
#include "platform/paths/file_names.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace brenkolt::musicfinder::ui {

namespace {

// The pad's contents live in m_pad; the key buttons and the shortcut bar only mirror them. A
// handler changes m_pad first, then paintPadKeys copies captions and mark to the buttons, and
// putPadOnBar passes the change on if the bar shows. Saving and loading note the file's path in
// barState, again only while the bar shows, and Button13Click reads that path to load the pad
// again when the panel opens.
const QString kScriptsFolder = QStringLiteral("Scripts");
constexpr int kPadLeft = 905;
constexpr int kPadTop = 36;
constexpr int kPadRowHeight = 26;

// Row 0 belongs to the title. Row 11 starts at y 4 + 11 * 26 = 290, and the button height of 24
// leaves a two-pixel gap to the next row.
QPushButton* padButton(QWidget* parent, const char* name, const QString& text, int row)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(4, 4 + row * kPadRowHeight, 112, 24);
    return button;
}

// Turns the pad's dialog mark on for as long as a file dialog is up.
class PadDialogMark {
public:
    // The display state may be null; the mark then has no effect.
    explicit PadDialogMark(perform::DisplayModeState* display) : m_display(display)
    {
        if (m_display)
            m_display->NumberPadDialogOpen = true;
    }
    // Clearing the mark here covers every way out of the calling method, a cancelled dialog
    // included.
    ~PadDialogMark()
    {
        if (m_display)
            m_display->NumberPadDialogOpen = false;
    }
    // A copy's destructor would turn the mark off while the dialog is still open.
    PadDialogMark(const PadDialogMark&) = delete;
    PadDialogMark& operator=(const PadDialogMark&) = delete;

private:
    perform::DisplayModeState* m_display;
};

} // namespace

void TForm6::buildPadControls()
{
    Button13 = new QPushButton(QStringLiteral("Set NPS"), this);
    Button13->setObjectName(QStringLiteral("Button13"));
    Button13->setGeometry(664, 610, 80, 24);

    ListBox4 = new QListWidget(this);
    ListBox4->setObjectName(QStringLiteral("ListBox4"));
    // As low as the voice-set tree, so that the effect row under it stays in sight.
    ListBox4->setGeometry(kPadLeft - 245, kPadTop, 240, kVoiceSetTreeArea.bottom() + 1 - kPadTop);
    ListBox4->hide();

    FlowPanel1 = new QWidget(this);
    FlowPanel1->setObjectName(QStringLiteral("FlowPanel1"));
    FlowPanel1->setAutoFillBackground(true);
    // Sixteen rows make 4 + 16 * 26 = 420 pixels: the title, the keys from row 1 on, the four
    // command buttons in rows 11 to 14 and the file name in row 15.
    FlowPanel1->setGeometry(kPadLeft, kPadTop, 120, 4 + 16 * kPadRowHeight);
    FlowPanel1->hide();
    StaticText1 = new QLabel(QStringLiteral("Config NumPad"), FlowPanel1);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(4, 4, 112, 24);
    for (int key = 0; key < capture::kPadKeyCount; ++key) {
        // Key 0 becomes Button14 and key 9 Button23, so the object names run 14 above the key
        // numbers.
        const QByteArray name = "Button" + QByteArray::number(14 + key);
        padKeys[key] = padButton(FlowPanel1, name.constData(), capture::NumberPad::emptyCaption(key), key + 1);
        // The key is captured by value; a reference to the loop variable would be dead by the time
        // of the click.
        connect(padKeys[key], &QPushButton::clicked, this, [this, key] { padKeyClick(key); });
    }
    Button27 = padButton(FlowPanel1, "Button27", QStringLiteral("Load"), 11);
    Button26 = padButton(FlowPanel1, "Button26", QStringLiteral("Save"), 12);
    Button24 = padButton(FlowPanel1, "Button24", QStringLiteral("Clear (all)"), 13);
    Button25 = padButton(FlowPanel1, "Button25", QStringLiteral("Exit"), 14);
    Edit14 = new QLineEdit(FlowPanel1);
    Edit14->setObjectName(QStringLiteral("Edit14"));
    Edit14->setReadOnly(true);
    Edit14->setGeometry(4, 4 + 15 * kPadRowHeight, 112, 24);

    connect(Button13, &QPushButton::clicked, this, &TForm6::Button13Click);
    connect(ListBox4, &QListWidget::itemClicked, this, &TForm6::ListBox4Click);
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, &TForm6::ListBox4DblClick);
    connect(Button24, &QPushButton::clicked, this, &TForm6::Button24Click);
    connect(Button25, &QPushButton::clicked, this, &TForm6::Button25Click);
    connect(Button26, &QPushButton::clicked, this, &TForm6::Button26Click);
    connect(Button27, &QPushButton::clicked, this, &TForm6::Button27Click);
}

void TForm6::paintPadKeys()
{
    for (int key = 0; key < capture::kPadKeyCount; ++key) {
        padKeys[key]->setText(m_pad.caption(key));
        QFont font = padKeys[key]->font();
        // Set on the unmarked keys too, so that the underline leaves the key that had it before.
        font.setUnderline(m_pad.markedKey() == key);
        padKeys[key]->setFont(font);
    }
}

// Guards putPadOnBar, which uses m_links.bar without testing it; callers have to ask here first.
bool TForm6::barShown() const
{
    return m_links.bar && m_links.bar->barVisible();
}

// Writes the whole pad, one key, or no text at all when the change names kNoPadKey. FormActivate
// runs in each case.
void TForm6::putPadOnBar(const capture::PadBarChange& change)
{
    perform::ShortcutBar& bar = *m_links.bar;
    if (change.allKeys) {
        for (int key = 0; key < capture::kPadKeyCount; ++key)
            bar.setSectionText(key, change.sections[size_t(key)]);
    } else if (change.key != capture::kNoPadKey) {
        bar.setSectionText(change.key, change.sections[size_t(change.key)]);
    }
    bar.FormActivate();
}

// What the player answers goes to showMessage; without a player the call does nothing.
void TForm6::playScript(const QString& FileName, const QString& SubFolder)
{
    if (m_links.player)
        showMessage(m_links.player->SendYmsScriptFile(FileName, SubFolder));
}

void TForm6::Button13Click()
{
    m_pad.forgetSelection();
    ListBox4->hide();
    ListBox4->clear();
    ListBox4->addItems(capture::numberPadScriptNames(programDir()));
    // With no bar state, or no file noted there, the panel opens after the same clearing as the
    // "Clear (all)" button does.
    const QString padFile = m_links.barState ? m_links.barState->NumberPadFileName : QString();
    if (padFile.isEmpty())
        Button24Click();
    if (!padFile.isEmpty())
        LoadNumberPadFile(padFile);
    paintPadKeys();
    ListBox4->show();
    // The list and the panel lie over the right part of the grid, so both have to be raised above
    // it.
    ListBox4->raise();
    fitPadTitle();
    FlowPanel1->show();
    Edit14->show();
    FlowPanel1->raise();
}

// The pad's title whole in the program's language ("NumPad einrichten"): the
// panel grows by what the title needs, inside the window.
void TForm6::fitPadTitle()
{
    // If a text 130 wide stands in a label of 112, 136 is needed and label and panel grow by 24.
    // The next call finds the label at 136 and changes nothing, so reopening the panel does not
    // widen it further.
    const int needed = StaticText1->fontMetrics().horizontalAdvance(StaticText1->text()) + 6;
    const int grow = std::max(0, needed - StaticText1->width());
    if (grow == 0)
        return;
    StaticText1->resize(StaticText1->width() + grow, StaticText1->height());
    QRect panel = FlowPanel1->geometry();
    panel.setWidth(panel.width() + grow);
    // Moves the panel left instead of cutting it off: in a window 1040 wide its right edge ends at
    // 1039.
    if (panel.right() > width() - 1)
        panel.moveRight(width() - 1);
    FlowPanel1->setGeometry(panel);
}

void TForm6::padKeyClick(int key)
{
    // clickKey decides whether the click plays; the key's caption is then the script's file name.
    // The repaint follows either way, since the click may have moved the mark.
    if (m_pad.clickKey(key))
        playScript(m_pad.caption(key), kScriptsFolder);
    paintPadKeys();
}

void TForm6::ListBox4Click()
{
    if (ListBox4->count() == 0 || !ListBox4->currentItem())
        return;
    // An empty answer means there is nothing to pass to the bar; the buttons are repainted
    // regardless.
    const std::optional<capture::PadBarChange> change = m_pad.assignScript(ListBox4->currentItem()->text());
    paintPadKeys();
    if (change && barShown())
        putPadOnBar(*change);
}

// The first click of the double click has already run ListBox4Click, so the script may be on a key
// by now. This plays the list's entry, whatever the keys hold.
void TForm6::ListBox4DblClick()
{
    if (ListBox4->count() == 0 || !ListBox4->currentItem())
        return;
    playScript(ListBox4->currentItem()->text().trimmed(), kScriptsFolder);
}

void TForm6::Button24Click()
{
    const capture::PadBarChange change = m_pad.clear();
    paintPadKeys();
    if (!barShown())
        return;
    // The file name is forgotten only when the whole pad was cleared; after a change to one key it
    // stays.
    if (change.allKeys) {
        Edit14->clear();
        if (m_links.barState)
            m_links.barState->NumberPadFileName.clear();
    }
    putPadOnBar(change);
}

// Only hides the panel: m_pad keeps its keys, and Button13Click fills the list again.
void TForm6::Button25Click()
{
    ListBox4->clear();
    ListBox4->hide();
    FlowPanel1->hide();
    Edit14->hide();
}

void TForm6::Button26Click()
{
    if (!m_links.chooseSaveFile)
        return;
    // Lives to the end of the method, so the mark also covers the writing of the file.
    const PadDialogMark mark(m_links.display);
    const QString chosen = m_links.chooseSaveFile(this, programDir() + QStringLiteral("NPS/"),
                                                  QStringLiteral("Save Number Pad  (*.nps);;All file (*)"));
    if (chosen.isEmpty())
        return;
    // "Load" lists only *.nps files: a name typed without the suffix gets it.
    const QString path = platform::fileNameWithSuffix(chosen, QStringLiteral(".nps"));
    // A pad that cannot be written ends the save quietly; the old file stays.
    if (!m_pad.saveNumberPadFile(path).isEmpty())
        return;
    Edit14->setText(QFileInfo(path).fileName());
    if (barShown()) {
        // Keeps the full path for loading later, while Edit14 shows the bare file name.
        if (m_links.barState)
            m_links.barState->NumberPadFileName = path;
        putPadOnBar(m_pad.allSections());
    }
}

void TForm6::Button27Click()
{
    // Happens before the dialog, so a cancelled load also leaves no key marked.
    m_pad.forgetSelection();
    paintPadKeys();
    if (!m_links.chooseOpenFile)
        return;
    const PadDialogMark mark(m_links.display);
    const QString path = m_links.chooseOpenFile(this, programDir() + QStringLiteral("NPS/"),
                                                QStringLiteral("Number Pad  (*.nps);;All file (*)"));
    if (!path.isEmpty())
        LoadNumberPadFile(path);
}

void TForm6::LoadNumberPadFile(const QString& FileName)
{
    // A file that cannot be loaded ends here, before the buttons, the noted path, the bar or the
    // file name shown are touched.
    if (!m_pad.LoadNumberPadFile(FileName))
        return;
    paintPadKeys();
    if (barShown()) {
        if (m_links.barState)
            m_links.barState->NumberPadFileName = FileName;
        putPadOnBar(m_pad.allSections());
    }
    Edit14->setText(QFileInfo(FileName).fileName());
}

} // namespace brenkolt::musicfinder::ui
