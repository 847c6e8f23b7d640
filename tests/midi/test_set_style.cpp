// Stepping the keyboard through style numbers on virtual time: the texts of
// each step, the pace, the stop number, Stop in mid-run and skipped numbers.

#include "midi/set_style_stepper.h"

#include "platform/clock/virtual_clock.h"
#include "tests/midi/midi_fixture.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::midi {
namespace {

// One text handed to the sender, with the virtual time of the call.
struct Sent {
    qint64 ms;
    QString text;
    // Compares time and text together, so comparing whole lists checks the pace along with the
    // content.
    friend bool operator==(const Sent&, const Sent&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sent. It
// makes a failed list comparison readable as time:text.
void PrintTo(const Sent& s, std::ostream* os)
{
    *os << s.ms << ':' << s.text.toStdString();
}

class SetStyleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands in for the MIDI output. Stepping must call it with CheckOnly false, that is, to
        // send and not merely to test a text.
        stepper.setSender([this](const QString& text, bool CheckOnly) {
            EXPECT_FALSE(CheckOnly);
            sent.append({clock.nowMs(), text});
            return false;
        });
        stepper.setNumberChanged([this](int n) { numbers << n; });
        stepper.setBringToFront([this] { ++fronts; });
        stepper.setMessageHandler([this](const foundation::UserMessage& m) { notes << m; });
    }

    void run(int start, int stop, int seconds, bool box1 = true, bool box2 = true)
    {
        // A reference to the stepper's live values: nextNumber moves on as it runs, so each run
        // sets all five before start.
        SetStyleValues& v = stepper.values();
        v.nextNumber = start;
        v.stopNumber = stop;
        v.secondsPerStep = seconds;
        v.sendFollowUp1 = box1;
        v.sendFollowUp2 = box2;
        stepper.start();
    }

    platform::VirtualClock clock;
    SetStyleStepper stepper{clock};
    QList<Sent> sent;
    QList<int> numbers;
    QList<foundation::UserMessage> notes;
    int fronts = 0;
};

const QString kFollow1 = QStringLiteral("F04373015109000000F7");
const QString kFollow2 = QStringLiteral("F0437301510900020104F7");

TEST(StyleSelectText, NumberAsFourHexDigits)
{
    EXPECT_EQ(StyleSelectText(20), QStringLiteral("F0437301510500030400000014F7"));
    EXPECT_EQ(StyleSelectText(0x1234), QStringLiteral("F0437301510500030400001234F7"));
    // A number can be sent when both of its bytes are below 0x80, as SysEx data requires. 383 is
    // 017F and passes, 384 is 0180 and fails in the low byte, and 32768 is 8000 and fails in the
    // high byte.
    const struct {
        int n;
        bool sendable;
    } cases[] = {{0, true}, {127, true}, {128, false}, {255, false}, {256, true}, {383, true},
                 {384, false}, {11903, true}, {12000, false}, {32767, false}, {32768, false}, {64000, false}};
    for (const auto& c : cases)
        EXPECT_EQ(StyleNumberSendable(c.n), c.sendable) << c.n;
}

TEST_F(SetStyleTest, StepsAtThePaceWithTheFollowUpsOneSecondLaterAndStopsAtTheStopNumber)
{
    run(20, 23, 3);
    clock.advance(20000);
    // The first style goes out one full pace after the start, not at once. The follow-ups come
    // 1001 ms after their style and do not shift the next step, which stays on the 3000 ms grid.
    // The stop number 23 itself is not sent.
    const QList<Sent> expected = {
        {3000, StyleSelectText(20)}, {4001, kFollow1}, {4001, kFollow2},
        {6000, StyleSelectText(21)}, {7001, kFollow1}, {7001, kFollow2},
        {9000, StyleSelectText(22)}, {10001, kFollow1}, {10001, kFollow2},
    };
    EXPECT_EQ(sent, expected);
    EXPECT_TRUE(sent[0].text.endsWith(QLatin1String("0014F7")));
    EXPECT_EQ(numbers, QList<int>({21, 22, 23}));
    EXPECT_EQ(stepper.values().nextNumber, 23);
    EXPECT_FALSE(stepper.running());
    EXPECT_EQ(fronts, 3);
    EXPECT_TRUE(notes.isEmpty());
}

TEST_F(SetStyleTest, TheBoxesChooseTheFollowUps)
{
    const struct {
        bool box1, box2;
        QStringList texts;
    } cases[] = {
        {true, false, {StyleSelectText(5), kFollow1}},
        {false, true, {StyleSelectText(5), kFollow2}},
        {false, false, {StyleSelectText(5)}},
    };
    for (const auto& c : cases) {
        sent.clear();
        run(5, 6, 4, c.box1, c.box2);
        // Long enough for the step at 4000 ms, its follow-ups, and a wrong second step at 8000 ms
        // if the run failed to stop.
        clock.advance(10000);
        QStringList texts;
        for (const Sent& s : sent)
            texts << s.text;
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(SetStyleTest, StartEqualToStopSelectsOneStyle)
{
    run(7, 7, 3);
    clock.advance(30000);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].text, StyleSelectText(7));
    // The number is raised before the stepper halts, so it ends one past the stop number here,
    // while a run from 20 to 23 ends on it.
    EXPECT_EQ(stepper.values().nextNumber, 8);
    EXPECT_FALSE(stepper.running());
}

TEST_F(SetStyleTest, StopInMidRunHaltsAndStartGoesOnFromTheCurrentNumber)
{
    run(0, 100, 5);
    clock.advance(10500);
    // Styles 0 and 1 start at 5000 and 10000 ms. A step once begun also sends its follow-ups, even
    // though those of style 1 fall after the 10500 ms advanced, so there are 3 + 3 texts.
    EXPECT_EQ(sent.size(), 6);
    stepper.stop();
    clock.advance(60000);
    EXPECT_EQ(sent.size(), 6);
    EXPECT_EQ(stepper.values().nextNumber, 2);

    // A changed pace counts from the new start.
    stepper.values().secondsPerStep = 3;
    // Read from the clock and not worked out from the advances, because waiting for follow-ups can
    // carry the time past the requested end.
    const qint64 restart = clock.nowMs();
    stepper.start();
    clock.advance(3000);
    ASSERT_EQ(sent.size(), 9);
    // The extra parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(sent[6], (Sent{restart + 3000, StyleSelectText(2)}));
}

TEST_F(SetStyleTest, UnsendableNumbersAreSkippedWithOneNotePerRun)
{
    run(127, 130, 3, false, false);
    clock.advance(15000);
    EXPECT_EQ(sent, QList<Sent>({{3000, StyleSelectText(127)}}));
    // Both 128 and 129 are skipped, but the note names just the first.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].key, QLatin1String(kStyleSkippedKey));
    EXPECT_EQ(notes[0].p1, QStringLiteral("128"));
    EXPECT_EQ(numbers, QList<int>({128, 129, 130}));
    EXPECT_FALSE(stepper.running());

    // A new run says it again, and stepping goes on past the skipped number.
    run(255, 258, 3, false, false);
    clock.advance(15000);
    EXPECT_EQ(notes.size(), 2);
    // The second run starts at 15000 ms. 255 uses up the step at 18000 without sending, so 256
    // follows at 21000 and 257 at 24000.
    EXPECT_EQ(sent, QList<Sent>({{3000, StyleSelectText(127)}, {21000, StyleSelectText(256)},
                                 {24000, StyleSelectText(257)}}));
    EXPECT_FALSE(stepper.running());
}

using SetStyleSending = test::MidiFixture;

TEST_F(SetStyleSending, TextsReachTheTickedOutputsThroughTheHexSender)
{
    platform::VirtualClock clock;
    SetStyleStepper stepper{clock};
    selection().clickOutputDevice(2);
    stepper.setSender(
        [this](const QString& text, bool CheckOnly) { return selection().SendHexString(text, CheckOnly); });
    stepper.values().nextNumber = 300;
    // With 301 as the stop number a single style is sent: 300, which is 012C in hex.
    stepper.values().stopNumber = 301;
    stepper.values().secondsPerStep = 3;
    stepper.start();
    clock.advance(5000);
    EXPECT_EQ(backend.sent(2), QList<QByteArray>({test::bytes("F043730151050003040000012CF7"),
                                                  test::bytes("F04373015109000000F7"),
                                                  test::bytes("F0437301510900020104F7")}));
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace brenkolt::midi
