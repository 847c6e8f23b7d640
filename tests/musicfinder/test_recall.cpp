// Recalling a record on the keyboard: the three message builders over values
// with edges and non-numbers, and the whole recall on timed outputs, its
// messages, their order, the waits between them and the refusals.

#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/recall.h"
#include "platform/clock/virtual_clock.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

// Both builders run over the same rows because their ranges differ: style codes 0 to 16383 give a
// message, tempos only 5 to 500. So "0" has a style text but no tempo text, and "FFFF" is the
// answer when there is nothing to send.
TEST(RecallBuilders, StyleTempoAndSectionTextsForEdgesAndNonNumbers)
{
    // The style number is split into two 7-bit bytes before F7: 2345 = 18 * 128 + 41, hence 12 29.
    // The tempo is sent as 60,000,000 / tempo, rounded down, in four 7-bit bytes after 01: 128
    // gives 468750 = 28 * 16384 + 78 * 128 + 14, hence 00 1C 4E 0E. Tempo 5 gives 12,000,000 and
    // is the row that fills the top byte.
    const struct {
        const char* in;
        const char* style;
        const char* tempo;
    } rows[] = {
        {"1024", "F0 43 73 01 51 05 00 03 04 00 00 08 00 F7", "FFFF"},
        {"2345", "F0 43 73 01 51 05 00 03 04 00 00 12 29 F7", "FFFF"},
        {"128", "F0 43 73 01 51 05 00 03 04 00 00 01 00 F7", "F0 43 7E 01 00 1C 4E 0E F7"},
        {"127", "F0 43 73 01 51 05 00 03 04 00 00 00 7F F7", "F0 43 7E 01 00 1C 6A 78 F7"},
        {" 120 ", "F0 43 73 01 51 05 00 03 04 00 00 00 78 F7", "F0 43 7E 01 00 1E 42 20 F7"},
        {"0", "F0 43 73 01 51 05 00 03 04 00 00 00 00 F7", "FFFF"},
        {"4", "F0 43 73 01 51 05 00 03 04 00 00 00 04 F7", "FFFF"},
        {"5", "F0 43 73 01 51 05 00 03 04 00 00 00 05 F7", "F0 43 7E 01 05 5C 36 00 F7"},
        {"500", "F0 43 73 01 51 05 00 03 04 00 00 03 74 F7", "F0 43 7E 01 00 07 29 40 F7"},
        {"501", "F0 43 73 01 51 05 00 03 04 00 00 03 75 F7", "FFFF"},
        {"16383", "F0 43 73 01 51 05 00 03 04 00 00 7F 7F F7", "FFFF"},
        // Beyond two 7-bit bytes, negative, not a number, empty: nothing.
        {"16384", "FFFF", "FFFF"},
        {"-1", "FFFF", "FFFF"},
        {"12a", "FFFF", "FFFF"},
        {"1.5", "FFFF", "FFFF"},
        {"", "FFFF", "FFFF"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BuildStyleSysEx(QString::fromLatin1(row.in)), QString::fromLatin1(row.style)) << row.in;
        EXPECT_EQ(BuildTempoSysEx(QString::fromLatin1(row.in)), QString::fromLatin1(row.tempo)) << row.in;
    }
}

// A section message carries two variable bytes, the button and its state, 7F for pressed and 00
// for off. Blanks around the name and the case of its first letter do not matter, as " Main_D "
// and "intro_3" show.
TEST(RecallBuilders, SectionNamesGiveTheirButtonAndNothingElseSendsAnything)
{
    // The code is the button byte with the state byte: Main_A is 08, Main_D 0B. "B1" gives the
    // same as "Break", while "B0" is the one row that yields the off state by itself. A null code
    // means that the builder must answer "FFFF".
    const struct {
        const char* name;
        const char* code;
    } rows[] = {
        {"Intro_1", "00 7F"},   {"Intro_2", "01 7F"},   {"intro_3", "02 7F"},   {"Main_A", "08 7F"},
        {"Main_B", "09 7F"},    {"Main_C", "0A 7F"},    {" Main_D ", "0B 7F"},  {"Fill-In-A", "10 7F"},
        {"Fill-In-D", "13 7F"}, {"Break", "18 7F"},     {"B1", "18 7F"},        {"B0", "18 00"},
        {"Ending_1", "20 7F"},  {"Ending_3", "22 7F"},
        // No section: off, not set, one letter, unknown endings, the group-off forms.
        {"Off", nullptr},       {"Not_set", nullptr},   {"I", nullptr},         {"", nullptr},
        {"Intro_4", nullptr},   {"Main_E", nullptr},    {"Intro_0", nullptr},   {"Ending_0", nullptr},
        {"Main_Z", nullptr},    {"Fill-In-Z", nullptr},
    };
    for (const auto& row : rows) {
        // The null check has to come before the code is used, since the refused rows have no text
        // to put into the frame.
        const QString expected = row.code ? QStringLiteral("F0 43 7E 00 %1 F7").arg(QLatin1String(row.code))
                                          : QStringLiteral("FFFF");
        const QString built = BuildSectionSysEx(QString::fromLatin1(row.name));
        EXPECT_EQ(built, expected) << row.name;
        EXPECT_FALSE(built.contains(QLatin1Char('*'))) << row.name;
    }
}

// The release works on the compact form, so blanks are removed first. It changes the state byte
// just before F7 from 7F to 00 and leaves the button byte alone; "FFFF" passes through unchanged,
// so a section that sends nothing also releases nothing.
TEST(RecallBuilders, CompactFormAndReleaseOfAPressedButton)
{
    EXPECT_EQ(RemoveBlanks(QStringLiteral(" F0 43 7E 00 08 7F F7 ")), QStringLiteral("F0437E00087FF7"));
    EXPECT_EQ(releasedSection(QStringLiteral("F0437E00087FF7")), QStringLiteral("F0437E000800F7"));
    EXPECT_EQ(releasedSection(QStringLiteral("F0437E00187FF7")), QStringLiteral("F0437E001800F7"));
    EXPECT_EQ(releasedSection(QStringLiteral("FFFF")), QStringLiteral("FFFF"));
}

// Two different Mains are refused but the same Main twice is accepted, while two Intros or two
// Endings are refused even when equal or different alike. An Intro with an Ending is refused in
// either order. An empty key means that the pair may be recalled.
TEST(RecallBuilders, SectionPairsRefusedBeforeAnythingElse)
{
    const struct {
        const char* intro;
        const char* main;
        const char* key;
    } rows[] = {
        {"Main_A", "Main_A", ""},        {"Main_A", "Main_B", "7210"},   {"Intro_1", "Ending_2", "7211"},
        {"Ending_1", "Intro_2", "7211"}, {"Intro_1", "Intro_2", "7212"}, {"Intro_1", "Intro_1", "7212"},
        {"Ending_1", "Ending_3", "7213"}, {"Intro_1", "Main_B", ""},      {"Off", "Off", ""},
        {"Main_B", "Off", ""},
    };
    for (const auto& row : rows) {
        // The fields are filled by position: code, tempo, intro, main. Code and tempo are valid in
        // each row, so the pair alone decides the result.
        const RecallFields fields{QStringLiteral("1"), QStringLiteral("120"), QString::fromLatin1(row.intro),
                                  QString::fromLatin1(row.main)};
        EXPECT_EQ(sectionPairRefusal(fields), QString::fromLatin1(row.key)) << row.intro << " " << row.main;
    }
}

// Outputs that note the virtual time of every message.
class TimedBackend final : public midi::MidiBackend {
public:
    // The time is the virtual clock's at the moment of sending, so the waits between messages can
    // be compared exactly.
    struct Sent {
        qint64 ms;
        QByteArray bytes;
    };
    explicit TimedBackend(platform::Clock& clock) : m_clock(clock) {}

    QString apiName() const override { return QStringLiteral("Timed"); }
    // The position in this list is the index the tests pass to clickOutputDevice: 0 is "Out A", 1
    // is "Out B".
    QStringList deviceNames(midi::MidiDirection direction, midi::MidiStatus& status) override
    {
        status = midi::MidiStatus::success();
        return direction == midi::MidiDirection::Output ? QStringList{QStringLiteral("Out A"), QStringLiteral("Out B")}
                                                        : QStringList{};
    }
    // The device is ignored and each connection writes into the one list of this backend, so a
    // message sent to two ticked outputs would show up twice.
    std::unique_ptr<midi::MidiOutputConnection> openOutput(const midi::MidiDeviceRef&,
                                                           midi::MidiStatus& status) override
    {
        status = midi::MidiStatus::success();
        return std::make_unique<Output>(*this);
    }
    std::unique_ptr<midi::MidiInputConnection> openInput(const midi::MidiDeviceRef&, midi::MidiInputSink,
                                                         midi::MidiStatus& status) override
    {
        status = midi::MidiStatus::failure(QStringLiteral("no inputs"));
        return nullptr;
    }

    QList<Sent> sent;

private:
    class Output final : public midi::MidiOutputConnection {
    public:
        explicit Output(TimedBackend& backend) : m_backend(backend) {}
        // The bytes are copied into the list, because the caller's buffer need not live beyond the
        // call. Sending takes no virtual time, so a step between two noted times can only come
        // from a wait.
        midi::MidiStatus send(const quint8* data, qsizetype size) override
        {
            m_backend.sent.append(
                {m_backend.m_clock.nowMs(), QByteArray(reinterpret_cast<const char*>(data), size)});
            return midi::MidiStatus::success();
        }

    private:
        // The connection refers back to the backend, which must therefore outlive it.
        TimedBackend& m_backend;
    };
    platform::Clock& m_clock;
};

// The members are built in the order in which they need each other, clock, backend, ports,
// selection, and go in reverse. Moving one above the object it refers to would break that.
class RecallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Warnings of the port selection are collected here, apart from the alert that
        // recallRecord returns, so a test can tell which of the two spoke.
        selection.setMessageHandler([this](const foundation::UserMessage& m) { warned << m.key; });
        selection.setReadinessProvider([] { return midi::MidiReadinessInputs{true, false, false}; });
    }

    // The messages sent, each as "time:HEX".
    QStringList recall(const char* code, const char* tempo, const char* intro, const char* main,
                       bool outputOn = true)
    {
        // The alert is replaced on each call, but the list of sent messages and the clock carry
        // on. A test that recalls twice must clear backend.sent itself, and its second recall
        // starts at the time where the first one ended.
        alert = recallRecord({QString::fromLatin1(code), QString::fromLatin1(tempo), QString::fromLatin1(intro),
                              QString::fromLatin1(main)},
                             outputOn, selection, clock);
        QStringList out;
        for (const TimedBackend::Sent& s : backend.sent)
            out << QStringLiteral("%1:%2").arg(s.ms).arg(QString::fromLatin1(s.bytes.toHex().toUpper()));
        return out;
    }

    platform::VirtualClock clock;
    TimedBackend backend{clock};
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    QStringList warned;
    foundation::UserMessage alert;
};

// The style goes out first and 300 ms pass before anything else. The section that leads is held
// for 100 ms; the other one is pressed and released at the same instant.
TEST_F(RecallTest, IntroAndMainInTheirOrderWithTheWaits)
{
    selection.clickOutputDevice(1);
    // Main begins with "M": Main's button first, held 100 ms, then Intro's.
    EXPECT_EQ(recall("2345", "120", "Intro_1", "Main_B"),
              (QStringList{"0:F0437301510500030400001229F7", "300:F0437E01001E4220F7", "300:F0437E00097FF7",
                           "400:F0437E000900F7", "400:F0437E00007FF7", "400:F0437E000000F7"}));
    EXPECT_TRUE(alert.isEmpty());
    EXPECT_TRUE(warned.isEmpty());

    // Neither begins with "M": Main A first, then Intro held 100 ms, then Main.
    backend.sent.clear();
    // The clock stands at 400 from the recall above, so the style goes out at 400 and the rest
    // from 700 on. The added Main A is pressed and released before the tempo, which otherwise
    // would come directly after the style.
    EXPECT_EQ(recall("2345", "120", "Intro_2", "Break"),
              (QStringList{"400:F0437301510500030400001229F7", "700:F0437E00087FF7", "700:F0437E000800F7",
                           "700:F0437E01001E4220F7", "700:F0437E00017FF7", "800:F0437E000100F7",
                           "800:F0437E00187FF7", "800:F0437E001800F7"}));
}

// A section or tempo that has no message is left out without disturbing the others: the tempo
// "abc" builds "FFFF", so the button follows the style directly after the 300 ms.
TEST_F(RecallTest, MainFirstWhenItIsAMainAndOffSendsNothingInItsTurn)
{
    selection.clickOutputDevice(0);
    // Main leads: its button pressed, 100 ms, released; Intro "Off" sends nothing.
    EXPECT_EQ(recall("1024", "abc", "Off", "Main_C"),
              (QStringList{"0:F0437301510500030400000800F7", "300:F0437E000A7FF7", "400:F0437E000A00F7"}));
    // Only the sent list is emptied; the expected times go on from 400.
    backend.sent.clear();
    // Intro "Main_B" and Main "Off": no Main A step; Main B is pressed and let go after 100 ms.
    EXPECT_EQ(recall("1024", "500", "Main_B", "Off"),
              (QStringList{"400:F0437301510500030400000800F7", "700:F0437E0100072940F7", "700:F0437E00097FF7",
                           "800:F0437E000900F7"}));
    // This recall starts at 800. The last message is at 1100, yet the clock ends at 1200 because
    // of the wait after the empty intro.
    backend.sent.clear();
    // Both off: style, Main A pressed and released, tempo, nothing more.
    EXPECT_EQ(recall("1", "5", "Off", "Not_set"),
              (QStringList{"800:F0437301510500030400000001F7", "1100:F0437E00087FF7", "1100:F0437E000800F7",
                           "1100:F0437E01055C3600F7"}));
    // The intro's 100 ms wait is kept even when "Off" sends nothing.
    EXPECT_EQ(clock.nowMs(), 1200);
}

// A refused recall must neither send nor wait. The sent list is not cleared between the calls, so
// each emptiness check also covers the recalls before it.
TEST_F(RecallTest, RefusalsAndMissingOutputsSendNothing)
{
    // Nothing ticked: the port selection warns, nothing goes out.
    EXPECT_TRUE(recall("1024", "120", "Intro_1", "Main_A").isEmpty());
    EXPECT_EQ(warned, QStringList{"2314"});
    EXPECT_EQ(clock.totalSlept(), 0);

    // A refused pair comes before the output check.
    warned.clear();
    // No output is ticked here either, so an empty warning list shows that the pair was judged
    // first.
    EXPECT_TRUE(recall("1024", "120", "Intro_1", "Ending_2").isEmpty());
    EXPECT_EQ(alert.key, QStringLiteral("7211"));
    EXPECT_TRUE(warned.isEmpty());

    selection.clickOutputDevice(1);
    // The last row has a pair that would give 7211, yet no alert is expected: with the output
    // switched off the recall ends before the pair is looked at. A code that is empty, not a
    // number or above 16383 stops the whole recall silently, even though tempo and sections are
    // valid.
    const struct {
        const char* code;
        const char* intro;
        const char* main;
        const char* alertKey;
        bool outputOn;
    } rows[] = {
        {"1024", "Main_A", "Main_B", "7210", true}, {"1024", "Intro_1", "Intro_2", "7212", true},
        {"1024", "Ending_1", "Ending_2", "7213", true}, {"", "Intro_1", "Main_A", "", true},
        {"12x", "Intro_1", "Main_A", "", true},        {"99999", "Intro_1", "Main_A", "", true},
        {"1024", "Intro_1", "Main_A", "", false},      {"1024", "Intro_1", "Ending_1", "", false},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(recall(row.code, "120", row.intro, row.main, row.outputOn).isEmpty()) << row.code << row.main;
        EXPECT_EQ(alert.key, QString::fromLatin1(row.alertKey)) << row.code << row.main;
    }
    // The slept time is summed over the whole test, so one wait in any refused recall would show
    // here.
    EXPECT_EQ(clock.totalSlept(), 0);
}

} // namespace
} // namespace brenkolt::musicfinder
