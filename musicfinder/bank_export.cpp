// The rows and files of the bank export.

#include "musicfinder/bank_export.h"
#include "bank/style_catalogue.h"
#include "foundation/captions.h"

#include "platform/dbf/table.h"
#include "platform/codepage/umlauts.h"
#include "songdb/create_database.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace brenkolt::musicfinder {

namespace {

// Turns the rows of regsi.dbf into the lines of the export files and encodes them; writing them to
// disk is left to the caller. linkListLines walks the table under a filter of its own and asks
// linkListLine for each bank's line. walkBanks takes the table as it is filtered, has a BankReader
// analyse each bank and gives the lists found to the row builders for voices, contents or Music
// Finder records. distinctLines can then reduce such lines to sorted, unrepeated entries, and
// fileBytes makes the bytes. The title lines and row builders must agree on their columns.
constexpr int kMemories = 10;
// linkListLine compares the link's text with this exactly; any other text counts as a linked
// document.
const QString kNotSet = QStringLiteral("Not set");

// An empty line is blank too, as all_of is true for an empty range.
bool exportLineIsBlank(const QString& line)
{
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.isSpace(); });
}

QString withoutLastExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

// Every "Ae" ... "oe" back to its umlaut, in the order the names were made.
QString restoreUmlauts(QString path)
{
    // The match is case-sensitive and blind to words: "Fuer" becomes "Für", but "Joe" becomes "Jö"
    // as well. Hence analysisPath uses the result only if such a file exists.
    static const std::pair<const char*, const char16_t*> pairs[] = {
        {"Ae", u"\u00C4"}, {"Oe", u"\u00D6"}, {"Ue", u"\u00DC"}, {"sz", u"\u00DF"},
        {"ae", u"\u00E4"}, {"ue", u"\u00FC"}, {"oe", u"\u00F6"}};
    for (const auto& [from, to] : pairs)
        path.replace(QLatin1String(from), QString::fromUtf16(to));
    return path;
}

// Restores the filter of a table when the walk ends, however it ends.
class FilterKeeper {
public:
    // Reads the filter as it stands, so the keeper must be made before the walk sets its own.
    explicit FilterKeeper(platform::dbf::Table& table)
        : m_table(table), m_text(table.filterText()), m_filtered(table.isFiltered())
    {
    }
    ~FilterKeeper()
    {
        // The text goes back before the on/off state, so a table that was filtered ends up
        // switched on with its own text.
        m_table.setFilterText(m_text);
        m_table.setFiltered(m_filtered);
    }
    // A copy would restore the filter a second time, at the end of its own life.
    FilterKeeper(const FilterKeeper&) = delete;
    FilterKeeper& operator=(const FilterKeeper&) = delete;

private:
    platform::dbf::Table& m_table;
    QByteArray m_text;
    bool m_filtered;
};

} // namespace

// --- link lists ----------------------------------------------------------------

QString linkListFileName(const LinkListOptions& options)
{
    // The order decides when several options are set: all banks wins over Word, and PDF is what
    // remains.
    if (options.allBanks)
        return QStringLiteral("AllBankFileExport.csv");
    if (options.word)
        return QStringLiteral("WordLinkExport.csv");
    return QStringLiteral("PdfLinkExport.csv");
}

// The columns must follow the order in linkListLine: bank, PDF, Word.
QString linkListHeader(const LinkListOptions& options)
{
    // A list for the user to read, headed in the program's language.
    QString header = foundation::caption("Bank File; ");
    if (options.pdf)
        header += foundation::caption("Missing Pdf; ");
    if (options.word)
        header += foundation::caption("Missing Word; ");
    return header;
}

// With both options set and only the PDF missing, "Waltz.reg.RGT" gives
// "Waltz.reg.RGT;Waltz.pdf;;". With allBanks the last column reads "ok;" instead.
std::optional<QString> linkListLine(const QString& bankExt, const QString& pdf, const QString& txt,
                                    const LinkListOptions& options)
{
    const QString name = withoutExtensions(bankExt);
    const bool pdfMissing = options.pdf && pdf == kNotSet;
    const bool wordMissing = options.word && txt == kNotSet;
    // A bank that lacks nothing asked for is left out, unless all banks are listed.
    if (!pdfMissing && !wordMissing && !options.allBanks)
        return std::nullopt;
    // A document that is present still fills its column, which keeps the later ones in place.
    const QString present = options.allBanks ? QStringLiteral("ok;") : QStringLiteral(";");
    QString line = bankExt + QLatin1Char(';');
    if (options.pdf)
        line += pdfMissing ? name + QStringLiteral(".pdf;") : present;
    if (options.word)
        line += wordMissing ? name + QLatin1Char('.') + options.wordExtension + QLatin1Char(';') : present;
    return line;
}

QStringList linkListLines(platform::dbf::Table& regsi, const LinkListOptions& options,
                          foundation::UserMessage* untold)
{
    FilterKeeper keeper(regsi);
    regsi.setFilterText(QByteArrayLiteral("Bank=\"*\" and SubDir=\"*\""));
    regsi.setFiltered(true);
    QStringList lines{linkListHeader(options)};
    // A table with no matching record skips the loop, and the list is then the header alone.
    for (bool more = regsi.first(); more && !regsi.eof(); more = regsi.next()) {
        // The list names each bank as it lies on the disk. The table keeps
        // long names cut; so are the documents named after a long bank.
        const bank::RowBank file = bank::bankOfRow(options.bankFolder, regsi);
        if (!file.known()) {
            // Only the first unknown bank leaves its message; later ones are skipped silently, as
            // all are when untold is null.
            if (untold && untold->isEmpty())
                *untold = bank::unknownBankMessage(file);
            continue;
        }
        const QString pdf = bank::linkOfRow(bank::LinkField::Score, options.linkFolders, options.bankFolder, regsi);
        const QString txt = bank::linkOfRow(bank::LinkField::Text, options.linkFolders, options.bankFolder, regsi);
        if (auto line = linkListLine(file.bank, pdf, txt, options))
            lines.append(*line);
    }
    return lines;
}

// --- bank rows ---------------------------------------------------------------

QString withoutExtensions(const QString& bankExt)
{
    // The second cut changes nothing when no dot is left: "Waltz.RGT" gives "Waltz", just as
    // "Waltz.reg.RGT" does.
    return withoutLastExtension(withoutLastExtension(bankExt));
}

QString bankTitle(const QString& bankExt)
{
    QString title = withoutExtensions(bankExt);
    // One pass only halves a longer run of blanks, four becoming two, so it repeats until no pair
    // is left.
    while (title.contains(QLatin1String("  ")))
        title.replace(QLatin1String("  "), QLatin1String(" "));
    if (title.size() > 2) {
        // Starting at 1 leaves the first letter's case alone. The blanks mark where a word begins,
        // so they can go only after this loop.
        for (int i = 1; i < title.size(); ++i)
            if (title.at(i - 1) == QLatin1Char(' '))
                title[i] = title.at(i).toUpper();
    }
    title.remove(QLatin1Char(' '));
    return title;
}

// The result has exactly ten entries, whatever the length of the input: missing ones count as
// empty and those past the tenth are ignored. {"", "2 A", "", "4 B"} gives "2 A", "4 B" and eight
// empty strings. An entry's place no longer tells its memory then; takeFirstEntry reads that from
// its first two characters.
QStringList workList(const QStringList& kindList)
{
    QStringList filled;
    int empty = 0;
    for (int i = 0; i < kMemories; ++i) {
        const QString entry = i < kindList.size() ? kindList.at(i) : QString();
        if (entry.isEmpty())
            ++empty;
        else
            filled.append(entry);
    }
    for (int i = 0; i < empty; ++i)
        filled.append(QString());
    return filled;
}

// "3 Cool Pop[Dance](x)" gives memory 3, styleText "Cool Pop[Dance](x)", group "Dance" and entry
// "3 Cool Pop". The entry keeps its number, while styleText keeps the brackets for
// musicFinderStyle to cut.
FirstEntry takeFirstEntry(const QString& entry)
{
    FirstEntry first;
    bool number = false;
    const int memory = entry.left(2).trimmed().toInt(&number);
    first.memory = number ? memory : 0;
    first.styleText = entry.mid(2);
    const int open = entry.indexOf(QLatin1Char('['));
    if (open >= 0) {
        const int close = entry.indexOf(QLatin1Char(']'), open + 1);
        // Without a closing bracket the group runs to the end of the entry; without an opening one
        // it stays empty.
        first.group = close < 0 ? entry.mid(open + 1) : entry.mid(open + 1, close - open - 1);
    }
    QString cut = entry;
    // Cutting at each mark in turn ends the entry before whichever comes first.
    for (QChar mark : {QLatin1Char('['), QLatin1Char('(')}) {
        const int at = cut.indexOf(mark);
        if (at >= 0)
            cut.truncate(at);
    }
    first.entry = cut.trimmed();
    return first;
}

QString musicFinderStyle(const QString& styleText, bool dropDigits)
{
    QString style = styleText;
    // The apostrophe becomes a blank before the capitals are set, so the letter after it starts a
    // word: "rock'n roll" gives "RockNRoll". A hyphen is removed only afterwards and starts none:
    // "hip-hop" gives "Hiphop".
    style.replace(QLatin1Char('\''), QLatin1Char(' '));
    for (int i = 0; i < style.size(); ++i)
        if (i == 0 || style.at(i - 1) == QLatin1Char(' '))
            style[i] = style.at(i).toUpper();
    style.remove(QLatin1Char(' '));
    style.remove(QLatin1Char('-'));
    style.remove(QLatin1Char(','));
    if (dropDigits) {
        int digits = 0;
        // Only digits at the front go, and a style made of digits alone becomes empty.
        while (digits < style.size() && style.at(digits).isDigit())
            ++digits;
        style.remove(0, digits);
    }
    const int bracket = style.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        style.truncate(bracket);
    return style;
}

std::optional<QString> musicFinderRow(const QString& title, const QString& firstEntry,
                                      const std::array<bank::PerMemory<QString>, 5>& styleTable,
                                      const QString& memoryCaption, const QString& manufacturer,
                                      bool dropDigits)
{
    const FirstEntry first = takeFirstEntry(firstEntry);
    // A colon marks a path with a drive rather than a style's name. The range test must come
    // before the style tables are read, since the memory number is their index, counted from 1.
    if (first.entry.isEmpty() || first.entry.contains(QLatin1Char(':'))
        || first.entry.startsWith(QLatin1String("Not on")) || first.memory < 1 || first.memory > kMemories)
        return std::nullopt;
    const int m = first.memory;
    const int blank = memoryCaption.indexOf(QLatin1Char(' '));
    // The model is what follows the first blank of the caption; a caption without a blank gives an
    // empty model.
    const QString model = blank < 0 ? QString() : memoryCaption.mid(blank).trimmed();
    // Thirteen fields, in the order of the headings that contentsTitleLine gives for an empty
    // kind. The five empty ones hold the places of MP, L, R1, R2 and R3, so a change here needs
    // the same change there.
    const QStringList fields = {title,
                                musicFinderStyle(first.styleText, dropDigits),
                                styleTable[3][m],
                                first.group,
                                styleTable[0][m],
                                styleTable[1][m],
                                model,
                                manufacturer,
                                {}, {}, {}, {}, {}};
    QString row;
    for (const QString& field : fields)
        row += field + QLatin1Char(';');
    return row;
}

bool wantedEntry(const QString& entry, bool slashOnly)
{
    return !entry.trimmed().isEmpty() && (!slashOnly || entry.contains(QLatin1Char('/')));
}

QStringList contentRows(const QString& bankPath, const QStringList& entries, bool slashOnly, bool firstRows)
{
    QStringList rows;
    for (const QString& entry : entries)
        if (wantedEntry(entry, slashOnly))
            rows.append(QLatin1Char(';') + entry + QLatin1Char(';'));
    // A bank without wanted entries gets no path line either, and the caller can keep firstRows
    // for the next bank.
    if (rows.isEmpty())
        return rows;
    // Both lines are put in front, so the second call ends up first: an empty line, the path line,
    // then the entries. The entries start with ";" and so stand in the second column, under
    // "Memory".
    rows.prepend(bankPath + (firstRows ? QStringLiteral(";Memory;") : QStringLiteral(";")));
    rows.prepend(QString());
    return rows;
}

// Gives ten lines, one per memory, empty where no voice is marked; voiceRows drops the empty ones.
QStringList voiceLines(const bank::AnalysisLists& lists)
{
    // The lists may hold fewer than ten entries, so the index is tested before the text. Only
    // entries with a "*" count, and the callers below cut their first two characters.
    auto marked = [](const QStringList& list, int i) {
        return i < list.size() && !list.at(i).isEmpty() && list.at(i).contains(QLatin1Char('*'));
    };
    QStringList lines;
    for (int i = 0; i < kMemories; ++i) {
        QString line;
        if (marked(lists.voicesLeft, i))
            line = lists.voicesLeft.at(i).mid(2);
        for (const QStringList* right : {&lists.voicesRight1, &lists.voicesRight2, &lists.voicesRight3})
            if (marked(*right, i))
                line += QStringLiteral(" ; ") + right->at(i).mid(2);
        lines.append(line);
    }
    return lines;
}

// Built like contentRows, but the lines go in as they are, since voiceLines has already put the
// separators in.
QStringList voiceRows(const QString& bankPath, const QStringList& lines, bool slashOnly, bool firstRows)
{
    QStringList rows;
    for (const QString& line : lines)
        if (wantedEntry(line, slashOnly))
            rows.append(line);
    if (rows.isEmpty())
        return rows;
    rows.prepend(bankPath + (firstRows ? QStringLiteral(";Left;Right 1;Right 2;Right 3;") : QStringLiteral(";")));
    rows.prepend(QString());
    return rows;
}

DistinctList distinctLines(const QStringList& written)
{
    QString title;
    QStringList entries;
    // A folder's banks repeat the same few links many times over: keeping
    // each once before the sort keeps the sort to the distinct entries.
    QSet<QString> seen;
    for (const QString& line : written) {
        // Path lines are known by the bank's extension in any letter case. They go before the
        // title test, so a bank path with "Export" in it is not taken for the title.
        if (line.contains(QLatin1String(".RGT"), Qt::CaseInsensitive) || exportLineIsBlank(line))
            continue;
        if (line.contains(QLatin1String("Export"))) {
            title = line;
            continue;
        }
        // Takes the text from the first blank up to, but without, the closing ";". ";3
        // D:/Styles/a.sty;" gives "D:/Styles/a.sty", so the same link in memories 3 and 7 counts
        // once.
        const int blank = line.indexOf(QLatin1Char(' '));
        QString reduced = (blank >= 0 ? QStringView(line).mid(blank, line.size() - 1 - blank) : QStringView(line))
                              .trimmed()
                              .toString();
        // A tab keeps the entries that name no drive path apart from those
        // that do when sorted; it never reaches the file.
        if (QStringView(reduced).mid(1, 2) != QLatin1String(":/"))
            reduced.prepend(QLatin1Char('\t'));
        if (!seen.contains(reduced)) {
            seen.insert(reduced);
            entries.append(reduced);
        }
    }
    // A tab sorts before letters, so entries without a drive come first.
    std::sort(entries.begin(), entries.end());

    DistinctList out;
    // The title line is written even when no title was found, so fileLines is always one longer
    // than shownLines.
    out.fileLines.append(title + QLatin1Char(';'));
    for (const QString& entry : entries) {
        QString text = entry;
        text.remove(QLatin1Char('\t'));
        text = text.trimmed();
        out.fileLines.append(text + QLatin1Char(';'));
        out.shownLines.append(text);
    }
    return out;
}

// --- the walk ------------------------------------------------------------------

AnalyzerBankReader::AnalyzerBankReader(bank::BankAnalyzer& analyzer, bank::AnalyzerSettings settings,
                                       std::function<void(const bank::AnalysisRun&)> after)
    : m_analyzer(analyzer), m_settings(std::move(settings)), m_after(std::move(after))
{
    // Set on the reader's own copy, whatever the caller passed in; the caller's settings stay
    // unchanged.
    m_settings.CompactLayout = false;
}

const bank::BankAnalysis& AnalyzerBankReader::read(const QString& path, QString& memoryCaption)
{
    bank::AnalysisRun run;
    // When the analysis throws, run stays as it was constructed. The last caption then still
    // stands, and m_after is called all the same.
    try {
        run = m_analyzer.AnalyzeBankFile(path, 0, m_settings);
    } catch (const std::exception&) {
        // A bank that cannot be read gives no rows; the state was reset.
    }
    // The "Memory" box keeps its caption when an analysis names no model.
    if (run.memoryGroupCaption)
        m_caption = *run.memoryGroupCaption;
    memoryCaption = m_caption;
    if (m_after)
        m_after(run);
    // The result refers to the analyser's state, not to a copy, so the caller must be done with it
    // before the next read.
    return m_analyzer.state();
}

// An empty kind stands for the Music Finder list here and in walkBanks.
QString contentsTitleLine(const QString& kind)
{
    if (kind.isEmpty())
        return QStringLiteral("Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;MP;L;R1;R2;R3");
    return foundation::caption("Export of the bank contents \"%1\"").arg(kind);
}

// With no stored bank name, bankExt is tried first as it stands and then with its umlauts
// restored.
QString analysisPath(const QString& bankFolder, const QString& subDir, const QString& bank, const QString& bankExt)
{
    // The stored real name finds the file. Putting umlauts back into the
    // transliterated name also turns "Blues" into a wrong name, so it is only
    // the way for rows whose real name is gone.
    const QString real = songdb::joinPath(bankFolder, subDir, bank.isEmpty() ? bankExt : bank);
    // Asking the disk only when there is another name to try keeps the walk
    // at one look-up per bank, the analyser's own.
    if (bank == bankExt || QFileInfo::exists(real))
        return real;
    // Only the file name was transliterated: the folders keep their letters
    // ("Joe" in a folder's name is no "Jö").
    const QString restored = songdb::joinPath(bankFolder, subDir, restoreUmlauts(bankExt));
    // If neither file is there, the answer is still the first path, so the reader always gets one
    // to try.
    return QFileInfo::exists(restored) ? restored : real;
}

// Each row is read, named, analysed and turned into lines before the next one. Both early returns
// keep the lines gathered so far; only a bank without a name also sets stoppedAt, which lets the
// caller tell the two apart.
ContentsWalk walkBanks(platform::dbf::Table& regsi, BankReader& reader, const ContentsExportSettings& settings,
                       const ContentsWalkHooks& hooks)
{
    ContentsWalk walk;
    walk.lines.append(contentsTitleLine(settings.kind));
    const QString kind = settings.kind;
    const bool voices = kind == QLatin1String("Voice");
    const QString programDir = QDir::toNativeSeparators(settings.programDir);
    bool firstRows = true;
    int counter = 1;
    for (bool more = regsi.first(); more && !regsi.eof(); more = regsi.next()) {
        // The table keeps long names cut: the bank is read, named and
        // titled by its real name.
        const bank::RowBank file = bank::bankOfRow(settings.bankFolder, regsi);
        const QString bankExt = QString::fromUtf8(platform::ReplaceUmlauts(file.bank.toUtf8()));
        const QString title = bankTitle(bankExt);
        // Events are let through before the stop is asked for, so a stop that arrives with them
        // takes effect before this bank is read.
        if (hooks.pump)
            hooks.pump();
        if (hooks.stopRequested && hooks.stopRequested())
            return walk;
        const QString& subDir = file.subDir;
        // A path names the file: the whole name, never the title's transliterated form.
        const QString bankPath = songdb::joinPath(settings.bankFolder, subDir, file.bank);
        // A name such as ".reg.RGT" has nothing left without its extensions. It ends the whole
        // walk, not just this bank.
        if (withoutExtensions(bankExt).isEmpty()) {
            walk.stoppedAt = bankPath;
            return walk;
        }
        if (hooks.showBank) {
            QString shown = bankPath;
            // Only the path shown is shortened, and only when it starts with exactly this folder;
            // the rows keep bankPath in full.
            if (!programDir.isEmpty() && shown.startsWith(programDir))
                shown = shown.mid(programDir.size());
            hooks.showBank(shown);
        }
        QString caption;
        const bank::BankAnalysis& analysis =
            reader.read(file.found() ? file.path : analysisPath(settings.bankFolder, subDir, file.bank, bankExt),
                        caption);
        const bank::AnalysisLists& lists = analysis.lists;

        QStringList rows;
        if (voices) {
            rows = voiceRows(bankPath, voiceLines(lists), settings.slashOnly, firstRows);
        } else {
            // The style links serve the empty kind and any kind not named below.
            const QStringList* source = &lists.styleLinks;
            if (kind == QLatin1String("Audio-Song_B"))
                source = &lists.audioLinks;
            else if (kind == QLatin1String("MIDI-Song_A"))
                source = &lists.midiLinks;
            else if (kind == QLatin1String("MPad"))
                source = &lists.multiPadLinks;
            else if (kind == QLatin1String("Text"))
                source = &lists.textLinks;
            const QStringList work = workList(*source);
            // workList puts the used entries first and always returns ten, so first() is valid,
            // and an empty first entry means that the bank has none of this kind.
            const QString first = takeFirstEntry(work.first()).entry;
            if (first.isEmpty() || bank::isNotFoundAnswer(first)) {
                // The counts belong to the Music Finder list; for other kinds the bank just adds
                // no rows.
                if (kind.isEmpty())
                    ++walk.banksWithoutStyle;
            } else {
                if (kind.isEmpty()) {
                    if (auto row = musicFinderRow(title, work.first(), analysis.MemoryStyleTable, caption,
                                                  settings.manufacturer, settings.dropDigits))
                        rows.append(*row);
                    else
                        ++walk.banksWithOtherStyle;
                } else {
                    rows = contentRows(bankPath, work, settings.slashOnly, firstRows);
                }
            }
        }
        // Cleared only once a bank has written rows, so the column names go to the first bank that
        // has any, not to the first one read.
        if (!rows.isEmpty() && !kind.isEmpty())
            firstRows = false;
        walk.lines.append(rows);
        // Banks without rows count too, so the progress follows the records walked.
        ++counter;
        if (hooks.progress)
            hooks.progress(counter);
    }
    return walk;
}

// Cuts from the first "and REG" to the end: "Bank=x and REG=y" gives "Bank=x " with its blank. A
// filter that has "REG" without "and" before it gives an empty filter, and one without "REG" stays
// whole. The match is case-sensitive.
QByteArray bankFilterFor(const QByteArray& songFilter)
{
    if (!songFilter.contains("REG"))
        return songFilter;
    const int at = songFilter.indexOf("and REG");
    return at < 0 ? QByteArray() : songFilter.left(at);
}

QByteArray fileBytes(const QStringList& lines)
{
    qsizetype size = 0;
    // Two more for each line's CRLF. The extra eighth below is room for letters that take several
    // bytes in UTF-8: 800 characters reserve 900 bytes. It is only a reserve, and the array grows
    // if it falls short.
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size + size / 8);
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace brenkolt::musicfinder
