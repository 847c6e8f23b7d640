/*
 * Stands in for the shortcut bar and its data sources in tests, by implementing the two perform
 * interfaces over public fields. A test sets the fields, runs the routine under test, then reads
 * state and counters back. Order matters: the shown state at the moment of a call decides what
 * several records hold.
 */
#pragma once
// The shortcut bar and what its routines read, as plain values; the bar
// notes how it was shown and brought forward.

#include "bank/analysis_result.h"
#include "perform/shortcut_bar_texts.h"

#include <QStringList>

namespace brenkolt::test {

class RecordingShortcutBar final : public perform::ShortcutBar {
public:
    QString sectionText(int section) const override { return sections[size_t(section)]; }
    void setSectionText(int section, const QString& text) override
    {
        // The section number indexes directly, so it must be a valid, non-negative position.
        sections[size_t(section)] = text;
        if (visible)
            textsChangedWhileShown = true;
    }
    void setHeaderEnabled(bool enabled) override
    {
        ++changes;
        headerEnabled = enabled;
    }
    void setBarHeight(int h) override
    {
        ++changes;
        height = h;
    }
    void showBar() override
    {
        ++changes;
        visible = true;
        // A later height change leaves this alone: shown at 65 and then set to 40, it stays 65
        // while height becomes 40.
        heightWhenShown = height;
    }
    void hideBar() override
    {
        ++changes;
        visible = false;
    }
    bool barVisible() const override { return visible; }
    void bringBarToFront() override
    {
        ++changes;
        ++fronts;
    }
    void FormActivate() override
    {
        ++changes;
        ++activations;
        // Overwritten on each call, so it tells of the latest activation, whereas
        // textsChangedWhileShown stays set until forget().
        activatedWhileShown = visible;
    }

    // Forgets what was done so far; the bar keeps its state.
    void forget()
    {
        changes = 0;
        fronts = 0;
        activations = 0;
        textsChangedWhileShown = false;
        // No showing since forget() reads as -1, even if the bar is still visible.
        heightWhenShown = -1;
        activatedWhileShown = false;
    }

    perform::ShortcutSections sections;
    bool headerEnabled = false;
    bool visible = false;
    int height = 65;

    int changes = 0; // requests other than section texts
    int fronts = 0;
    int activations = 0;
    bool textsChangedWhileShown = false;
    int heightWhenShown = -1; // the height it had when last shown
    bool activatedWhileShown = false;
};

class FakeShortcutBarSources final : public perform::ShortcutBarSources {
public:
    QString ActiveFunctionName() const override { return activeFunction; }
    bool MonitorVisible() const override { return monitorVisible; }
    bool TimeMarkerChecked() const override { return timeMarker; }
    bool ScriptOnlyDisplayMode() const override { return scriptOnly; }
    // Hands out the member itself, so the reference lasts only as long as this object.
    const bank::RegistrationSequenceInfo& RegistrationSequence() const override { return sequence; }
    int SequencePosition() const override { return position; }

    QString activeFunction;
    bool monitorVisible = false;
    bool timeMarker = false;
    bool scriptOnly = false;
    bank::RegistrationSequenceInfo sequence;
    int position = 0;
};

} // namespace brenkolt::test
