// Normalising the trigger texts when one of Setup's trigger edits is left.

#include "midi/trigger_edits.h"

namespace brenkolt::midi {

QString NormalizeTriggerText(const QString& entered)
{
    QString text = entered.toUpper();
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    // Counted after the blanks are gone: "b0 40 7f" has six digits and stays as "B0407F", while
    // "b0 4" becomes empty, which the matching treats as no trigger.
    if (text.size() % 2 != 0)
        text.clear();
    return text;
}

namespace {

// Both references point into the settings. The field is read before it is overwritten, and both
// end up equal, even when the result is empty.
void storeTrigger(QString& edit, QString& trigger)
{
    trigger = NormalizeTriggerText(edit);
    edit = trigger;
}

} // namespace

void storePrevPageTrigger(foundation::Settings& settings)
{
    storeTrigger(settings.setup.triggerPrevPage, settings.TriggerPrevPage);
}

void storeEndSongTrigger(foundation::Settings& settings)
{
    storeTrigger(settings.setup.triggerEndSong, settings.TriggerEndSong);
}

void storeNextPageTrigger(foundation::Settings& settings)
{
    storeTrigger(settings.setup.triggerNextPage, settings.TriggerNextPage);
}

void storeNextSongTrigger(foundation::Settings& settings)
{
    storeTrigger(settings.setup.triggerNextSong, settings.TriggerNextSong);
}

} // namespace brenkolt::midi
