// The voice and linked-file lists of the main window, over the entry rules of
// songdb/link_lists.h.

#include "songdb/ui/link_list_handlers.h"
#include "foundation/captions.h"
#include "foundation/ui/shown_caption.h"
#include "foundation/event_pump.h"

#include "batch/ui/tform10.h"
#include "foundation/app_context.h"
#include "foundation/colour_scheme.h"
#include "foundation/device_config.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "platform/paths/mount_table.h"
#include "songdb/linked_file_requests.h"
#include "songdb/song_database.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include <optional>

namespace brenkolt::songdb::ui {

namespace {

// Drives the voice and linked-file lists: how their rows are painted, and what a click, a
// double-click and the mouse passing over them do. Three radio buttons choose between playing,
// deleting and changing a path, and RadioButton3's caption holds the kind of path change. A click
// passes the entry to the path window and the data panels. A double-click plays the file, or asks
// and then has the link in the current bank rewritten and the bank shown again. Painting and
// playing share the found flags; the path actions share LinkFileName.
QColor toColour(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// The reverse of toColour, with red in the lowest byte: red 255, green 128 and blue 0 give
// 0x0080FF. Swapping the shifts would exchange red and blue in palette colours.
quint32 fromColour(const QColor& colour)
{
    return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

// The found-flag row of a list (0: none).
int foundKind(LinkList list)
{
    // The voice lists and the two extension lists get 0, which callers read as "no found flag" and
    // so do not ask linkFileFound.
    switch (list) {
    case LinkList::Song: return 1;
    case LinkList::Audio: return 2;
    case LinkList::Style: return 3;
    case LinkList::Multipad: return 4;
    case LinkList::Text: return 5;
    default: return 0;
    }
}

// The Delete/Import content window's part numbers of the voice lists.
int voicePart(LinkList list)
{
    // VoiceRight3 is covered by the default. A file list would get 3 as well, so call this for
    // voice lists alone.
    switch (list) {
    case LinkList::VoiceLeft: return 4;
    case LinkList::VoiceRight1: return 1;
    case LinkList::VoiceRight2: return 2;
    default: return 3;
    }
}

const char* listHint(LinkList list)
{
    // The two extension lists have no hint and give null. The constructor tests for that;
    // RestoreListHints does not, and asks just for lists that have one.
    switch (list) {
    case LinkList::Song: return "2024";
    case LinkList::Audio: return "2028";
    case LinkList::Style: return "2026";
    case LinkList::Multipad: return "2031";
    case LinkList::Text: return "2030";
    case LinkList::VoiceLeft: return "2025";
    case LinkList::VoiceRight1: return "2029";
    case LinkList::VoiceRight2: return "2027";
    case LinkList::VoiceRight3: return "2032";
    default: return nullptr;
    }
}

// The voice lists have no counterpart here. The empty result makes playAction return without a
// request.
std::optional<LinkedFileList> playList(LinkList list)
{
    switch (list) {
    case LinkList::Song: return LinkedFileList::Song;
    case LinkList::Audio: return LinkedFileList::Audio;
    case LinkList::Style: return LinkedFileList::Style;
    case LinkList::Multipad: return LinkedFileList::Multipad;
    case LinkList::Text: return LinkedFileList::Text;
    case LinkList::ChordLooper: return LinkedFileList::ChordLooper;
    case LinkList::MidiSetting: return LinkedFileList::MidiSetting;
    default: return std::nullopt;
    }
}

} // namespace

// Paints every row of the lists as the handlers decide.
class LinkListDelegate : public QStyledItemDelegate {
public:
    LinkListDelegate(LinkListHandlers& handlers, LinkList list, QObject* parent)
        : QStyledItemDelegate(parent), m_handlers(handlers), m_list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Recorded before the drawn test, so the flag of an audio row is kept up to date even when
        // the row itself is left blank.
        m_handlers.rowPainted(m_list, index.row());
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const LinkListHandlers::RowColours colours = m_handlers.rowColours(m_list, index.row(), selected);
        if (!colours.drawn)
            return;
        painter->save();
        // The row is painted completely here without the base class, so the style adds no
        // selection or focus drawing of its own. Save and restore keep the pen and font from
        // reaching the next row.
        painter->fillRect(option.rect, toColour(colours.background));
        painter->setPen(toColour(colours.text));
        painter->setFont(option.font);
        const QRect text = option.rect.adjusted(1, 1, 0, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, index.data().toString());
        painter->restore();
    }

    // Every row is as wide as the lists' scroll width, so a list narrower than
    // that scrolls sideways to it, and no further, whatever the entries hold.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The width is fixed and just the height comes from the style, so the font still decides
        // how tall a row is.
        return {kLinkListScrollWidth, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    LinkListHandlers& m_handlers;
    LinkList m_list;
};

LinkListHandlers::LinkListHandlers(foundation::AppContext& context, SongDatabase& database,
                                   const LinkListControls& controls, LinkListLinks links, QObject* parent)
    : QObject(parent), m_context(context), m_database(database), m_c(controls), m_links(std::move(links))
{
    const LinkList all[] = {LinkList::Song,        LinkList::Style,       LinkList::Audio,
                            LinkList::Text,        LinkList::Multipad,    LinkList::VoiceLeft,
                            LinkList::VoiceRight1, LinkList::VoiceRight2, LinkList::VoiceRight3,
                            LinkList::ChordLooper, LinkList::MidiSetting};
    const bool hints = !m_context.settings.setup.helpOff;
    for (LinkList list : all) {
        QListWidget* box = listBox(list);
        // A control may be absent. Such a list is left out of the map and gets no delegate, filter
        // or signals.
        if (!box)
            continue;
        // Box and viewport both lead to the same list, because Qt delivers mouse moves over the
        // rows to the viewport, while the leave is taken from the box.
        m_lists[box] = list;
        m_lists[box->viewport()] = list;
        // The box is the delegate's parent and deletes it; setItemDelegate itself does not take
        // ownership.
        box->setItemDelegate(new LinkListDelegate(*this, list, box));
        box->setUniformItemSizes(true);
        box->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        // Without tracking, Qt reports moves just while a button is held, and the status help
        // would not follow the mouse.
        box->setMouseTracking(true);
        box->viewport()->setMouseTracking(true);
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
        if (const char* hint = listHint(list); hint && hints)
            box->setToolTip(m_context.text(QLatin1String(hint)));
        connect(box, &QListWidget::itemClicked, this, [this, list] { listClicked(list); });
        connect(box, &QListWidget::itemDoubleClicked, this, [this, list] { listDoubleClicked(list); });
    }
    // Several songs can be selected at once, so the current item need not be a selected one;
    // selectedEntry allows for that.
    if (m_c.ListBox1)
        m_c.ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (m_c.RadioButton1 && hints) {
        m_c.RadioButton1->setToolTip(m_context.text(QStringLiteral("2021")));
        m_c.RadioButton2->setToolTip(m_context.text(QStringLiteral("2022")));
        m_c.RadioButton3->setToolTip(m_context.text(QStringLiteral("2023")));
    }
    // RadioButton1 stands for the whole group: if it is there, the other two are used without a
    // test.
    if (m_c.RadioButton1) {
        connect(m_c.RadioButton1, &QRadioButton::clicked, this, &LinkListHandlers::RadioButton1Click);
        connect(m_c.RadioButton2, &QRadioButton::clicked, this, &LinkListHandlers::RadioButton2Click);
        // Only the user's choice opens the window: the program sets the
        // button itself when another window hands a Path action over.
        connect(m_c.RadioButton3, &QRadioButton::pressed, this, [this] {
            // At the press the button still has its old state. If it was off, false is kept, the
            // press does nothing more and the click opens the window. If it was on, the press
            // handler may open the window and the click does not do it a second time.
            m_pathWasChosen = m_c.RadioButton3->isChecked();
            RadioButton3MouseDown();
        });
        connect(m_c.RadioButton3, &QRadioButton::clicked, this, [this] {
            if (!m_pathWasChosen)
                RadioButton3Change();
            RadioButton3Click();
        });
    }
    // Connected to toggled, not clicked, so the lists also change over when the program sets or
    // clears the box.
    if (m_c.CheckBox13)
        connect(m_c.CheckBox13, &QCheckBox::toggled, this, &LinkListHandlers::CheckBox13Change);
    if (m_c.Label22)
        m_c.Label22->hide();
}

LinkListHandlers::~LinkListHandlers() = default;

void LinkListHandlers::setPathWindow(batch::ui::TForm10* window)
{
    m_pathWindow = window;
    if (!window)
        return;
    // These callbacks refer to this object and read the controls when they are called, so the
    // window sees the mode of that moment. This object must live as long as they can be called.
    window->singleLinkMode = [this] { return m_c.RadioButton3 && m_c.RadioButton3->isChecked(); };
    window->choosePathAction = [this](const QString& folder) { ShowPathModeOnMain(folder); };
    window->refuse = [this](const QString& text) { m_context.messages.ShowAlert(m_c.Form2, text); };
}

QListWidget* LinkListHandlers::listBox(LinkList list) const
{
    switch (list) {
    case LinkList::Song: return m_c.ListBox1;
    case LinkList::Style: return m_c.ListBox3;
    case LinkList::Audio: return m_c.ListBox5;
    case LinkList::Text: return m_c.ListBox8;
    case LinkList::Multipad: return m_c.ListBox9;
    case LinkList::VoiceLeft: return m_c.ListBox10;
    case LinkList::VoiceRight1: return m_c.ListBox11;
    case LinkList::VoiceRight2: return m_c.ListBox12;
    case LinkList::VoiceRight3: return m_c.ListBox13;
    case LinkList::ChordLooper: return m_c.ListBox16;
    case LinkList::MidiSetting: return m_c.ListBox17;
    }
    // Reached for a value outside the enum. Null is also returned for a control that is absent, so
    // most users of this method have to allow for it.
    return nullptr;
}

bool LinkListHandlers::eventFilter(QObject* watched, QEvent* event)
{
    // The filter watches boxes and viewports; objects that are not in the map pass through
    // untouched.
    const auto found = m_lists.find(watched);
    if (found == m_lists.end())
        return false;
    if (event->type() == QEvent::MouseMove)
        listMouseMoved(found->second);
    else if (event->type() == QEvent::Leave && watched == listBox(found->second))
        listMouseLeft(found->second);
    // False lets the event go on to the list, which still needs it for its own selection and
    // scrolling.
    return false;
}

// Colours and the drawn-row flags.

bool LinkListHandlers::audioListHidden() const
{
    if (!m_c.GroupBox3)
        return false;
    // The keyboard model is read from the title of the memory box, so a change to that title can
    // show or hide the audio rows. A title containing "S900" hides them.
    const QString caption = m_c.GroupBox3->title();
    for (const char* model : {"Tyros 1", "Tyros 2", "Tyros 3", "S900", "S700"}) {
        if (caption.contains(QLatin1String(model)))
            return true;
    }
    return false;
}

LinkListHandlers::RowColours LinkListHandlers::rowColours(LinkList list, int row, bool selected) const
{
    const foundation::ColourScheme& scheme = m_context.settings.colours;
    QListWidget* box = listBox(list);
    RowColours colours;
    // An audio row on one of those models is not painted at all, though its colours are still
    // worked out.
    colours.drawn = !(list == LinkList::Audio && audioListHidden());
    const quint32 setting = isVoiceList(list) ? scheme.ColorVoiceWindow : scheme.ColorStyleWindow;
    // The default colour is a marker and not a colour to paint with, so it is replaced by the
    // palette's base colour where the box is known.
    colours.background = setting == foundation::kColourDefault && box ? fromColour(box->palette().color(QPalette::Base))
                                                                       : setting;
    bool marked = false;
    // A voice row is marked by an asterisk in its text, a file row by the found flag of its row.
    // Lists without a flag stay unmarked.
    if (isVoiceList(list)) {
        const QListWidgetItem* item = box ? box->item(row) : nullptr;
        marked = item && item->text().contains(QLatin1Char('*'));
    } else if (const int kind = foundKind(list); kind && m_links.linkFileFound) {
        marked = m_links.linkFileFound(kind, row);
    }
    // Worked out against the normal background, before the selection replaces it. The selection
    // colours below then have the last word.
    colours.text = ListTextColour(colours.background, marked);
    if (selected) {
        // Background and text are decided separately, so a scheme may set one and take the other
        // from the palette. Without a box, the colours from above stay.
        if (scheme.ColorSelectBackgr != foundation::kColourDefault)
            colours.background = scheme.ColorSelectBackgr;
        else if (box)
            colours.background = fromColour(box->palette().color(QPalette::Highlight));
        if (scheme.ColorSelectFont != foundation::kColourDefault)
            colours.text = scheme.ColorSelectFont;
        else if (box)
            colours.text = fromColour(box->palette().color(QPalette::HighlightedText));
    }
    return colours;
}

void LinkListHandlers::rowPainted(LinkList list, int row)
{
    // For a list without a found kind this is false, and linkFileFound is not called.
    const bool found = m_links.linkFileFound && foundKind(list) && m_links.linkFileFound(foundKind(list), row);
    // The flags describe the row painted last in each list. playAction sends them along with a
    // fresh lookup for the chosen row. The two extension lists share the flag of the multipad list
    // and clear it.
    switch (list) {
    case LinkList::Song: SongRowFound = found; break;
    case LinkList::Audio: AudioRowFound = found; break;
    case LinkList::Style: StyleRowFound = found; break;
    case LinkList::Multipad: PadRowFound = found; break;
    case LinkList::ChordLooper:
    case LinkList::MidiSetting: PadRowFound = false; break;
    default: break;
    }
}

// The list mode.

PathAction LinkListHandlers::pathAction() const
{
    // The caption is the stored state: "Path", "Path del" and "Path ren" are set by the methods
    // below. Changing one of these texts changes what a double-click does, so pathActionOf must
    // change with it.
    return m_c.RadioButton3 ? pathActionOf(foundation::ui::shownCaptionOf(m_c.RadioButton3)) : PathAction::None;
}

void LinkListHandlers::setMemoryBoxHeight(int height)
{
    if (m_c.GroupBox3)
        m_c.GroupBox3->resize(m_c.GroupBox3->width(), height);
}

void LinkListHandlers::repaintLists(bool withText)
{
    // Repainting runs rowPainted and rowColours again for the visible rows. The text list is
    // included on request; the voice and extension lists are not.
    for (QListWidget* box : {m_c.ListBox1, m_c.ListBox5, m_c.ListBox3, m_c.ListBox9}) {
        if (box)
            box->viewport()->update();
    }
    if (withText && m_c.ListBox8)
        m_c.ListBox8->viewport()->update();
}

void LinkListHandlers::ShowPathModeOnMain(const QString& newDirectory)
{
    // Setting the button from the program sends no clicked signal, so the path window is not
    // opened again from here.
    m_c.RadioButton3->setChecked(true);
    // An empty folder means that the path is to be removed: the label goes, the box shrinks back
    // and the stored folder is cleared.
    if (newDirectory.isEmpty()) {
        foundation::ui::setShownCaption(m_c.RadioButton3, QStringLiteral("Path del"));
        m_c.Label22->hide();
        setMemoryBoxHeight(69);
        LinkFileName.clear();
        return;
    }
    foundation::ui::setShownCaption(m_c.RadioButton3, QStringLiteral("Path ren"));
    setMemoryBoxHeight(80);
    // The label has room for the end of the folder alone. One of 30 characters shows as ".." and
    // its last 24, one of 10 is shown whole.
    QString tail = newDirectory.right(24);
    if (newDirectory.size() >= 24)
        tail.prepend(QStringLiteral(".."));
    m_c.Label22->setText(tail);
    // The full folder is kept here, not the shortened label text, because the link rewrite uses
    // it.
    LinkFileName = newDirectory;
    m_c.Label22->show();
}

void LinkListHandlers::RadioButton1Click()
{
    if (m_links.ShowStatusHelp)
        m_links.ShowStatusHelp(false);
    // Back in play mode, the folder and the caption of an earlier path change are dropped, so that
    // neither is left over when path mode is chosen again.
    LinkFileName.clear();
    if (m_pathWindow) {
        m_pathWindow->hide();
    }
    if (m_links.clearActiveFunction)
        m_links.clearActiveFunction();
    // The window is hidden and the active function cleared before this call, and the caption is
    // set after it.
    if (m_pathWindow)
        m_pathWindow->Button7Click();
    foundation::ui::setShownCaption(m_c.RadioButton3, QStringLiteral("Path"));
    m_c.Label22->hide();
    setMemoryBoxHeight(69);
    repaintLists(false);
    if (m_c.ListBox7)
        m_c.ListBox7->viewport()->update();
}

void LinkListHandlers::RadioButton2Click()
{
    if (m_links.ShowStatusHelp)
        m_links.ShowStatusHelp(false);
    // The reset is the same as for play mode, but the path window stays as it is apart from its
    // voice root choice. The text list is repainted as well.
    foundation::ui::setShownCaption(m_c.RadioButton3, QStringLiteral("Path"));
    if (batch::ui::TForm10* w = m_pathWindow)
        w->lockVoiceRootChoice();
    m_c.Label22->hide();
    setMemoryBoxHeight(69);
    LinkFileName.clear();
    repaintLists(true);
}

void LinkListHandlers::RadioButton3Change()
{
    // This can be reached from a press or a click, so the mode is tested again before the window
    // is shown.
    if (!m_c.RadioButton3->isChecked())
        return;
    batch::ui::TForm10* w = m_pathWindow;
    if (w) {
        // The window is put in order before it is shown. Its preparation for single links waits
        // until the call for the help note has returned.
        w->Button7Click();
        w->DisableChangeDirControls();
        w->show();
        w->lockVoiceRootChoice();
    }
    m_context.messages.ShowNote(m_c.Form2, pathHelpNote(m_links.germanLanguage && m_links.germanLanguage()));
    if (w)
        w->prepareForSingleLinks();
}

void LinkListHandlers::RadioButton3Click()
{
    if (m_links.ShowStatusHelp)
        m_links.ShowStatusHelp(false);
    repaintLists(true);
}

void LinkListHandlers::RadioButton3MouseDown()
{
    // At this point the state is still the one before the press, so this goes on just when the
    // button was already on, which lets a second press bring the window back.
    if (!m_c.RadioButton3->isChecked())
        return;
    // While the script window is shown, pressing the chosen button again does not open the path
    // window.
    if (m_links.scriptWindowShown && m_links.scriptWindowShown())
        return;
    RadioButton3Change();
}

bool LinkListHandlers::extensionOn() const
{
    // Without the box the extension counts as off, so the clicks on its two lists are ignored.
    return m_c.CheckBox13 && m_c.CheckBox13->isChecked();
}

void LinkListHandlers::CheckBox13Change()
{
    const bool on = extensionOn();
    m_c.GroupBox8->setTitle(foundation::caption(on ? "Chord looper file" : "Int/External mpad file"));
    m_c.GroupBox5->setTitle(foundation::caption(on ? "MIDI setting file" : "Int/External  style file"));
    // The voice view keeps the file lists hidden; it unticks the box itself.
    const bool voiceView = m_c.ListBox10 && !m_c.ListBox10->isHidden();
    // The extension lists take the places of the style and multipad lists. With the extension off
    // in voice view, all four stay hidden.
    m_c.ListBox3->setVisible(!on && !voiceView);
    m_c.ListBox9->setVisible(!on && !voiceView);
    m_c.ListBox17->setVisible(on);
    m_c.ListBox16->setVisible(on);
}

void LinkListHandlers::RestoreListHints()
{
    if (m_context.settings.setup.helpOff)
        return;
    for (LinkList list : {LinkList::Song, LinkList::Style, LinkList::Audio, LinkList::Multipad}) {
        if (QListWidget* box = listBox(list))
            box->setToolTip(m_context.text(QLatin1String(listHint(list))));
    }
}

// Clicks.

QString LinkListHandlers::selectedEntry(QListWidget* list, int* row) const
{
    if (!list)
        return {};
    // The current item counts if it is selected, otherwise the first selected one does. In the
    // song list the user can deselect the current row while others stay selected.
    QListWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected()) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        item = selected.isEmpty() ? nullptr : selected.first();
    }
    // Row -1 means that nothing is selected. Callers test the row and not the text, since an
    // entry's text could be empty.
    if (row)
        *row = item ? list->row(item) : -1;
    return item ? item->text() : QString();
}

PathWindowState LinkListHandlers::pathWindowState() const
{
    PathWindowState state;
    state.pathSelected = m_c.RadioButton3 && m_c.RadioButton3->isChecked();
    // Without a path window just the mode is filled in, and the rest keeps the defaults of the
    // type.
    if (const batch::ui::TForm10* w = m_pathWindow)
        w->readPathState(state);
    return state;
}

void LinkListHandlers::applyPathFill(const PathWindowFill& fill)
{
    // A fill without its act flag changes nothing, so the rules can answer "leave the window
    // alone" for an entry.
    if (batch::ui::TForm10* w = m_pathWindow; w && fill.act)
        w->applyPathFill(fill);
}

void LinkListHandlers::listClicked(LinkList list)
{
    // With the extension on, the second and third right voice lists do not react; with it off, the
    // two extension lists do not. listDoubleClicked keeps the same rule, so change both together.
    const bool rightTwoOrThree = list == LinkList::VoiceRight2 || list == LinkList::VoiceRight3;
    if ((isExtensionList(list) && !extensionOn()) || (rightTwoOrThree && extensionOn()))
        return;
    if (m_links.ShowStatusHelp)
        m_links.ShowStatusHelp(false);
    // The old voice data goes before the selection is tested, so a click without a selected entry
    // leaves the group empty.
    if (isVoiceList(list) && m_links.ResetVoiceDataGroup)
        m_links.ResetVoiceDataGroup();
    int row = -1;
    const QString entry = selectedEntry(listBox(list), &row);
    if (row < 0)
        return;
    // Done before the state is read, so the state passed to the fill rules already reflects it.
    if (m_pathWindow)
        m_pathWindow->untickSubdirectories();
    const PathWindowState state = pathWindowState();
    const int memory = entryMemory(entry);
    if (isVoiceList(list)) {
        // Voice entries end here: they fill the path window, the split points and the voice data,
        // and skip the file steps below.
        applyPathFill(PassVoiceEntryToPathWindow(entry, int(list), state));
        if (m_links.ShowSplitPoints)
            m_links.ShowSplitPoints(memory);
        if (m_links.ShowVoiceData)
            m_links.ShowVoiceData(int(list), memory);
        if (m_links.setLinkListSelected)
            m_links.setLinkListSelected(true);
        return;
    }
    switch (list) {
    case LinkList::Song:
    case LinkList::Audio: applyPathFill(PassSongEntryToPathWindow(entry, state)); break;
    // The numbers 3, 4 and 5 are the ones foundKind gives these three lists.
    case LinkList::Style: applyPathFill(PassFileEntryToPathWindow(entry, 3, state)); break;
    case LinkList::Multipad: applyPathFill(PassFileEntryToPathWindow(entry, 4, state)); break;
    case LinkList::Text: applyPathFill(PassFileEntryToPathWindow(entry, 5, state)); break;
    default: applyPathFill(PassExtensionEntryToPathWindow(entry, int(list), state)); break;
    }
    // This uses the state read before the fill. In path mode, or with the window closed, the old
    // devices are left as they are.
    if (list != LinkList::Song && list != LinkList::Audio && m_pathWindow && m_pathWindow->isVisible()
        && !state.pathSelected)
        m_pathWindow->allowOldDevices();
    // A text entry fills the path window and no more. It also takes back the selected mark, which
    // the song, audio, style and multipad lists set.
    if (list == LinkList::Text) {
        if (m_links.setLinkListSelected)
            m_links.setLinkListSelected(false);
        return;
    }
    if (isExtensionList(list))
        return;
    if (m_links.ShowSplitPoints)
        m_links.ShowSplitPoints(memory);
    // The row is passed along with the list, because the file data is looked up by position and
    // not by the entry's text.
    if (m_links.ShowLinkedFileData)
        m_links.ShowLinkedFileData(int(list), row);
    if (m_links.setLinkListSelected)
        m_links.setLinkListSelected(true);
}

// Double-clicks.

bool LinkListHandlers::ask(const foundation::UserMessage& message)
{
    return m_context.messages.show(m_c.Form2, message);
}

QString LinkListHandlers::keyboardFolder(const QString& folder, bool* ok)
{
    // A folder chosen on this machine enters relative to the device folder or
    // stick holding it, as in Change directory entries.
    const foundation::KeyboardFolderChoice choice = foundation::keyboardFolderChoice(
        folder, m_context.settings, m_context.programDir, platform::MountTable::system());
    // The flag is set to false on a refusal and is not set to true here. Callers start it as true
    // and can pass the same flag to two calls; one refusal is then enough to stop them.
    if (!choice.ok()) {
        *ok = false;
        m_context.messages.show(m_c.Form2, choice.refusal);
    }
    return choice.folder;
}

void LinkListHandlers::listDoubleClicked(LinkList list)
{
    const bool rightTwoOrThree = list == LinkList::VoiceRight2 || list == LinkList::VoiceRight3;
    if (rightTwoOrThree && extensionOn())
        return;
    if (isExtensionList(list) && !extensionOn())
        return;
    int row = -1;
    const QString entry = selectedEntry(listBox(list), &row);
    if (row < 0)
        return;
    // While a song is playing, another double-click in the song list is ignored and does not start
    // a second one.
    if (list == LinkList::Song && m_links.internalPlaybackRunning && m_links.internalPlaybackRunning())
        return;
    // Voice lists branch off before the mode test, as they have their own answer in play mode.
    if (isVoiceList(list)) {
        voiceListAction(list, entry);
        return;
    }
    // In play mode the entry goes to the player. The actions below look at the other two buttons
    // themselves.
    if (m_c.RadioButton1->isChecked()) {
        playAction(list, entry, row);
        return;
    }
    if (isExtensionList(list))
        extensionListAction(list, entry);
    else
        fileListAction(list, entry);
}

void LinkListHandlers::playAction(LinkList list, const QString& entry, int row)
{
    const std::optional<LinkedFileList> which = playList(list);
    // Without a playback object, or for a list that cannot be played, the double-click ends here.
    if (!m_playback || !which)
        return;
    LinkPlayRequest request;
    request.list = *which;
    request.entry = entry;
    const int kind = foundKind(list);
    // Looked up now for the chosen row, whereas rowDrawnFound below comes from the last painting.
    // The text and extension lists leave rowDrawnFound at its default.
    request.fileFound = kind && m_links.linkFileFound && m_links.linkFileFound(kind, row);
    switch (list) {
    case LinkList::Song: request.rowDrawnFound = SongRowFound; break;
    case LinkList::Audio: request.rowDrawnFound = AudioRowFound; break;
    case LinkList::Style: request.rowDrawnFound = StyleRowFound; break;
    case LinkList::Multipad: request.rowDrawnFound = PadRowFound; break;
    default: break;
    }
    m_playback->playLinkedFile(request);
}

void LinkListHandlers::voiceListAction(LinkList list, const QString& entry)
{
    // A voice cannot be played. In play mode the entry either becomes the source voice another
    // window is waiting for, or brings up an alert for its list.
    if (m_c.RadioButton1->isChecked()) {
        if (m_voiceChooser && m_voiceChooser->choosingSourceVoice()) {
            m_voiceChooser->SelectSourceVoice(entry, voicePart(list));
            return;
        }
        static const char* const alerts[] = {"2363", "2364", "2365", "2366"};
        // The offset from VoiceLeft picks the alert, so the four voice values must follow one
        // another in the enum in the order left, right 1, 2, 3. VoiceLeft gives 0 and "2363". The
        // part boxes below rely on the same order.
        const int index = int(list) - int(LinkList::VoiceLeft);
        m_context.messages.show(m_c.Form2, foundation::UserMessage::alert(QLatin1String(alerts[index])));
        return;
    }
    // The left voice reacts in path mode alone; a double-click in delete mode does nothing.
    if (list == LinkList::VoiceLeft && !m_c.RadioButton3->isChecked())
        return;
    LinkRequest request;
    request.list = list;
    request.deleteMode = m_c.RadioButton2->isChecked();
    request.action = pathAction();
    request.entry = entry;
    request.expansionPackOn = m_pathWindow && m_pathWindow->expansionPackOn();
    const LinkDecision decision = decideLinkAction(request);
    // A null kind means that there is nothing to rewrite: the message is shown for information and
    // its answer is not used.
    if (decision.kind.isNull()) {
        ask(decision.message);
        return;
    }
    if (!ask(decision.message))
        return;
    const VoiceEntry voice = voiceEntry(entry);
    const bool onlyNewDrive = m_pathWindow && m_pathWindow->onlyNewDrive();
    // One flag serves both folder conversions. If either is refused, nothing is rewritten.
    bool ok = true;
    QString newDirectory;
    if (request.action != PathAction::Remove && onlyNewDrive)
        newDirectory = keyboardFolder(m_pathWindow->newDirectoryText(), &ok);
    // Removing a path needs no folder, so no conversion runs that could refuse it.
    const QString linkFolder = request.action == PathAction::Remove ? QString() : keyboardFolder(LinkFileName, &ok);
    if (!ok)
        return;
    const QString newFolder = voiceNewFolder(voice, request.action, onlyNewDrive, newDirectory, linkFolder);
    // The part's box tells the rewrite which voice file link to change.
    QCheckBox* partBox = nullptr;
    if (batch::ui::TForm10* w = m_pathWindow) {
        partBox = w->externalVoiceBoxes()[size_t(int(list) - int(LinkList::VoiceLeft))];
    }
    // Ticked just before the rewrite and cleared right after it. A tick left behind would name
    // this part for the next rewrite too.
    if (partBox)
        partBox->setChecked(true);
    relink(list, decision.kind, entry, newFolder);
    if (partBox)
        partBox->setChecked(false);
}

void LinkListHandlers::fileListAction(LinkList list, const QString& entry)
{
    const bool deleteMode = m_c.RadioButton2->isChecked();
    // Neither deleting nor changing a path is chosen, so there is nothing to do.
    if (!deleteMode && !m_c.RadioButton3->isChecked())
        return;
    LinkRequest request;
    request.list = list;
    request.deleteMode = deleteMode;
    request.action = pathAction();
    request.entry = entry;
    // Tells the decision whether a new folder was handed over by ShowPathModeOnMain, so that it
    // can answer a rename without one.
    request.newFolderSet = !LinkFileName.isEmpty();
    const LinkDecision decision = decideLinkAction(request);
    if (decision.kind.isNull()) {
        ask(decision.message);
        return;
    }
    listBox(list)->viewport()->update();
    if (!ask(decision.message))
        return;
    // Tested after the Yes, because it has to look into the memory's data. The alert then ends the
    // action with the bank unchanged.
    if (decision.fnrGuard && memoryHasFnr(m_database, entryMemory(entry))) {
        m_context.messages.show(m_c.Form2, foundation::UserMessage::alert(QStringLiteral("2369")));
        return;
    }
    QString newFolder;
    bool ok = true;
    if (!deleteMode) {
        // With just the drive changing, the new folder is made from the entry's old one and the
        // directory in the path window. Otherwise the stored folder replaces it. Deleting leaves
        // the folder empty.
        if (m_pathWindow && m_pathWindow->onlyNewDrive())
            newFolder = newDriveFolder(entryOldFolder(entry), keyboardFolder(m_pathWindow->newDirectoryText(), &ok));
        else
            newFolder = keyboardFolder(LinkFileName, &ok);
    }
    if (!ok)
        return;
    relink(list, decision.kind, entry, newFolder);
}

void LinkListHandlers::extensionListAction(LinkList list, const QString& entry)
{
    const bool deleteMode = m_c.RadioButton2->isChecked();
    if (!deleteMode && !m_c.RadioButton3->isChecked())
        return;
    listBox(list)->viewport()->update();
    // Read before the question, because the decision needs the bank file and the bank is shown
    // again at the end even after a No.
    const RelinkBank bank = currentRelinkBank(m_database);
    const int memory = entryMemory(entry);
    LinkRequest request;
    request.list = list;
    request.deleteMode = deleteMode;
    request.action = pathAction();
    request.entry = entry;
    request.bankFile = bank.bankFile;
    QString newFolder;
    // For these lists the folder comes straight from the path window and not from LinkFileName. It
    // stays empty for deleting and for removing a path.
    if (!deleteMode && request.action == PathAction::Rename && m_pathWindow)
        newFolder = m_pathWindow->newDirectoryText();
    request.newFolderSet = !newFolder.isEmpty();
    const LinkDecision decision = decideLinkAction(request);
    // The question is last in the chain, so it is not put when there is no action or no bank.
    // Unlike the file lists, a null kind shows no message here.
    if (!decision.kind.isNull() && !bank.bankFile.isEmpty() && ask(decision.message)) {
        bool ok = true;
        if (!deleteMode) {
            if (m_pathWindow && m_pathWindow->onlyNewDrive())
                newFolder = newDriveFolder(entryOldFolder(entry), keyboardFolder(m_pathWindow->newDirectoryText(), &ok));
            else
                newFolder = keyboardFolder(newFolder, &ok);
        }
        if (ok) {
            QListWidget* box = listBox(list);
            // The list is hidden during the rewrite and then gets back the state it had, so one
            // that was already hidden does not appear.
            const bool wasHidden = box->isHidden();
            box->hide();
            // Deleting passes both folders empty, so the entry is told by its file name, memory
            // and kind.
            if (m_links.SetMemoryFileLink)
                m_links.SetMemoryFileLink(bank.bankFile, deleteMode ? QString() : newFolder,
                                          deleteMode ? QString() : entryOldFolder(entry), entryFileName(entry), memory,
                                          decision.kind);
            box->setHidden(wasHidden);
        }
    }
    // These lists show the bank again whatever the answer.
    if (!bank.bankFile.isEmpty() && m_links.AnalyzeBankFile)
        m_links.AnalyzeBankFile(bank.bankFile, bank.bankRow ? 0 : memory);
}

void LinkListHandlers::relink(LinkList list, QChar kind, const QString& entry, const QString& newFolder)
{
    const RelinkBank bank = currentRelinkBank(m_database);
    // Without a current bank there is no file to change, so the list is left as it is.
    if (bank.bankFile.isEmpty())
        return;
    const int memory = entryMemory(entry);
    QString oldFolder = entryOldFolder(entry);
    QString fileName = entryFileName(entry);
    // Voice entries are taken apart by their own rule, whose folder and file name replace the
    // general ones.
    if (isVoiceList(list)) {
        const VoiceEntry voice = voiceEntry(entry);
        oldFolder = voice.folder;
        fileName = voice.fileName;
    }
    QListWidget* box = listBox(list);
    const bool wasHidden = box->isHidden();
    box->hide();
    // The window repaints without the list before the bank is rewritten.
    if (m_links.pump)
        m_links.pump->runPending();
    if (m_links.SetMemoryFileLink)
        m_links.SetMemoryFileLink(bank.bankFile, newFolder, oldFolder, fileName, memory, kind);
    // The list is back in its former state before the bank is read again, so the new entries
    // arrive in a list that is no longer hidden for the rewrite.
    box->setHidden(wasHidden);
    // For a bank row 0 is passed instead of a memory. For a memory row the entry's own number is
    // used, such as 3 for an entry of memory 3.
    if (m_links.AnalyzeBankFile)
        m_links.AnalyzeBankFile(bank.bankFile, bank.bankRow ? 0 : memory);
}

// Moves and leaves.

void LinkListHandlers::listMouseMoved(LinkList list)
{
    const QString sequence = m_links.registrationSequenceText ? m_links.registrationSequenceText() : QString();
    // This list leaves the status help alone and shows the text just while no path change runs.
    // The other lists show the text in both cases, after the help was switched on.
    if (list == LinkList::VoiceRight3) {
        if (!PathChangeRunning && m_links.showStatusText)
            m_links.showStatusText(sequence);
        return;
    }
    if (!PathChangeRunning && m_links.ShowStatusHelp)
        m_links.ShowStatusHelp(true);
    if (m_links.showStatusText)
        m_links.showStatusText(sequence);
}

void LinkListHandlers::listMouseLeft(LinkList list)
{
    QListWidget* box = listBox(list);
    // Leaving a voice list drops its selection and the voice data, but does not touch playback.
    if (isVoiceList(list)) {
        if (m_links.setLinkListSelected)
            m_links.setLinkListSelected(false);
        box->clearSelection();
        if (m_links.ResetVoiceDataGroup)
            m_links.ResetVoiceDataGroup();
        return;
    }
    // The text list keeps its selection when the mouse leaves; just the selected mark is taken
    // back.
    if (list == LinkList::Text) {
        if (m_links.setLinkListSelected)
            m_links.setLinkListSelected(false);
        return;
    }
    if (isExtensionList(list))
        return;
    // Without a replacement function the keys are asked for directly, which gives their state now
    // and not at the last event Qt has handled.
    const Qt::KeyboardModifiers modifiers =
        m_links.keyboardModifiers ? m_links.keyboardModifiers() : QGuiApplication::queryKeyboardModifiers();
    const bool keepPlaying = modifiers.testFlag(Qt::ControlModifier);
    // Passed on in both cases, so that a true from an earlier leave does not stay in force.
    if (m_links.setKeepPlayingOnLeave)
        m_links.setKeepPlayingOnLeave(keepPlaying);
    box->clearSelection();
    if (m_links.hideDataPanel)
        m_links.hideDataPanel();
    if (m_links.setLinkListSelected)
        m_links.setLinkListSelected(false);
    RestoreListHints();
    const bool playing = m_links.internalPlaybackRunning && m_links.internalPlaybackRunning();
    // Holding Ctrl while leaving lets the music go on. Otherwise a running playback is stopped
    // first and the main window is brought to the front after that.
    if (playing && !keepPlaying && m_playback) {
        m_playback->stopPlayback();
        if (m_links.bringMainToFront)
            m_links.bringMainToFront();
    }
}

} // namespace brenkolt::songdb::ui
