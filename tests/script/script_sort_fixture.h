#pragma once
// A script editor set up for the script sort and the chord check: chord
// channel 1, a 4/4 signature, a beat display on a screen and virtual time.

#include "script_runner_fixture.h"
#include "foundation/event_pump.h"

#include "script/beat_display_control.h"
#include "script/beat_display_link.h"

namespace brenkolt::script::test {

class SortNotes final : public BeatControlHost {
public:
    void ShowTimedMessage(const foundation::UserMessage& m, int Ms) override
    {
        notes << QStringLiteral("%1 %2").arg(m.key).arg(Ms);
    }
    QStringList notes;
};

// The window as the sort and the check see it, and the pump they let events
// run through; main-window messages are marked so that tests can tell where
// an error went.
class SortView : public RunnerView, public foundation::EventPump {
public:
    void showMainWindowMessage(const foundation::UserMessage& message) override
    {
        RunnerView::showMessage(message);
        mainWindowMessages << message.key;
    }
    void runPending() override
    {
        ++eventRounds;
        if (onEvents)
            onEvents();
    }
    QStringList mainWindowMessages;
    int eventRounds = 0;
    std::function<void()> onEvents;
};

class SortFixture : public RunnerFixture {
protected:
    void SetUp() override
    {
        RunnerFixture::SetUp();
        settings.ChordChannelHex = QStringLiteral("0"); // chord channel 1
        editor.setView(&sortView);
        editor.setEventPump(&sortView);
        editor.setHost(&scriptHost);
        runner().addObserver(&sortView);
        beatLink.rect = QRect(10, 10, 165, 28);
        editor.beat().setBeatDisplay(&beatLink);
        editor.beat().setHost(&notes);
        editor.beat().setClock(&clock);
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        editor.beat().setDesktop(&desktop);
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
        sortView.visible = true;
    }
    void TearDown() override { runner().removeObserver(&sortView); }

    // The table with every run of tabs shown as one blank.
    static QStringList plain(const QStringList& lines)
    {
        QStringList out;
        for (const QString& line : lines)
            out << QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
        return out;
    }
    QStringList table() const { return plain(editor.scriptTable.lines()); }

    SortView sortView;
    RecordingBeatDisplayLink beatLink;
    SortNotes notes;
    FakeScriptHost scriptHost;
};

} // namespace brenkolt::script::test
