/*
 * Turns a Music Finder record's style number, tempo and section names into SysEx hex texts and
 * sends them in a fixed order with waits between. The builders answer spaced hex pairs or
 * kNoSysEx; RemoveBlanks gives the sent form, from which releasedSection makes the release by
 * position. recallFieldsOf reads the current record, and recallRecord checks the values before it
 * sends the first message. Nothing is remembered between calls.
 */
#include "musicfinder/recall.h"

#include "midi/midi_port_selection.h"
#include "musicfinder/music_finder_table.h"
#include "platform/clock/clock.h"
#include "platform/dbf/table.h"

namespace brenkolt::musicfinder {

namespace {

// Gives two upper-case digits, 9 as "09", so the bytes can still be told apart once RemoveBlanks
// has joined them.
QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// The section code (number and state byte) for a name's first letter and last character.
QString sectionCode(QChar first, QChar last)
{
    const char f = first.toLatin1();
    const char l = last.toLatin1();
    switch (f) {
    case 'I':
        if (l >= '1' && l <= '3')
            return hexByte(l - '1') + QStringLiteral(" 7F");
        break;
    case 'M':
        if (l >= 'A' && l <= 'D')
            return hexByte(0x08 + (l - 'A')) + QStringLiteral(" 7F");
        break;
    case 'F':
        if (l >= 'A' && l <= 'D')
            return hexByte(0x10 + (l - 'A')) + QStringLiteral(" 7F");
        break;
    case 'B':
        // "Break" ends in K here because BuildSectionSysEx upper-cases the name first.
        if (l == 'K' || l == '1')
            return QStringLiteral("18 7F");
        if (l == '0')
            return QStringLiteral("18 00");
        break;
    case 'E':
        if (l >= '1' && l <= '3')
            return hexByte(0x20 + (l - '1')) + QStringLiteral(" 7F");
        break;
    default:
        break;
    }
    return {};
}

QChar firstLetter(const QString& text)
{
    return text.isEmpty() ? QChar() : text.at(0).toUpper();
}

// Sends a compact message unless it is the "nothing" answer.
void sendIfAny(midi::MidiPortSelection& ports, const QString& compact)
{
    if (compact != QLatin1String(kNoSysEx))
        ports.SendSysExToOutputs(compact);
}

// A name without a code gives kNoSysEx, which releasedSection returns unchanged, so neither half
// is sent; the wait still runs.
void pressAndRelease(midi::MidiPortSelection& ports, platform::Clock& clock, const QString& section,
                     int waitMs)
{
    const QString pressed = RemoveBlanks(BuildSectionSysEx(section));
    sendIfAny(ports, pressed);
    if (waitMs > 0)
        clock.sleepMs(waitMs);
    sendIfAny(ports, releasedSection(pressed));
}

} // namespace

QString BuildStyleSysEx(const QString& styleNumber)
{
    bool ok = false;
    const int n = styleNumber.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 16383)
        return QString::fromLatin1(kNoSysEx);
    // Two 7-bit halves, high one first: style 1000 gives 1000 / 128 = 7 and 1000 % 128 = 104,
    // written "07 68". The limit 16383 gives "7F 7F".
    return QStringLiteral("F0 43 73 01 51 05 00 03 04 00 00 ") + hexByte(n / 128) + QLatin1Char(' ')
           + hexByte(n % 128) + QStringLiteral(" F7");
}

QString BuildSectionSysEx(const QString& sectionName)
{
    const QString name = sectionName.trimmed().toUpper();
    if (sectionName.size() < 2 || name.size() < 2)
        return QString::fromLatin1(kNoSysEx);
    // Only the first and last characters count: "Main_B" is read as M and B, 0x08 + 1, hence "09
    // 7F".
    const QString code = sectionCode(name.front(), name.back());
    if (code.isEmpty())
        return QString::fromLatin1(kNoSysEx);
    return QStringLiteral("F0 43 7E 00 ") + code + QStringLiteral(" F7");
}

QString BuildTempoSysEx(const QString& bpm)
{
    bool ok = false;
    const int value = bpm.trimmed().toInt(&ok);
    if (!ok || value < 5 || value > 500)
        return QString::fromLatin1(kNoSysEx);
    // Microseconds per beat, cut below into four 7-bit groups, high one first: 120 beats give
    // 500000, written "00 1E 42 20". The slowest tempo, 5, gives 12000000, which still fits the 28
    // bits.
    const qint64 us = qint64(60000000.0 / double(value));
    return QStringLiteral("F0 43 7E 01 ") + hexByte((us >> 21) & 0x7F) + QLatin1Char(' ')
           + hexByte((us >> 14) & 0x7F) + QLatin1Char(' ') + hexByte((us >> 7) & 0x7F) + QLatin1Char(' ')
           + hexByte(us & 0x7F) + QStringLiteral(" F7");
}

QString RemoveBlanks(const QString& text)
{
    QString out = text;
    out.remove(QLatin1Char(' '));
    return out;
}

QString releasedSection(const QString& compactPressed)
{
    if (compactPressed.size() <= 4)
        return compactPressed;
    // The last four characters are the state byte and F7, so F0437E00097FF7 becomes
    // F0437E000900F7. The cut holds only for text without blanks.
    return compactPressed.left(compactPressed.size() - 4) + QStringLiteral("00") + compactPressed.right(2);
}

RecallFields recallFieldsOf(const platform::dbf::Table& table)
{
    auto text = [&](int field, int length) {
        // Trimmed before the cut, so leading blanks do not use up the length.
        return QString::fromLatin1(table.value(field)).trimmed().left(length);
    };
    return {text(fieldCode, 10), text(fieldTempo, 4), text(fieldIntro, 10), text(fieldMain, 10)};
}

QString sectionPairRefusal(const RecallFields& fields)
{
    const QChar main = firstLetter(fields.main);
    const QChar intro = firstLetter(fields.intro);
    const auto is = [](QChar c, char letter) { return c == QLatin1Char(letter); };
    // First letters are compared in upper case, whole names as they stand: "Main_A" twice passes,
    // "Main_A" with "Main_B" is refused. An empty name has a null first letter and meets no rule.
    if (is(main, 'M') && is(intro, 'M') && fields.main != fields.intro)
        return QStringLiteral("7210");
    if ((is(main, 'I') && is(intro, 'E')) || (is(main, 'E') && is(intro, 'I')))
        return QStringLiteral("7211");
    if (is(main, 'I') && is(intro, 'I'))
        return QStringLiteral("7212");
    if (is(main, 'E') && is(intro, 'E'))
        return QStringLiteral("7213");
    return {};
}

foundation::UserMessage recallRecord(const RecallFields& fields, bool outputOn,
                                     midi::MidiPortSelection& ports, platform::Clock& clock)
{
    if (!outputOn)
        return {};
    // Comes before the port check, so a bad pair is reported even when no output is ready.
    const QString refusal = sectionPairRefusal(fields);
    if (!refusal.isEmpty())
        return foundation::UserMessage::alert(refusal);
    if (!ports.MidiOutputReady())
        return {};
    if (fields.code.isEmpty())
        return {};
    const QString style = RemoveBlanks(BuildStyleSysEx(fields.code));
    // A bad tempo or section is merely skipped by sendIfAny; a bad style ends the recall before
    // anything is sent.
    if (style == QLatin1String(kNoSysEx))
        return {};

    ports.SendSysExToOutputs(style);
    clock.sleepMs(300);

    const bool mainFirst = firstLetter(fields.main) == QLatin1Char('M');
    const bool introIsMain = firstLetter(fields.intro) == QLatin1Char('M');
    // With no Main in either field, as for "Intro_1" and "Not_set", Main_A is pressed and released
    // before the tempo goes out.
    if (!mainFirst && !introIsMain)
        pressAndRelease(ports, clock, QStringLiteral("Main_A"), 0);

    sendIfAny(ports, RemoveBlanks(BuildTempoSysEx(fields.tempo)));

    // A Main in the main field leads and is held for 100 ms: "Main_B" with "Intro_1" sends Main_B
    // down and up, then Intro_1. Otherwise the intro field leads.
    if (mainFirst) {
        pressAndRelease(ports, clock, fields.main, 100);
        pressAndRelease(ports, clock, fields.intro, 0);
    } else {
        pressAndRelease(ports, clock, fields.intro, 100);
        pressAndRelease(ports, clock, fields.main, 0);
    }
    return {};
}

} // namespace brenkolt::musicfinder
