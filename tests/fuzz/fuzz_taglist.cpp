// Tag.txt from arbitrary bytes: every tag read comes back with its number
// after the list is saved and loaded again.

#include "songdb/tag_lists.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Keys each tag's text by its number, so that the lists before and after a save compare equal
// whatever their order. Each input becomes Tag.txt in a folder kept for the whole process, is
// loaded, saved and loaded again, and then every tag is picked.
QMap<int, QString> numbered(const QStringList& entries)
{
    QMap<int, QString> out;
    for (const QString& entry : entries)
        out.insert(brenkolt::songdb::TagEntryNumber(entry), brenkolt::songdb::TagEntryText(entry));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::songdb;
    static QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Db"));
    QDir().mkpath(db);
    QFile file(db + QStringLiteral("/Tag.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    TagLists lists(db, dir.filePath(QStringLiteral("Program")));
    lists.LoadTagList();
    const QMap<int, QString> read = numbered(lists.tags);
    // Inserting a number again replaces its text, so a map smaller than the list means that two
    // entries share one.
    if (read.size() != lists.tags.size()) {
        std::fprintf(stderr, "two tags share a number\n");
        std::abort();
    }
    // A save that returns a text ends the run, as there is then no round trip to compare.
    if (!lists.SaveTagList().isEmpty())
        return 0;
    lists.LoadTagList();
    if (numbered(lists.tags) != read) {
        std::fprintf(stderr, "a tag lost its text or number in a save and a load\n");
        std::abort();
    }
    // Picking each tag gives its number to the slot.
    for (const QString& entry : std::as_const(lists.tags)) {
        // A new panel for each tag, with slot 1 next, so that no earlier pick can fill
        // tagSlots[0].
        TagPanelSlots panel;
        panel.nextTagSlot = QLatin1Char('1');
        if (panel.pick(entry) == 0 && panel.tagSlots[0] != TagEntryNumber(entry))
            std::abort();
    }
    return 0;
}
