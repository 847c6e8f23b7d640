// The Music Finder window's voice-set side: the tree of YMS/VoiceSet in place
// of the grid, sending a file (after its one-time repairs), the voice-volume
// slider, and renaming, moving and deleting files.

#include "musicfinder/ui/tform6.h"

#include "capture/script_file_player.h"
#include "capture/voice_set_repair.h"
#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "foundation/text_params.h"
#include "foundation/ui/db_navigator.h"
#include "musicfinder/finder_keyboard.h"
#include "musicfinder/ui/music_finder_host.h"
#include "platform/paths/file_names.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <initializer_list>

namespace brenkolt::musicfinder::ui {

namespace {

// The file a node stands for; folder nodes hold none.
constexpr int kVoiceSetPathRole = Qt::UserRole + 7;
constexpr int kVoiceSetNoteMs = 3000;
constexpr int kVoiceSetMoveSettleMs = 100;
constexpr int kVoiceSetCheckMs = 20;
constexpr int kVoiceSetPanelRaisedHeight = 30;
constexpr int kVoiceSetPanelHeight = 22;
constexpr int kVoiceSetNavigatorWidth = 505;

// Nodes keep the order of their texts, letter case ignored first, also
// after a rename.
class VoiceSetNode final : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return capture::voiceSetTextLess(text(0), other.text(0));
    }
};

// The panel and the slider report their mouse to the window's handlers.
class VoiceSetMouse final : public QObject {
public:
    VoiceSetMouse(TForm6& form, QWidget* panel, QWidget* slider)
        : QObject(&form), m_form(form), m_panel(panel), m_slider(slider)
    {
        panel->installEventFilter(this);
        slider->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_panel) {
            if (type == QEvent::MouseButtonRelease
                && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_form.Panel1Click();
            else if (type == QEvent::Enter || type == QEvent::MouseMove)
                m_form.Panel1MouseMove();
            else if (type == QEvent::Leave)
                m_form.Panel1MouseLeave();
        } else if (watched == m_slider && type == QEvent::MouseButtonRelease) {
            m_form.TrackBar1MouseUp();
        }
        return false;
    }

private:
    TForm6& m_form;
    QWidget* m_panel;
    QWidget* m_slider;
};

// A new name stays in the file's folder.
bool voiceSetNameIsPlain(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

void TForm6::buildVoiceSetPanel()
{
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setMouseTracking(true);
    Panel1->resize(Panel1->width(), kVoiceSetPanelHeight);
    BitBtn4 = new QPushButton(QStringLiteral("Move"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->hide();
    // The window starts the tree selecting several nodes, as the search
    // leaves it; the panel ends that.
    TreeView1->setHeaderHidden(true);
    TreeView1->setSelectionMode(QAbstractItemView::MultiSelection);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSortingEnabled(true);
    TreeView1->sortByColumn(0, Qt::AscendingOrder);
    new VoiceSetMouse(*this, Panel1, TrackBar1);

    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TForm6::TreeView1DblClick);
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && item == m_renamedVoiceSet)
            TreeView1EditingEnd(item);
    });
    connect(TreeView1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        if (m_renamedVoiceSet)
            m_renamedVoiceSet->setFlags(m_renamedVoiceSet->flags() & ~Qt::ItemIsEditable);
        m_renamedVoiceSet = nullptr;
    });
    connect(BitBtn4, &QPushButton::clicked, this, &TForm6::BitBtn4Click);
    DBNavigator1->setBeforeAction([this](int button) { return DBNavigator1BeforeAction(button); });
}

void TForm6::Panel1MouseMove()
{
    Panel1->resize(Panel1->width(), kVoiceSetPanelRaisedHeight);
}

void TForm6::Panel1MouseLeave()
{
    Panel1->resize(Panel1->width(), kVoiceSetPanelHeight);
}

bool TForm6::voiceTreeMultiSelecting() const
{
    return TreeView1->selectionMode() == QAbstractItemView::MultiSelection;
}

// The grid's search and record controls have nothing to act on while the
// voice sets' tree takes the grid's place, and the tree's own controls lie
// where they were.
void TForm6::showGridOnlyControls(bool show)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, CheckBox2, Button3, Button12, Edit13, Button7, Edit3})
        w->setVisible(show);
}

void TForm6::Panel1Click()
{
    if (!m_attached)
        return;
    foundation::AppContext& context = *m_links.context;
    const foundation::Settings& settings = context.settings;
    const auto& setup = settings.setup;
    if (setup.r1Channel == 0 || setup.r2Channel == 0 || setup.r3Channel == 0 || setup.leftChannel == 0) {
        context.messages.ShowAlert(this, context.text(QStringLiteral("7217")));
        return;
    }
    // The effect row is laid out under the tree; the effect list and its
    // buttons show from here on.
    showEffectControls(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Button31, Button32, Button33, Button34})
        w->show();

    SelectedVoiceSetGroup.clear();
    SelectedVoiceSetFile.clear();
    m_selectedVoiceSetPath.clear();
    const bool wasShown = voiceTreeShown();
    TreeView1->clear();
    TreeView1->setGeometry(kVoiceSetTreeArea);
    if (voiceTreeMultiSelecting()) {
        TreeView1->clearSelection();
        TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    fillVoiceSetTree();

    using N = foundation::ui::DbNavigator;
    if (wasShown) {
        TreeView1->hide();
        TreeView1->clear();
        DBGrid1->show();
        showGridOnlyControls(true);
        DBNavigator1->resize(m_gridNavigatorWidth, DBNavigator1->height());
        DBNavigator1->setVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbRefresh});
        DBNavigator1->setEnabled(true);
        DBGrid1->setUpdatesEnabled(true);
        refreshGrid();
        for (QWidget* w : std::initializer_list<QWidget*>{TrackBar1, Label12, Label13, CheckBox4, BitBtn4})
            w->hide();
        showEffectControls(false);
        setEdit1(QStringLiteral("*"));
        Panel1->setText(foundation::caption("Voice On"));
    } else if (!platform::existsAnyCase(setup.musicFinderFolder.trimmed() + QStringLiteral("/mfdV13.dbf"))) {
        context.messages.ShowAlert(this, context.text(QStringLiteral("7219")));
        Panel1->setText(foundation::caption("Voice On"));
    } else {
        CheckBox4->show();
        CheckBox4->setEnabled(true);
        // The grid goes before its drawing is held: a widget hidden with its
        // updates off leaves its pixels on the screen, and the tree, narrower
        // than the grid, left the grid's first column showing beside it.
        DBGrid1->hide();
        TreeView1->show();
        TreeView1->raise();
        showGridOnlyControls(false);
        m_gridNavigatorWidth = DBNavigator1->width();
        DBNavigator1->resize(kVoiceSetNavigatorWidth, DBNavigator1->height());
        DBNavigator1->setVisibleButtons({N::nbDelete, N::nbEdit});
        DBGrid1->setUpdatesEnabled(false);
        const QRect nav = DBNavigator1->geometry();
        BitBtn4->setGeometry(nav.x() + nav.width(), nav.y(), nav.width() / 2, nav.height());
        BitBtn4->show();
        BitBtn4->raise();
        ShowVoiceVolumeControls(CheckBox4->isChecked());
        DBNavigator1->setEnabled(true);
        showEffectControls(true);
        setEdit1(QStringLiteral("**"));
        Panel1->setText(foundation::caption("Voice Off"));
    }
    context.pump.runPending();
}

void TForm6::fillVoiceSetTree()
{
    const capture::VoiceSetListing listing = m_voiceSets.list(programDir());
    if (!listing.deepFolder.isEmpty())
        m_links.context->messages.ShowAlert(
            this, m_links.context->text(QStringLiteral("7218")) + listing.deepFolder + QLatin1Char(')'));
    for (const capture::VoiceSetFolderNode& folder : listing.folders) {
        auto* top = new VoiceSetNode(TreeView1, QStringList{folder.caption});
        for (const capture::VoiceSetFileNode& file : folder.files) {
            auto* node = new VoiceSetNode(top, QStringList{file.name});
            node->setData(0, kVoiceSetPathRole, file.path);
        }
    }
}

QTreeWidgetItem* TForm6::selectedVoiceSetNode() const
{
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    return selected.contains(TreeView1->currentItem()) ? TreeView1->currentItem() : selected.first();
}

void TForm6::ReadVoiceSetSelection()
{
    SelectedVoiceSetFile.clear();
    SelectedVoiceSetGroup.clear();
    m_selectedVoiceSetPath.clear();
    QTreeWidgetItem* node = selectedVoiceSetNode();
    if (!node)
        return;
    QStringList texts;
    int selected = -1;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if (*it == node)
            selected = int(texts.size());
        texts << (*it)->text(0);
    }
    const capture::VoiceSetSelection s = capture::ReadVoiceSetSelection(texts, selected);
    SelectedVoiceSetFile = s.SelectedVoiceSetFile;
    SelectedVoiceSetGroup = s.SelectedVoiceSetGroup;
    m_selectedVoiceSetPath = node->data(0, kVoiceSetPathRole).toString();
}

void TForm6::sendSelectedVoiceSet()
{
    // The player takes the folder below YMS; the node's own folder is used,
    // so a deeper or ungrouped file is sent from where it lies.
    const QFileInfo file(m_selectedVoiceSetPath);
    const QString yms = platform::existingAnyCase(programDir() + QStringLiteral("YMS"));
    playScript(file.fileName(), QDir(yms).relativeFilePath(file.path()));
    if (m_links.context->settings.setup.beep)
        m_links.context->desktop.beep();
}

void TForm6::TreeView1DblClick()
{
    if (!m_attached)
        return;
    ReadVoiceSetSelection();
    if (m_selectedVoiceSetPath.isEmpty() || !SelectedVoiceSetFile.toUpper().contains(QLatin1String(".YMS")))
        return;
    showMessage(capture::RepairVoiceSetFile(m_selectedVoiceSetPath, programDir()));
    sendSelectedVoiceSet();
    if (Edit1->text().size() > kTreeSearchMinLength)
        Edit1MouseLeave();
}

// Releasing the slider sends the file of the last selection again: a plain
// click in the tree does not change what is sent.
void TForm6::TrackBar1MouseUp()
{
    if (!m_attached || SelectedVoiceSetFile.trimmed().isEmpty()
        || !SelectedVoiceSetFile.toUpper().contains(QLatin1String(".YMS")) || m_selectedVoiceSetPath.isEmpty())
        return;
    showMessage(capture::RepairInsertionAddressing(m_selectedVoiceSetPath, programDir()));
    sendSelectedVoiceSet();
}

bool TForm6::selectedVoiceSetUsable() const
{
    return QFileInfo(m_selectedVoiceSetPath).isFile()
           && SelectedVoiceSetFile.toUpper().contains(QLatin1String(".YMS"));
}

void TForm6::showVoiceSetNote(const char* key)
{
    if (!m_attached)
        return;
    const QString text = foundation::InsertTextParams(m_links.context->text(QLatin1String(key)),
                                                      SelectedVoiceSetGroup, SelectedVoiceSetFile);
    m_links.host->showTimedNoteOnMainWindow(text, kVoiceSetNoteMs);
}

// The search's selection of several nodes is no selection to act on.
void TForm6::endVoiceTreeSearch()
{
    setEdit1(QStringLiteral("**"));
    TreeView1->clearSelection();
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    showVoiceSetNote("7235");
}

bool TForm6::DBNavigator1BeforeAction(int Button)
{
    using N = foundation::ui::DbNavigator;
    if (!m_attached)
        return true;
    const bool treeShown = voiceTreeShown();
    QTreeWidgetItem* node = selectedVoiceSetNode();
    if (treeShown && (Button == N::nbEdit || Button == N::nbDelete || Button == N::nbCancel) && node
        && !voiceTreeMultiSelecting()) {
        ReadVoiceSetSelection();
        if (capture::isVoiceSetFolderText(SelectedVoiceSetFile)) {
            showVoiceSetNote("7234");
            return false;
        }
        if (selectedVoiceSetUsable()) {
            m_links.context->messages.WaitMs(kVoiceSetCheckMs);
        } else {
            showVoiceSetNote("7231");
            Button = N::nbCancel;
        }
        if (Button == N::nbEdit) {
            node->setFlags(node->flags() | Qt::ItemIsEditable);
            m_renamedVoiceSet = node;
            TreeView1->editItem(node, 0);
        } else if (Button == N::nbDelete) {
            deleteSelectedVoiceSet(node);
        }
    } else if (treeShown && voiceTreeMultiSelecting()) {
        // Only the tree's own search is ended: the hidden tree keeps the
        // mode it starts in, and the grid's buttons act on the grid's record.
        endVoiceTreeSearch();
    }
    return !treeShown;
}

void TForm6::deleteSelectedVoiceSet(QTreeWidgetItem* node)
{
    foundation::AppContext& context = *m_links.context;
    const QString question = foundation::InsertTextParams(context.text(QStringLiteral("7242")),
                                                          SelectedVoiceSetGroup, SelectedVoiceSetFile);
    if (!context.messages.AskYesNo(this, question, context.settings.colours.ColorQuestionBack,
                                   foundation::kColourBlack))
        return;
    if (QFile::remove(m_selectedVoiceSetPath))
        delete node;
    else
        showVoiceSetNote("7237");
}

void TForm6::TreeView1EditingEnd(QTreeWidgetItem* Node)
{
    m_renamedVoiceSet = nullptr;
    const QString oldPath = Node->data(0, kVoiceSetPathRole).toString();
    if (oldPath.isEmpty())
        return;
    const QFileInfo old(oldPath);
    const QString newName = Node->text(0);
    // A rename never replaces another file and never leaves the folder; a
    // refused one only gives the node its old name back.
    if (voiceSetNameIsPlain(newName)
        && platform::renameNoReplace(oldPath, old.path() + QLatin1Char('/') + newName) == platform::RenameResult::Ok) {
        const QString newPath = old.path() + QLatin1Char('/') + newName;
        Node->setData(0, kVoiceSetPathRole, newPath);
        if (m_selectedVoiceSetPath == oldPath) {
            m_selectedVoiceSetPath = newPath;
            SelectedVoiceSetFile = newName;
        }
        return;
    }
    Node->setText(0, old.fileName());
}

void TForm6::BitBtn4Click()
{
    if (!m_attached)
        return;
    const bool multi = voiceTreeMultiSelecting();
    if (voiceTreeShown() && !multi && selectedVoiceSetNode()) {
        ReadVoiceSetSelection();
        if (capture::isVoiceSetFolderText(SelectedVoiceSetFile))
            return showVoiceSetNote("7234");
        if (!selectedVoiceSetUsable())
            return showVoiceSetNote("7231");
        m_links.context->messages.WaitMs(kVoiceSetCheckMs);
        const QFileInfo file(m_selectedVoiceSetPath);
        const QString chosen = m_links.chooseFolder ? m_links.chooseFolder(this, file.path()) : QString();
        if (chosen.isEmpty())
            return;
        // Any folder of this machine will do; a relative answer names none.
        QString target;
        if (QDir::isAbsolutePath(chosen)) {
            target = QDir(chosen).filePath(file.fileName());
            if (platform::existsAnyCase(target))
                return showVoiceSetNote("7232");
        }
        if (!target.isEmpty()
            && platform::moveFileNoReplace(m_selectedVoiceSetPath, target) == platform::RenameResult::Ok) {
            Panel1Click();
            m_links.context->messages.WaitMs(kVoiceSetMoveSettleMs);
            Panel1Click();
        } else {
            showVoiceSetNote("7233");
        }
    } else if (multi) {
        endVoiceTreeSearch();
    }
}

} // namespace brenkolt::musicfinder::ui
