// The filter parts of the song grid and the filter box's typing rules.

#include "songdb/song_filter.h"

#include "bank/bank_of_row.h"
#include "platform/codepage/codepage.h"

namespace brenkolt::songdb {

QByteArray withoutDoubleQuotes(QByteArray value)
{
    value.replace('"', QByteArray());
    return value;
}

QString withoutDoubleQuotes(QString value)
{
    value.remove(QLatin1Char('"'));
    return value;
}

QByteArray filterClause(const char* field, bool notEqual, const QByteArray& value)
{
    return QByteArray(field) + (notEqual ? "<>\"" : "=\"") + withoutDoubleQuotes(value) + '"';
}

QString normalizeFilterPattern(const QString& typed, bool aShift)
{
    QString s = withoutDoubleQuotes(typed.trimmed());
    if (s.isEmpty())
        s = QStringLiteral("*");
    const qsizetype firstStar = s.indexOf(QLatin1Char('*'));
    if (firstStar != s.size() - 1) {
        for (int i = 0; i < 2; ++i) {
            const qsizetype at = s.indexOf(QLatin1Char('*'));
            if (at >= 0)
                s.remove(at, 1);
        }
        s = QLatin1Char('*') + s + QLatin1Char('*');
    }
    if (aShift) {
        const QByteArray bytes = s.toUtf8();
        if (bytes.size() == 2) {
            s = QString::fromUtf8(bytes.toUpper()); // ASCII letters only, as the original did
        } else if (bytes.size() == 3 && uchar(bytes[0]) == 0xC3 && uchar(bytes[1]) != 0x9F) {
            s = s.toUpper();
        }
    }
    return s;
}

QString BuildBankFilterText(const QString& filterBox, int subDirIndex, const QString& subDirItem)
{
    const QString bank = QStringLiteral("Bank=\"") + withoutDoubleQuotes(filterBox) + QLatin1Char('"');
    const QString subDir = subDirIndex > 0
        ? QStringLiteral("SubDir=\"") + withoutDoubleQuotes(subDirItem.trimmed()) + QLatin1Char('"')
        : QStringLiteral("SubDir=\"*\"");
    return bank + QStringLiteral(" and ") + subDir;
}

QByteArray SongFilter::threeParts() const
{
    return BankCondition + " and " + SubDirCondition + " and " + RegCondition;
}

QByteArray SongFilter::fourParts() const
{
    return threeParts() + " and " + GenreCondition;
}

void SongFilter::trimGenreLead()
{
    GenreCondition = GenreCondition.trimmed();
    if (GenreCondition.size() > 4 && GenreCondition.startsWith("and"))
        GenreCondition = GenreCondition.mid(4);
}

QByteArray SongFilter::storedForm(const QString& text) const
{
    return namesInCp1252 ? platform::toCp1252(text) : text.toUtf8();
}

QByteArray SongFilter::setNamePattern(const QString& pattern)
{
    BankCondition = brenkolt::bank::nameFilterClause(brenkolt::bank::NameField::Bank, false, storedForm(pattern));
    if (!CallPagesShown)
        BankCondition += " and " + brenkolt::bank::nameFilterClause(brenkolt::bank::NameField::Bank, true, "CallPages");
    trimGenreLead();
    if (GenreCondition.isEmpty())
        return threeParts();
    return fourParts();
}

QByteArray SongFilter::chooseSubDir(const QString& item, const QByteArray& storedName)
{
    const QString name = item.trimmed();
    if (name == QLatin1String(kNoFilterItem)) {
        SubDirCondition = "SubDirExt=\"*\"";
    } else {
        SubDirCondition = subDirClause(name, storedName);
    }
    // The name pattern with its CallPages exclusion is a valid expression on its
    // own; of the tag clauses only the leading " and " must go before the join.
    trimGenreLead();
    if (GenreCondition.isEmpty())
        return threeParts();
    return fourParts();
}

QByteArray SongFilter::subDirClause(const QString& name, const QByteArray& storedName) const
{
    // The list names the real folder whole. Where that is the name as
    // stored, the stored bytes compare exactly (the table's form may be
    // unknown); a name the table keeps cut is taken in the table's form.
    const QByteArray kept = storedName.trimmed();
    const QByteArray stored = !kept.isEmpty() && platform::fromUtf8OrCp1252(kept) == name ? kept : storedForm(name);
    return brenkolt::bank::subDirFilterClause(stored, namesKeyed);
}

QByteArray SongFilter::applyTags(const std::array<int, kTagSlotCount>& tagSlots, bool filterChoice)
{
    GenreCondition.clear();
    for (int tag : tagSlots) {
        if (tag != kNoTag)
            GenreCondition += " and " + filterClause("GEN1", false, "*;" + QByteArray::number(tag) + ";*");
    }
    if (!filterChoice)
        return threeParts();
    const QByteArray filter = threeParts() + GenreCondition;
    if (GenreCondition.startsWith(" and "))
        GenreCondition = GenreCondition.mid(5);
    return filter;
}

bool SongFilter::resetExt()
{
    // Also a bank-only or NewRegist-hiding row view counts as a restriction: the
    // callers look songs up among every row, memory rows included.
    if (BankCondition == "BankExt=\"*\"" && SubDirCondition == "SubDirExt=\"*\""
        && GenreCondition == "GEN1=\"*\"" && RegCondition == kRegAll)
        return false;
    RegCondition = kRegAll;
    SubDirCondition = "SubDirExt=\"*\"";
    BankCondition = "BankExt=\"*\"";
    GenreCondition = "GEN1=\"*\"";
    return true;
}

void SongFilter::setRowView(bool memoryShown, bool newRegistShown)
{
    if (!memoryShown)
        RegCondition = kRegBanksOnly;
    else
        RegCondition = newRegistShown ? kRegAll : kRegNamedMemories;
}

} // namespace brenkolt::songdb
