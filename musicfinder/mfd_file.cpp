// The *.mfd file on raw bytes: its tables, the writer over the Music Finder
// table and the bounded reader into the temporary CSV list.

#include "musicfinder/mfd_file.h"

#include "bank/keyboard_models.h"
#include "bank/style_catalogue.h"
#include "foundation/captions.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/record_marks.h"
#include "musicfinder/style_finder.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <cstring>

namespace brenkolt::musicfinder {

namespace {

// Exactly 16 characters, so the text fills bytes 0 to 15 of the header and the model field starts
// right behind it at byte 16. Byte 12 is the "1" of "1000", which mfdHeader overwrites with the
// model's own digit.
constexpr char kMfdFormatText[] = "MDB-100-100-1000";
constexpr int kMfdFormatDigitAt = 12;
constexpr int kMfdModelAt = 16;
constexpr int kMfdModelFieldSize = 16;
// The reader takes the model name from bytes 16 to 33.
constexpr int kMfdModelReadSize = 18;
constexpr int kMfdManufacturerLength = 15;
constexpr int kMfdStyleAnswerLength = 33;

// High byte first: 300 is stored as 0x01 0x2C. Bits above the lower 16 are dropped, so the value
// has to lie in 0 to 65535; in WriteMfdFile wordNumber sees to that for style and tempo, and
// kMfdRecordLimit for index and count.
void putWord(char* bytes, int at, int value)
{
    bytes[at] = char((value >> 8) & 0xFF);
    bytes[at + 1] = char(value & 0xFF);
}

// The counterpart of putWord. The casts to quint8 matter where char is signed: the byte 0xC8 would
// otherwise count as -56 instead of 200. The caller makes sure that at + 1 still lies inside the
// bytes.
int wordAt(const QByteArray& bytes, int at)
{
    return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
}

// The bytes up to the first zero byte.
QByteArray untilZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

QByteArray withoutZeros(QByteArray bytes)
{
    bytes.replace('\0', QByteArray());
    return bytes;
}

// A decimal number in 0 to 65535, as the file's two-byte fields hold;
// blanks around it are allowed.
std::optional<int> wordNumber(QByteArrayView text)
{
    text = text.trimmed();
    // The length is checked before the digits are added up, so value reaches 99999 at most and
    // cannot overflow. "65535" passes, "65536" fails the range check below, and "000120" is
    // refused for its six characters.
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 0xFFFF)
        return std::nullopt;
    return value;
}

// mfdSectionIndex on a table's bytes, without a conversion per row.
int sectionIndexOf(QByteArrayView value)
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> bytes;
        for (const QString& name : MfdSectionNames())
            bytes << name.toLatin1();
        return bytes;
    }();
    const QByteArrayView trimmed = value.trimmed();
    for (int i = 0; i < names.size(); ++i) {
        if (trimmed == names[i])
            return i;
    }
    return 0;
}

QString latin(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

QByteArray mfdTempCsvLine(const QList<QByteArray>& fields)
{
    QByteArray line;
    for (const QByteArray& f : fields)
        line += f + ';';
    return line;
}

} // namespace

// The position in this list is the modelIndex the writer takes. The last column is a number of its
// own and cannot be worked out from the position: "PSR-S700" stands at index 5 but has model code
// 7.
const std::array<MfdModel, kMfdModelCount>& mfdModels()
{
    static const std::array<MfdModel, kMfdModelCount> models{{
        {"Tyros 1", "TYROS", '1', 1},
        {"Tyros 2", "TYROS 2", '2', 2},
        {"Tyros 3", "TYROS 3", '2', 3},
        {"Tyros 4", "TYROS 4", '3', 4},
        {"Tyros 5", "TYROS 5", '3', 5},
        {"PSR-S700", "PSR-S700", '2', 7},
        {"PSR-S710", "PSR-S710", '2', 8},
        {"PSR-S750", "PSR-S750", '3', 9},
        {"PSR-S770", "PSR-S770", '3', 10},
        {"PSR-S775", "PSR-S775", '3', 11},
        {"PSR-S900", "PSR-S900", '2', 12},
        {"PSR-S910", "PSR-S910", '2', 13},
        {"PSR-S950", "PSR-S950", '3', 14},
        {"PSR-S970", "PSR-S970", '3', 15},
        {"PSR-S975", "PSR-S975", '3', 16},
    }};
    return models;
}

// The position of a name is the number stored in a record's section byte, so the order is part of
// the file format. MfdSectionLabels must keep the same order: "Main_B" is written as 5 and read
// back as "Main B".
const QStringList& MfdSectionNames()
{
    static const QStringList names{QStringLiteral("Off"),      QStringLiteral("Intro_1"),  QStringLiteral("Intro_2"),
                                   QStringLiteral("Intro_3"),  QStringLiteral("Main_A"),   QStringLiteral("Main_B"),
                                   QStringLiteral("Main_C"),   QStringLiteral("Main_D"),   QStringLiteral("Ending_1"),
                                   QStringLiteral("Ending_2"), QStringLiteral("Ending_3")};
    return names;
}

const QStringList& MfdSectionLabels()
{
    static const QStringList labels{QStringLiteral("Off"),    QStringLiteral("Intro 1"), QStringLiteral("Intro 2"),
                                    QStringLiteral("Intro 3"), QStringLiteral("Main A"),  QStringLiteral("Main B"),
                                    QStringLiteral("Main C"),  QStringLiteral("Main D"),  QStringLiteral("End 1"),
                                    QStringLiteral("End 2"),   QStringLiteral("End 3")};
    return labels;
}

const QList<QByteArray>& MfdModelNames()
{
    static const QList<QByteArray> names{"NetCommon", "PSR-30000", "TYROS",    "PSR-S700",  "PSR-S900",
                                         "PSR-S710",  "PSR-S910",  "PSR-S750", "PSR-S950",  "PSR-S770",
                                         "PSR-S970",  "PSR-S775",  "PSR-S975", "PSR-SX700", "PSR-SX900"};
    return names;
}

// The array starts as 36 zero bytes, and each replacement puts in as many bytes as it takes out,
// so the size and the zero padding stay. For "Tyros 2" and 300 records the format text becomes
// "MDB-100-100-2000", the name starts at byte 16, and bytes 34 and 35 hold 0x01 0x2C. An index
// outside the list is moved to its nearest end.
QByteArray mfdHeader(int modelIndex, int count)
{
    const MfdModel& model = mfdModels()[size_t(qBound(0, modelIndex, kMfdModelCount - 1))];
    QByteArray header(kMfdHeaderSize, '\0');
    header.replace(0, 16, kMfdFormatText);
    header[kMfdFormatDigitAt] = model.formatDigit;
    const QByteArray name = QByteArray(model.writtenName).left(kMfdModelFieldSize);
    header.replace(kMfdModelAt, name.size(), name);
    putWord(header.data(), kMfdCountAt, count);
    return header;
}

QByteArray mfdTrailer()
{
    // The length is passed because the text holds zero bytes; without it the array would end after
    // "FPhd".
    return QByteArray("FPhd\0\0\0\0FPed", kMfdTrailerSize);
}

int mfdSectionIndex(const QString& value)
{
    const qsizetype index = MfdSectionNames().indexOf(value.trimmed());
    return index < 0 ? 0 : int(index);
}

// Collects the records in memory and writes header, records and trailer at the end. The file is
// opened first, so a path that cannot be written is reported before the walk starts. A stop asked
// for through the hooks returns with written still false and no message set.
MfdWriteOutcome WriteMfdFile(const platform::dbf::Table& table, const RowMarks& marks,
                             const CatalogueStyleFinder& styles, int ModelIndex, const QString& FileName,
                             const MfdWriteHooks& hooks)
{
    MfdWriteOutcome outcome;
    const int modelIndex = qBound(0, ModelIndex, kMfdModelCount - 1);
    const MfdModel& model = mfdModels()[size_t(modelIndex)];
    platform::WholeFileWriter file;
    if (!file.open(FileName)) {
        outcome.message = foundation::UserMessage::alert(QStringLiteral("7209"), FileName, file.errorString());
        return outcome;
    }
    // The count is known before anything reaches the disk, so the header is
    // written once, whole, with no seek back into the finished file.
    QByteArray records;
    records.reserve(qsizetype(kMfdRecordSize) * qMin(kMfdRecordLimit, table.recordCount()));
    const bool onlyMarked = marks.count() > 0;
    const ModelCode code{model.modelCode};
    QHash<QByteArray, int> styleNumbers; // -1: no style on the model
    int visited = 0;
    int written = 0;
    const int rows = table.recordCount();
    for (int row = 0; row < rows; ++row) {
        ++visited;
        if (written >= kMfdRecordLimit)
            break;
        // visited is already counted up, so the hooks run at rows 4, 8, 12 and so on, whether or
        // not those rows are exported.
        if (visited % 4 == 0) {
            if (hooks.progress)
                hooks.progress(visited);
            if (hooks.stopRequested && hooks.stopRequested()) {
                file.cancel();
                return outcome;
            }
        }
        const int recNo = table.recNoAt(row);
        // A table names the same styles over and over; each is looked up once.
        const QByteArrayView style = table.recordView(recNo, fieldStyle);
        // The lookup key only points at the table's bytes, which spares a copy for a style already
        // known. The key that goes into the hash below is an owned copy, since it must outlast
        // this row.
        auto known = styleNumbers.constFind(QByteArray::fromRawData(style.data(), style.size()));
        if (known == styleNumbers.cend()) {
            const QString answer = styles.FindStyleForModel(latin(style), code).left(5);
            // A style without a usable number is kept as -1, so its failed search is not repeated
            // for later rows either. Five characters are enough for the largest number, 65535.
            known = styleNumbers.insert(style.toByteArray(), wordNumber(answer.toLatin1()).value_or(-1));
        }
        const int number = *known;
        if (number < 0)
            continue;
        const std::optional<int> tempo = wordNumber(table.recordView(recNo, fieldTempo));
        if (!tempo)
            continue;
        if (onlyMarked && !marks.isMarked(recNo))
            continue;
        // resize fills the new record with zeros, which gives the title its padding and leaves the
        // bytes not set here at zero. The pointer is taken again for each record, because resize
        // may move the buffer.
        records.resize(records.size() + kMfdRecordSize, '\0');
        char* record = records.data() + records.size() - kMfdRecordSize;
        putWord(record, kMfdIndexAt, written);
        putWord(record, kMfdStyleAt, number);
        putWord(record, kMfdTempoAt, *tempo);
        const QByteArrayView title = table.recordView(recNo, fieldTitle);
        // A title longer than 32 bytes is cut, and one that fills them has no zero behind it: the
        // genre starts at byte 43, which is 11 + 32.
        std::memcpy(record + kMfdTitleAt, title.data(), size_t(qMin<qsizetype>(kMfdTitleSize, title.size())));
        std::memcpy(record + kMfdGenreAt, "ANY", 3);
        const int intro = sectionIndexOf(table.recordView(recNo, fieldIntro));
        const int main = sectionIndexOf(table.recordView(recNo, fieldMain));
        // Two indexes of at most 10 share one byte: "Intro_2" and "Main_B" give 2 * 16 + 5 = 37,
        // which the reader splits back into 2 and 5.
        record[kMfdSectionAt] = char(intro * 16 + main);
        ++written;
    }
    if (!file.write(mfdHeader(modelIndex, written)) || !file.write(records) || !file.write(mfdTrailer())
        || !file.commit()) {
        outcome.message = foundation::UserMessage::alert(QStringLiteral("7750"), FileName, file.errorString());
        return outcome;
    }
    outcome.written = true;
    outcome.records = written;
    outcome.message = foundation::UserMessage::note(QStringLiteral("7224"), QString::number(written),
                                                    QString::fromLatin1(model.listText), FileName);
    return outcome;
}

// A missing query counts as cancelled. An empty answer stays empty and does not turn into "Mfd";
// the length limit is left to ConvertMfdToCsv.
QString AskManufacturer(const ManufacturerQuery& query)
{
    const std::optional<QString> answer =
        query ? query(foundation::caption("Manufacturer?"), foundation::caption("Please specify a manufacturer. Max 15 char!"),
                      QString())
              : std::nullopt;
    return answer ? *answer : QStringLiteral("Mfd");
}

QString mfdTempCsvPath(const QString& programDir)
{
    // "MfD" is joined on without a separator, so programDir needs its closing slash: "/app" would
    // give "/appMfD".
    const QString folder = platform::existingAnyCase(QDir::cleanPath(programDir + QStringLiteral("MfD")));
    return folder + QStringLiteral("/MusicfinderTemp.csv");
}

bool ConvertMfdToCsv(const QString& FileName, const MfdReadLinks& links)
{
    const QString tempPath = mfdTempCsvPath(links.programDir);
    auto show = [&links](const foundation::UserMessage& message) {
        if (links.show)
            links.show(message);
    };
    int lines = 0;
    QString workstation;
    bool result = false;
    // Captures by reference, so it reports lines and workstation as they stand when it is called
    // at the end.
    auto closingNote = [&] {
        show(foundation::UserMessage::note(QStringLiteral("7753"), QString::number(lines), workstation,
                                           QDir::toNativeSeparators(tempPath)));
        return result;
    };

    // A conversion that fails says why alone, and the list of the one before
    // stays: the file is opened first, and the list is written beside its
    // old one and takes its place only when whole.
    QFile mfd(FileName);
    if (!mfd.open(QIODevice::ReadOnly)) {
        show(foundation::UserMessage::alert(QStringLiteral("7752"), QDir::toNativeSeparators(FileName),
                                            mfd.errorString()));
        return false;
    }
    // The program's own folder for the list; made when it is missing.
    QDir().mkpath(QFileInfo(tempPath).absolutePath());
    platform::WholeFileWriter csv;
    if (!csv.open(tempPath)) {
        show(foundation::UserMessage::alert(QStringLiteral("7751"), QDir::toNativeSeparators(tempPath),
                                            csv.errorString()));
        return false;
    }

    // Never more than the header's size is read here, whatever the file holds.
    const QByteArray header = mfd.read(kMfdHeaderSize);
    QByteArray formatText;
    QByteArray modelName;
    // The format text serves only the note below; acceptance rests on the model name. A header
    // shorter than 36 bytes leaves that name empty, and an empty name matches no entry.
    if (header.size() > 16)
        formatText = withoutZeros(header.left(16));
    if (header.size() == kMfdHeaderSize)
        modelName = untilZero(header.mid(kMfdModelAt, kMfdModelReadSize));
    bool accepted = false;
    for (const QByteArray& name : MfdModelNames())
        accepted = accepted || modelName.contains(name);
    if (!accepted)
        show(foundation::UserMessage::note(QStringLiteral("7222"), latin(formatText), latin(modelName)));

    QString converted = latin(modelName);
    // "TYROS" becomes "Tyros1" and "TYROS 2" becomes "Tyros2"; the branch below turns "PSR-S970"
    // into "PSRS970". The style lookup and the Workstation column both use this form.
    if (converted.contains(QLatin1String("TYROS"))) {
        converted = converted.mid(5).trimmed();
        converted = converted.isEmpty() ? QStringLiteral("Tyros1") : QStringLiteral("Tyros") + converted;
    }
    if (converted.contains(QLatin1String("PSR"))) {
        const qsizetype dash = converted.indexOf(QLatin1Char('-'));
        if (dash >= 0)
            converted.remove(dash, 1);
        converted = converted.trimmed();
    }
    workstation = converted;
    const int modelCode = bank::NormalizeModelName(converted);

    const QString manufacturer = AskManufacturer(links.askManufacturer).left(kMfdManufacturerLength);

    if (header.size() == kMfdHeaderSize && accepted) {
        const QByteArray workstationBytes = converted.toLatin1();
        const QByteArray manufacturerBytes = platform::toCp1252(manufacturer);
        const QStringList& labels = MfdSectionLabels();
        // A failed write fails the commit, which reports it below.
        csv.write("Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur\r\n");
        // The record count in the header is not used: the loop runs until a read gives fewer than
        // 92 bytes, as the 12-byte trailer does.
        for (;;) {
            const QByteArray block = mfd.read(kMfdRecordSize);
            if (block.size() < kMfdRecordSize)
                break; // the trailer, or whatever a foreign file ends with
            const int sections = quint8(block[kMfdSectionAt]);
            const int introIndex = sections / 16;
            const int mainIndex = sections % 16;
            // Half a byte can hold 11 to 15, for which there is no label; those fall back to "Off"
            // instead of reading past the list.
            const QString intro = introIndex < labels.size() ? labels[introIndex] : labels[0];
            const QString main = mainIndex < labels.size() ? labels[mainIndex] : labels[0];

            // Without a catalogue the answer stays empty, so the group stays blank and the record
            // is skipped below.
            QString answer;
            if (links.styles)
                answer = links.styles->FindStyleByNumber(quint16(wordAt(block, kMfdStyleAt)), modelCode, converted);
            answer = answer.left(kMfdStyleAnswerLength);
            QString style = answer;
            QString group = QStringLiteral(" ");
            // An answer "SlowRock[Ballad]" gives the style "SlowRock" and the group "Ballad".
            // Without a bracket the group stays a single blank.
            const qsizetype bracket = answer.indexOf(QLatin1Char('['));
            if (bracket >= 0) {
                // The group ends before the closing bracket; an answer cut
                // short of it keeps the group to its end.
                group = answer.mid(bracket + 1);
                if (group.endsWith(QLatin1Char(']')))
                    group.chop(1);
                style = answer.left(bracket);
            }
            const int tempo = wordAt(block, kMfdTempoAt);
            QByteArray title = withoutZeros(block.mid(kMfdTitleAt, kMfdTitleSize));
            // The acute accent as one byte (Windows-1252) or as two (UTF-8).
            title.replace("\xC2\xB4", QByteArray());
            // The two-byte accent has to go before the single byte: removing 0xB4 first would
            // leave a stray 0xC2 in the title.
            title.replace('\'', QByteArray());
            title.replace('\xB4', QByteArray());

            // A record is dropped without a message when it has no group, its style was not found,
            // or its title is blank or holds ":/". One record that passes is enough to make the
            // result true.
            if (group.trimmed().isEmpty() || bank::isNotFoundAnswer(style)
                || title.trimmed().isEmpty() || title.contains(":/"))
                continue;
            csv.write(mfdTempCsvLine({title, style.toLatin1(), QByteArray::number(tempo), group.toLatin1(),
                                      intro.toLatin1(), main.toLatin1(), workstationBytes, manufacturerBytes})
                      + " \r\n");
            ++lines;
            result = true;
        }
    }
    mfd.close();
    if (!csv.commit()) {
        show(foundation::UserMessage::alert(QStringLiteral("7751"), QDir::toNativeSeparators(tempPath),
                                            csv.errorString()));
        return false;
    }
    return closingNote();
}

} // namespace brenkolt::musicfinder
