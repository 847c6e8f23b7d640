// The "Add to playlist" window.

#include "playlist/ui/tform18.h"

#include "playlist/add_to_playlist.h"
#include "playlist/playlist_format.h"
#include "playlist/playlist_lists.h"
#include "playlist/ui/playlist_list_items.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>

namespace brenkolt::playlist::ui {

// Lists the playlists and turns a double-click on one into an added song, or a double-click on the
// new-list entry into a new playlist file. The window reaches the rest of the program through
// m_links and tests a link before using it, so setLinks must come before fillPlaylistNames for the
// list to show anything. The viewer and drive boxes are read only at the moment a song is added.
// Exit, the close box and the pointer leaving all end in BitBtn1Click, which hides the window and
// resumes display mode.
TForm18::TForm18(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form18"));
    setWindowTitle(QStringLiteral("Add to playlist"));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("19002"));
    Label1 = new QLabel(QStringLiteral("Viewer"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("OFF"), QStringLiteral("TEXT"), QStringLiteral("SCORE"), QStringLiteral("LYRIC")});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setToolTip(QStringLiteral("19003"));
    Label2 = new QLabel(QStringLiteral("Drive"), this);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("I"), QStringLiteral("J"), QStringLiteral("K")});
    ComboBox2->setToolTip(QStringLiteral("19005"));
    BitBtn1 = new QPushButton(QStringLiteral("  Exit"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(ListBox1, 0, 0, 1, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(BitBtn1, 3, 0, 1, 2);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    // Runs while the window is still unshown: Qt hides a visible widget when its window flags
    // change, so a later call would need a new show().
    FormCreate();
}

void TForm18::FormCreate()
{
    // A tool window above all others whose only border icon is the close box.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
}

void TForm18::selectDrive(int index)
{
    // An index outside the list keeps the present choice; -1 would empty the box, and addSong
    // needs a first letter to read from it.
    if (index >= 0 && index < ComboBox2->count())
        ComboBox2->setCurrentIndex(index);
}

bool TForm18::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TForm18::FormActivate()
{
    if (m_links.collapseShortcutBar)
        m_links.collapseShortcutBar();
}

void TForm18::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    FormMouseLeave();
}

void TForm18::FormMouseLeave()
{
    // A window already hidden has handed control back, so a late leave event must not do it again.
    if (isVisible() && !m_picking)
        BitBtn1Click();
}

void TForm18::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery returns false on both of its paths, so Qt never closes the window; the hiding
    // is done inside it.
    if (!FormCloseQuery())
        event->ignore();
}

bool TForm18::FormCloseQuery()
{
    if (BitBtn1->isEnabled())
        BitBtn1Click();
    return false;
}

void TForm18::BitBtn1Click()
{
    // Gone before display mode takes over: the way back moves the pointer and
    // runs the program's events, and the pointer leaving a window still shown
    // would take the way back a second time, inside the first.
    hide();
    if (m_links.resumeDisplayMode)
        m_links.resumeDisplayMode();
}

void TForm18::fillPlaylistNames()
{
    // Cleared before the test, so that without a playlist context the list is empty and shows no
    // old names.
    ListBox1->clear();
    if (!m_links.playlists)
        return;
    QStringList names;
    FillPlaylistNames(names, *m_links.playlists);
    fillPlaylistList(ListBox1, names);
}

void TForm18::ListBox1DblClick()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    // Qt keeps the current item apart from the selection, so an item can be current without being
    // selected; such a double-click does nothing.
    if (!item || !item->isSelected())
        return;
    // Covers the question and the note below, and falls back to its old value on either branch.
    const QScopedValueRollback<bool> picking(m_picking, true);
    if (playlistEntryOf(item) == QLatin1String(kNewListItem))
        createPlaylist();
    else
        addSong(playlistEntryOf(item));
}

void TForm18::addSong(const QString& name)
{
    const platform::dbf::Table* songs = m_links.songTable ? m_links.songTable() : nullptr;
    if (!songs || !m_links.playlists)
        return;
    const AddSongChoices choices{ComboBox1->currentText(), ComboBox2->currentText().at(0)};
    const AddSongOutcome outcome =
        AddSongToPlaylist(*songs, playlistPathFor(*m_links.playlists, name), choices, *m_links.playlists);
    if (!outcome.note.isEmpty() && m_links.showNote)
        m_links.showNote(outcome.note, outcome.overMainWindow, kAddToPlaylistNoteMs);
}

void TForm18::createPlaylist()
{
    if (!m_links.playlists || !m_links.askPlaylistName)
        return;
    QString name;
    bool named = false;
    {
        // Narrower than m_picking: true only while the name is being asked, not during the note
        // that may follow.
        const QScopedValueRollback<bool> asking(m_asking, true);
        named = m_links.askPlaylistName(name);
    }
    if (!named)
        return;
    const CreatePlaylistOutcome outcome = CreatePlaylistFile(*m_links.playlists, name);
    if (!outcome.note.isEmpty() && m_links.showNote)
        m_links.showNote(outcome.note, false, kAddToPlaylistNoteMs);
    // Refilling deletes the list's items, so the item ListBox1DblClick looked at must not be used
    // after this.
    if (outcome.created)
        fillPlaylistNames();
}

} // namespace brenkolt::playlist::ui
