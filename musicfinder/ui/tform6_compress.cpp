// The Music Finder window's "Compress" and "Set Workstations": the questions,
// the picture over the grid and the progress while the table is compressed,
// the grid shown again afterwards, and the model list of the filter.

#include "musicfinder/ui/tform6.h"
#include "foundation/captions.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "musicfinder/browsing.h"
#include "musicfinder/compress.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/ui/music_finder_host.h"
#include "musicfinder/workstation_list.h"
#include "platform/dbf/table.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace brenkolt::musicfinder::ui {

namespace {

constexpr const char* kCompressCaption = "Compress";
// The most records the keyboard's Music Finder holds, shown beside the count.
constexpr const char* kFinderRecordLimit = "/64000";

// The window's progress bar as the compression's progress.
class CompressProgressBar final : public CompressView {
public:
    explicit CompressProgressBar(QProgressBar& bar) : m_bar(bar) {}
    void startCompressProgress(int maximum) override
    {
        m_bar.setMaximum(qMax(maximum, 1));
        m_bar.setValue(0);
    }
    void showCompressProgress(int position) override { m_bar.setValue(qMin(position, m_bar.maximum())); }

private:
    QProgressBar& m_bar;
};

} // namespace

void TForm6::Button6Click()
{
    if (!m_attached)
        return;
    foundation::AppContext& c = *m_links.context;
    // A question asked while another message shows answers No at once, and
    // No here means compress: without the user's answer nothing starts.
    if (c.messages.MessageDialogForm())
        return;
    DisableMusicFinderControls();
    const bool stop =
        c.messages.AskYesNo(this, c.text(QStringLiteral("7241")), c.settings.colours.ColorQuestionBack, 0x000000);
    if (!stop)
        CompressMusicFinder();
    EnableMusicFinderControls();
}

void TForm6::CompressMusicFinder()
{
    if (!m_attached)
        return;
    foundation::AppContext& c = *m_links.context;
    const bool dropUnplaced =
        c.messages.AskYesNo(this, c.text(QStringLiteral("7240")), c.settings.colours.ColorQuestionBack, 0x000000);
    Image1->setGeometry(DBGrid1->geometry());
    Image1->show();
    DisableMusicFinderControls();
    CompressProgressBar progress(*ProgressBar1);
    const CompressResult result = musicfinder::CompressMusicFinder(*m_links.table, dropUnplaced, c.pump, progress);
    Button6->setText(foundation::caption(kCompressCaption));
    update();

    // The table now shows every record in title order from the first.
    m_links.browsing->filter.reset();
    Edit2->setText(m_links.browsing->filter.shownText());
    m_settingEdit1 = true;
    setEdit1(QStringLiteral("*"));
    m_settingEdit1 = false;
    refreshGrid();
    if (m_links.host)
        m_links.host->emptyMainSongList();
    EnableMusicFinderControls();
    Edit3->setText(QString::number(result.records) + QLatin1String(kFinderRecordLimit));
    ProgressBar1->setValue(0);
    Image1->hide();
    if (tableOpen())
        m_links.table->table().first();
    if (!result.failure.isEmpty())
        c.messages.show(this, result.failure);
}

bool TForm6::compressing() const
{
    return m_links.table && m_links.table->compressing();
}

void TForm6::showCompressMark(const QString& caption)
{
    Button6->setText(caption);
}

void TForm6::Button2Click()
{
    if (!m_attached)
        return;
    const WorkstationListRead read =
        LoadWorkstationList(m_links.table->modelListPath(), QLatin1String(kWholeWorkstationList));
    if (!read.failure.isEmpty()) {
        m_links.context->messages.show(this, read.failure);
        return;
    }
    if (read.found) {
        ListBox1->clear();
        // Each item keeps the list's own word; only "All" is shown in the
        // program's language.
        for (const QString& name : read.names) {
            auto* item = new QListWidgetItem(
                name == QLatin1String(kAllWorkstations) ? foundation::caption(kAllWorkstations) : name, ListBox1);
            item->setData(Qt::UserRole, name);
        }
    }
    ListBox1->show();
    ListBox1->raise();
}

} // namespace brenkolt::musicfinder::ui
