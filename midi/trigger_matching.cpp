// Matching received messages against Setup's trigger texts.

#include "midi/trigger_matching.h"

namespace brenkolt::midi {

// Upper case matters: the text is compared exactly with trigger texts that NormalizeTriggerText
// has put in upper case.
QString ShortTriggerText(quint8 status, quint8 data1, quint8 data2)
{
    static const char kDigits[] = "0123456789ABCDEF";
    QString text(6, Qt::Uninitialized);
    const quint8 bytes[3] = {status, data1, data2};
    for (int i = 0; i < 3; ++i) {
        // The high half of the byte comes first: B0 hex gives "B" at 2 * i and "0" after it.
        text[2 * i] = QLatin1Char(kDigits[bytes[i] >> 4]);
        text[2 * i + 1] = QLatin1Char(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

void MatchShortTrigger(const QString& text, const foundation::Settings& settings, TriggerRequests& requests)
{
    // An empty text would equal a trigger that is not set and raise its request.
    if (text.isEmpty())
        return;
    if (text == settings.TriggerNextSong)
        requests.NextSongTriggered = true;
    if (text == settings.TriggerEndSong)
        requests.EndSongTriggered = true;
    MatchPageTrigger(text, settings, requests);
}

void MatchPageTrigger(const QString& text, const foundation::Settings& settings, TriggerRequests& requests)
{
    if (text.isEmpty())
        return;
    if (text == settings.TriggerPrevPage)
        requests.PagePresses.append(false);
    if (text == settings.TriggerNextPage)
        requests.PagePresses.append(true);
}

void MatchSysExTrigger(const QString& text, const foundation::Settings& settings, TriggerRequests& requests)
{
    // With all four texts set, an empty received text can't match below either.
    if (settings.TriggerPrevPage.isEmpty() || settings.TriggerNextPage.isEmpty()
        || settings.TriggerEndSong.isEmpty() || settings.TriggerNextSong.isEmpty())
        return;
    if (text == settings.TriggerPrevPage) {
        requests.PagePresses.append(false);
        return;
    }
    if (text == settings.TriggerNextPage) {
        requests.PagePresses.append(true);
        return;
    }
    // Unlike a page press, a song trigger is not queued: if a page press or song request is still
    // pending, this message is dropped.
    if (requests.any())
        return;
    if (text == settings.TriggerEndSong)
        requests.EndSongTriggered = true;
    else if (text == settings.TriggerNextSong)
        requests.NextSongTriggered = true;
}

} // namespace brenkolt::midi
