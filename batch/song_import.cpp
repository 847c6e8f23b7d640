#include "batch/song_import.h"

#include "platform/paths/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::batch {

SongSlotFamily songSlotFamily(const QString& BankModelName)
{
    if (BankModelName.contains(QLatin1String("Genos")))
        return SongSlotFamily::Genos;
    if (BankModelName.contains(QLatin1String("-SX")))
        return SongSlotFamily::PsrSx;
    return SongSlotFamily::Other;
}

void markSlotsFromLinks(SlotMarkers& markers, const QStringList& linkedFiles, int MemoryNumber, bool countKar)
{
    const QString memory = QString::number(MemoryNumber);
    for (const QString& entry : linkedFiles) {
        if (entry.left(2).trimmed() != memory)
            continue;
        const QString upper = entry.toUpper();
        if (upper.contains(QLatin1String(".S835.MID")))
            markers.A = QStringLiteral("mid+");
        else if (upper.contains(QLatin1String(".MID")) || (countKar && upper.contains(QLatin1String(".KAR"))))
            markers.A = QStringLiteral("mid");
        if (upper.contains(QLatin1String(".MP3")) || upper.contains(QLatin1String(".WAV")))
            markers.B = QStringLiteral("aud");
    }
}

namespace {

bool songImportIsMp3Link(const QString& LinkText) { return LinkText.toUpper().contains(QLatin1String(".MP3")); }

void songImportGenosRules(std::vector<int>& out, SongImportMode mode, bool mp3, const SlotMarkers& m,
                          const SongSlotOptions& o)
{
    using namespace song_slot;
    const bool aEmpty = m.A.isEmpty();
    const bool bEmpty = m.B.isEmpty();
    const bool aAud = m.A == QLatin1String("aud");
    const bool bAud = m.B == QLatin1String("aud");
    if (!mp3 && mode != SongImportMode::SongMp3) {
        if (aEmpty && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aEmpty && bEmpty && o.playerA)
            out.push_back(SongA);
        if (aAud && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aEmpty && bAud && o.playerA)
            out.push_back(SongA);
        if (aAud && bAud && o.playerB && o.overwrite)
            out.push_back(SongB);
        if (m.A == QLatin1String("mid") && bEmpty && mode == SongImportMode::FnrMidi && o.playerA && o.overwrite)
            out.push_back(SongA);
    } else if (mp3 && mode == SongImportMode::SongMp3) {
        if (!aEmpty && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aEmpty && !bEmpty && o.playerA)
            out.push_back(SongA);
        if (aEmpty && bEmpty && o.playerA)
            out.push_back(SongA);
        if (aEmpty && bEmpty && o.playerB)
            out.push_back(SongB);
        if (aAud && bAud && o.playerA && o.overwrite)
            out.push_back(SongA);
    }
}

void songImportSxRules(std::vector<int>& out, bool mp3, const SlotMarkers& m, const SongSlotOptions& o)
{
    using namespace song_slot;
    if (!mp3 && m.A.isEmpty())
        out.push_back(SongA);
    if (!mp3 && m.A == QLatin1String("mid") && o.overwrite)
        out.push_back(SongA);
    if (mp3 && m.B.isEmpty())
        out.push_back(SongB);
    if (mp3 && m.B == QLatin1String("aud") && o.overwrite)
        out.push_back(SongB);
    if (o.recordFnrEmpty && o.overwrite && m.A == QLatin1String("mid+"))
        out.push_back(SongA);
}

void songImportOtherRules(std::vector<int>& out, const QString& LinkText, const SlotMarkers& m,
                          const SongSlotOptions& o)
{
    using namespace song_slot;
    const QString upper = LinkText.toUpper();
    if (upper.contains(QLatin1String(".MID")) || upper.contains(QLatin1String(".KAR"))) {
        if (m.A.isEmpty() && !o.overwrite)
            out.push_back(MidiLink);
        if (o.overwrite)
            out.push_back(MidiLink);
    }
    if (upper.contains(QLatin1String(".MP3"))) {
        if (m.B.isEmpty() && !o.overwrite)
            out.push_back(AudioLink);
        if (o.overwrite)
            out.push_back(AudioLink);
    }
}

} // namespace

std::vector<int> songSlotCandidates(SongSlotFamily family, SongImportMode mode, const QString& LinkText,
                                    SlotMarkers markers, const SongSlotOptions& options)
{
    std::vector<int> out;
    const bool mp3 = songImportIsMp3Link(LinkText);
    switch (family) {
    case SongSlotFamily::Genos:
        if (options.playersEnabled) {
            if (markers.A.isEmpty() && !options.playerA)
                markers.A = QStringLiteral("aud");
            if (markers.B.isEmpty() && !options.playerB)
                markers.B = QStringLiteral("aud");
        }
        songImportGenosRules(out, mode, mp3, markers, options);
        break;
    case SongSlotFamily::PsrSx:
        songImportSxRules(out, mp3, markers, options);
        break;
    case SongSlotFamily::Other:
        songImportOtherRules(out, LinkText, markers, options);
        break;
    }
    return out;
}

ImportNameParts importNameParts(const QString& Bank)
{
    ImportNameParts parts;
    const qsizetype dot = Bank.indexOf(QLatin1Char('.'));
    parts.Base = dot < 0 ? Bank : Bank.left(dot);
    if (Bank.size() >= 8) {
        const QString four = Bank.mid(Bank.size() - 8, 4);
        const QChar first = four.at(0).toUpper();
        if (first == QLatin1Char('S') || first == QLatin1Char('T'))
            parts.Icon = QLatin1Char('.') + four;
    }
    return parts;
}

QString fnrLinkText(const QString& Base, int MemoryNumber, bool AutoMemory)
{
    QString link = Base + QLatin1Char('@') + QString::number(AutoMemory ? 0 : MemoryNumber) +
                   QLatin1String(".S835.mid");
    const qsizetype plus = link.indexOf(QLatin1Char('+'));
    const qsizetype at = link.indexOf(QLatin1Char('@'));
    if (plus >= 0 && plus < at)
        link.remove(plus, at - plus);
    return link;
}

QString FindFileByNamePart(const QString& Folder, const QString& Pattern, const QString& NamePart)
{
    const QDir dir(Folder);
    const QStringList names = dir.entryList({Pattern}, QDir::Files | QDir::Hidden, QDir::Name);
    const QString wanted = NamePart.toUpper();
    for (const QString& name : names) {
        if (name.toUpper().contains(wanted))
            return name;
    }
    return QStringLiteral("*");
}

QString findSongFile(SongImportMode mode, const QString& SongFolder, const ImportNameParts& parts)
{
    const auto existing = [&](const QString& name) -> QString {
        const QString path = SongFolder + QLatin1Char('/') + name;
        if (!platform::existsAnyCase(path) || !QFileInfo(platform::existingAnyCase(path)).isFile())
            return {};
        return QFileInfo(platform::existingAnyCase(path)).fileName();
    };
    const auto byPart = [&](const char* pattern) -> QString {
        const QString found = FindFileByNamePart(SongFolder, QString::fromLatin1(pattern), parts.Base);
        return found == QLatin1String("*") ? QString() : found;
    };
    QString found;
    if (mode == SongImportMode::SongMidi) {
        if (!parts.Icon.isEmpty())
            found = existing(parts.Base + parts.Icon + QLatin1String(".Mid"));
        if (found.isEmpty())
            found = existing(parts.Base + QLatin1String(".MID"));
        if (found.isEmpty())
            found = byPart("*.S???.mid");
        if (found.isEmpty())
            found = byPart("*.T???.mid");
    } else if (mode == SongImportMode::SongMp3) {
        found = existing(parts.Base + QLatin1String(".MP3"));
        if (found.isEmpty())
            found = byPart("*.S???.mp3");
        if (found.isEmpty())
            found = byPart("*.T???.mp3");
    }
    return found;
}

QString keyboardLinkText(const QString& KeyboardFolder, const QString& SubDir, const QString& FileName)
{
    QString link = KeyboardFolder.trimmed() + QLatin1Char('/') + SubDir + QLatin1Char('/') + FileName;
    link.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return link;
}

QString linkFileName(const QString& LinkText)
{
    const qsizetype cut = std::max(LinkText.lastIndexOf(QLatin1Char('/')), LinkText.lastIndexOf(QLatin1Char('\\')));
    return LinkText.mid(cut + 1);
}

bool isDifferentSongFile(const QString& Field)
{
    const QString upper = Field.toUpper();
    return upper.contains(QLatin1String("MID")) || upper.contains(QLatin1String("KAR")) ||
           upper.contains(QLatin1String("MP3"));
}

} // namespace brenkolt::batch
