// The real bank file of a song-table row.

#include "bank/bank_of_row.h"

#include "platform/codepage/codepage.h"
#include "platform/codepage/umlauts.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"

#include <QCryptographicHash>

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace brenkolt::bank {

namespace {

// Blanks at the start stay, unlike with trimmed(), so a name that begins with a blank still
// compares byte for byte with its file.
QByteArray withoutTrailingBlanks(QByteArray bytes)
{
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

// A cut at a whole character keeps at least width - 3 bytes; a bank's whole
// name ends in its extension.
bool mayBeCut(const QByteArray& stored, int width, bool bankName)
{
    // A UTF-8 character takes at most four bytes, so a cut in front of one leaves at most three
    // bytes of the width unused. At width 54 a stored name of 50 bytes is whole, while one of 51
    // may be cut.
    if (stored.size() < width - 3)
        return false;
    // A bank name that still ends in ".rgt", in whatever case, has lost nothing. A folder name has
    // no such mark, so its length alone decides.
    return !bankName || !stored.toLower().endsWith(".rgt");
}

// True when a field of `width` bytes keeps `name`, too long for it, as
// exactly the stored bytes: cut at a whole character, or, in a table written
// before names were cut so, inside one.
bool cutTo(const QString& name, const QByteArray& stored, int width)
{
    const QByteArray bytes = name.toUtf8();
    // A name that fits its field was not cut; candidatesIn finds such a name by its exact spelling
    // instead.
    if (bytes.size() <= width)
        return false;
    // The stored bytes have lost their padding, so the cut must lose its trailing blanks too: a
    // cut that ends right after a blank would otherwise match no row.
    return withoutTrailingBlanks(bytes.left(platform::wholeCharactersWithin(bytes, width))) == stored
           || withoutTrailingBlanks(bytes.left(width)) == stored;
}

// An empty key raises no objection to a name. A key that is set rules out names that fit the
// width, because nameKey gives those an empty key.
bool keyFits(const QString& name, int width, const QByteArray& key)
{
    return key.isEmpty() || nameKey(name, width) == key;
}

// The entries of `folder` the stored field may name: the name as stored where
// it exists, and every longer name the field would have kept in just these
// bytes. `keyed` gets those the kept key confirms.
struct Candidates {
    // keyed is a subset of all, in the same order. When the row has no key, the two lists are
    // equal.
    QStringList all, keyed;
};

// The folder must be empty or end in a slash, because names are appended to it directly. A name
// that cannot have been cut costs one file test and no folder listing.
Candidates candidatesIn(const QString& folder, const QByteArray& stored, int width, const QByteArray& key,
                        bool bankName)
{
    Candidates c;
    // Callers take a list of size 1 as a clear answer, so a name found both by its spelling and by
    // the listing must not count twice.
    const auto add = [&](const QString& name) {
        if (c.all.contains(name))
            return;
        c.all << name;
        if (keyFits(name, width, key))
            c.keyed << name;
    };
    const QString spelled = platform::fromUtf8OrCp1252(stored);
    const QFileInfo exact(folder + spelled);
    // exists() follows a symbolic link and is false when its target is gone, so isSymLink() keeps
    // a bank whose link dangles. A directory named like a bank does not count as one.
    if (bankName ? (exact.exists() || exact.isSymLink()) && !exact.isDir() : exact.isDir())
        add(spelled);
    if (!mayBeCut(stored, width, bankName))
        return c;
    // Hidden and System widen the listing; without System, Qt leaves out links whose target is
    // gone, which the exact test above accepts for banks.
    const QDir::Filters kind = (bankName ? QDir::Files : QDir::Dirs) | QDir::Hidden | QDir::System
                               | QDir::NoDotAndDotDot;
    // Only a bank: its FNR link files begin with the same name.
    const QStringList masks = bankName ? QStringList{QStringLiteral("*.rgt")} : QStringList{};
    // QDir matches masks without regard to case unless told otherwise, so "*.rgt" also takes
    // "SONG.RGT". An empty mask list lets all names through.
    for (const QString& name : QDir(folder).entryList(masks, kind)) {
        if (cutTo(name, stored, width))
            add(name);
    }
    return c;
}

// The result uses forward slashes and ends in one. An empty folder becomes "/", so a caller that
// may hold an empty folder has to test for that first.
QString withSlash(const QString& folder)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// An empty subDir means that the bank lies directly in the bank folder; no second slash is put in
// then.
QString joined(const QString& bankFolder, const QString& subDir, const QString& bank)
{
    QString path = withSlash(bankFolder);
    if (!subDir.isEmpty())
        path += subDir + QLatin1Char('/');
    return QDir::toNativeSeparators(path + bank);
}

// A recNo above 0 reads that record, and 0 or less reads the table's current one; the other
// helpers here follow the same rule. A table without the key field gives an empty key, which
// keyFits accepts for any name.
QByteArray keyOf(const platform::dbf::Table& table, const char* field, int recNo)
{
    const int f = table.fieldIndex(QLatin1String(field));
    if (f < 0)
        return {};
    return (recNo > 0 ? table.recordValue(recNo, f) : table.value(f)).trimmed();
}

// The bytes come back with their padding, so callers strip the blanks in the way their comparison
// needs.
QByteArray fieldOf(const platform::dbf::Table& table, const char* field, int recNo)
{
    const int f = table.fieldIndex(QLatin1String(field));
    return recNo > 0 ? table.recordValue(recNo, f) : table.value(f);
}

// A field the table lacks makes this fail, so a writer that puts up with tables lacking the key
// fields has to check for those first, as setNames does.
bool setField(platform::dbf::Table& table, const char* field, const QByteArray& value, int recNo)
{
    const int f = table.fieldIndex(QLatin1String(field));
    if (f < 0)
        return false;
    return recNo > 0 ? table.setRecordValue(recNo, f, value) : table.setValue(f, value);
}

// Names are compared in this form so that an umlaut and its letter pair count as the same
// spelling. Upper and lower case still differ.
QByteArray transliterated(const QString& name)
{
    return platform::ReplaceUmlauts(name.toUtf8());
}

} // namespace

// The width counts bytes, not characters. If a two-byte letter fills bytes 54 and 55 of a longer
// name, a field of 54 keeps the 53 bytes before it. A name that fits is returned as it is, with
// any blanks at its end.
QByteArray keptInField(const QString& name, int width)
{
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() <= width)
        return bytes;
    return withoutTrailingBlanks(bytes.left(platform::wholeCharactersWithin(bytes, width)));
}

// Empty for a name that fits, so an empty key in a row means either that the name is whole or that
// no key was written. Keys stored in tables are compared with this result, so changing the
// folding, the hash or the length would make them stop matching.
QByteArray nameKey(const QString& name, int width)
{
    const QByteArray bytes = name.toUtf8();
    if (bytes.size() <= width)
        return {};
    // Case-blind: the keyboard writes names in capitals, and a list naming a
    // bank so still names the same bank.
    return QCryptographicHash::hash(name.toCaseFolded().toUtf8(), QCryptographicHash::Sha1)
        .toHex()
        .left(kNameKeyWidth);
}

// A key field the table lacks counts as success. For a name that fits, an empty key is written,
// which clears a key left from a longer name. If the folder key cannot be written, the bank key is
// not tried.
bool setNameKeys(platform::dbf::Table& table, const QString& subDir, const QString& bank, int recNo)
{
    const auto set = [&](const char* field, const QByteArray& key) {
        const int f = table.fieldIndex(QLatin1String(field));
        if (f < 0)
            return true;
        return recNo > 0 ? table.setRecordValue(recNo, f, key) : table.setValue(f, key);
    };
    return set(kSubDirKeyField, nameKey(subDir, kSubDirWidth)) && set(kBankKeyField, nameKey(bank, kBankWidth));
}

// Tries the names as stored first, then pairs the folders and banks that the stored bytes may
// stand for. Found needs a single pair left; otherwise the row keeps the stored names and their
// path, so a caller must look at the state before it relies on the path.
RowBank bankOfRow(const QString& bankFolder, const QByteArray& subDirField, const QByteArray& bankField,
                  const QByteArray& subDirKey, const QByteArray& bankKey)
{
    RowBank row;
    const QByteArray subStored = withoutTrailingBlanks(subDirField);
    const QByteArray bankStored = withoutTrailingBlanks(bankField);
    row.storedSubDir = platform::fromUtf8OrCp1252(subStored);
    row.storedBank = platform::fromUtf8OrCp1252(bankStored);
    row.subDir = row.storedSubDir;
    row.bank = row.storedBank;
    row.path = joined(bankFolder, row.subDir, row.bank);

    // The names as stored are the whole names where they exist and no key
    // says they were cut from longer ones: the common case asks for no
    // folder listing.
    const QFileInfo spelled(row.path);
    // The file's existence is not enough: a cut name may happen to be the name of another, shorter
    // file. A stored name that fits its field has no key of its own, so a key in the row fails
    // this test and leads on to the search.
    if ((spelled.exists() || spelled.isSymLink()) && !spelled.isDir() && keyFits(row.subDir, kSubDirWidth, subDirKey)
        && keyFits(row.bank, kBankWidth, bankKey)) {
        row.state = RowBank::State::Found;
        return row;
    }

    const QString base = withSlash(bankFolder);
    // One empty name stands for the bank folder itself, so the loop below still runs once for a
    // row without a folder.
    QStringList folders{QString()};
    Candidates folderCandidates;
    if (!subStored.isEmpty()) {
        folderCandidates = candidatesIn(base, subStored, kSubDirWidth, subDirKey, false);
        folders = folderCandidates.all;
    } else {
        // With no folder stored there is nothing for a folder key to confirm, so the empty name
        // counts as keyed and the bank's key alone decides.
        folderCandidates.all = folderCandidates.keyed = folders;
    }
    struct Pair {
        QString subDir, bank;
        bool keyed;
    };
    QList<Pair> pairs;
    // Two folders may share the same cut while one of them holds a fitting bank, so all of them
    // are searched before anything is chosen.
    for (const QString& folder : std::as_const(folders)) {
        const Candidates banks =
            candidatesIn(base + (folder.isEmpty() ? QString() : folder + QLatin1Char('/')), bankStored, kBankWidth,
                         bankKey, true);
        // A pair counts as keyed when the keys confirm both its folder and its bank; one confirmed
        // half is not enough.
        for (const QString& bank : banks.all)
            pairs.append({folder, bank, folderCandidates.keyed.contains(folder) && banks.keyed.contains(bank)});
    }
    QList<Pair> keyed;
    for (const Pair& p : std::as_const(pairs)) {
        if (p.keyed)
            keyed.append(p);
    }
    // A key another writer left behind may be stale: a single fitting file
    // is the row's file all the same.
    const QList<Pair>& chosen = keyed.size() == 1 ? keyed : pairs;
    // If two banks share their first 54 bytes and the row's key fits one, keyed has one pair and
    // the row is Found. Without a key both pairs count as keyed, two are left, and the row stays
    // undecided.
    if (chosen.size() == 1) {
        row.subDir = chosen.front().subDir;
        row.bank = chosen.front().bank;
        row.path = joined(bankFolder, row.subDir, row.bank);
        row.state = RowBank::State::Found;
        return row;
    }
    // A folder that exists under the stored spelling counts as whole even if its length would
    // allow a cut.
    const bool subWhole = !mayBeCut(subStored, kSubDirWidth, false) || QFileInfo(base + row.subDir).isDir();
    // Missing is claimed when nothing fits and neither name can be a cut one: "abc.rgt" in an
    // existing folder that lacks it is Missing. A bank name of 52 bytes without its extension may
    // belong to a longer name, so it gives Unknown.
    row.state = pairs.isEmpty() && subWhole && !mayBeCut(bankStored, kBankWidth, true) ? RowBank::State::Missing
                                                                                         : RowBank::State::Unknown;
    return row;
}

// A table without key fields passes empty keys, so its rows are resolved by the stored bytes
// alone.
RowBank bankOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo)
{
    return bankOfRow(bankFolder, fieldOf(table, "SUBDIR", recNo), fieldOf(table, "BANK", recNo),
                     keyOf(table, kSubDirKeyField, recNo), keyOf(table, kBankKeyField, recNo));
}

// An empty result has two meanings that known tells apart: true for a row that lies in the bank
// folder itself, false when the folder cannot be named for certain.
QString subDirOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo, bool* known)
{
    const QByteArray stored = withoutTrailingBlanks(fieldOf(table, "SUBDIR", recNo));
    if (known)
        *known = true;
    if (stored.isEmpty())
        return {};
    const Candidates c =
        candidatesIn(withSlash(bankFolder), stored, kSubDirWidth, keyOf(table, kSubDirKeyField, recNo), false);
    // The key goes first, since it can pick one of several folders with the same cut. If it
    // confirms none, a single fitting folder is still taken, as in bankOfRow.
    if (c.keyed.size() == 1)
        return c.keyed.front();
    if (c.all.size() == 1)
        return c.all.front();
    // A name too short to be cut is certain even when its folder no longer exists, so it is
    // returned as known.
    if (c.all.isEmpty() && !mayBeCut(stored, kSubDirWidth, false))
        return platform::fromUtf8OrCp1252(stored);
    if (known)
        *known = false;
    return {};
}

// Asks whether writing these names would have left what the row holds, without looking at the
// disk. The folder must match in case; the bank need not. Both sides are compared as decoded text,
// so a row in Windows-1252 can match as well.
bool rowKeeps(const platform::dbf::Table& table, int recNo, const QString& subDir, const QString& bank)
{
    const QByteArray storedSub = withoutTrailingBlanks(fieldOf(table, "SUBDIR", recNo));
    if (platform::fromUtf8OrCp1252(storedSub) != platform::fromUtf8OrCp1252(keptInField(subDir, kSubDirWidth))
        || !keyFits(subDir, kSubDirWidth, keyOf(table, kSubDirKeyField, recNo)))
        return false;
    // An empty bank asks about the folder alone, as rowInSubDir does.
    if (bank.isEmpty())
        return true;
    const QString storedBank = platform::fromUtf8OrCp1252(withoutTrailingBlanks(fieldOf(table, "BANK", recNo)));
    return storedBank.compare(platform::fromUtf8OrCp1252(keptInField(bank, kBankWidth)), Qt::CaseInsensitive) == 0
           && keyFits(bank, kBankWidth, keyOf(table, kBankKeyField, recNo));
}

// Wider than rowKeeps: it also accepts the names as the table shows them, so a cut name read from
// a row still finds that row although the row's key belongs to the longer name.
bool rowMeantBy(const platform::dbf::Table& table, int recNo, const QString& subDir, const QString& bank)
{
    if (rowKeeps(table, recNo, subDir, bank))
        return true;
    const auto stored = [&](const char* field) {
        return platform::fromUtf8OrCp1252(fieldOf(table, field, recNo)).trimmed();
    };
    return stored("SUBDIR") == subDir && (bank.isEmpty() || stored("BANK") == bank);
}

// The path comes back whatever the state was, so it may name a file that does not exist.
QString bankFileOfRow(const QString& bankFolder, const QByteArray& subDirField, const QByteArray& bankField)
{
    return bankOfRow(bankFolder, subDirField, bankField).path;
}

foundation::UserMessage unknownBankMessage(const RowBank& bank)
{
    const auto shown = [](const QString& stored, int width, bool bankName) {
        // The ellipsis tells the user that the name shown may be just the beginning of the real
        // one.
        return mayBeCut(stored.toUtf8(), width, bankName) ? stored + QStringLiteral("…") : stored;
    };
    return foundation::UserMessage::alert(QStringLiteral("20290"), shown(bank.storedBank, kBankWidth, true),
                                          shown(bank.storedSubDir, kSubDirWidth, false));
}

// A quote inside the pattern would end the filter's string early, so quotes are dropped. For
// SubDir, notEqual false and the pattern Pop, the clause is SubDirExt="Pop".
QByteArray nameFilterClause(NameField field, bool notEqual, const QByteArray& pattern)
{
    QByteArray value = platform::ReplaceUmlauts(pattern);
    value.replace('"', QByteArray());
    return QByteArray(field == NameField::SubDir ? "SubDirExt" : "BankExt") + (notEqual ? "<>\"" : "=\"") + value
           + '"';
}

// True when no live row holds a folder name that may be cut, has no key and matches no folder on
// disk. One such row is enough for false, because its full name cannot be told from the table.
bool keepsNameKeys(const platform::dbf::Table& table, const QString& bankFolder)
{
    const int keyField = table.fieldIndex(QLatin1String(kSubDirKeyField));
    const int subDirField = table.fieldIndex(QLatin1String("SUBDIR"));
    if (keyField < 0 || subDirField < 0)
        return false;
    // Many rows share a folder, so a name once found on disk is remembered and not tested there
    // again.
    QSet<QByteArray> whole;
    for (int rec = 1; rec <= table.physicalRecordCount(); ++rec) {
        if (table.isDeleted(rec) || !table.recordValue(rec, keyField).trimmed().isEmpty())
            continue;
        const QByteArray stored = withoutTrailingBlanks(table.recordValue(rec, subDirField));
        if (!mayBeCut(stored, kSubDirWidth, false) || whole.contains(stored))
            continue;
        if (!QFileInfo(withSlash(bankFolder) + platform::fromUtf8OrCp1252(stored)).isDir())
            return false;
        whole.insert(stored);
    }
    return true;
}

namespace {
// The key clause beside a folder clause; the key is hex, so it holds no quote.
QByteArray withSubDirKey(QByteArray clause, const QByteArray& key)
{
    // A name that fits its field has no key, and the clause then rests on the folder text alone.
    if (!key.isEmpty())
        clause += QByteArray(" and ") + kSubDirKeyField + "=\"" + key + '"';
    return clause;
}
} // namespace

// With keyed set, the clause compares the transliterated name and adds the key if the name is too
// long for its field. Without it, a name that may be cut is matched by its beginning, since the
// row cannot tell which longer name it stands for.
QByteArray subDirFilterClause(const QByteArray& storedSubDir, bool keyed)
{
    const QByteArray kept = withoutTrailingBlanks(storedSubDir);
    if (!keyed && kept.size() <= kSubDirWidth && mayBeCut(kept, kSubDirWidth, false)) {
        // A folder as a table without keys keeps it, maybe cut: every folder
        // of that cut. Their SubDirExt fields keep their whole names' letter
        // pairs, which run past the cut's own where an umlaut lies in it, so
        // they begin with the cut's; SubDir holds the cut itself.
        QByteArray bytes = kept;
        bytes.replace('"', QByteArray());
        return nameFilterClause(NameField::SubDir, false, kept + '*') + " and SubDir=\"" + bytes + '"';
    }
    // The cut is taken from the transliterated bytes, because SubDirExt holds the letter pairs and
    // not the name as spelled.
    const QByteArray ext = platform::ReplaceUmlauts(storedSubDir);
    const QByteArray clause = nameFilterClause(
        NameField::SubDir, false, withoutTrailingBlanks(ext.left(platform::wholeCharactersWithin(ext, kSubDirWidth))));
    return withSubDirKey(clause, keyed ? nameKey(platform::fromUtf8OrCp1252(storedSubDir), kSubDirWidth) : QByteArray());
}

// With a bank key field, a name cut in Bank can still be told from others with the same beginning.
// Without it, the name must fit Bank and BankExt whole. A missing or closed table sets no limit.
bool tableKeepsBankName(const platform::dbf::Table* table, const QString& name)
{
    return !table || !table->isOpen() || table->fieldIndex(QLatin1String(kBankKeyField)) >= 0
           || fieldsKeepNameWhole(table, name.toUtf8());
}

// The prefix is cut just as the field cuts names; a longer one could not match any stored bytes.
bool locateBankNameStart(platform::dbf::Table& table, const QString& prefix)
{
    return table.Locate("BANK", keptInField(prefix, kBankWidth),
                        platform::dbf::LocateOption::CaseInsensitive | platform::dbf::LocateOption::PartialKey);
}

// An empty REG counts as a bank row when the row has a bank key. Memory rows therefore must not
// carry one, and setMemoryRowNames blanks it.
bool isBankRow(const platform::dbf::Table& table, int recNo)
{
    const QByteArray reg = fieldOf(table, "REG", recNo).trimmed();
    if (reg == "BF")
        return true;
    // A memory row's kind begins with a blank and it keeps no bank key.
    return reg.isEmpty() && !keyOf(table, kBankKeyField, recNo).isEmpty();
}

// The bank helps to find the folder: where two folders share the same cut, the one that holds the
// bank is the row's. If neither lookup is certain, the stored text is returned, possibly cut.
QString realSubDirOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo)
{
    if (isBankRow(table, recNo)) {
        const RowBank real = bankOfRow(bankFolder, table, recNo);
        if (real.known())
            return real.subDir;
    }
    bool known = false;
    const QString folder = subDirOfRow(bankFolder, table, recNo, &known);
    return known && !folder.isEmpty()
               ? folder
               : platform::fromUtf8OrCp1252(withoutTrailingBlanks(fieldOf(table, "SUBDIR", recNo)));
}

// The tests run from cheap to costly. The disk is consulted in the last one, for a stored name
// that may be cut.
bool rowInSubDir(const QString& bankFolder, const platform::dbf::Table& table, const QString& subDir, int recNo)
{
    if (subDir == QLatin1String("*"))
        return true;
    if (rowKeeps(table, recNo, subDir, {}))
        return true;
    // What the table keeps of the name names the folder too, and so does a
    // name given with its umlauts as letter pairs.
    const QByteArray stored = withoutTrailingBlanks(fieldOf(table, "SUBDIR", recNo));
    if (platform::fromUtf8OrCp1252(stored) == subDir)
        return true;
    // A name that cannot be cut is the whole name, so comparing the text settles the answer
    // without a folder lookup.
    if (!mayBeCut(stored, kSubDirWidth, false))
        return transliterated(platform::fromUtf8OrCp1252(stored)) == transliterated(subDir);
    return transliterated(realSubDirOfRow(bankFolder, table, recNo)) == transliterated(subDir);
}

namespace {

// Every writer of a row's names lays them down so: Bank keeps what its field
// keeps of the name, BankExt the transliterated whole name as far as it fits
// (so that the name filter finds the same bytes whoever wrote the row).
QList<FieldValue> rowNameValues(const QString& subDir, const QByteArray& bank, const QString& keyedBank)
{
    // A bank row passes keyedBank and leaves bank empty; a memory row does the opposite. The
    // memory name's bytes are stored as given, and its empty keyedBank produces an empty bank key.
    const QByteArray kept = keyedBank.isEmpty() ? bank : keptInField(keyedBank, kBankWidth);
    const QByteArray extOf = keyedBank.isEmpty() ? bank : keyedBank.toUtf8();
    return {{"SUBDIR", keptInField(subDir, kSubDirWidth)},
            {"SUBDIREXT", platform::ReplaceUmlauts(subDir.toUtf8())},
            {"BANK", kept},
            {"BANKEXT", platform::ReplaceUmlauts(extOf)},
            {kSubDirKeyField, nameKey(subDir, kSubDirWidth)},
            {kBankKeyField, nameKey(keyedBank, kBankWidth)}};
}

// Stops at the first field that cannot be written; fields written before it keep their new values.
bool setNames(platform::dbf::Table& table, const QList<FieldValue>& values, int recNo)
{
    for (const FieldValue& v : values) {
        // The field names are C strings, so their text is compared: equal names need not share one
        // address.
        const bool key = qstrcmp(v.field, kSubDirKeyField) == 0 || qstrcmp(v.field, kBankKeyField) == 0;
        // Tables written before the keys lack their fields.
        if (key && table.fieldIndex(QLatin1String(v.field)) < 0)
            continue;
        if (!setField(table, v.field, v.value, recNo))
            return false;
    }
    return true;
}

} // namespace

QString registrationNameOfRow(const platform::dbf::Table& table, int recNo)
{
    return platform::fromUtf8OrCp1252(storedRegistrationName(table, recNo)).trimmed();
}

// Returns the bytes in the table's own code page, with blanks trimmed at both ends;
// registrationNameOfRow decodes these same bytes.
QByteArray storedRegistrationName(const platform::dbf::Table& table, int recNo)
{
    return fieldOf(table, "BANK", recNo).trimmed();
}

// For a bank row this may search the disk, and the name may still be the cut one if the row could
// not be resolved. A memory row is answered from the table alone.
QString nameOfRow(const QString& bankFolder, const platform::dbf::Table& table, int recNo)
{
    return isBankRow(table, recNo) ? bankOfRow(bankFolder, table, recNo).bank : registrationNameOfRow(table, recNo);
}

// Writes Bank alone: BankExt and the name keys keep what they held before.
bool markRow(platform::dbf::Table& table, const QByteArray& marker, int recNo)
{
    return setField(table, "BANK", marker, recNo);
}

// Bank and BankExt are set together, because the name filter searches BankExt and would otherwise
// still find the old name. The keys are left as they are.
bool setNameOfRow(platform::dbf::Table& table, const QByteArray& storedName, int recNo)
{
    return setField(table, "BANK", storedName, recNo)
           && setField(table, "BANKEXT", platform::ReplaceUmlauts(storedName), recNo);
}

// Both fields are checked, since the transliterated bytes in BankExt may differ in length from the
// name. A name exactly as long as its field fits, and a field the table lacks is passed over.
bool fieldsKeepNameWhole(const platform::dbf::Table* table, const QByteArray& storedName)
{
    if (!table || !table->isOpen())
        return true;
    for (const auto& [field, value] :
         {std::pair{"BANK", storedName}, std::pair{"BANKEXT", platform::ReplaceUmlauts(storedName)}}) {
        const int f = table->fieldIndex(QLatin1String(field));
        if (f >= 0 && value.size() > table->fields().at(f).length)
            return false;
    }
    return true;
}

bool setBankRowNames(platform::dbf::Table& table, const QString& subDir, const QString& bankFile, int recNo)
{
    return setNames(table, rowNameValues(subDir, {}, bankFile), recNo);
}

// The registration name goes in as raw bytes. The bank key is written empty, so a key left in the
// record cannot make it pass for a bank row.
bool setMemoryRowNames(platform::dbf::Table& table, const QString& subDir, const QByteArray& registrationName,
                       int recNo)
{
    return setNames(table, rowNameValues(subDir, registrationName, {}), recNo);
}

// The links are cut to the field like a bank name; linkOfRow later works out the whole name from
// what is left.
QList<FieldValue> bankRowNameValues(const QString& subDir, const QString& bankFile, const QString& pdf,
                                    const QString& txt)
{
    QList<FieldValue> values = rowNameValues(subDir, {}, bankFile);
    values.append({{"PDF", keptInField(pdf, kBankWidth)}, {"TXT", keptInField(txt, kBankWidth)}});
    return values;
}

// Unlike in bankRowNameValues, the links arrive as stored bytes and are passed on without another
// cut.
QList<FieldValue> memoryRowNameValues(const QString& subDir, const QByteArray& registrationName,
                                      const QByteArray& pdf, const QByteArray& txt)
{
    QList<FieldValue> values = rowNameValues(subDir, registrationName, {});
    // A memory row keeps no bank key: its Bank holds no bank file.
    values.removeIf([](const FieldValue& v) { return qstrcmp(v.field, kBankKeyField) == 0; });
    values.append({{"PDF", pdf}, {"TXT", txt}});
    return values;
}

// The fields keep the order of the values, so both lists can be walked side by side.
QList<const char*> nameFieldsOf(const QList<FieldValue>& values)
{
    QList<const char*> fields;
    for (const FieldValue& v : values)
        fields << v.field;
    return fields;
}

namespace {

// What a field of width bytes keeps of name in the form a row stores names
// in (UTF-8, or Windows-1252 in a table written by an older system), with
// the German letters as letter pairs, so that either spelling compares.
QByteArray comparable(const QByteArray& stored)
{
    return platform::ReplaceUmlauts(withoutTrailingBlanks(stored));
}

// Gives the UTF-8 form first, then the Windows-1252 one. Windows-1252 uses one byte for a
// character, so its cut can fall at any byte. A plain ASCII name gives the same bytes twice.
QList<QByteArray> keptForms(const QString& name, int width)
{
    QByteArray cp1252 = platform::toCp1252(name);
    cp1252 = withoutTrailingBlanks(cp1252.left(width));
    return {comparable(keptInField(name, width)), comparable(cp1252)};
}

} // namespace

// Returns a record number, counted from 1, or 0 when no row or more than one could be meant. The
// table narrows the rows down first; the disk is asked only for a single row whose keys leave a
// doubt.
int bankRowOfNames(const QString& bankFolder, const platform::dbf::Table& table, const QString& subDir,
                   const QString& bankFile)
{
    const int subField = table.fieldIndex(QLatin1String("SUBDIR"));
    const int bankField = table.fieldIndex(QLatin1String("BANK"));
    if (!table.isOpen() || subField < 0 || bankField < 0)
        return 0;
    const QList<QByteArray> wantSub = keptForms(subDir, kSubDirWidth);
    QList<QByteArray> wantBank = keptForms(bankFile, kBankWidth);
    // Banks are matched without regard to case and folders with it. QByteArray::toLower changes
    // ASCII letters only, so it comes after the umlauts have become letter pairs.
    for (QByteArray& b : wantBank)
        b = b.toLower();
    const QByteArray subKey = nameKey(subDir, kSubDirWidth);
    const QByteArray bankKey = nameKey(bankFile, kBankWidth);
    // keyed takes rows whose two keys equal the wanted ones, keyless those that lack a key but do
    // not contradict one. Two names that fit their fields have empty keys, so a row with blank
    // keys goes into keyed.
    QList<int> keyed, keyless;
    for (int rec = 1; rec <= table.physicalRecordCount(); ++rec) {
        if (table.isDeleted(rec) || !isBankRow(table, rec))
            continue;
        if (!wantSub.contains(comparable(table.recordValue(rec, subField)))
            || !wantBank.contains(comparable(table.recordValue(rec, bankField)).toLower()))
            continue;
        const QByteArray rowSubKey = keyOf(table, kSubDirKeyField, rec);
        const QByteArray rowBankKey = keyOf(table, kBankKeyField, rec);
        if (rowSubKey == subKey && rowBankKey == bankKey)
            keyed << rec;
        else if ((rowSubKey.isEmpty() || rowSubKey == subKey) && (rowBankKey.isEmpty() || rowBankKey == bankKey))
            keyless << rec;
    }
    if (keyed.size() == 1)
        return keyed.front();
    // Several exact rows are as ambiguous as several keyless ones, and keyless rows are not
    // considered once an exact one exists.
    if (!keyed.isEmpty() || keyless.size() != 1)
        return 0;
    // The row's text shows just the cut, which a different long name could share. Its real file
    // must therefore be found and carry the wanted names.
    const RowBank real = bankOfRow(bankFolder, table, keyless.front());
    const auto same = [](const QString& a, const QString& b, Qt::CaseSensitivity cs) {
        return QString::fromUtf8(transliterated(a)).compare(QString::fromUtf8(transliterated(b)), cs) == 0;
    };
    return real.found() && same(real.subDir, subDir, Qt::CaseSensitive)
                   && same(real.bank, bankFile, Qt::CaseInsensitive)
               ? keyless.front()
               : 0;
}

// Uses the row's own SubDirExt bytes, which are already transliterated. The key, where the row has
// one, keeps apart folders whose names begin alike.
QByteArray folderFilterClauseOfRow(const platform::dbf::Table& table, int recNo)
{
    QByteArray ext = withoutTrailingBlanks(fieldOf(table, "SUBDIREXT", recNo));
    ext.replace('"', QByteArray());
    return withSubDirKey("SubDirExt=\"" + ext + '"', keyOf(table, kSubDirKeyField, recNo));
}

bool rowHasLink(const platform::dbf::Table& table, LinkField field, int recNo)
{
    return withoutTrailingBlanks(fieldOf(table, field == LinkField::Score ? "PDF" : "TXT", recNo)) != kLinkNotSet;
}

// A plus sign and what follows it do not belong to the link's name: the name part "Medley+2" gives
// "Medley.". The dot is included so that an extension can be appended directly.
QString bankLinkBase(const QString& bankFileName)
{
    QString base = platform::bankNamePart(bankFileName);
    const qsizetype plus = base.indexOf(QLatin1Char('+'));
    if (plus >= 0)
        base.truncate(plus);
    return base + QLatin1Char('.');
}

// Finds the whole name of a link that may be cut. It tries the stored name on disk, then names
// built from the bank, then a single fitting file in the folder. If none exists, a name built from
// the bank is returned, or else the stored text.
QString wholeLink(LinkField field, const LinkFolders& folders, const QString& stored, const QString& realBankFile)
{
    // A cut at a whole character keeps at least 51 of the 54 bytes.
    if (stored.toUtf8().size() < kBankWidth - 3)
        return stored;
    const QByteArray kept = stored.toUtf8();
    const QString folder = field == LinkField::Score ? folders.pdfFolder : folders.docFolder;
    // withSlash would turn an unset folder into "/", so an empty one stays empty and the disk
    // tests are skipped.
    const QString inFolder = folder.isEmpty() ? QString() : withSlash(folder);
    const auto exists = [&](const QString& name) { return !inFolder.isEmpty() && QFileInfo(inFolder + name).isFile(); };
    if (exists(stored))
        return stored;
    QStringList named;
    if (!realBankFile.isEmpty()) {
        const QString base = bankLinkBase(realBankFile);
        // A score may have one or two dots before its extension. For the base "Song." the names
        // tried are Song.bok, Song.pdf, Song..bok and Song..pdf, in that order.
        const QStringList starts = field == LinkField::Score
                                       ? QStringList{base, base.chopped(base.endsWith(QLatin1Char('.')) ? 1 : 0)
                                                               + QStringLiteral("..")}
                                       : QStringList{base};
        const QStringList extensions = field == LinkField::Score
                                           ? QStringList{QStringLiteral("bok"), QStringLiteral("pdf")}
                                           : QStringList{folders.documentExtension};
        for (const QString& start : starts) {
            for (const QString& ext : extensions) {
                const QString candidate = start + ext;
                // A name the field would have kept in other bytes cannot be this link, however
                // well it suits the bank.
                if (!ext.isEmpty() && keptInField(candidate, kBankWidth) == kept)
                    named << candidate;
            }
        }
    }
    for (const QString& name : std::as_const(named)) {
        if (exists(name))
            return name;
    }
    // A document renamed by hand: the one file of the folder the field keeps so.
    if (!inFolder.isEmpty()) {
        QStringList fitting;
        for (const QString& name : QDir(inFolder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (keptInField(name, kBankWidth) == kept)
                fitting << name;
        }
        // With several fitting files the choice would be arbitrary, so the names built from the
        // bank decide below.
        if (fitting.size() == 1)
            return fitting.front();
    }
    if (named.isEmpty())
        return stored;
    // Nothing lies there: a score is more often a PDF than a book.
    for (const QString& name : std::as_const(named)) {
        if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return name;
    }
    return named.front();
}

QString linkOfRow(LinkField field, const LinkFolders& folders, const QString& bankFolder,
                  const platform::dbf::Table& table, int recNo)
{
    const QByteArray kept = withoutTrailingBlanks(fieldOf(table, field == LinkField::Score ? "PDF" : "TXT", recNo));
    const QString stored = platform::fromUtf8OrCp1252(kept);
    // Same limit as in wholeLink, tested here first so that a short link does not cost a search
    // for the bank.
    if (kept.size() < kBankWidth - 3)
        return stored;
    QString realBank;
    // A memory row's Bank holds no file name, so realBank stays empty and wholeLink has just the
    // folder's contents to go by.
    if (isBankRow(table, recNo)) {
        const RowBank real = bankOfRow(bankFolder, table, recNo);
        if (real.known())
            realBank = real.bank;
    }
    return wholeLink(field, folders, stored, realBank);
}

// The values are raw, padding included, and fill StoredNames by position: their order must follow
// the order of its members.
StoredNames storedNamesOfRow(const platform::dbf::Table& table, int recNo)
{
    return {fieldOf(table, "SUBDIR", recNo), fieldOf(table, "SUBDIREXT", recNo), fieldOf(table, "BANK", recNo),
            fieldOf(table, "BANKEXT", recNo), fieldOf(table, "PDF", recNo),       fieldOf(table, "TXT", recNo),
            fieldOf(table, kSubDirKeyField, recNo), fieldOf(table, kBankKeyField, recNo)};
}

// The first name with a byte of 0x80 or above decides for the whole table. A table of plain ASCII
// names gives false. Deleted rows are looked at too.
bool holdsCp1252Names(const platform::dbf::Table& table)
{
    const int fields[] = {table.fieldIndex(QLatin1String("BANKEXT")), table.fieldIndex(QLatin1String("SUBDIREXT"))};
    for (int rec = 1; rec <= table.physicalRecordCount(); ++rec) {
        for (int field : fields) {
            if (field < 0)
                continue;
            // Most names are plain ASCII: only a name with high bytes is copied.
            const QByteArrayView view = table.recordView(rec, field);
            if (std::any_of(view.begin(), view.end(), [](char c) { return quint8(c) >= 0x80; }))
                return !platform::isUtf8Text(view.toByteArray());
        }
    }
    return false;
}

// This pair identifies a folder from the table alone: names that share a cut still differ in their
// keys.
StoredFolder storedFolderOfRow(const platform::dbf::Table& table, int recNo)
{
    return {withoutTrailingBlanks(fieldOf(table, "SUBDIR", recNo)), keyOf(table, kSubDirKeyField, recNo)};
}

bool rowHasStoredFolder(const platform::dbf::Table& table, const StoredFolder& folder, int recNo)
{
    const StoredFolder row = storedFolderOfRow(table, recNo);
    return row.subDir == folder.subDir && row.key == folder.key;
}

bool setLinkOfRow(platform::dbf::Table& table, LinkField field, const QString& link, int recNo)
{
    const char* name = field == LinkField::Score ? "PDF" : "TXT";
    // A table written in Windows-1252 keeps that form, so that its names
    // stay comparable with the others.
    const QByteArray like = fieldOf(table, name, recNo);
    // The link's old value shows the code page: high bytes that are not valid UTF-8 mean
    // Windows-1252. An empty or plain ASCII value gives no such sign, and the new link is stored
    // as UTF-8.
    if (platform::hasHighBytes(like) && !platform::isUtf8Text(like))
        return setField(table, name, platform::toCp1252(link), recNo);
    return setField(table, name, keptInField(link, kBankWidth), recNo);
}

} // namespace brenkolt::bank
