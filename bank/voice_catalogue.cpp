// The voice table and its look-ups.

#include "bank/voice_catalogue.h"

#include "bank/catalogue_file.h"

namespace brenkolt::bank {

namespace {

const QString kVoiceFile = QStringLiteral("voices.txt");

QString voicePad3(int value)
{
    return QString::number(value).rightJustified(3, QLatin1Char('0')).right(3);
}

} // namespace

const QStringList& VoiceCategories()
{
    static const QStringList names = {
    QStringLiteral("Accordion"), QStringLiteral("Accordion&Harmonica"), QStringLiteral("A.Guitar"),
    QStringLiteral("Bass"), QStringLiteral("Brass"), QStringLiteral("Choir"),
    QStringLiteral("Choir&Pad"), QStringLiteral("DrumKit"), QStringLiteral("EnsembleBrass"),
    QStringLiteral("EnsembleChoir"), QStringLiteral("EnsembleOthers"),
    QStringLiteral("EnsembleSaxophone"), QStringLiteral("EnsembleStrings"),
    QStringLiteral("EnsembleWoodwind"), QStringLiteral("E.Piano"), QStringLiteral("E.Guitar"),
    QStringLiteral("Flute&Clarinet"), QStringLiteral("Flute&Woodwind"), QStringLiteral("Gm2Bass"),
    QStringLiteral("Gm2Brass"), QStringLiteral("Gm2ChromaticPerc"), QStringLiteral("Gm2Drum"),
    QStringLiteral("Gm2Ensemble"), QStringLiteral("Gm2Ethnic"), QStringLiteral("Gm2Guitar"),
    QStringLiteral("Gm2Organ"), QStringLiteral("Gm2Percussive"), QStringLiteral("Gm2Piano"),
    QStringLiteral("Gm2Pipe"), QStringLiteral("Gm2Reed"), QStringLiteral("Gm2SoundEffect"),
    QStringLiteral("Gm2Strings"), QStringLiteral("Gm2Synth.Effect"),
    QStringLiteral("Gm2Synth.Lead"), QStringLiteral("Gm2Synth.Pad"),
    QStringLiteral("GmSoundEffect"), QStringLiteral("Gm&XgAccordion"), QStringLiteral("Gm&XgBass"),
    QStringLiteral("Gm&XgBrass"), QStringLiteral("Gm&XgChromaticPerc"),
    QStringLiteral("Gm&XgEnsemble"), QStringLiteral("Gm&XgEthnic"), QStringLiteral("Gm&XgGuitar"),
    QStringLiteral("Gm&XgOrgan"), QStringLiteral("Gm&XgPercussive"), QStringLiteral("Gm&XgPiano"),
    QStringLiteral("Gm&XgPipe"), QStringLiteral("Gm&XgReed"), QStringLiteral("Gm&XgSfx"),
    QStringLiteral("Gm&XgSoundEffect"), QStringLiteral("Gm&XgStrings"),
    QStringLiteral("Gm&XgSynth.Effect"), QStringLiteral("Gm&XgSynth.Lead"),
    QStringLiteral("Gm&XgSynth.Pad"), QStringLiteral("Guitar"), QStringLiteral("Guitar&Bass"),
    QStringLiteral("LagacyAccordion"), QStringLiteral("LagacyBass"), QStringLiteral("LagacyBrass"),
    QStringLiteral("LagacyChoir&Pad"), QStringLiteral("LagacyDrumKit"),
    QStringLiteral("LagacyGuitar"), QStringLiteral("LagacyOrgan"), QStringLiteral("LagacyPiano"),
    QStringLiteral("LagacyStrings"), QStringLiteral("LagacySynth"),
    QStringLiteral("LagacyWoodwind"), QStringLiteral("LegacyAccordion"),
    QStringLiteral("LegacyBass"), QStringLiteral("LegacyBrass"), QStringLiteral("LegacyChoir"),
    QStringLiteral("LegacyChoir&Pad"), QStringLiteral("LegacyDrumKit"),
    QStringLiteral("LegacyFlute&Clarinet"), QStringLiteral("LegacyGuitar"),
    QStringLiteral("LegacyGuitar&Bass"), QStringLiteral("LegacyOrgan"), QStringLiteral("LegacyPad"),
    QStringLiteral("LegacyPerc&Drum"), QStringLiteral("LegacyPercussion"),
    QStringLiteral("LegacyPiano"), QStringLiteral("LegacySaxophone"),
    QStringLiteral("LegacyStrings"), QStringLiteral("LegacySynth"),
    QStringLiteral("LegacySynth&Fx"), QStringLiteral("LegacyTrumpet"),
    QStringLiteral("LegacyWoodwind"), QStringLiteral("MegaVoiceBass"),
    QStringLiteral("MegaVoiceBrass"), QStringLiteral("MegaVoiceGuitar"),
    QStringLiteral("MegaVoiceStrings"), QStringLiteral("MegaVoiceWoodwind"),
    QStringLiteral("Organ"), QStringLiteral("Organ&Accordion"), QStringLiteral("OrganFlutes"),
    QStringLiteral("OrgWorldConcert"), QStringLiteral("OrgWorldEuro"),
    QStringLiteral("OrgWorldHome"), QStringLiteral("OrgWorldTheatre"),
    QStringLiteral("OrgWorldVintage"), QStringLiteral("Pad"), QStringLiteral("Perc&Drum"),
    QStringLiteral("Percussion"), QStringLiteral("Percussive"), QStringLiteral("Piano"),
    QStringLiteral("Saxophone"), QStringLiteral("Strings"), QStringLiteral("StyleVoicesBrass"),
    QStringLiteral("StyleVoicesGuitar&Bass"), QStringLiteral("StyleVoicesStrings"),
    QStringLiteral("Synth"), QStringLiteral("Synth&Fx"), QStringLiteral("Trumpet"),
    QStringLiteral("Woodwind"), QStringLiteral("Perc.&Drums"), QStringLiteral("Piano&E.Piano"),
    QStringLiteral("LegacyEpiano"), QStringLiteral("LegacyE.Guitar"),
    QStringLiteral("LegacyE.Piano"), QStringLiteral("LegacyA.Guitar"),
    QStringLiteral("MegaVoiceA.Guitar"), QStringLiteral("MegaVoiceE.Guitar"),
    QStringLiteral("MegaVoiceChoir"),
    };
    return names;
}

VoiceCatalogue::VoiceCatalogue() : m_rows(kRows) {}

VoiceCatalogue VoiceCatalogue::fromData(const QByteArray& content, QStringList* problems)
{
    VoiceCatalogue catalogue;
    QStringList found;
    for (const CatalogueLine& line : readCatalogueLines(content)) {
        const QStringList& f = line.fields;
        if (f.size() != 4) {
            found << catalogueProblem(kVoiceFile, line, QStringLiteral("expected 4 fields"));
            continue;
        }
        const int row = parseRowNumber(f[0], kRows);
        QList<quint8> bytes(kColumns, 0);
        if (row == 0 || !isDigitField(f[1], 9, 9) || f[2].isEmpty() || f[2].size() > kNameLength
            || !parseCatalogueBytes(f[3], kColumns, bytes)) {
            found << catalogueProblem(kVoiceFile, line, QStringLiteral("malformed row"));
            continue;
        }
        VoiceRow& target = catalogue.m_rows[row - 1];
        if (!target.number.isEmpty()) {
            found << catalogueProblem(kVoiceFile, line, QStringLiteral("row %1 given twice").arg(row));
            continue;
        }
        target.number = f[1];
        target.name = f[2];
        for (int c = 1; c <= kColumns; ++c)
            target.category[c] = bytes[c - 1];
    }
    if (problems)
        *problems << found;
    return catalogue;
}

VoiceCatalogue VoiceCatalogue::builtIn(QStringList* problems)
{
    return fromData(readCatalogueResource(QStringLiteral(":/brenkolt/bank/catalogues/voices.txt")), problems);
}

int VoiceCatalogue::filledRows() const
{
    int n = 0;
    for (const VoiceRow& r : m_rows)
        n += r.number.isEmpty() ? 0 : 1;
    return n;
}

quint8 VoiceCatalogue::categoryOf(const VoiceRow& row, int column) const
{
    return (column >= 1 && column <= kColumns) ? row.category[column] : 0;
}

QString VoiceCatalogue::voiceKey(quint8 Msb, quint8 Lsb, quint8 Program)
{
    return voicePad3(Msb) + voicePad3(Lsb) + voicePad3(Program + 1);
}

QString VoiceCatalogue::VoiceNameForPart(quint8 Msb, quint8 Lsb, quint8 Program, int Column) const
{
    const QString key = voiceKey(Msb, Lsb, Program);
    for (const VoiceRow& r : m_rows) {
        if (r.number != key)
            continue;
        const quint8 category = categoryOf(r, Column);
        if (category == 0)
            continue;
        if (category <= VoiceCategories().size())
            return r.name + QStringLiteral(" [") + VoiceCategories()[category - 1] + QLatin1Char(']');
        return r.name;
    }
    return QStringLiteral("NotFound >> ") + key;
}

VoiceCatalogue::ModelVoices VoiceCatalogue::ListVoicesOfModel(int Column) const
{
    ModelVoices result;
    int n = 0;
    for (const VoiceRow& r : m_rows) {
        const quint8 category = categoryOf(r, Column);
        if (category == 0)
            continue;
        ++n;
        const QString categoryName =
            category <= VoiceCategories().size() ? VoiceCategories()[category - 1] : QString();
        result.voiceNames << r.name + QStringLiteral(" [") + categoryName + QStringLiteral("]    :")
                                + QString::number(n);
        result.voiceNumbers << QString::number(n) + QStringLiteral(": ") + r.number;
    }
    return result;
}

} // namespace brenkolt::bank
