/*
 * Supplies the songs the journeys play and writes their files into folders the caller names. The
 * writers derive file names from the same JourneySong, so a song's bank, score, lyrics and MIDI
 * file match through title(). Banks and scores follow the caller's list; lyrics and MIDI files are
 * written for journeySongs() alone.
 */
#include "tests/journey/ui/journey_library.h"

#include "tests/support/bank_builder.h"
#include "tests/support/tiny_midi.h"

#include <QDir>

namespace brenkolt::test {

// The order counts: journeys perform first(), Blue Moon, and take at(3), Dancing Queen, as a song
// with grid rows before and after it.
const QList<JourneySong>& journeySongs()
{
    static const QList<JourneySong> songs = {
        {QStringLiteral("Balladen & Lieder"), QStringLiteral("Blue Moon.S917.RGT"), {"Intro", "Verse", "Ending"}},
        {QStringLiteral("Balladen & Lieder"), QStringLiteral("Yesterday.S917.RGT"), {"Guitar", "Strings"}},
        {QStringLiteral("Gr\u00FC\u00DFe aus K\u00F6ln"), QStringLiteral("Sch\u00F6ne Stunden.S917.RGT"),
         {"Akkordeon", "Tutti"}},
        {QStringLiteral("Pop Hits!"), QStringLiteral("Dancing Queen.S917.RGT"), {"Piano", "Full band"}},
        {QStringLiteral("Pop Hits!"), QStringLiteral("Moon River.S917.RGT"), {"Harmonica", "Strings"}},
        {QStringLiteral("Rock & Roll!"), QStringLiteral("Smoke on the Water.S917.RGT"), {"Riff", "Verse"}},
    };
    return songs;
}

// title() cuts at the first dot, so it also works without ".S917": "Nur in A.RGT" gives "Nur in
// A". The two Volksmusik folders differ only in character 25.
const QList<JourneySong>& longNameSongs()
{
    static const QList<JourneySong> songs = {
        {QStringLiteral("Alte T\u00E4nze & Gr\u00FC\u00DFe! Nr 2"),
         QStringLiteral("Ein sehr langer Liedtitel \u00FCber den Sommer am Meer, K\u00E4lte.RGT"), {"Strophe", "Refrain"}},
        {QStringLiteral("Alte T\u00E4nze & Gr\u00FC\u00DFe! Nr 2"), QStringLiteral("Caf\u00E9.RGT"), {"Walzer"}},
        {QStringLiteral("Volksmusik und Schlager A"), QStringLiteral("Nur in A.RGT"), {"Eins"}},
        {QStringLiteral("Volksmusik und Schlager B"), QStringLiteral("Nur in B.RGT"), {"Zwei"}},
    };
    return songs;
}

// Both titles equal the title() of a song in journeySongs(). toUtf8() adds no byte order mark.
QByteArray journeyMusicFinderCsv()
{
    // As a spreadsheet saves it on the computer: ';' between fields, CRLF.
    return QStringLiteral("Title;Style;Tempo;Workstation;Info\r\n"
                          "Sch\u00F6ne Stunden;8BeatBallad;96;Tyros1;Walzer f\u00FCr K\u00F6ln\r\n"
                          "Blue Moon;8BeatBallad;120;Tyros1;Ballade\r\n")
        .toUtf8();
}

void writeJourneyBanks(const QString& bankFolder, const QList<JourneySong>& songs)
{
    for (const JourneySong& song : songs) {
        BankBuilder bank = BankBuilder::genos().withTagBlock("Evening");
        // Memory 1 plays the song's MIDI file from the keyboard's MIDI folder.
        // Every memory the keyboard saves carries its memory marker (item 28).
        const QByteArray marker = bankItem(28, QByteArray(5, '\0'));
        // Only the first memory gets the link: in Blue Moon, Intro carries "I:/MIDI/Blue
        // Moon.mid", Verse and Ending just name and marker.
        bool first = true;
        for (const QByteArray& memory : song.memories) {
            if (first)
                bank.memory({bankNameItem(memory), marker, bankTextItem(100, song.midiLink().toUtf8())});
            else
                bank.memory({bankNameItem(memory), marker});
            first = false;
        }
        // Songs may share a sub-folder; mkpath also succeeds when it already exists.
        QDir().mkpath(bankFolder + QLatin1Char('/') + song.subDir);
        writeFileBytes(bankFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.bank, bank.build());
    }
}

void writeJourneyScores(const QString& pdfFolder, const QList<JourneySong>& songs)
{
    QDir().mkpath(pdfFolder);
    // Scores lie flat, without subDir, so two songs with one title would share one path.
    for (const JourneySong& song : songs)
        writeFileBytes(pdfFolder + QLatin1Char('/') + song.title() + QStringLiteral(".pdf"),
                       "%PDF-1.4\n% " + song.title().toUtf8() + "\n%%EOF\n");
}

// The extension is passed without its dot, which is added here.
void writeJourneyLyrics(const QString& docFolder, const QString& extension)
{
    QDir().mkpath(docFolder);
    for (const JourneySong& song : journeySongs())
        writeFileBytes(docFolder + QLatin1Char('/') + song.title() + QLatin1Char('.') + extension,
                       song.title().toUtf8() + "\r\nVerse 1\r\n");
}

void writeJourneyMidiFiles(const QString& midiFolder)
{
    for (const JourneySong& song : journeySongs()) {
        QDir().mkpath(midiFolder + QLatin1Char('/') + song.subDir);
        // The path holds the sub-folder that midiLink() leaves out: "Pop Hits!/Moon River.mid"
        // here, "I:/MIDI/Moon River.mid" in the bank.
        writeFileBytes(midiFolder + QLatin1Char('/') + song.subDir + QLatin1Char('/') + song.title()
                           + QStringLiteral(".mid"),
                       tinyMidiFile(true, QByteArray::fromHex("00903C40604C3C00")));
    }
}

} // namespace brenkolt::test
