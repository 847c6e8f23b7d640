#pragma once
// The musician's files as they come from the keyboard's stick and the
// computer: banks with the keyboard's "RGST01" header in sub-folders whose
// names hold umlauts, blanks, "&" and "!", one score (PDF) per song, a MIDI
// file per song in the song folder's sub-folders, and a Music Finder list
// saved by a spreadsheet (';'-separated, CRLF, umlauts).

#include <QByteArray>
#include <QList>
#include <QString>

namespace brenkolt::test {

struct JourneySong {
    QString subDir;
    QString bank;  // the file name, "<title>.S917.RGT"
    QList<QByteArray> memories;
    QString title() const { return bank.section(QLatin1Char('.'), 0, 0); }
    // Memory 1's song link, as the keyboard names it.
    QString midiLink() const { return QStringLiteral("I:/MIDI/") + title() + QStringLiteral(".mid"); }
};

// Six songs in four sub-folders.
const QList<JourneySong>& journeySongs();

// Names longer than the song table's fields: a folder and a bank past their
// 20 and 54 bytes, two folders that agree on their first 20 bytes.
const QList<JourneySong>& longNameSongs();

// The Music Finder list: a header and one record per line.
QByteArray journeyMusicFinderCsv();

// Writes the banks into `bankFolder`/<sub-folder>/, a "<title>.pdf" per song
// into `pdfFolder` and "<title>.mid" per song into `midiFolder`/<sub-folder>/.
void writeJourneyBanks(const QString& bankFolder, const QList<JourneySong>& songs = journeySongs());
void writeJourneyScores(const QString& pdfFolder, const QList<JourneySong>& songs = journeySongs());
void writeJourneyMidiFiles(const QString& midiFolder);
// A "<title>.<extension>" lyrics text per song into `docFolder`.
void writeJourneyLyrics(const QString& docFolder, const QString& extension);

} // namespace brenkolt::test
