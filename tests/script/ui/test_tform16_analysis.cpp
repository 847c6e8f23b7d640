// The script window's "Select Voice Part" window, offscreen, answered through
// the modal runner, and its "Voice/StyleOts/MIDI" and "MIDI FNR" buttons.

#include "script/ui/tform16.h"

#include "bank/fnr_midi_template.h"
#include "foundation/language_texts.h"
#include "script/ui/script_dialogs.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include "platform/desktop/fake_desktop.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brenkolt::script::ui {
namespace {

// Answers the file dialog with the path a test put in chosen, or with an empty string if it set
// none, and reports chosenEntry through the entry pointer when there is one.
class ChosenFile final : public ScriptDialogs {
public:
    QString getOpenFileName(QWidget*, const QString&, const QString&, int* entry) override
    {
        if (entry)
            *entry = chosenEntry;
        return chosen;
    }
    QString chosen;
    int chosenEntry = 0;
};

// A test fills clicks and then calls ask or presses a button; the modal runner notes what the
// window showed before it clicks anything. The members declared ahead of form outlive it, because
// destruction runs in reverse order and form was given pointers to them.
class VoicePartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.setup.beep = true;
        ScriptWindowServices services;
        services.settings = &settings;
        services.messages = &messages;
        services.host = &host;
        services.dialogs = &dialogs;
        services.desktop = &desktop;
        form.setServices(services);
        form.setGeometry(100, 200, 800, 600);
        // Clicks the named radio buttons in order, then " OK ".
        form.setModalRunner([this](QDialog& window) {
            ++shown;
            shownWindow = &window;
            // Title, place and button states are copied out here because the window is freed once
            // it is answered, so a test cannot ask it afterwards.
            title = window.windowTitle();
            place = window.geometry().topLeft();
            initiallyChecked.clear();
            for (int i = 1; i <= 5; ++i) {
                auto* radio = window.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(i));
                // Button names count from 1 and the array from 0, so RadioButton5 lands in
                // radioShown[4]. A missing button is noted as false, not treated as an error.
                radioShown[i - 1] = radio != nullptr;
                if (radio && radio->isChecked())
                    initiallyChecked << i;
            }
            slotHeldWhileShown = messages.selectionWindow().window() == &window;
            // A number in clicks must name a button the window has, since the result of the lookup
            // is used at once.
            for (int i : clicks)
                window.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(i))->click();
            window.findChild<QPushButton*>(QStringLiteral("MessageButton1"))->click();
        });
    }

    bool ask(quint8 initial, const QStringList& captions)
    {
        return form.ShowVoicePartDialog(0x00FFFF, 0, initial, captions);
    }

    const QStringList fiveCaptions{"OTS 1", "OTS 2", "OTS 3", "OTS 4", "Exit"};
    foundation::Settings settings;
    brenkolt::test::ScriptedMessages messages;
    platform::FakeDesktop desktop;
    script::test::FakeScriptHost host;
    ChosenFile dialogs;
    TForm16 form;
    QList<int> clicks;
    int shown = 0;
    QDialog* shownWindow = nullptr;
    QString title;
    QPoint place;
    QList<int> initiallyChecked;
    bool radioShown[5] = {};
    bool slotHeldWhileShown = false;
};

TEST_F(VoicePartWindow, ChoiceFollowsTheLastClickOrStaysTheInitialOne)
{
    const struct {
        const char* what;
        quint8 initial;
        QList<int> clicks;
        quint8 choice;
    } cases[] = {
        {"OK alone keeps the initial choice", 5, {}, 5},
        {"OTS 2, then Exit", 5, {2, 5}, 5},
        {"Exit, then OTS 2", 5, {5, 2}, 2},
        {"another initial choice", 3, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before ask, as the runner reads clicks while ask is still running.
        clicks = c.clicks;
        EXPECT_TRUE(ask(c.initial, fiveCaptions));
        EXPECT_EQ(form.VoicePartChoice, c.choice);
        EXPECT_EQ(initiallyChecked, QList<int>{c.initial});
    }
    EXPECT_EQ(title, QStringLiteral("Select checkbox"));
    // Its top-left corner at the script window's centre.
    const QRect frame = form.frameGeometry();
    // QRect::center() would round differently: for a frame at (100, 200) of 800 by 600 this sum
    // gives (500, 500), center() gives (499, 499).
    EXPECT_EQ(place, QPoint(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2));
    EXPECT_TRUE(slotHeldWhileShown);
    EXPECT_FALSE(messages.selectionWindow().CheckBoxDialogForm()) << "freed after each use";
    // SetUp turns the beep on and one showing makes one beep, so the four cases make four.
    EXPECT_EQ(desktop.beepCount(), int(std::size(cases)));
}

TEST_F(VoicePartWindow, FourCaptionsMakeFourButtons)
{
    clicks = {4};
    // An empty fifth caption leaves out RadioButton5 just as the list of four further down does.
    EXPECT_TRUE(ask(5, {"OTS 1", "OTS 2", "OTS 3", "OTS 4", ""}));
    EXPECT_EQ(form.VoicePartChoice, 4);
    EXPECT_TRUE(radioShown[3]);
    EXPECT_FALSE(radioShown[4]);
    // No button holds the initial choice; OK alone returns it.
    clicks = {};
    EXPECT_TRUE(ask(5, {"OTS 1", "OTS 2", "OTS 3", "OTS 4"}));
    EXPECT_EQ(form.VoicePartChoice, 5);
    EXPECT_TRUE(initiallyChecked.isEmpty());
}

TEST_F(VoicePartWindow, RefusedWhileAnotherSelectionWindowIsOpen)
{
    QWidget exportChoice;
    // The rest proves nothing unless the slot is really taken, hence the ASSERT.
    ASSERT_TRUE(messages.selectionWindow().tryOpen(&exportChoice));
    // The 2 differs from the initial 5 passed next, so a refused call that still wrote its initial
    // choice would be noticed.
    form.VoicePartChoice = 2;
    EXPECT_FALSE(ask(5, fiveCaptions));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(form.VoicePartChoice, 2);
    EXPECT_EQ(desktop.beepCount(), 1);
    EXPECT_EQ(messages.selectionWindow().window(), &exportChoice);

    settings.setup.beep = false;
    // Refused again with the beep switched off: the count stays at the 1 of the first refusal.
    EXPECT_FALSE(ask(5, fiveCaptions));
    EXPECT_EQ(desktop.beepCount(), 1);
    messages.selectionWindow().close();

    // The analysis then takes the choice as "Exit": nothing is read.
    brenkolt::test::TempHome home;
    // The length is given because the literal holds zero bytes; without it the array would end
    // after "MThd". Eight bytes up to \x06 and nine of text make 17.
    home.write(QStringLiteral("YMS/Pop.sty"), QByteArray("MThd\0\0\0\x06SFF2 OTSc", 17));
    dialogs.chosen = home.file(QStringLiteral("YMS/Pop.sty"));
    messages.selectionWindow().tryOpen(&exportChoice);
    form.Button10Click();
    messages.selectionWindow().close();
    EXPECT_TRUE(form.editor().scriptTable.isEmpty());
    EXPECT_TRUE(form.Button10->isEnabled());
    EXPECT_FALSE(host.midiBlocked);
}

// Takes Button10 through five outcomes. An early return that skips the unlocking would leave a
// button disabled, MIDI blocked or the busy flag set, and show up here.
TEST_F(VoicePartWindow, AnalysisButtonsEndEnabledOnEveryWayOut)
{
    brenkolt::test::TempHome home;
    home.write(QStringLiteral("YMS/Song.mid"), QByteArray("MThd\0\0\0\x06\0\x01\0\x01\x01\xE0MTrk\0\0\0\x04\0\x90\x3C\x64", 26));
    home.write(QStringLiteral("YMS/Pop.sty"), QByteArray("MThd\0\0\0\x06SFF2 OTSc", 17));
    // The order of the cases matters. The song leaves 2 lines and the style's setting 1, so the
    // second and fourth cases begin with the offer to save; the third and fifth begin with an
    // empty table.
    const struct {
        const char* what;
        QString file;
        QList<int> clicks;
        int tableLines;
    } cases[] = {
        {"a song", home.file(QStringLiteral("YMS/Song.mid")), {}, 2},
        {"Exit in the choice", home.file(QStringLiteral("YMS/Pop.sty")), {5}, 0},
        {"a style's setting", home.file(QStringLiteral("YMS/Pop.sty")), {1}, 1},
        {"a file that is gone", home.file(QStringLiteral("YMS/Gone.mid")), {}, 0},
        {"the dialog cancelled", QString(), {}, 0},
    };
    // isVisible() on Memo1 needs the window itself to be on show, so this comes before the cases.
    form.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.chosen = c.file;
        clicks = c.clicks;
        // Lines a case left were never saved: they are offered first.
        if (!form.editor().scriptTable.isEmpty())
            messages.answerNext(false);
        // click() does nothing on a disabled button, so a case that left Button10 disabled would
        // spoil the next one too.
        form.Button10->click();
        EXPECT_EQ(form.editor().scriptTable.lineCount(), c.tableLines);
        EXPECT_TRUE(form.Button10->isEnabled());
        EXPECT_TRUE(form.Button14->isEnabled());
        EXPECT_FALSE(host.midiBlocked);
        EXPECT_FALSE(form.editor().state.ScriptLoadBusy);
        EXPECT_TRUE(form.Memo1->isVisible());
    }
}

TEST_F(VoicePartWindow, FnrButtonShowsTheChannel)
{
    foundation::LanguageTexts texts;
    texts.load(QStringLiteral("EN"));
    messages.setTexts(&texts);
    brenkolt::test::TempHome home;
    // The 11 passed here must come back in the note as MIDI channel 11.
    home.write(QStringLiteral("Bank/5.S835.mid"), bank::FnrMidiBytes(5, 11));
    settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
    dialogs.chosen = home.file(QStringLiteral("Bank/5.S835.mid"));
    form.Button21->click();
    EXPECT_EQ(messages.routines(), QStringList{"ShowNote"});
    EXPECT_TRUE(messages.anyTextContains(QStringLiteral("MIDI channel 11.")));
    // texts is local and is destroyed before the fixture's messages, so the pointer is taken back
    // first.
    messages.setTexts(nullptr);
}

} // namespace
} // namespace brenkolt::script::ui
