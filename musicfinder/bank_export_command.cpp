// The bank export command: guards, choice, walk and the files.

#include "musicfinder/bank_export_command.h"

#include "foundation/app_context.h"
#include "foundation/busy_guard.h"
#include "foundation/device_config.h"
#include "foundation/event_pump.h"
#include "foundation/message_service.h"
#include "foundation/text_params.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

#include <QDir>

namespace brenkolt::musicfinder {

namespace {

// The folder as it exists in any letter case ("Mfd" and "MfD" are one).
QString folderAnyCase(const QString& folder)
{
    return platform::existingAnyCase(QDir::cleanPath(folder));
}

// Puts the bank table's filter back, however the export ends.
class BankFilterKeeper {
public:
    // Filter text and filter switch are saved separately, because a table can hold a filter text
    // while filtering is off. A null table is accepted; the destructor then does nothing.
    explicit BankFilterKeeper(platform::dbf::Table* table) : m_table(table)
    {
        if (m_table) {
            m_text = m_table->filterText();
            m_filtered = m_table->isFiltered();
        }
    }
    ~BankFilterKeeper()
    {
        if (m_table) {
            m_table->setFilterText(m_text);
            m_table->setFiltered(m_filtered);
        }
    }
    // A copy would put the filter back a second time, at the end of its own life, so copying is
    // ruled out.
    BankFilterKeeper(const BankFilterKeeper&) = delete;
    BankFilterKeeper& operator=(const BankFilterKeeper&) = delete;

private:
    platform::dbf::Table* m_table;
    QByteArray m_text;
    bool m_filtered = false;
};

} // namespace

// The context, database and window are kept as references and must outlive this object. Folder
// names are appended to programDir without a separator, so "C:/Prog/" gives "C:/Prog/Mfd".
BankExport::BankExport(foundation::AppContext& context, songdb::SongDatabase& database, BankExportWindow& window,
                       QString programDir)
    : m_context(context), m_database(database), m_window(window), m_programDir(std::move(programDir))
{
}

// The active function name serves as the lock: a non-empty name turns a new run away. Once this
// run has set it, every way out must clear it: the empty choice does so here, writeLinkList
// through its end(), exportBankContents through its Closing object.
void BankExport::run()
{
    m_window.hideStatusHelp();
    if (!m_database.songTableOpen())
        return;
    QWidget* owner = m_window.owner();
    // A reference into the window, so assigning or clearing it here changes the window's own
    // state.
    QString& active = m_window.activeFunctionName();
    // The name found here belongs to another running function, so it is reported and left as it
    // is.
    if (!active.isEmpty()) {
        m_context.messages.show(owner, foundation::busyAlert(active));
        return;
    }
    if (m_window.contentsListShown()) {
        m_context.messages.show(owner, foundation::UserMessage::alert(QStringLiteral("2287")));
        return;
    }
    active = QString::fromLatin1(foundation::busy_names::kExportBankToCsv);
    // The choice window may refuse to open and then changes nothing. Resetting first keeps the
    // previous run's choice from being taken for a new one.
    m_choice.reset();
    m_window.setTagButtonShown(false);

    m_window.chooseExport(m_choice);
    if (m_choice.nothingChosen()) {
        active.clear();
        m_window.setLongJobRunning(false);
        m_window.setTagButtonShown(true);
        return;
    }
    // Both tables get their filters back at the end, however the export ends.
    platform::dbf::Table* regs = m_database.Dbf1();
    platform::dbf::Table* regsi = m_database.Dbf2();
    // Lives until run() returns, so the filter comes back only after the walk is over and the
    // window has been restored.
    BankFilterKeeper keepBankFilter(regsi);
    // A content kind wins over the other four choices. With both a kind and ExportPdfLinks set,
    // the link flag is cleared and only the contents export runs.
    if (m_choice.contentKindChosen())
        m_choice.ExportAllBankFiles = m_choice.ExportPdfLinks = m_choice.ExportWordLinks =
            m_choice.ExportMusicFinderCsv = false;

    if (!m_choice.ExportMusicFinderCsv && !m_choice.contentKindChosen()) {
        writeLinkList();
        return;
    }
    m_window.prepareForWalk();
    // Without a bank table this setup is skipped; exportBankContents still runs and reports the
    // failure where it would open its file.
    if (regsi) {
        const QByteArray songFilter = regs ? regs->filterText() : QByteArray();
        // A song filter naming fields the bank table lacks filters nothing.
        if (!regsi->setFilterText(bankFilterFor(songFilter)))
            regsi->setFilterText(QByteArray());
        regsi->setFiltered(true);
        // The walk starts from the first row under the new filter, so this follows the filter
        // calls.
        regsi->first();
        m_window.startProgress(regsi->recordCount());
    }
    exportBankContents();
    m_window.restoreAfterWalk();
    m_window.setTagButtonShown(true);
    m_window.setLongJobRunning(false);
}

// Writes the list straight from the bank table, without the walk or its window layout. The window
// is put back here and not in run(), which returns directly afterwards.
void BankExport::writeLinkList()
{
    const foundation::Settings& settings = m_context.settings;
    QWidget* owner = m_window.owner();
    LinkListOptions options;
    options.allBanks = m_choice.ExportAllBankFiles;
    options.pdf = m_choice.ExportPdfLinks;
    options.word = m_choice.ExportWordLinks;
    options.wordExtension = settings.setup.documentExtension;

    // The main window lists the configurations by two-digit number ("01"),
    // while their folders below the program folder are "Usb1" ...
    const QString configuration = m_window.deviceConfiguration();
    const int number = foundation::configNumberOfItem(configuration);
    // A negative number means the text names no numbered configuration; the folder is then "USB"
    // followed by the text as it stands.
    const QString device = number >= 0 ? foundation::deviceFolderFor(m_programDir, number)
                                       : m_programDir + QStringLiteral("USB") + configuration;
    const QString folder = folderAnyCase(device + QStringLiteral("/DB"));
    const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + linkListFileName(options));
    // Unlike the Closing object in exportBankContents, this has to be called by hand before each
    // return.
    auto end = [this] {
        m_window.activeFunctionName().clear();
        m_window.setLongJobRunning(false);
        m_window.setTagButtonShown(true);
    };
    platform::WholeFileWriter file;
    platform::dbf::Table* regsi = m_database.Dbf2();
    // The file is opened before the lines are built, so an unwritable target is reported first. A
    // missing table gives the same message and leaves the file unopened.
    if (!regsi || !file.open(path)) {
        m_context.messages.ShowOkNote(owner, m_context.messages.messageText(foundation::UserMessage::alert(QStringLiteral("2903"), path)),
                                      settings.colours.ColorWarningBackgr, settings.colours.ColorWarningFont);
        end();
        return;
    }
    foundation::UserMessage untold;
    // The file name above came from the plain options; the folders are needed only for building
    // the lines.
    LinkListOptions listed = options;
    listed.bankFolder = settings.setup.bankFolder;
    listed.linkFolders = {settings.setup.pdfFolder, settings.setup.docFolder, settings.DocumentExtension};
    const QStringList lines = linkListLines(*regsi, listed, &untold);
    if (!untold.isEmpty())
        m_context.messages.show(owner, untold);
    // Nothing counts as exported until commit succeeds; a failure in either step gives the same
    // alert.
    if (!file.write(fileBytes(lines)) || !file.commit()) {
        m_context.messages.show(owner, foundation::UserMessage::alert(QStringLiteral("7350"), path,
                                                                      file.errorString()));
        end();
        return;
    }
    m_context.messages.ShowOkNote(owner, m_context.text(QStringLiteral("2210")) + path,
                                  settings.colours.ColorInfoBackgr, foundation::kColourBlack);
    end();
}

// An empty walk.kind means the Music Finder list, any other value a contents list. That one test
// decides the questions asked, the target path and how the result is presented.
void BankExport::exportBankContents()
{
    const foundation::Settings& settings = m_context.settings;
    QWidget* owner = m_window.owner();
    platform::dbf::Table* regsi = m_database.Dbf2();
    m_window.startExportRun();
    // The closing steps, on every way out.
    struct Closing {
        // Being a local object, it also covers the early return on a cancelled manufacturer, and
        // it finishes before run() restores the window.
        BankExport& self;
        ~Closing()
        {
            self.m_window.endExportRun();
            self.m_window.activeFunctionName().clear();
        }
    } closing{*this};

    ContentsExportSettings walk;
    walk.bankFolder = settings.setup.bankFolder;
    walk.programDir = m_programDir;
    walk.kind = m_choice.contentKindChosen() ? m_choice.ExportManufacturer : QString();
    walk.dropDigits = m_choice.ExportCsvAnswer;
    bool distinct = false;
    QString path;
    if (walk.kind.isEmpty()) {
        // An empty optional means cancelled, which differs from an empty manufacturer text.
        // Leaving here keeps the existing file and the remembered export path untouched.
        const std::optional<QString> manufacturer = m_window.askManufacturer(walk.manufacturer);
        if (!manufacturer)
            return;
        walk.manufacturer = *manufacturer;
        path = QDir::toNativeSeparators(folderAnyCase(m_programDir + QStringLiteral("Mfd"))
                                        + QStringLiteral("/BrenkoltExport.csv"));
    } else {
        const quint32 question = settings.colours.ColorQuestionBack;
        // "Text" skips this question and "Voice" skips the next one, so each of them is asked one
        // question and any other kind is asked both.
        if (walk.kind != QLatin1String("Text"))
            walk.slashOnly = m_context.messages.AskYesNo(owner, m_context.text(QStringLiteral("2436")), question,
                                                         foundation::kColourBlack);
        if (walk.kind != QLatin1String("Voice"))
            distinct = m_context.messages.AskYesNo(
                owner, foundation::InsertTextParams(m_context.text(QStringLiteral("2427")), walk.kind), question,
                foundation::kColourBlack);
        path = songdb::joinPath(settings.setup.dbFolder, QString(), walk.kind + QStringLiteral("-Export.csv"));
    }
    // Set before the file is opened, so it names the intended target even when opening or writing
    // fails.
    m_window.lastExportFile() = path;

    platform::WholeFileWriter file;
    if (!regsi || !file.open(path)) {
        m_context.messages.ShowOkNote(owner, m_context.messages.messageText(foundation::UserMessage::alert(QStringLiteral("2903"), path)),
                                      m_window.displayButtonColour(), foundation::kColourBlack);
        return;
    }
    regsi->setFiltered(true);

    ContentsWalkHooks hooks;
    foundation::EventPump& pump = m_context.pump;
    // The walk lets waiting events run through this hook, which is how an exit request can arrive
    // while it is busy; the next hook reports that request.
    hooks.pump = [&pump] { pump.runPending(); };
    hooks.stopRequested = [&pump] { return pump.exitRequested(); };
    hooks.showBank = [this](const QString& text) { m_window.showCurrentBank(text); };
    hooks.progress = [this](int position) { m_window.setProgress(position); };
    const ContentsWalk result = walkBanks(*regsi, m_window.bankReader(), walk, hooks);

    // A walk that stopped early is reported, yet the lines gathered so far are still written
    // below.
    if (!result.stoppedAt.isEmpty())
        m_context.messages.show(owner, foundation::UserMessage::alert(QStringLiteral("2285"), result.stoppedAt));
    if (!file.write(fileBytes(result.lines)) || !file.commit()) {
        m_context.messages.show(owner, foundation::UserMessage::alert(QStringLiteral("7350"), path,
                                                                      file.errorString()));
        return;
    }
    // After a partial walk the file stays on disk, but neither the success note nor the contents
    // list appears.
    if (!result.stoppedAt.isEmpty())
        return;
    if (walk.kind.isEmpty()) {
        // A list of its header alone is no export: the note says why.
        if (result.lines.size() <= 1) {
            // The file has already been committed at this point. One line means the header alone;
            // from two lines on, the success note is shown instead.
            m_context.messages.show(owner, foundation::UserMessage::note(QStringLiteral("2210!"), path,
                                                                         QString::number(result.banksWithoutStyle),
                                                                         QString::number(result.banksWithOtherStyle)));
            return;
        }
        m_context.messages.ShowOkNote(owner, m_context.text(QStringLiteral("2210")) + path,
                                      settings.colours.ColorInfoBackgr, foundation::kColourBlack);
        return;
    }
    QStringList shown = result.lines;
    if (distinct) {
        // Yields two versions of the shortened list, one for the window and one for the file. The
        // file version replaces the full list committed above.
        const DistinctList list = distinctLines(result.lines);
        shown = list.shownLines;
        // Should the shorter file fail, the full one stays as written.
        const QString error = platform::writeWholeFile(path, fileBytes(list.fileLines));
        if (!error.isEmpty())
            m_context.messages.show(owner, foundation::UserMessage::alert(QStringLiteral("7350"), path, error));
    }
    // Shows the shortened list even when writing its file failed, so window and file can then
    // differ.
    m_window.showContentsList(shown);
}

} // namespace brenkolt::musicfinder
