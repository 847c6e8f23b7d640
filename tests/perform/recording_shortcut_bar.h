#pragma once
// The shortcut bar and what its routines read, as plain values; the bar
// records each request.

#include "bank/analysis_result.h"
#include "perform/shortcut_bar_texts.h"

#include <QStringList>

namespace brenkolt::test {

class RecordingShortcutBar final : public perform::ShortcutBar {
public:
    QString sectionText(int section) const override { return sections[size_t(section)]; }
    void setSectionText(int section, const QString& text) override { sections[size_t(section)] = text; }
    void setHeaderEnabled(bool enabled) override
    {
        headerEnabled = enabled;
        calls << (enabled ? QStringLiteral("enableHeader") : QStringLiteral("disableHeader"));
    }
    void setBarHeight(int h) override
    {
        height = h;
        calls << QStringLiteral("height %1").arg(h);
    }
    void showBar() override
    {
        visible = true;
        calls << QStringLiteral("show");
    }
    void hideBar() override
    {
        visible = false;
        calls << QStringLiteral("hide");
    }
    bool barVisible() const override { return visible; }
    void bringBarToFront() override { calls << QStringLiteral("front"); }
    void FormActivate() override { calls << QStringLiteral("FormActivate"); }

    perform::ShortcutSections sections;
    bool headerEnabled = false;
    bool visible = false;
    int height = 65;
    QStringList calls;
};

class FakeShortcutBarSources final : public perform::ShortcutBarSources {
public:
    QString ActiveFunctionName() const override { return activeFunction; }
    bool MonitorVisible() const override { return monitorVisible; }
    bool TimeMarkerChecked() const override { return timeMarker; }
    bool ScriptOnlyDisplayMode() const override { return scriptOnly; }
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
