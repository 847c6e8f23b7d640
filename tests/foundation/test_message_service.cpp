// The one-window rule, the timed-note flags and the routing of messages,
// driven through the scripted answerer.

#include "foundation/message_service.h"
#include "foundation/wait.h"
#include "platform/clock/virtual_clock.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace foundation = brenkolt::foundation;

using foundation::MessageWindowKind;
using brenkolt::platform::VirtualClock;
using brenkolt::test::ScriptedMessages;

namespace {

TEST(MessageService, QuestionAskedWhileANoteIsOpenAnswersNoAndShowsNothing)
{
    ScriptedMessages messages;
    // Starts as true so that the false checked later can come from nowhere but the nested
    // question.
    bool nestedAnswer = true;
    messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        // The handler runs for whatever window opens. Should a nested message open after all, this
        // return keeps the handler from calling itself again and again.
        if (r.routine != "ShowOkNote")
            return;
        EXPECT_TRUE(messages.MessageDialogForm());
        nestedAnswer = messages.AskYesNo(nullptr, "Really?", 0, 0);
        messages.ShowAlert(nullptr, "dropped");
        messages.ShowTimedNote(nullptr, "dropped", 0, 0, 1000);
        messages.ShowPersistentNote(nullptr, "dropped", 0, 0, true);
    };
    messages.ShowOkNote(nullptr, "Saved", 0x123456, 0);
    EXPECT_FALSE(nestedAnswer);
    // Dropped messages leave no record, so the outer note is the single entry.
    EXPECT_EQ(messages.routines(), QStringList{"ShowOkNote"});
    EXPECT_FALSE(messages.MessageDialogForm());
    EXPECT_EQ(messages.clock().nowMs(), 0); // the dropped timed note did not wait
}

TEST(MessageService, ScriptedAnswersAreGivenInOrderAndUnscriptedQuestionFails)
{
    ScriptedMessages messages;
    // Answers queue up in order. The optional second argument is a piece of text that the question
    // must contain, which ties an answer to the question it was meant for.
    messages.answerNext(true, "overwrite");
    messages.answerNext(false);
    EXPECT_TRUE(messages.AskYesNo(nullptr, "Really overwrite?", 0x00FFFF, 0));
    EXPECT_FALSE(messages.AskYesNo(nullptr, "Delete?", 0x00FFFF, 0));
    EXPECT_EQ(messages.pendingAnswers(), 0);
    ASSERT_EQ(messages.records().size(), 2u);
    EXPECT_TRUE(messages.records()[0].answer);
    // The question has 17 characters, an odd length, so it is padded to 61.
    EXPECT_EQ(messages.records()[0].prepared.size(), 61);

    bool answer = true;
    // The macro catches the failure that an unscripted question reports, and the test passes
    // because of it. The question itself is answered with no.
    EXPECT_NONFATAL_FAILURE(answer = messages.AskYesNo(nullptr, "Unplanned?", 0, 0),
                            "Unscripted question: Unplanned?");
    EXPECT_FALSE(answer);
    // An answer is waiting here, but it expects "Save" in the question, so asking "Delete?" must
    // fail too.
    messages.answerNext(true, "Save");
    EXPECT_NONFATAL_FAILURE(messages.AskYesNo(nullptr, "Delete?", 0, 0), "does not contain");
}

TEST(MessageService, NoteAndAlertTakeTheirColoursFromTheSettings)
{
    ScriptedMessages messages;
    messages.ShowNote(nullptr, "a");
    messages.ShowAlert(nullptr, "b");
    foundation::MessageSettings custom;
    custom.ColorInfoBackgr = 0x111111;
    custom.ColorWarningBackgr = 0x222222;
    custom.ColorWarningFont = 0x333333;
    // Set between the two pairs of messages: a and b show the default colours, c and d the custom
    // ones. The lambda holds its own copy of the settings.
    messages.setSettingsProvider([custom] { return custom; });
    messages.ShowNote(nullptr, "c");
    messages.ShowAlert(nullptr, "d");

    const auto& r = messages.records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].backColour, 0x00E6E6u);
    EXPECT_EQ(r[0].fontColour, foundation::kColourBlack);
    EXPECT_EQ(r[1].backColour, 0x014DFEu);
    EXPECT_EQ(r[1].fontColour, 0x80FFFFu);
    EXPECT_EQ(r[2].backColour, 0x111111u);
    EXPECT_EQ(r[3].backColour, 0x222222u);
    EXPECT_EQ(r[3].fontColour, 0x333333u);
    EXPECT_EQ(r[3].routine, QStringLiteral("ShowAlert"));
}

TEST(MessageService, TimedNotesSetTheirFlagsWaitAndClear)
{
    VirtualClock clock;
    ScriptedMessages messages(clock);
    struct Seen {
        QString routine;
        bool busy, showing;
    };
    std::vector<Seen> seen;
    // The flags are up just while a note is open, so they have to be read from inside the handler.
    // By the time the Show call returns they are cleared again.
    messages.whileOpen = [&](const ScriptedMessages::Record& r) {
        seen.push_back({r.routine, messages.TimedNoteBusy(), messages.TimedNoteShowing()});
        messages.ShowTimedNoteAt("nested", 0, 0, nullptr, 500); // dropped: one at a time
    };
    messages.ShowTimedNote(nullptr, "a", 0, 0, 2000);
    messages.ShowTimedNoteQuiet(nullptr, "b", 0, 0, 1000);
    messages.ShowTimedNoteAt("c", 0, 0, nullptr, 0);

    // Stops the test here if a note is missing, as the lines below index all three entries.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].busy && seen[0].showing);
    EXPECT_TRUE(seen[1].busy && seen[1].showing);
    // The note placed on a form does not count as showing.
    EXPECT_TRUE(seen[2].busy && !seen[2].showing);
    EXPECT_FALSE(messages.TimedNoteBusy() || messages.TimedNoteShowing());
    // The one record is note "c"; the nested attempts made during all three notes left none.
    EXPECT_EQ(messages.count("ShowTimedNoteAt"), 1);
    // Each wait lasts at least its time; a 0 ms note still passes once.
    EXPECT_GE(clock.nowMs(), 3000);
    // The waits of 2000, 1000 and 0 ms may each run over by one. A nested note that was not
    // dropped would add its 500 and break this bound.
    EXPECT_LE(clock.nowMs(), 3003);
}

TEST(MessageService, PersistentNoteBlocksOthersUntilClosed)
{
    ScriptedMessages messages;
    messages.ShowPersistentNote(nullptr, "Working...", 0, 0, false); // nothing open: nothing
    EXPECT_TRUE(messages.records().empty());

    // The call returns while its window stays up, unlike a timed note. The slot is therefore taken
    // for every call below, until one with false as the last argument frees it.
    messages.ShowPersistentNote(nullptr, "Working...", 0, 0, true);
    messages.ShowPersistentNote(nullptr, "Second", 0, 0, true);
    EXPECT_TRUE(messages.persistentNoteOpen());
    EXPECT_FALSE(messages.AskYesNo(nullptr, "Continue?", 0, 0)); // no script needed
    messages.ShowAlert(nullptr, "dropped");
    EXPECT_EQ(messages.texts(), QStringList{"Working..."});
    EXPECT_EQ(messages.records()[0].prepared, QStringLiteral("      Working..."));

    messages.ShowPersistentNote(nullptr, {}, 0, 0, false);
    EXPECT_FALSE(messages.MessageDialogForm());
    messages.ShowNote(nullptr, "after");
    EXPECT_EQ(messages.count("ShowNote"), 1);
}

TEST(MessageService, ClosingThePersistentNoteLeavesOtherWindowsAlone)
{
    ScriptedMessages messages;
    messages.whileOpen = [&](const ScriptedMessages::Record&) {
        // Closing applies to a persistent note alone. The OK note holds the slot here and must
        // keep it, or a second window could open above it.
        messages.ShowPersistentNote(nullptr, {}, 0, 0, false);
        EXPECT_TRUE(messages.MessageDialogForm());
    };
    messages.ShowOkNote(nullptr, "open", 0, 0);
    EXPECT_FALSE(messages.MessageDialogForm());
}

// A window that fails while it is up must not leave every later message dropped.
class ThrowingMessages : public ScriptedMessages {
protected:
    // ShowAlert is carried out through runOkNote, so the throw strikes while the alert holds the
    // slot. Questions take another path and still work on the same object.
    void runOkNote(const foundation::MessageRequest&) override { throw std::runtime_error("boom"); }
};

TEST(MessageService, AFailingWindowFreesTheSlot)
{
    ThrowingMessages messages;
    EXPECT_THROW(messages.ShowAlert(nullptr, "x"), std::runtime_error);
    EXPECT_FALSE(messages.MessageDialogForm());
    messages.answerNext(true);
    // The scripted yes proves that the question was really asked; with the slot still taken the
    // answer would be no.
    EXPECT_TRUE(messages.AskYesNo(nullptr, "still asked?", 0, 0));
}

TEST(MessageService, ShowRoutesUserMessagesByKind)
{
    ScriptedMessages messages;
    messages.answerNext(true);
    foundation::UserMessage question{"Replace %%%?", "A.RGT", {}, {}, foundation::UserMessage::Kind::Question};
    foundation::UserMessage timed{"Done", {}, {}, {}, foundation::UserMessage::Kind::TimedNote};
    EXPECT_TRUE(messages.show(nullptr, question));
    // Kinds that ask nothing return true, so a caller can treat the result as "go on" for every
    // kind.
    EXPECT_TRUE(messages.show(nullptr, foundation::UserMessage::alert("Bad %%%", "x")));
    EXPECT_TRUE(messages.show(nullptr, foundation::UserMessage::note("Fine")));
    EXPECT_TRUE(messages.show(nullptr, timed, 3000));
    // An empty message also returns true but opens no window, which is why four routines are
    // listed for five calls.
    EXPECT_TRUE(messages.show(nullptr, foundation::UserMessage{}));

    EXPECT_EQ(messages.routines(),
              (QStringList{"AskYesNo", "ShowAlert", "ShowNote", "ShowTimedNote"}));
    EXPECT_EQ(messages.texts().at(0), QStringLiteral("Replace A.RGT?   "));
    EXPECT_EQ(messages.records()[0].backColour, foundation::MessageSettings{}.ColorQuestionBack);
    EXPECT_EQ(messages.records()[3].ms, 3000);
}

TEST(WaitMs, WaitsAtLeastTheTimeOnTheClock)
{
    VirtualClock clock;
    foundation::WaitMs(0, clock);
    EXPECT_GE(clock.nowMs(), 1);
    const qint64 start = clock.nowMs();
    foundation::WaitMs(250, clock);
    // Strictly more than 250: a clock read in whole milliseconds may have been just short of its
    // next step at the start, so a difference of exactly 250 could be a shorter wait.
    EXPECT_GT(clock.nowMs() - start, 250);
    EXPECT_LE(clock.nowMs() - start, 252);
}

} // namespace
