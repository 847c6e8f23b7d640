// Registration renames: reserved names, suffix question, encodings, lengths.

#include "bank/registration_namer.h"
#include "tests/bank/bank_test_files.h"

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::BankBuilder;
using test::readFileBytes;

// An item placed behind the name. It has to move when the name's length changes, so comparing
// whole files shows whether it arrived unharmed.
const QByteArray kNamesStyle = bankItem(7, QByteArray::fromHex("0012010203"));

// Builds the input and also the expected result: the tests rename memory 2 and compare the file
// with a bank freshly built under the new name. Memory 1 is a neighbour that must not change, and
// memory 3 stays empty.
QByteArray bankNamed(const QByteArray& name, BankBuilder builder = BankBuilder::tyros())
{
    return builder.memory({bankNameItem("First"), kNamesStyle})
        .memory({bankNameItem(name), kNamesStyle})
        .memory()
        .build();
}

// Records the questions and answers them from a script.
struct ScriptedAnswers {
    QList<foundation::UserMessage> asked;
    bool answer = false;
    // The returned function captures this, so the object must outlive the namer and must not be
    // moved or copied in between. Tests declare it before the namer, which makes it the last of
    // the two to be destroyed.
    AskYesNoFn fn()
    {
        return [this](const foundation::UserMessage& q) {
            asked.append(q);
            return answer;
        };
    }
};

class RegistrationNames : public test::BankFiles {};

TEST_F(RegistrationNames, RenamesKeepEveryLengthRight)
{
    // One name is shorter than the 6 characters of Ballad and one longer, at 4 and 20, so the bank
    // has to shrink once and grow once.
    for (const QByteArray& newName : {QByteArray("Rock"), QByteArray("A very long new name")}) {
        const QString file = put(bankNamed("Ballad"));
        RegistrationNamer namer;
        EXPECT_EQ(namer.SetRegistrationName(file, QStringLiteral("2"), newName), BankEdit::Written);
        const QByteArray got = readFileBytes(file);
        // Equality with a freshly built bank covers the name, the items behind it and the stored
        // lengths. The next check then names the wrong length if one is off.
        EXPECT_EQ(got, bankNamed(newName));
        EXPECT_EQ(bankLengthErrors(got), QString());
    }
}

TEST_F(RegistrationNames, MemoryTextZeroMeansMemoryOneAndEmptyDoesNothing)
{
    const QString file = put(bankNamed("Ballad"));
    RegistrationNamer namer;
    // An empty memory text selects nothing, whereas 0 in the next call falls back to memory 1. The
    // comparison below also shows that the first call left no trace.
    EXPECT_EQ(namer.SetRegistrationName(file, QString(), "X"), BankEdit::Unchanged);
    EXPECT_EQ(namer.SetRegistrationName(file, QStringLiteral("0"), "Opening"), BankEdit::Written);
    EXPECT_EQ(readFileBytes(file), BankBuilder::tyros()
                                       .memory({bankNameItem("Opening"), kNamesStyle})
                                       .memory({bankNameItem("Ballad"), kNamesStyle})
                                       .memory()
                                       .build());
    // The empty memory 3 holds no name item: nothing to rename.
    EXPECT_EQ(namer.SetRegistrationName(file, QStringLiteral("3"), "X"), BankEdit::Unchanged);
}

TEST_F(RegistrationNames, ReservedNames)
{
    struct Case {
        QByteArray oldName, newName;
        bool force;
        bool renamed;
    };
    // CallPages may replace only NewRegist, and NewRegist may replace only CallPages. The force
    // flag lifts the second limit, as the last row shows; it is not tried for the first.
    const QList<Case> cases = {
        {"Ballad", "CallPages", false, false},
        {"NewRegist", "CallPages", false, true},
        {"Ballad", "NewRegist", false, false},
        {"CallPages", "NewRegist", false, true},
        {"Ballad", "NewRegist", true, true},
    };
    for (const Case& c : cases) {
        const QString file = put(bankNamed(c.oldName));
        RegistrationNamer namer;
        namer.ForceNewRegistName = c.force;
        // The return value is not looked at here. The file itself decides: it must equal the bank
        // with the new name, or the unchanged one if the rename is refused.
        namer.SetRegistrationName(file, QStringLiteral("2"), c.newName);
        EXPECT_EQ(readFileBytes(file), bankNamed(c.renamed ? c.newName : c.oldName))
            << c.oldName.constData() << " -> " << c.newName.constData();
    }
}

TEST_F(RegistrationNames, FiveCharacterSuffixStaysUnlessTheUserDropsIt)
{
    // The expected name and the expected suffix are separate fields because they can disagree:
    // after the user drops the suffix, the file holds Rock while the namer still reports .S123.
    struct Case {
        QByteArray oldName;
        bool confirm;
        bool answer;
        QByteArray stored;
        int questions;
        QByteArray suffix;
    };
    // A suffix is the dot plus four characters at the end, so .S123 and .Song count, but the three
    // characters from the dot in Mr. X do not. Answering yes drops the suffix. With confirmation
    // off nothing is asked and the suffix stays, even though the script would say yes.
    const QList<Case> cases = {
        {"Song.S123", true, false, "Rock.S123", 1, ".S123"},
        {"Song.S123", true, true, "Rock", 1, ".S123"},
        {"Song.S123", false, true, "Rock.S123", 0, ".S123"},
        {"My.Song", true, false, "Rock.Song", 1, ".Song"},
        {"Mr. X", true, false, "Rock", 0, ""},
    };
    for (const Case& c : cases) {
        const QString file = put(bankNamed(c.oldName));
        ScriptedAnswers answers;
        answers.answer = c.answer;
        RegistrationNamer namer(answers.fn());
        namer.ConfirmRegistrationRename = c.confirm;
        EXPECT_EQ(namer.SetRegistrationName(file, QStringLiteral("2"), "Rock"), BankEdit::Written);
        EXPECT_EQ(readFileBytes(file), bankNamed(c.stored)) << c.oldName.constData();
        EXPECT_EQ(answers.asked.size(), c.questions) << c.oldName.constData();
        EXPECT_EQ(namer.NameSuffix(), c.suffix) << c.oldName.constData();
        // Calling first on an empty list is not allowed, and two of the cases ask nothing.
        if (!answers.asked.isEmpty()) {
            EXPECT_EQ(answers.asked.first().key, QStringLiteral("2414"));
            EXPECT_EQ(answers.asked.first().p1, file);
        }
    }
}

TEST_F(RegistrationNames, SuffixIsKeptFromAnEarlierNameWithoutDot)
{
    // The two banks get different file names so that one namer can work on both within this test.
    const QString first = put(bankNamed("Song.S123"), QStringLiteral("A.RGT"));
    const QString second = put(bankNamed("Plain"), QStringLiteral("B.RGT"));
    RegistrationNamer namer;
    namer.ConfirmRegistrationRename = false;
    namer.SetRegistrationName(first, QStringLiteral("2"), "Rock");
    namer.SetRegistrationName(second, QStringLiteral("2"), "Jazz");
    // Plain has no dot, so the remembered suffix is not replaced. It is only remembered: the
    // second file holds plain Jazz, without .S123.
    EXPECT_EQ(namer.NameSuffix(), QByteArray(".S123"));
    EXPECT_EQ(readFileBytes(second), bankNamed("Jazz"));
}

TEST_F(RegistrationNames, UmlautsFollowTheBankKind)
{
    // A hex escape runs on as long as hex digits follow. Here the s ends it; a letter from a to f
    // would become part of the byte.
    const QByteArray utf8 = "K\xC3\xA4se";
    {
        const QString file = put(bankNamed("Old"));
        RegistrationNamer namer;
        namer.SetRegistrationName(file, QStringLiteral("2"), utf8);
        // In an old-format bank the two UTF-8 bytes C3 A4 become the single byte E4, so the stored
        // name is one byte shorter than the text passed in.
        EXPECT_EQ(readFileBytes(file), bankNamed("K\xE4se"));
    }
    {
        // Old-format banks use the Windows code page, which also holds the dash and the euro.
        const QString file = put(bankNamed("Old"));
        RegistrationNamer namer;
        // The dash E2 80 93 becomes 96 and the euro sign E2 82 AC becomes 80. Neither exists in
        // Latin-1, so a plain Latin-1 conversion would fail here.
        namer.SetRegistrationName(file, QStringLiteral("2"), "K\xC3\xA4se \xE2\x80\x93 \xE2\x82\xAC");
        EXPECT_EQ(readFileBytes(file), bankNamed("K\xE4se \x96 \x80"));
    }
    {
        // UTF-8 without an umlaut's lead byte is UTF-8 too.
        const QString file = put(bankNamed("Old"));
        RegistrationNamer namer;
        // The curly apostrophes E2 80 99 become 92. A check that looks only for the lead byte C3
        // would miss this text and store three bytes for each apostrophe.
        namer.SetRegistrationName(file, QStringLiteral("2"), "Rock \xE2\x80\x99n\xE2\x80\x99 Roll");
        EXPECT_EQ(readFileBytes(file), bankNamed("Rock \x92n\x92 Roll"));
    }
    {
        const QString file = put(bankNamed("Old", BankBuilder::genos()));
        RegistrationNamer namer;
        namer.SetRegistrationName(file, QStringLiteral("2"), utf8);
        // New-format banks keep the name in UTF-8, byte for byte.
        EXPECT_EQ(readFileBytes(file), bankNamed(utf8, BankBuilder::genos()));
    }
}

TEST_F(RegistrationNames, UnreadableOrDamagedBanksStayUntouched)
{
    RegistrationNamer namer;
    EXPECT_EQ(namer.SetRegistrationName(path("none.rgt"), QStringLiteral("1"), "X"), BankEdit::NotRead);
    // A failed rename must not create the missing file as a side effect.
    EXPECT_FALSE(QFile::exists(path("none.rgt")));
    const QByteArray good = bankNamed("Ballad");
    for (const QByteArray& bytes : {good.left(good.size() - 6), good.left(40), QByteArray()}) {
        const QString file = put(bytes);
        // The new name is longer than both old ones, so any attempt to write would have to move
        // bytes and would show up. Both memories are tried, since a cut near the end can leave the
        // first one looking intact. Only the file is checked, not the result.
        namer.SetRegistrationName(file, QStringLiteral("2"), "Longer name here");
        namer.SetRegistrationName(file, QStringLiteral("1"), "Longer name here");
        EXPECT_EQ(readFileBytes(file), bytes);
    }
}

} // namespace
} // namespace brenkolt::bank
