// The registration-sequence line read from banks built in code.

#include "bank/registration_sequence.h"
#include "tests/bank/bank_test_files.h"

namespace brenkolt::bank {
namespace {

using test::BankBuilder;

// Builds the 36-byte payload of a sequence block: the given steps, 0xFF filler up to 35 bytes,
// then the end action. A step byte is the memory number less one, so 00 02 01 stands for memories
// 1, 3, 2. Pass at most 35 steps, or the end action no longer lands on byte 35.
QByteArray sequence(const QByteArray& steps, quint8 endAction)
{
    QByteArray b = steps;
    b += QByteArray(35 - steps.size(), char(0xFF));
    b += char(endAction);
    return b;
}

// Fills all 35 step bytes with 0 to 7 in rotation, so no 0xFF filler is left to mark an end.
// Callers append the end action themselves.
QByteArray allSteps()
{
    QByteArray b;
    for (int i = 0; i < 35; ++i)
        b += char(i % 8);
    return b;
}

class RegistrationSequence : public test::BankFiles {};

TEST_F(RegistrationSequence, TextStepsAndEndAction)
{
    struct Case {
        QByteArray payload;
        QString text;
        std::vector<int> steps;
        bool active;
        bool statusBar;
    };
    const QByteArray steps132 = QByteArray::fromHex("000201");
    // End actions 0, 1 and 2 give Stop, Top and Next. With 0xFF the text is empty and the sequence
    // inactive, yet the steps are still listed; the unlisted value 7 keeps the text but names no
    // end.
    const std::vector<Case> cases = {
        {sequence(steps132, 1), QStringLiteral("Reg. Sequ: 1,3,2, >> Top"), {1, 3, 2}, true, false},
        {sequence(steps132, 2), QStringLiteral("Reg. Sequ: 1,3,2, >> Next"), {1, 3, 2}, true, false},
        {sequence(steps132, 0), QStringLiteral("Reg. Sequ: 1,3,2, >> Stop"), {1, 3, 2}, true, false},
        {sequence(steps132, 0xFF), QString(), {1, 3, 2}, false, false},
        {sequence(steps132, 7), QStringLiteral("Reg. Sequ: 1,3,2,"), {1, 3, 2}, false, false},
        {sequence({}, 1), QString(), {}, false, false},
        // With every step set the end-action byte counts as one more step and
        // the line becomes the status bar's "Stop".
        {allSteps() + char(2), QStringLiteral("Reg. Sequ: Stop"), {}, true, true},
    };
    for (const Case& c : cases) {
        const QString file = put(BankBuilder::tyros().withSequence(c.payload).memory().build());
        const RegistrationSequenceInfo info = ShowRegistrationSequence(file);
        EXPECT_EQ(info.RegistrationSequenceText, c.text);
        EXPECT_EQ(info.RegSequenceActive, c.active) << c.text.toStdString();
        EXPECT_EQ(info.showInStatusBar, c.statusBar) << c.text.toStdString();
        if (!c.steps.empty()) {
            // The result counts steps from 1, so expected step i sits at i + 1, and the entry
            // after the last step must be 0.
            for (size_t i = 0; i < c.steps.size(); ++i)
                EXPECT_EQ(info.RegistrationSequence[i + 1], c.steps[i]);
            EXPECT_EQ(info.RegistrationSequence[c.steps.size() + 1], 0);
        }
    }
}

TEST_F(RegistrationSequence, FullSequenceListsTheEndActionAsStep36)
{
    const QString file = put(BankBuilder::genos().withSequence(allSteps() + char(2)).memory().build());
    const RegistrationSequenceInfo info = ShowRegistrationSequence(file);
    EXPECT_EQ(info.RegistrationSequence[1], 1);
    // Step 35 comes from byte 34, which holds 34 % 8 = 2 and is listed as 3, the same as 35 % 8.
    EXPECT_EQ(info.RegistrationSequence[35], 35 % 8);
    // The end action 2 is read like a step byte here: 2 + 1 = 3.
    EXPECT_EQ(info.RegistrationSequence[36], 3);
    EXPECT_EQ(info.RegistrationSequence[37], 0);
}

TEST_F(RegistrationSequence, NoBlockInTheFirst257BytesOrNoFile)
{
    // The block must lie whole within the bytes read.
    const QByteArray bank = BankBuilder(0, 217, 240).withSequence(sequence("\x01", 1)).memory().build();
    // A block placed too far in and a missing file give the same answer: the bare prefix,
    // inactive, no steps. Compare the empty text of a block that is found but has no steps.
    for (const QString& file : {put(bank), path(QStringLiteral("MISSING.RGT"))}) {
        const RegistrationSequenceInfo info = ShowRegistrationSequence(file);
        EXPECT_EQ(info.RegistrationSequenceText, QStringLiteral("Reg. Sequ: "));
        EXPECT_FALSE(info.RegSequenceActive);
        EXPECT_EQ(info.RegistrationSequence[1], 0);
    }
    // The same block with 200 in place of 240 is found, which shows that its position alone made
    // the difference. Its single step byte 1 reads as memory 2.
    const QByteArray near = BankBuilder(0, 217, 200).withSequence(sequence("\x01", 1)).memory().build();
    EXPECT_EQ(ShowRegistrationSequence(put(near)).RegistrationSequenceText, QStringLiteral("Reg. Sequ: 2, >> Top"));
}

} // namespace
} // namespace brenkolt::bank
