// The vocal-harmony list: its fixed items, the list files and the lines an
// item writes.

#include "script/vocal_harmony_list.h"

#include "script/script_lines.h"

#include "bank/chunk_writers.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::script {

namespace {

// A list of a hundred rows; anything far larger is not ours.
constexpr qint64 kHarmonyMaxFileBytes = 1024 * 1024;
constexpr int kNameLength = 20;

// Text and table entry stand side by side so that both reach the same index. The order counts:
// vocalHarmonyLines takes indexes 0 and 1 for the harmony items and those above for effect items
// or file rows, and fill drops the last two for the shorter list.
struct FixedItem {
    const char* text;
    VocalHarmonyEntry entry;
};
const FixedItem kFixedItems[] = {
    {"Harmony  ON:  >>  Vocal Harmony ON", {0, 0, 1, 0}},
    {"Harmony OFF:  >>  Vocal Harmony OFF", {0, 0, 0, 0}},
    {"Effect  ON:  >>  Vocal Effect ON", {0, 0, 0, 1}},
    {"Effect OFF:  >>  Vocal Effect OFF", {0, 0, 0, 0}},
};

// The sample rows: the list files ship with one harmony type only.
constexpr const char* kHarmonySampleFile = "Name;Description;Type MSB;Type LSB;Harmony;Effect\r\n"
                                    "Choir 1;Soft;5;2;ON;off\r\n";
// The names must match what vocalHarmonyFilePath builds, or the installed samples would not be the
// files that get read.
const char* const kSampleFiles[] = {"GenosVocalHarmony-EN.csv", "GenosVocalHarmony-DE.csv", "T5VocalHarmony-EN.csv",
                                    "T5VocalHarmony-DE.csv"};

// Letter case does not matter, but blanks do: " ON" reads as off unless the caller trims it first.
bool readsOn(const QString& field)
{
    return field.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

// Two upper-case digits of the low byte: 5 gives "05", 300 (0x12C) gives "2C".
QString hex2(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

void VocalHarmonyList::clear()
{
    m_items.clear();
    m_table = {};
    m_genosLayout = true;
    m_firstFileRow = 0;
}

foundation::UserMessage VocalHarmonyList::fill(const QString& path, bool genosOrSx)
{
    // A filled list stays as it is even when path or genosOrSx differ, so clear must run before
    // another file or layout can be loaded.
    if (m_items.size() >= 2)
        return {};
    clear();
    m_genosLayout = genosOrSx;
    for (int i = 0; i < 4; ++i) {
        m_items << QLatin1String(kFixedItems[i].text);
        m_table[i] = kFixedItems[i].entry;
    }
    // Set before the file is opened, so that the early return below leaves it equal to the item
    // count, 4.
    m_firstFileRow = int(m_items.size());

    QFile file(path);
    if (file.size() > kHarmonyMaxFileBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> rows = file.readAll().split('\n');
    file.close();

    // For the shorter list the rows start at table index 2, over the entries of the two effect
    // items. Items and table agree again once those two items are removed after the loop.
    const int first = genosOrSx ? 4 : 2;
    int k = first;
    QStringList fileItems;
    foundation::UserMessage bad;
    bool headerSeen = false;
    for (QByteArray row : rows) {
        // The last index filled is 99, which leaves room for 96 rows after four fixed items or 98
        // after two.
        if (k >= kVocalHarmonyFillLimit)
            break;
        // Blank rows go before the header test, so an empty line at the top is not taken for the
        // header.
        if (row.trimmed().isEmpty())
            continue;
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        row.replace('\t', ' ');
        // The split at '\n' leaves the '\r' of a Windows line end on the last field. The effect
        // field is not trimmed, so "ON\r" would read as off.
        if (row.endsWith('\r'))
            row.chop(1);
        const QList<QByteArray> parts = row.split(';');
        // A field the row lacks reads as empty. A row without a type therefore fails the number
        // test and ends the reading, while one without switches has both off.
        const auto part = [&parts](int n) { return n < parts.size() ? parts.at(n) : QByteArray(); };
        const auto text = [](const QByteArray& bytes) {
            QString s = QString::fromUtf8(bytes).trimmed();
            return s.remove(QLatin1Char('\''));
        };
        // The lists are written in the ANSI code page; a name with an umlaut
        // would otherwise reach the list and the script garbled.
        const QString name = text(bank::ConvertNameEncoding(part(0), true));
        const QString description = text(bank::ConvertNameEncoding(part(1), true));
        bool ok = false;
        const int msb = QString::fromUtf8(part(2)).trimmed().toInt(&ok);
        if (ok) {
            const int lsb = QString::fromUtf8(part(3)).trimmed().toInt(&ok);
            if (ok) {
                const QString harmony = text(part(4));
                // The effect field is the rest of the row, untrimmed: only a
                // bare "ON" switches the effect on.
                QString effect;
                // The parts are joined without their semicolons: "ON;" still gives "ON", but
                // "ON;x" gives "ONx", which is off.
                for (int n = 5; n < parts.size(); ++n)
                    effect += QString::fromUtf8(parts.at(n));
                effect.remove(QLatin1Char('\''));
                // "Choir 1;Soft;5;2;ON;off" becomes the item "Choir 1:  >>  Soft" with the entry
                // {5, 2, 1, 0}. The second trim drops a blank left at the end by the cut to 20
                // characters.
                fileItems << name.left(kNameLength).trimmed() + QStringLiteral(":  >>  ") + description;
                m_table[k] = {quint16(msb), quint16(lsb), quint16(readsOn(harmony) ? 1 : 0),
                              quint16(readsOn(effect) ? 1 : 0)};
                ++k;
                continue;
            }
            // The number in the message is the column that failed, counted from 1: 4 for the LSB
            // here, 3 for the MSB below.
            bad = foundation::UserMessage::alert(QStringLiteral("17248"), QStringLiteral("4 (") + name + QLatin1Char(')'),
                                                 QDir::toNativeSeparators(path));
        } else {
            bad = foundation::UserMessage::alert(QStringLiteral("17248"), QStringLiteral("3 (") + name + QLatin1Char(')'),
                                                 QDir::toNativeSeparators(path));
        }
        // Reached by a bad row alone, since a good one continues above; so there is at most one
        // message.
        break;
    }
    m_items << fileItems;
    if (!genosOrSx) {
        // The effect items make room for the file rows, whose entries took
        // their places in the table already.
        for (int i = 0; i < 2; ++i) {
            // Index 2 both times, because the first removal moves the second effect item down to
            // it.
            if (m_items.size() > 2)
                m_items.removeAt(2);
        }
        m_firstFileRow = 2;
    }
    return bad;
}

QString VocalHarmonyList::itemName(int index) const
{
    if (index < 0 || index >= m_items.size())
        return {};
    const QString& item = m_items.at(index);
    const qsizetype at = item.indexOf(QLatin1String(">>"));
    // The name keeps its colon and one blank: in "Choir 1:  >>  Soft" the ">>" is at 10, so the
    // first 9 characters, "Choir 1: ", are returned.
    return at <= 0 ? QString() : item.left(at - 1);
}

QString vocalHarmonyFilePath(const QString& programDir, bool genosOrSx, const QString& languageCode)
{
    // Any language code other than EN selects the German list.
    const QString suffix = languageCode.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("-EN")
                                                                                                : QStringLiteral("-DE");
    // The folder is joined without a separator, so programDir must end with one.
    return programDir + QStringLiteral("WorkSt/VH/")
        + (genosOrSx ? QStringLiteral("GenosVocalHarmony") : QStringLiteral("T5VocalHarmony")) + suffix
        + QStringLiteral(".csv");
}

bool InstallVocalHarmonySamples(const QString& programDir)
{
    const QString folder = programDir + QStringLiteral("WorkSt/VH/");
    bool allThere = true;
    for (const char* name : kSampleFiles) {
        const QString path = folder + QLatin1String(name);
        if (QFileInfo::exists(path))
            continue;
        // An empty result from writeWholeFile means success. After a failure the loop goes on, so
        // the other samples still get their chance.
        if (!QDir().mkpath(folder) || !platform::writeWholeFile(path, QByteArray(kHarmonySampleFile)).isEmpty())
            allThere = false;
    }
    return allThere;
}

// genosOrSx is the keyboard to write for and may differ from the layout the list was filled in. On
// a Genos or SX, the sample row gives three lines: type 05 02, harmony ON and effect OFF.
// Otherwise it gives the first two.
QStringList vocalHarmonyLines(const VocalHarmonyList& list, int index, bool genosOrSx, int loopPass)
{
    if (index < 0 || index >= list.items().size() || index >= kVocalHarmonyTableSize)
        return {};
    const VocalHarmonyEntry& entry = list.table().at(index);
    const QString name = list.itemName(index);
    const bool named = !name.isEmpty();
    const bool fileRow = index >= list.firstFileRow();
    const bool harmonyItem = index < 2;

    // Pass 0 counts as a pass and gives ": -0 "; a negative loopPass gives the plain ": ".
    const QString lead = loopPass >= 0 ? QStringLiteral(": -") + QString::number(loopPass) + QLatin1Char(' ')
                                      : QStringLiteral(": ");
    QStringList lines;
    // The type: a file row. The shorter list's first two rows stand where
    // the fixed items stand in the longer one and write the same.
    if (named && fileRow) {
        const QString type = QStringLiteral(" F0 43 10 4C 04 00 00 ") + hex2(entry.typeMsb) + QLatin1Char(' ')
            + hex2(entry.typeLsb) + QStringLiteral(" F7");
        lines << lead + FormatScriptLine(type) + QStringLiteral(";Vocoder >> ") + name;
    }
    // The harmony items of the shorter list write their line on any keyboard.
    const bool harmonyLine = fileRow || (named && harmonyItem && (genosOrSx || !list.genosLayout()));
    if (harmonyLine) {
        const bool on = entry.harmony == 1;
        const QString message = on ? QStringLiteral("F0 43 10 4C 04 00 0C 40 F7") : QStringLiteral("F0 43 10 4C 04 00 0C 00 F7");
        lines << lead + FormatScriptLine(message) + QStringLiteral(";Harmony ") + (on ? QStringLiteral("ON ") : QStringLiteral("OFF "));
    }
    // Index 2 and up covers the effect items as well as the file rows of both layouts, so an
    // effect item writes this line alone.
    if (named && index > 1 && genosOrSx) {
        const bool on = entry.effect == 1;
        const QString message = on ? QStringLiteral("F0 43 10 4C 04 00 76 7F F7") : QStringLiteral("F0 43 10 4C 04 00 76 00 F7");
        lines << lead + FormatScriptLine(message) + QStringLiteral(";VH Effect ") + (on ? QStringLiteral("ON ") : QStringLiteral("OFF "));
    }
    return lines;
}

} // namespace brenkolt::script
