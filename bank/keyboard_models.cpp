// Model-code table, Setup's model list and the model tests.

#include "bank/keyboard_models.h"

#include "foundation/settings.h"
#include "bank/bank_format.h"

#include <QHash>

namespace brenkolt::bank {

// Translates between the numbers in a bank header, the model index stored by Setup and the
// catalogue columns, and answers yes-or-no questions about a model. One group of functions works
// on the header's variant and model code, another on model names as text, so the spellings
// returned by KeyboardModelName matter to the name tests. NormalizeModelName turns a freely
// written name into the column number that the catalogue look-ups select by. Nothing here changes
// after its first use: the tables are fixed and the functions keep no other state.
const QStringList& SetupKeyboardModels()
{
    // One list: Setup's model list is the one the settings keep.
    return foundation::setupKeyboardTypes();
}

QString KeyboardModelName(quint8 Variant, quint8 Code)
{
    // The variant is read for code 193 alone. The returned spelling is matched elsewhere, for
    // instance by IsGenosOrSXModel, so rewording a name here can change the result of such a test.
    switch (Code) {
    case 11: return QStringLiteral("Tyros 5/61");
    case 12: return QStringLiteral("PSR-670");
    case 18: return QStringLiteral("Tyros 3");
    case 32: return QStringLiteral("PSR-3000");
    case 66: return QStringLiteral("Genos 1");
    case 117: return QStringLiteral("Tyros 2");
    case 136: return QStringLiteral("PSR-S910");
    case 137: return QStringLiteral("PSR-S710");
    case 162: return QStringLiteral("PSR-S975");
    case 163: return QStringLiteral("CVP-609");
    case 164: return QStringLiteral("PSR-S775");
    case 165: return QStringLiteral("CVP-605");
    case 172: return QStringLiteral("PSR-SX900");
    case 173: return QStringLiteral("PSR-SX700");
    case 177: return QStringLiteral("PSR-SX600");
    case 184: return QStringLiteral("Tyros 5/76");
    case 185: return QStringLiteral("Genos 2");
    case 190: return QStringLiteral("PSR-S950");
    case 191: return QStringLiteral("PSR-S750");
    // Two models share code 193, so the variant decides: 12 gives Tyros 4 and 15 gives PSR-SX920.
    case 193:
        if (Variant == 12)
            return QStringLiteral("Tyros 4");
        if (Variant == 15)
            return QStringLiteral("PSR-SX920");
        return QString();
    case 194: return QStringLiteral("PSR-SX720");
    case 196: return QStringLiteral("CVP-701");
    case 198: return QStringLiteral("PSR-S900");
    case 199: return QStringLiteral("PSR-S700");
    case 217: return QStringLiteral("Tyros 1");
    case 223: return QStringLiteral("PSR-S970");
    case 224: return QStringLiteral("PSR-S770");
    default: return QStringLiteral("unknown");
    }
}

QString GetWorkstationModelName(int keyboardType)
{
    if (keyboardType == -1)
        return QStringLiteral("Set in setup!");
    const QStringList& models = SetupKeyboardModels();
    // The range check must come before at(), which requires a valid index; a stored type from a
    // longer list ends here as "unknown!".
    if (keyboardType < 0 || keyboardType >= models.size())
        return QStringLiteral("unknown!");
    return models.at(keyboardType);
}

bool IsTyrosWorkstation(const QString& workstationModelName)
{
    // Case-sensitive, and true for both Tyros 5 sizes; the "Set in setup!" and "unknown!" texts
    // give false.
    return workstationModelName.contains(QLatin1String("Tyros"));
}

bool IsGenosBank(quint8 /*Variant*/, quint8 Code)
{
    return Code == 66 || Code == 185;
}

bool IsSXBank(quint8 Variant, quint8 Code)
{
    // Code 193 counts only with variant 15, because with variant 12 it is a Tyros 4.
    return Code == 172 || Code == 173 || Code == 177 || Code == 194 || (Code == 193 && Variant == 15);
}

int MemoriesPerBank(quint8 Variant, quint8 Code)
{
    return IsGenosBank(Variant, Code) ? 10 : 8;
}

bool IsGenosOrSXModel(const QString& BankModelName)
{
    // The hyphen in "-SX" belongs to the test: "PSR-SX600" matches while "PSR-S970" does not.
    return BankModelName == QLatin1String("Genos 1") || BankModelName == QLatin1String("Genos 2")
           || BankModelName.contains(QLatin1String("-SX"));
}

bool IsNewFormatModel(quint8 Variant, quint8 Model)
{
    // These are the codes of IsGenosBank and IsSXBank together, listed separately, so a new model
    // code has to be added to each test it should pass.
    switch (Model) {
    case 66:
    case 172:
    case 173:
    case 177:
    case 185:
    case 194:
        return true;
    case 193:
        return Variant == 15;
    default:
        return false;
    }
}

bool IsNewFormatBank(const QByteArray& Buffer, quint32 Length)
{
    // The model code is byte 7, so an image needs at least 8 bytes before it can be read.
    if (Length <= 7)
        return false;
    return IsNewFormatModel(byteAt(Buffer, kVariantPos), byteAt(Buffer, kModelPos));
}

quint8 NormalizeModelName(const QString& Name)
{
    // Entries 1 to 22 are searched; the two after them have no column.
    static const QStringList columnNames = {
        QStringLiteral("TYROS1"),   QStringLiteral("TYROS2"),    QStringLiteral("TYROS3"),
        QStringLiteral("TYROS4"),   QStringLiteral("TYROS5/61"), QStringLiteral("TYROS5/76"),
        QStringLiteral("GENOS1"),   QStringLiteral("PSRS700"),   QStringLiteral("PSRS710"),
        QStringLiteral("PSRS750"),  QStringLiteral("PSRS770"),   QStringLiteral("PSRS775"),
        QStringLiteral("PSRS900"),  QStringLiteral("PSRS910"),   QStringLiteral("PSRS950"),
        QStringLiteral("PSRS970"),  QStringLiteral("PSRS975"),   QStringLiteral("PSRSX700"),
        QStringLiteral("PSRSX900"), QStringLiteral("GENOS2"),    QStringLiteral("PSRSX720"),
        QStringLiteral("PSRSX920"), QStringLiteral("PSRS670"),   QStringLiteral("PSR3000"),
    };
    // Keys are written as the clean-up below leaves a name: upper case, without spaces, hyphens or
    // underscores. The PSR-SX600 has no column of its own and takes that of the PSR-SX700.
    static const QHash<QString, QString> aliases = [] {
        QHash<QString, QString> a = {
            {QStringLiteral("T1"), QStringLiteral("TYROS1")},
            {QStringLiteral("T2"), QStringLiteral("TYROS2")},
            {QStringLiteral("T3"), QStringLiteral("TYROS3")},
            {QStringLiteral("T4"), QStringLiteral("TYROS4")},
            {QStringLiteral("T5"), QStringLiteral("TYROS5/61")},
            {QStringLiteral("TYROS5"), QStringLiteral("TYROS5/61")},
            {QStringLiteral("G1"), QStringLiteral("GENOS1")},
            {QStringLiteral("G"), QStringLiteral("GENOS1")},
            {QStringLiteral("TYROS"), QStringLiteral("TYROS1")},
            {QStringLiteral("SX900"), QStringLiteral("PSRSX900")},
            {QStringLiteral("SX700"), QStringLiteral("PSRSX700")},
            {QStringLiteral("SX720"), QStringLiteral("PSRSX720")},
            {QStringLiteral("SX920"), QStringLiteral("PSRSX920")},
            {QStringLiteral("PSRSX600"), QStringLiteral("PSRSX700")},
            {QStringLiteral("SX600"), QStringLiteral("PSRSX700")},
        };
        // Adds two short forms per number, so "PSR770" and "S770" both become "PSRS770".
        for (const char* number : {"700", "710", "750", "770", "775", "900", "910", "950", "970", "975"}) {
            const QString canonical = QStringLiteral("PSRS") + QLatin1String(number);
            a.insert(QStringLiteral("PSR") + QLatin1String(number), canonical);
            a.insert(QStringLiteral("S") + QLatin1String(number), canonical);
        }
        return a;
    }();

    QString n = Name;
    n.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    n = n.trimmed().toUpper();
    // The alias look-up must follow the clean-up, since its keys match only cleaned names; a name
    // without an alias passes through unchanged.
    n = aliases.value(n, n);

    int entry = 0;
    for (int i = 0; i < 22; ++i) {
        if (columnNames.at(i) == n)
            entry = i + 1;
    }
    // Both Tyros 5 sizes share column 5, so entries after the fifth move down by one: "Tyros 5/76"
    // is entry 6 and gives 5, "Genos 1" is entry 7 and gives 6, and "PSR-SX920" is entry 22 and
    // gives 21. No match leaves 0.
    return quint8(entry > 5 ? entry - 1 : entry);
}

} // namespace brenkolt::bank
