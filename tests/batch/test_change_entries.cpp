// The "Change entries" movers on banks built in code: every result is compared
// byte for byte with the bank the move should leave, and every refusal with
// the bank as it was.

#include "bank/bank_format.h"
#include "batch/change_entries.h"
#include "batch/change_entries_choice.h"
#include "platform/dbf/table.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/real_header_bank.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brenkolt::batch {
namespace {

using bank::BankEdit;
using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;
using Memories = QList<QList<QByteArray>>;

// The model value given to the builder sets the bank's family, and the family decides which entry
// kinds the movers accept. In the cases below kGenos takes songs A and B and the A-B swap, kSX
// takes song A but answers the swap with status 7, and kTyros takes the MidiPsr and AudioPsr kinds
// but answers song A with status 6.
constexpr quint8 kGenos = 0x42;
constexpr quint8 kSX = 0xAC;
constexpr quint8 kTyros = 217;

// Gives the memories of a case different contents even where they hold nothing else, so a block
// that ends up under the wrong number shows in the byte comparison.
QByteArray name(const char* text)
{
    return bankNameItem(text);
}
// The links of songs A and B differ in the item id, $64 against $65. An A-B swap therefore has to
// give the link the other id and still leave the memory's items in ascending order.
QByteArray songA(const QByteArray& link)
{
    return bankTextItem(0x64, link);
}
QByteArray songB(const QByteArray& link)
{
    return bankTextItem(0x65, link);
}
// The per-song values: positions 6 and 10 for song A, 16 and 20 for song B.
QByteArray songValues(quint8 a6, quint8 a10, quint8 b16, quint8 b20)
{
    // A stated position is the payload index plus 6: position 10 is payload[4], 16 is payload[10]
    // and 20 is payload[14]. The other twelve bytes stay zero, so a value written one place off
    // spoils the comparison. Both songs share this one item, which is why moving song A next to a
    // song B must replace two bytes and leave the other two.
    QByteArray payload(16, '\0');
    payload[0] = char(a6);
    payload[4] = char(a10);
    payload[10] = char(b16);
    payload[14] = char(b20);
    return bankItem(0x66, payload);
}
// The mark fills both payload bytes. Exchanging songs with marks 1 and 2 shows that the $03 items
// themselves change places; with equal marks, items left where they were would look the same.
QByteArray midi3(char mark = 1)
{
    return bankItem(0x03, QByteArray(2, mark));
}
// The payload is the value and a zero byte. The exchange of two MIDI songs uses 0x33 and 0x44, so
// the result shows whose item arrived.
QByteArray midi4(quint8 value)
{
    return bankItem(0x04, QByteArray(1, char(value)) + QByteArray(1, '\0'));
}
// In the Genos cases a MIDI song A has both this $05 item and the $64 link, and a move has to
// carry both. The PSR/Tyros MIDI songs have the $05 item without a $64.
QByteArray midiLink(const QByteArray& link)
{
    return bankTextItem(0x05, link);
}
// The tempo byte stands at position 9.
QByteArray tempo(quint8 bpm)
{
    // The tempo item behaves unlike the other MIDI items: a move gives the target the value but
    // leaves the source's item in place. With tempo(0x70) in memory 1 and none in memory 2, both
    // memories hold 0x70 afterwards. A target that already has the item gets its value
    // overwritten, as 0x10 becomes 0x70 in the copy case.
    QByteArray payload(4, '\0');
    payload[3] = char(bpm);
    return bankItem(0x29, payload);
}
// The link occurs under id $3A or $40, so the caller passes the id. A delete has to take out both
// forms when one memory holds both.
QByteArray audioLink(quint8 id, const QByteArray& link)
{
    return bankTextItem(id, link);
}
// Audio parameters: positions 6 and 11.
QByteArray audioParams(quint8 id, quint8 p6, quint8 p11)
{
    // The values stand in a $41 item in the $40 cases and in a $47 item in the $3A case. A move
    // writes the two values into the target's item and leaves the source's item as it was: memory
    // 1 still holds 0x11 and 0x22 after its link is gone.
    QByteArray payload(6, '\0');
    payload[0] = char(p6);
    payload[5] = char(p11);
    return bankItem(id, payload);
}
// A second item besides the name, so that moving a whole memory is seen to take its full contents
// along.
QByteArray styleSettings()
{
    return bankItem(0x07, QByteArray(16, '\x03'));
}
// Id $70 is higher than the song ids $64 to $66, so an inserted song must land in front of this
// item. Appending the song at the end of the memory would give a different bank.
QByteArray laterItem()
{
    return bankItem(0x70, "late");
}

// Builds both the bank a case starts from and the bank it expects, so a difference in the bytes
// comes from the move. Memories count from 1 in list order, and an empty inner list still makes a
// memory block.
QByteArray bankOf(quint8 model, const Memories& memories)
{
    BankBuilder builder = model == kGenos ? BankBuilder::genos() : BankBuilder(0, model);
    for (const QList<QByteArray>& items : memories)
        builder.memory(items);
    return builder.build();
}

// The rows fill this struct by position. Source and target are both int, so exchanging those two
// fields would still compile and would silently turn the rows around.
struct EntryCase {
    const char* what;
    quint8 model;
    Memories before;
    // Goes in step with kind: SongsAB is paired with SwapAB, MidiPsr with MidiSong and AudioPsr
    // with AudioSong, while SongA and SongB have the same name in both enums.
    EntryKindChoice chosen;
    EntryKind kind;
    int source;
    // The delete rows name memory 8 or 10 in a bank of one memory, and those with something to
    // delete still succeed, so deleting an entry must not depend on the target. The A-B rows
    // repeat the source here.
    int target;
    EntryOp op;
    Memories after; // empty: refused, the bank stays as it was
    // Status 1 does not prove success, since a refusal over an FNR page file leaves 1 as well; the
    // returned edit has to be checked too. In the rows, 2 means the source lacks the entry or a
    // needed part, 3 that the exchange partner lacks it, 4 that the target already has one, 5 that
    // the memory is not in the bank, 6 and 7 that the family does not fit, and 8 that two MIDI
    // songs would meet in one memory.
    int status;
};

// Some rows also fix the order of the checks. The FNR link of song A ends in .mid and its memory
// has no $03, yet status 1 is expected and not the 2 of a MIDI song without $03, so the FNR test
// must come first. Memory 9 of an SX bank gives 7 and not 5 although the bank holds two memories,
// so the family test comes before the search for the memory.
class MoveBankEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(MoveBankEntryTest, LeavesTheExpectedBankOrNone)
{
    const EntryCase& c = GetParam();
    test::TempHome home;
    const QString path = home.file(QStringLiteral("Song.RGT"));
    const QByteArray before = bankOf(c.model, c.before);
    test::writeFileBytes(path, before);
    // The state is built from this variable and the mover raises the flag later through the state,
    // so rebuild must be declared first and outlive it.
    bool rebuild = false;
    ChangeEntriesState state(rebuild);

    const BankEdit edit = MoveBankEntry(state, c.chosen, path, c.kind, c.source, c.target, c.op);

    // Expected before the refusals branch off, because a refused move raises the flag as well.
    EXPECT_TRUE(rebuild);
    EXPECT_EQ(state.MoveStatus, c.status);
    // The file is read back here because the returned Unchanged alone would not show that the
    // bytes were left as they were.
    if (c.after.isEmpty()) {
        EXPECT_EQ(edit, BankEdit::Unchanged);
        EXPECT_EQ(readFileBytes(path), before);
        return;
    }
    // Stops the test if nothing was written; comparing the untouched bank with the expected one
    // would add a second failure that hides the first.
    ASSERT_EQ(edit, BankEdit::Written);
    const QByteArray written = readFileBytes(path);
    EXPECT_EQ(written, bankOf(c.model, c.after));
    // An empty text means no length field disagrees with the bytes. This looks at the written bank
    // by itself, without the expected bank from the builder.
    EXPECT_EQ(test::bankLengthErrors(written), QString());
}

// The link is 9 + 1500 + 4 = 1513 bytes long. If it were shortened on the way, the written bank
// would differ from the expected one.
const QByteArray kLongLink = "I:/AUDIO/" + QByteArray(1500, 'x') + ".wav";

// What becomes of $66 depends on both memories. A target without the item takes it over whole,
// values of the other song included; a target with one gets the moved song's two bytes, as in 0x11
// 0x22 0x77 0x88. In the source, a move drops the item once no song is left and otherwise leaves
// it unchanged. A delete keeps the item and resets the deleted song's pair, which gives 0x78 0x64
// 3 4 for song A even when no song remains.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MoveBankEntryTest,
    testing::Values(
        // Song A of a Genos memory: the link goes before the target's first
        // higher item, the values come along, the emptied memory loses $66.
        EntryCase{"song A moved into a memory without values", kGenos,
                  {{name("One")}, {name("Two"), songA("I:/AUDIO/Intro.wav"), songValues(0x11, 0x22, 0x33, 0x44)},
                   {name("Three")}, {name("Four")}, {name("Five"), laterItem()}},
                  EntryKindChoice::SongA, EntryKind::SongA, 2, 5, EntryOp::Move,
                  {{name("One")}, {name("Two")}, {name("Three")}, {name("Four")},
                   {name("Five"), songA("I:/AUDIO/Intro.wav"), songValues(0x11, 0x22, 0x33, 0x44), laterItem()}},
                  1},
        EntryCase{"song A moved beside the target's song B values", kGenos,
                  {{name("One"), songA("I:/AUDIO/Intro.wav"), songB("I:/AUDIO/Outro.wav"),
                    songValues(0x11, 0x22, 0x33, 0x44)},
                   {name("Two"), songValues(0x55, 0x66, 0x77, 0x88)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move,
                  {{name("One"), songB("I:/AUDIO/Outro.wav"), songValues(0x11, 0x22, 0x33, 0x44)},
                   {name("Two"), songA("I:/AUDIO/Intro.wav"), songValues(0x11, 0x22, 0x77, 0x88)}},
                  1},
        EntryCase{"song B copied", kGenos,
                  {{name("One"), songB("I:/AUDIO/Outro.wav"), songValues(1, 2, 3, 4)}, {name("Two")}},
                  EntryKindChoice::SongB, EntryKind::SongB, 1, 2, EntryOp::Copy,
                  {{name("One"), songB("I:/AUDIO/Outro.wav"), songValues(1, 2, 3, 4)},
                   {name("Two"), songB("I:/AUDIO/Outro.wav"), songValues(1, 2, 3, 4)}},
                  1},
        EntryCase{"a link longer than any buffer carried whole", kGenos,
                  {{name("One"), songA(kLongLink), songValues(1, 2, 3, 4)}, {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move,
                  {{name("One")}, {name("Two"), songA(kLongLink), songValues(1, 2, 3, 4)}}, 1},
        EntryCase{"MIDI song A carries the MIDI items and the tempo", kGenos,
                  {{name("One"), midi3(), midi4(0x40), midiLink("I:/MIDI/Verse.mid"), tempo(0x78),
                    songA("I:/MIDI/Verse.mid"), songValues(1, 2, 3, 4)},
                   {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move,
                  {{name("One"), tempo(0x78)},
                   {name("Two"), midi3(), midi4(0x40), midiLink("I:/MIDI/Verse.mid"), tempo(0x78),
                    songA("I:/MIDI/Verse.mid"), songValues(1, 2, 3, 4)}},
                  1},
        EntryCase{"SX banks have no $05 and keep the target's tempo item", kSX,
                  {{name("One"), midi3(), midi4(0x50), tempo(0x64), songA("I:/MIDI/Verse.mid"),
                    songValues(1, 2, 3, 4)},
                   {name("Two"), tempo(0x20)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Copy,
                  {{name("One"), midi3(), midi4(0x50), tempo(0x64), songA("I:/MIDI/Verse.mid"),
                    songValues(1, 2, 3, 4)},
                   {name("Two"), midi3(), midi4(0x50), tempo(0x64), songA("I:/MIDI/Verse.mid"),
                    songValues(1, 2, 3, 4)}},
                  1},
        EntryCase{"MIDI song A where the target's song B is MIDI", kGenos,
                  {{name("One"), midi3(), midi4(1), midiLink("a.mid"), songA("I:/MIDI/a.mid"), songValues(1, 2, 3, 4)},
                   {name("Two"), songB("I:/MIDI/b.MID")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move, {}, 8},
        EntryCase{"MIDI song A whose memory lacks $03: its link stays too", kGenos,
                  {{name("One"), midi4(1), midiLink("a.mid"), songA("I:/MIDI/a.mid"), songValues(1, 2, 3, 4)},
                   {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move, {}, 2},
        EntryCase{"song A onto a song A", kGenos,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songValues(1, 2, 3, 4)},
                   {name("Two"), songA("I:/AUDIO/b.wav")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Copy, {}, 4},
        EntryCase{"song A from a memory without one", kGenos, {{name("One")}, {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move, {}, 2},
        EntryCase{"an FNR page file is never moved", kGenos,
                  {{name("One"), songA("I:/BANK/Song@1.S835.mid"), songValues(1, 2, 3, 4)}, {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move, {}, 1},
        EntryCase{"an FNR page file in the target's slot", kGenos,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songValues(1, 2, 3, 4)},
                   {name("Two"), songA("I:/BANK/Song@2.S835.MID")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Exchange, {}, 1},
        EntryCase{"an FNR page file in the target's song B", kGenos,
                  {{name("One"), songB("I:/AUDIO/a.wav"), songValues(1, 2, 3, 4)},
                   {name("Two"), songB("I:/BANK/Song@2.S835.MID")}},
                  EntryKindChoice::SongB, EntryKind::SongB, 1, 2, EntryOp::Exchange, {}, 1},
        EntryCase{"song B deleted: its values go back to $78 and $64", kGenos,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songB("I:/AUDIO/b.wav"), songValues(1, 2, 3, 4)}},
                  EntryKindChoice::SongB, EntryKind::SongB, 1, 10, EntryOp::Delete,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songValues(1, 2, 0x78, 0x64)}}, 1},
        EntryCase{"MIDI song A deleted with its MIDI items", kGenos,
                  {{name("One"), midi3(), midi4(1), midiLink("a.mid"), tempo(9), songA("I:/MIDI/a.mid"),
                    songValues(1, 2, 3, 4)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 10, EntryOp::Delete,
                  {{name("One"), tempo(9), songValues(0x78, 0x64, 3, 4)}}, 1},
        EntryCase{"songs A exchanged with their values crosswise", kGenos,
                  {{name("One"), songA("a.wav"), songValues(1, 2, 3, 4)},
                   {name("Two"), songA("b.wav"), songValues(5, 6, 7, 8)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Exchange,
                  {{name("One"), songA("b.wav"), songValues(5, 6, 3, 4)},
                   {name("Two"), songA("a.wav"), songValues(1, 2, 7, 8)}},
                  1},
        // The MIDI song items follow the MIDI link, whichever memory held it.
        EntryCase{"an audio song A exchanged with a MIDI song A", kGenos,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songValues(1, 2, 3, 4)},
                   {name("Two"), midi3(), midi4(0x40), midiLink("I:/MIDI/b.mid"), tempo(0x50),
                    songA("I:/MIDI/b.mid"), songValues(5, 6, 7, 8)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Exchange,
                  {{name("One"), midi3(), midi4(0x40), midiLink("I:/MIDI/b.mid"), tempo(0x50),
                    songA("I:/MIDI/b.mid"), songValues(5, 6, 3, 4)},
                   {name("Two"), tempo(0x50), songA("I:/AUDIO/a.wav"), songValues(1, 2, 7, 8)}},
                  1},
        EntryCase{"a MIDI song A exchanged into a memory whose song B is MIDI", kGenos,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songB("I:/MIDI/c.mid"), songValues(1, 2, 3, 4)},
                   {name("Two"), midi3(), midi4(0x40), midiLink("I:/MIDI/b.mid"), songA("I:/MIDI/b.mid"),
                    songValues(5, 6, 7, 8)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Exchange, {}, 8},
        EntryCase{"a MIDI song A exchanged with an audio song A", kGenos,
                  {{name("One"), midi3(), midi4(0x40), midiLink("I:/MIDI/b.mid"), tempo(0x50),
                    songA("I:/MIDI/b.mid"), songValues(5, 6, 7, 8)},
                   {name("Two"), songA("I:/AUDIO/a.wav"), songValues(1, 2, 3, 4)}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Exchange,
                  {{name("One"), tempo(0x50), songA("I:/AUDIO/a.wav"), songValues(1, 2, 7, 8)},
                   {name("Two"), midi3(), midi4(0x40), midiLink("I:/MIDI/b.mid"), tempo(0x50),
                    songA("I:/MIDI/b.mid"), songValues(5, 6, 3, 4)}},
                  1},
        EntryCase{"A-B in a memory with song A alone", kGenos,
                  {{name("One"), songA("I:/AUDIO/a.wav"), songValues(1, 2, 3, 4)}},
                  EntryKindChoice::SongsAB, EntryKind::SwapAB, 1, 1, EntryOp::Exchange,
                  {{name("One"), songB("I:/AUDIO/a.wav"), songValues(3, 4, 1, 2)}}, 1},
        EntryCase{"A-B in a memory without songs", kGenos, {{name("One")}},
                  EntryKindChoice::SongsAB, EntryKind::SwapAB, 1, 1, EntryOp::Exchange, {}, 2},
        // The family gates.
        EntryCase{"an SX bank beyond memory 8", kSX, {{name("One")}, {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 9, 2, EntryOp::Move, {}, 7},
        EntryCase{"an SX bank with A-B Genos", kSX, {{name("One"), songA("a.wav"), songValues(1, 2, 3, 4)}},
                  EntryKindChoice::SongsAB, EntryKind::SwapAB, 1, 1, EntryOp::Exchange, {}, 7},
        EntryCase{"a Genos bank with a PSR/Tyros kind", kGenos,
                  {{name("One"), midi3(), midi4(1), midiLink("a.mid")}, {name("Two")}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 2, EntryOp::Move, {}, 7},
        EntryCase{"a PSR/Tyros bank with a Genos kind", kTyros,
                  {{name("One"), songA("a.wav"), songValues(1, 2, 3, 4)}, {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 2, EntryOp::Move, {}, 6},
        EntryCase{"a memory the bank does not hold", kGenos,
                  {{name("One"), songA("a.wav"), songValues(1, 2, 3, 4)}, {name("Two")}},
                  EntryKindChoice::SongA, EntryKind::SongA, 1, 7, EntryOp::Move, {}, 5},
        // PSR/Tyros MIDI songs.
        EntryCase{"MIDI song moved with its value and tempo", kTyros,
                  {{name("One"), midi3(), midi4(0x33), midiLink("C:/Song.mid"), tempo(0x70)}, {name("Two")}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 2, EntryOp::Move,
                  {{name("One"), tempo(0x70)}, {name("Two"), midi3(), midi4(0x33), midiLink("C:/Song.mid"), tempo(0x70)}},
                  1},
        EntryCase{"MIDI song copied onto the target's tempo", kTyros,
                  {{name("One"), midi3(), midi4(0x33), midiLink("C:/Song.mid"), tempo(0x70)}, {name("Two"), tempo(0x10)}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 2, EntryOp::Copy,
                  {{name("One"), midi3(), midi4(0x33), midiLink("C:/Song.mid"), tempo(0x70)},
                   {name("Two"), midi3(), midi4(0x33), midiLink("C:/Song.mid"), tempo(0x70)}},
                  1},
        EntryCase{"MIDI song onto a MIDI song", kTyros,
                  {{name("One"), midi3(), midi4(0x33), midiLink("a.mid")}, {name("Two"), midi3(), midi4(1)}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 2, EntryOp::Move, {}, 4},
        EntryCase{"MIDI song deleted, the tempo stays", kTyros,
                  {{name("One"), midi3(), midi4(0x33), midiLink("C:/Song.mid"), tempo(0x70)}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 8, EntryOp::Delete, {{name("One"), tempo(0x70)}}, 1},
        EntryCase{"an FNR MIDI song is not deleted", kTyros,
                  {{name("One"), midi3(), midi4(0x33), midiLink("C:/Bank/Song@1.S835.mid")}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 8, EntryOp::Delete, {}, 1},
        EntryCase{"MIDI songs exchanged with value and tempo crosswise", kTyros,
                  {{name("One"), midi3(1), midi4(0x33), midiLink("a.mid"), tempo(0x70)},
                   {name("Two"), midi3(2), midi4(0x44), midiLink("b.mid"), tempo(0x50)}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 2, EntryOp::Exchange,
                  {{name("One"), midi3(2), midi4(0x44), midiLink("b.mid"), tempo(0x50)},
                   {name("Two"), midi3(1), midi4(0x33), midiLink("a.mid"), tempo(0x70)}},
                  1},
        EntryCase{"MIDI songs exchanged with a memory without one", kTyros,
                  {{name("One"), midi3(1), midi4(0x33), midiLink("a.mid")}, {name("Two")}},
                  EntryKindChoice::MidiPsr, EntryKind::MidiSong, 1, 2, EntryOp::Exchange, {}, 3},
        // PSR/Tyros audio songs.
        EntryCase{"audio link $40 moved with its $41 values", kTyros,
                  {{name("One"), audioLink(0x40, "C:/a.wav"), audioParams(0x41, 0x11, 0x22)},
                   {name("Two"), audioParams(0x41, 0, 0)}},
                  EntryKindChoice::AudioPsr, EntryKind::AudioSong, 1, 2, EntryOp::Move,
                  {{name("One"), audioParams(0x41, 0x11, 0x22)},
                   {name("Two"), audioLink(0x40, "C:/a.wav"), audioParams(0x41, 0x11, 0x22)}},
                  1},
        EntryCase{"audio link $3A copied with its $47 values", kTyros,
                  {{name("One"), audioLink(0x3A, "C:/a.wav"), audioParams(0x47, 5, 6)},
                   {name("Two"), audioParams(0x47, 0, 0)}},
                  EntryKindChoice::AudioPsr, EntryKind::AudioSong, 1, 2, EntryOp::Copy,
                  {{name("One"), audioLink(0x3A, "C:/a.wav"), audioParams(0x47, 5, 6)},
                   {name("Two"), audioLink(0x3A, "C:/a.wav"), audioParams(0x47, 5, 6)}},
                  1},
        EntryCase{"audio link onto an audio link", kTyros,
                  {{name("One"), audioLink(0x40, "a.wav")}, {name("Two"), audioLink(0x40, "b.wav")}},
                  EntryKindChoice::AudioPsr, EntryKind::AudioSong, 1, 2, EntryOp::Move, {}, 4},
        EntryCase{"both audio link forms deleted", kTyros,
                  {{name("One"), audioLink(0x3A, "a.wav"), audioLink(0x40, "b.wav"), audioParams(0x41, 1, 2)}},
                  EntryKindChoice::AudioPsr, EntryKind::AudioSong, 1, 8, EntryOp::Delete,
                  {{name("One"), audioParams(0x41, 1, 2)}}, 1},
        EntryCase{"no audio link to delete", kTyros, {{name("One")}},
                  EntryKindChoice::AudioPsr, EntryKind::AudioSong, 1, 8, EntryOp::Delete, {}, 2},
        EntryCase{"audio links exchanged with their values", kTyros,
                  {{name("One"), audioLink(0x40, "a.wav"), audioParams(0x41, 1, 2)},
                   {name("Two"), audioLink(0x40, "b.wav"), audioParams(0x41, 3, 4)}},
                  EntryKindChoice::AudioPsr, EntryKind::AudioSong, 1, 2, EntryOp::Exchange,
                  {{name("One"), audioLink(0x40, "b.wav"), audioParams(0x41, 3, 4)},
                   {name("Two"), audioLink(0x40, "a.wav"), audioParams(0x41, 1, 2)}},
                  1}),
    [](const testing::TestParamInfo<EntryCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name and requires the
        // names to be unique. "A-B in a memory without songs" becomes
        // A_B_in_a_memory_without_songs, so two rows must not differ in punctuation alone.
        std::string n;
        // The cast matters because std::isalnum is undefined for a negative char.
        for (const char* p = info.param.what; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// Has no model and no starting bank, because these rows share kThreeMemories, built as a Genos
// bank.
struct MemoryCase {
    const char* what;
    int source;
    int target;
    EntryOp op;
    // An emptied memory is written as an empty inner list, so deleting memory 1 gives {{},
    // {name("Two")}, {}} and the bank keeps three blocks. An empty outer list is the mark of a
    // refusal.
    Memories after; // empty: refused
    int status;
};

class MoveBankMemoryTest : public testing::TestWithParam<MemoryCase> {};

// Gives the rows a source with two items, a filled target in memory 2 and an empty target in
// memory 3; a row picks its situation by the target number.
const Memories kThreeMemories = {{name("One"), styleSettings()}, {name("Two")}, {}};

TEST_P(MoveBankMemoryTest, LeavesTheExpectedBankOrNone)
{
    const MemoryCase& c = GetParam();
    test::TempHome home;
    const QString path = home.file(QStringLiteral("Song.RGT"));
    Memories before = kThreeMemories;
    // The row's text is also input: the letters FNR in it put a page file link into memory 2.
    // Rewording such a row without them would change the bank it runs on. The change is made to a
    // local copy, so the shared constant stays as it is for the other rows.
    if (QByteArray(c.what).contains("FNR"))
        before[1].append(songA("I:/BANK/Song@2.S835.mid"));
    const QByteArray bank = bankOf(kGenos, before);
    test::writeFileBytes(path, bank);
    bool rebuild = false;
    ChangeEntriesState state(rebuild);

    const BankEdit edit = MoveBankMemory(state, path, c.source, c.target, c.op);

    EXPECT_TRUE(rebuild);
    EXPECT_EQ(state.MoveStatus, c.status);
    if (c.after.isEmpty()) {
        EXPECT_EQ(edit, BankEdit::Unchanged);
        EXPECT_EQ(readFileBytes(path), bank);
        return;
    }
    // Past this point the bank was written, and the comparison covers the untouched memories too,
    // which must come through byte for byte.
    ASSERT_EQ(edit, BankEdit::Written);
    EXPECT_EQ(readFileBytes(path), bankOf(kGenos, c.after));
}

// Memory 1 is the one a delete clears, yet with memory 2 as target the delete is refused when that
// memory holds an FNR page link; with the empty memory 3 as target it goes through. An exchange
// needs two different memories: 2 with 2 gives status 5, the same as memory 7 in a bank of three.
INSTANTIATE_TEST_SUITE_P(
    Memories, MoveBankMemoryTest,
    testing::Values(
        MemoryCase{"move into the empty memory", 1, 3, EntryOp::Move,
                   {{}, {name("Two")}, {name("One"), styleSettings()}}, 1},
        MemoryCase{"copy into the empty memory", 1, 3, EntryOp::Copy,
                   {{name("One"), styleSettings()}, {name("Two")}, {name("One"), styleSettings()}}, 1},
        MemoryCase{"delete leaves an empty block", 1, 3, EntryOp::Delete, {{}, {name("Two")}, {}}, 1},
        MemoryCase{"exchange", 1, 2, EntryOp::Exchange,
                   {{name("Two")}, {name("One"), styleSettings()}, {}}, 1},
        MemoryCase{"move onto a filled memory", 1, 2, EntryOp::Move, {}, 4},
        MemoryCase{"exchange with an FNR page file", 1, 2, EntryOp::Exchange, {}, 1},
        MemoryCase{"delete beside an FNR page file", 1, 2, EntryOp::Delete, {}, 1},
        MemoryCase{"a memory the bank does not hold", 1, 7, EntryOp::Move, {}, 5},
        MemoryCase{"exchange with itself", 2, 2, EntryOp::Exchange, {}, 5}),
    [](const testing::TestParamInfo<MemoryCase>& info) {
        std::string n;
        for (const char* p = info.param.what; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

TEST(ChangeEntriesWrite, EndsSixBytesAfterTheFirstEndMarker)
{
    test::TempHome home;
    const QString path = home.file(QStringLiteral("Song.RGT"));
    const Memories before = {{name("One"), songA("a.wav"), songValues(1, 2, 3, 4)}, {name("Two")}};
    // The added text stands behind the bank's end marker and contains no marker itself, so the
    // writer has to find the end by the marker and not by the size of the file.
    test::writeFileBytes(path, bankOf(kGenos, before) + "left over by another tool");
    bool rebuild = false;
    ChangeEntriesState state(rebuild);

    ASSERT_EQ(MoveBankEntry(state, EntryKindChoice::SongA, path, EntryKind::SongA, 1, 2, EntryOp::Move),
              BankEdit::Written);

    const QByteArray expected = bankOf(kGenos, {{name("One")}, {name("Two"), songA("a.wav"), songValues(1, 2, 3, 4)}});
    const QByteArray written = readFileBytes(path);
    EXPECT_EQ(written, expected);
    // FEnd is four bytes and two more belong to the end, so the marker's start plus 6 must equal
    // the file size.
    EXPECT_EQ(written.indexOf("FEnd") + 6, written.size());
    // The length stored in the header must be the new size, without the dropped tail.
    EXPECT_EQ(bank::readU32(written, bank::kFileLengthPos), quint32(written.size()));
}

TEST(ChangeEntriesWrite, RefusesWhatCannotBeWrittenWholeAndLeavesTheFile)
{
    test::TempHome home;
    const QString path = home.file(QStringLiteral("Song.RGT"));
    bool rebuild = false;
    ChangeEntriesState state(rebuild);

    // A bank without an end marker has no length to write.
    const QByteArray cut = BankBuilder::genos().memory({name("One"), songA("a.wav")}).memory().withoutEnd().build();
    // Memory 1 has a song to move and memory 2 is empty, so the entry and its target give no
    // reason for a refusal; the missing marker does.
    test::writeFileBytes(path, cut);
    EXPECT_EQ(MoveBankEntry(state, EntryKindChoice::SongA, path, EntryKind::SongA, 1, 2, EntryOp::Move),
              BankEdit::NoEndMarker);
    EXPECT_EQ(MoveBankMemory(state, path, 1, 2, EntryOp::Move), BankEdit::NoEndMarker);
    EXPECT_EQ(readFileBytes(path), cut);

    // A copy that would push the bank past the largest bank.
    BankBuilder big = BankBuilder::genos();
    // The link alone is 9 + 400 + 4 = 413 bytes, more than the 100 bytes that will be left free.
    // Memory 2 stays empty so that it can be the target of both copies.
    big.memory({name("One"), songA("I:/AUDIO/" + QByteArray(400, 'a') + ".wav"), songValues(1, 2, 3, 4)});
    big.memory();
    // Six memories of 60,000 bytes bring the bank near the limit; a ninth, sized below, fills the
    // rest up to the last 100 bytes.
    for (int m = 3; m <= 8; ++m)
        big.memory({bankItem(0x70, QByteArray(60000, 'f'))});
    QByteArray full = big.build();
    // A further memory with one item costs 12 bytes besides its payload, so a payload of room - 12
    // makes the bank grow by exactly room. The first assertion keeps that payload size positive if
    // the limit or the filler changes, and the one on the full size confirms the 12.
    const qsizetype room = bank::kMaxBankSize - 100 - full.size();
    ASSERT_GT(room, 12);
    big.memory({bankItem(0x70, QByteArray(room - 12, 'f'))});
    full = big.build();
    ASSERT_EQ(full.size(), bank::kMaxBankSize - 100);
    test::writeFileBytes(path, full);
    EXPECT_EQ(MoveBankEntry(state, EntryKindChoice::SongA, path, EntryKind::SongA, 1, 2, EntryOp::Copy),
              BankEdit::DoesNotFit);
    EXPECT_EQ(MoveBankMemory(state, path, 1, 2, EntryOp::Copy), BankEdit::DoesNotFit);
    // One comparison after both attempts is enough, since a write by either of them would show
    // here.
    EXPECT_EQ(readFileBytes(path), full);

    // A missing bank.
    EXPECT_EQ(MoveBankMemory(state, home.file(QStringLiteral("None.RGT")), 1, 2, EntryOp::Move), BankEdit::NotRead);
}

// A bank laid out as a keyboard writes it, not by the builder: the movers find
// its memories behind the sequence and tag blocks and keep those blocks.
TEST(ChangeEntriesWrite, WorksOnABankWithTheKeyboardsOwnHeader)
{
    test::TempHome home;
    const QString path = home.file(QStringLiteral("Real.RGT"));
    const QByteArray real = test::rgstGenosBank();
    using Layout = test::RealHeaderBankLayout;
    // Cuts out the bytes from the sequence block up to the first memory. Memory contents are left
    // out because the move changes them.
    const QByteArray blocksBefore = real.mid(Layout::sequenceBlock, Layout::firstMemory - Layout::sequenceBlock);
    const QList<QByteArray> memory1 = test::memoryItems(real, 1);
    const QList<QByteArray> memory2 = test::memoryItems(real, 2);
    // The move below needs a filled memory 2 and an empty memory 3. If the sample bank were
    // different, a refusal would say nothing about how the header is handled.
    ASSERT_FALSE(memory2.isEmpty());
    ASSERT_TRUE(test::memoryItems(real, 3).isEmpty());
    bool rebuild = false;
    ChangeEntriesState state(rebuild);

    test::writeFileBytes(path, real);
    ASSERT_EQ(MoveBankMemory(state, path, 2, 3, EntryOp::Move), BankEdit::Written);
    QByteArray written = readFileBytes(path);
    EXPECT_EQ(test::bankLengthErrors(written), QString());
    // The items leave one block and enter another while both blocks remain, so the total size must
    // not change.
    EXPECT_EQ(written.size(), real.size());
    EXPECT_EQ(written.mid(Layout::sequenceBlock, Layout::firstMemory - Layout::sequenceBlock), blocksBefore);
    EXPECT_EQ(test::memoryItems(written, 1), memory1);
    EXPECT_TRUE(test::memoryItems(written, 2).isEmpty());
    EXPECT_EQ(test::memoryItems(written, 3), memory2);

    // Songs A-B of memory 2: its song A link becomes song B, and the items
    // stay in ascending order.
    test::writeFileBytes(path, real);
    // Needs the bank restored just above, because the first move emptied memory 2. Source and
    // target are the same memory, as the swap works inside one memory.
    ASSERT_EQ(MoveBankEntry(state, EntryKindChoice::SongsAB, path, EntryKind::SwapAB, 2, 2, EntryOp::Exchange),
              BankEdit::Written);
    written = readFileBytes(path);
    EXPECT_EQ(test::bankLengthErrors(written), QString());
    QList<quint8> ids;
    // The id is the item's fourth byte. Reading it as quint8 keeps ids from 0x80 upwards from
    // turning negative and upsetting the order check.
    for (const QByteArray& item : test::memoryItems(written, 2))
        ids << quint8(item[3]);
    EXPECT_TRUE(ids.contains(0x65));
    EXPECT_FALSE(ids.contains(0x64));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST(CheckEntryMemories, FilledAndEmptyBlocksByTheChoice)
{
    test::TempHome home;
    const QString genos = home.file(QStringLiteral("Genos.RGT"));
    test::writeFileBytes(genos, bankOf(kGenos, {{name("One")}, {}, {name("Three")}}));
    const QString sx = home.file(QStringLiteral("SX.RGT"));
    test::writeFileBytes(sx, bankOf(kSX, {{name("One")}}));
    const QString tyros = home.file(QStringLiteral("Tyros.RGT"));
    test::writeFileBytes(tyros, bankOf(kTyros, {{name("One")}}));

    struct Case {
        QString bank;
        int source;
        int target;
        // True asks for a filled source and a filled target, false for a filled source and an
        // empty target. In the Genos bank memories 1 and 3 are filled and 2 is empty, so 1 and 2
        // pass with false, 1 and 3 pass with true, and 2 and 3 fail with true because of the
        // source.
        bool bothFilled;
        EntryKindChoice entry;
        EntryFunction function;
        bool passes;
    };
    // The two SongsAB rows show how a target that does not count is treated: the check passes with
    // bothFilled false and fails with true although memory 3 is filled, so the target acts as an
    // empty one. A bank file that does not exist fails the check as well.
    const Case cases[] = {
        {genos, 1, 2, false, EntryKindChoice::Memory, EntryFunction::Move, true},
        {genos, 1, 3, false, EntryKindChoice::Memory, EntryFunction::Move, false},
        {genos, 1, 3, true, EntryKindChoice::Memory, EntryFunction::Exchange, true},
        {genos, 2, 3, true, EntryKindChoice::Memory, EntryFunction::Exchange, false},
        // Beyond the last block counts as filled.
        {genos, 1, 9, true, EntryKindChoice::SongA, EntryFunction::Move, true},
        {genos, 9, 2, false, EntryKindChoice::SongA, EntryFunction::Move, true},
        // The target does not count for these.
        {genos, 1, 3, false, EntryKindChoice::Memory, EntryFunction::Delete, true},
        {genos, 1, 3, false, EntryKindChoice::Memory, EntryFunction::Insert, true},
        {genos, 1, 3, false, EntryKindChoice::Memory, EntryFunction::DelFnr, true},
        {genos, 1, 3, false, EntryKindChoice::SongsAB, EntryFunction::Exchange, true},
        {genos, 1, 3, true, EntryKindChoice::SongsAB, EntryFunction::Exchange, false},
        {home.file(QStringLiteral("None.RGT")), 1, 2, false, EntryKindChoice::Memory, EntryFunction::Move, false},
    };
    for (const Case& c : cases) {
        bool rebuild = false;
        ChangeEntriesState state(rebuild);
        ChangeEntriesChoice choice;
        choice.entry = c.entry;
        choice.function = c.function;
        EXPECT_EQ(CheckEntryMemories(state, choice, c.bank, c.source, c.target, c.bothFilled), c.passes)
            << c.bank.toStdString() << " " << c.source << " " << c.target;
        // Unlike the movers, this check must leave the rebuild flag down, whether it passes or
        // fails.
        EXPECT_FALSE(rebuild);
    }

    const struct {
        QString bank;
        bool genos;
        bool sx;
    } families[] = {{genos, true, false}, {sx, false, true}, {tyros, false, false}};
    for (const auto& f : families) {
        bool rebuild = false;
        ChangeEntriesState state(rebuild);
        // The result is ignored; the call is made for the two family flags it sets in the state. A
        // new state for each bank keeps the flags of the previous one out of the comparison, and a
        // Tyros bank must leave both false.
        CheckEntryMemories(state, {}, f.bank, 1, 1, false);
        EXPECT_EQ(state.EntryBankIsGenos, f.genos) << f.bank.toStdString();
        EXPECT_EQ(state.EntryBankIsSX, f.sx) << f.bank.toStdString();
    }

    // A bank of 400,000 bytes or more fails the check.
    BankBuilder big = BankBuilder::genos();
    // Seven items of 60,000 bytes make 420,000 bytes of payload, which is past the limit even
    // without the headers.
    for (int m = 1; m <= 7; ++m)
        big.memory({bankItem(0x70, QByteArray(60000, 'f'))});
    const QString large = home.file(QStringLiteral("Large.RGT"));
    test::writeFileBytes(large, big.build());
    bool rebuild = false;
    ChangeEntriesState state(rebuild);
    // Source 1 is filled and memory 9 lies beyond the last block, a pair that passes in the small
    // bank above for a song A move.
    EXPECT_FALSE(CheckEntryMemories(state, {}, large, 1, 9, true));
}

TEST(ChangeEntriesLinks, FnrAndMidiLinksByTheirNames)
{
    const struct {
        QByteArray text;
        bool fnr;
        bool midi;
    } cases[] = {
        {"I:/BANK/Song@1.S835.mid", true, true}, {"I:/MIDI/Verse.MID", false, true},
        {"I:/MIDI/Verse.kar", false, true},      {"I:/AUDIO/Verse.wav", false, false},
        {"", false, false},
    };
    // Both questions are put to each text because the answers overlap: an FNR page link ending in
    // .mid is a MIDI link too, so code that treats them differently has to ask for FNR first. The
    // extension counts in either case, and an empty link is neither.
    for (const auto& c : cases) {
        EXPECT_EQ(isFnrLink(c.text), c.fnr) << c.text.constData();
        EXPECT_EQ(isMidiLink(c.text), c.midi) << c.text.constData();
    }
}

// "File select" over rows whose folder and bank the song table keeps cut:
// the run is given the real file ("…/Alte Tänze & Grüße! Nr 2/…"), also for
// one of two folders that agree on their first 20 bytes; where the table
// cannot tell two banks apart, nothing is chosen and the musician is told.
TEST(ChangeEntriesFileSelect, ChoosesTheRealFileOfACutRowOrSaysItCannotTell)
{
    test::TempHome home;
    // The literals are split after \x9F and \xBC because a hex escape runs on as long as hex
    // digits follow: the e of "Grüße" and the b of "über" would otherwise be read as part of the
    // number.
    const QByteArray tanze = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
    const QByteArray title = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
    test::SongTableBuilder tables;
    tables.bank(tanze, "Gr\xC3\xB6\xC3\x9F" "e Liebe.RGT", {"Eins"});
    tables.bank("Volksmusik und Schlager B", "Nur in B.RGT", {"Zwei"});
    // The two titles are equal for their first 58 bytes and differ in one added letter before the
    // extension, in the same folder, so neither the folder nor the cut name can separate them.
    tables.keylessBank("Pop", title + ".RGT", {"Drei"});
    tables.keylessBank("Pop", title + "r.RGT", {"Vier"});
    ASSERT_TRUE(tables.write(home.file(QStringLiteral("Db"))));
    const QString bankFolder = home.file(QStringLiteral("Bank"));
    ASSERT_TRUE(tables.createBankFiles(bankFolder));
    // A rival folder without the bank file. Both folder names begin with the 20 bytes "Volksmusik
    // und Schla", and "Nur in B.RGT" lies in folder B, so choosing the first matching folder would
    // give a path that does not exist.
    QDir().mkpath(bankFolder + QStringLiteral("/Volksmusik und Schlager A"));
    platform::dbf::Table regs(home.file(QStringLiteral("Db/regs.dbf")));
    ASSERT_TRUE(regs.open());

    struct Case {
        int recNo;
        QByteArray below; // empty: the table cannot tell
    };
    for (const Case& c : {Case{2, tanze + "/Gr\xC3\xB6\xC3\x9F" "e Liebe.RGT"},
                          Case{4, "Volksmusik und Schlager B/Nur in B.RGT"}, Case{5, {}}, Case{8, {}}}) {
        // FileSelect gets the table and no record number, so the table has to stand on the wanted
        // row before the call.
        ASSERT_TRUE(regs.setRecNo(c.recNo));
        const FileSelectOutcome out = FileSelect(regs, bankFolder);
        if (c.below.isEmpty()) {
            // A row that cannot be resolved is reported twice over, by the alert key and by the
            // word Error in the directory. The continue skips the path checks, which have no
            // expected file here.
            EXPECT_EQ(out.alert.key, QStringLiteral("20290")) << c.recNo;
            EXPECT_EQ(out.directory, QStringLiteral("Error"));
            continue;
        }
        const QString below = QString::fromUtf8(c.below);
        EXPECT_EQ(out.bankPath, bankFolder + QLatin1Char('/') + below) << c.recNo;
        // The directory is the path below the bank folder, file name included, with backslashes
        // and one in front: "Volksmusik und Schlager B/Nur in B.RGT" becomes "\Volksmusik und
        // Schlager B\Nur in B.RGT". QString::replace changes its object, so it works on a copy of
        // the const text.
        EXPECT_EQ(out.directory, QLatin1Char('\\') + QString(below).replace(QLatin1Char('/'), QLatin1Char('\\')));
        EXPECT_TRUE(out.alert.isEmpty());
    }
}

} // namespace
} // namespace brenkolt::batch
