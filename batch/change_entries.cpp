// The byte work of "Change entries": song links and memories moved between
// the memories of one bank image.

#include "batch/change_entries.h"

#include "bank/bank_format.h"
#include "bank/bank_image.h"
#include "bank/bank_walk.h"
#include "bank/keyboard_models.h"

#include <algorithm>
#include <optional>

namespace brenkolt::batch {

namespace {

using bank::BankEdit;
using bank::BankImage;
using bank::MemorySpan;

// Item ids this tool carries.
constexpr quint8 kMidiItem3 = 0x03;
constexpr quint8 kMidiItem4 = 0x04;
// Item 05 holds the link text that is tested for an FNR page file. It counts as part of a MIDI
// song except in SX banks, where items 03 and 04 alone make up the song.
constexpr quint8 kMidiLinkItem = 0x05;
constexpr quint8 kTempoItem = 0x29;
// The audio links come with a parameter item of their own: 40 goes with 41, and 3A with 47. The
// parameter item stays in its memory; bytes 6 and 11 are what crosses over.
constexpr quint8 kAudioLink3A = 0x3A;
constexpr quint8 kAudioLink40 = 0x40;
constexpr quint8 kAudioParam41 = 0x41;
constexpr quint8 kAudioParam47 = 0x47;
constexpr quint8 kSongAItem = 0x64;
constexpr quint8 kSongBItem = 0x65;
// One item serves both songs of a memory: song A uses bytes 6 and 10, song B bytes 16 and 20. It
// can therefore go only when neither song is left.
constexpr quint8 kSongValuesItem = 0x66;

// Positions inside an item count from its "G": 3 is the id, 6 the first
// payload byte, 8 the start of a link text.
constexpr int kItemIdPos = 3;
constexpr int kLinkTextPos = 8;

// Why a step stopped: a refusal with its MoveStatus, or a change that does
// not fit into the image.
enum class EntryStep { Done, Refused, DoesNotFit };

// One bank's image while an operation runs, with the item operations the
// movers share. Nothing is written until the caller says so.
class EntryMoverImage {
public:
    // The state belongs to the caller and must outlive this object, since the bank's family flags
    // are kept there and not here.
    explicit EntryMoverImage(ChangeEntriesState& state) : m_state(state) {}

    // Loads the bank and notes its family. BankEdit::Written is the success value here and means
    // that the image was read, not that a file was written; anything else is the reason the read
    // failed.
    BankEdit read(const QString& path)
    {
        BankEdit failure = BankEdit::Unchanged;
        if (!bank::ReadBankForEdit(m_image, path, failure))
            return failure;
        // isGenos() and isSX() return these flags, so they speak for this bank only after a
        // successful read; before that they hold what the state brought along.
        m_state.EntryBankIsGenos = bank::IsGenosBank(m_image.variant(), m_image.model());
        m_state.EntryBankIsSX = bank::IsSXBank(m_image.variant(), m_image.model());
        return BankEdit::Written;
    }

    bool isGenos() const { return m_state.EntryBankIsGenos; }
    bool isSX() const { return m_state.EntryBankIsSX; }

    // Looks the memory up afresh at each call. Insertions and removals shift whatever lies behind
    // them, so a span or item position must not be kept across an edit.
    MemorySpan span(int m) const { return m_image.locateMemory(m); }
    bool holdsMemory(int m) const { return span(m).found(); }

    // Position of the item's "G" in the image, or -1 when the memory or the item is missing. The
    // other item operations build on it, so a damaged item counts as absent for them too.
    qint64 itemPos(int m, quint8 id) const
    {
        const MemorySpan s = span(m);
        if (!s.found())
            return -1;
        const qint64 p = m_image.findItem(s.start, s.next, id);
        // An item whose length runs past its memory is damage, not an item.
        if (p < 0 || p + itemLength(p) > s.next)
            return -1;
        return p;
    }

    bool MemoryHasItem(int m, quint8 id) const { return itemPos(m, id) >= 0; }

    // A byte of an item that is not there, or beyond its end, has no value.
    std::optional<quint8> ReadItemByte(int m, quint8 id, int k) const
    {
        const qint64 p = itemPos(m, id);
        if (p < 0 || k < 0 || k >= itemLength(p))
            return std::nullopt;
        return m_image.at(p + k);
    }

    // Takes the optional that ReadItemByte returned, so a value read from a missing item writes
    // nothing and the byte already there stays. Callers can thus pair reads and writes without
    // asking which parameter items exist.
    void WriteItemByte(int m, quint8 id, int k, std::optional<quint8> v)
    {
        const qint64 p = itemPos(m, id);
        if (!v || p < 0 || k < 0 || k >= itemLength(p))
            return;
        m_image.set(p + k, *v);
    }

    // The whole item, empty when the memory holds none; with remove the bytes
    // behind it move down and the memory's block shrinks by its length.
    QByteArray TakeItem(int m, quint8 id, bool remove)
    {
        const qint64 p = itemPos(m, id);
        if (p < 0)
            return {};
        const qint64 n = itemLength(p);
        QByteArray bytes = m_image.data().mid(qsizetype(p), qsizetype(n));
        if (remove) {
            // The head is looked up before the bytes go, while the block's length field still
            // agrees with its contents. The head lies in front of the item, so the removal does
            // not move it.
            const qint64 head = span(m).start;
            m_image.removeAt(p, n);
            addBlockLength(head, -n);
        }
        return bytes;
    }

    // Puts the item before the memory's first item of a higher id, or at the
    // memory's end, and grows the block by its length.
    bool InsertItem(int m, const QByteArray& bytes)
    {
        // False covers a missing memory, an item without a full 6-byte head, a block that would
        // grow too long and an image without room. The callers report each of these as DoesNotFit.
        const MemorySpan s = span(m);
        if (!s.found() || bytes.size() < 6)
            return false;
        const quint8 id = quint8(bytes[kItemIdPos]);
        const QByteArray& data = m_image.data();
        // The memory's items as their length fields lead, so that a link
        // holding "GPm" or "FEnd" is never taken for the place to insert.
        const QList<bank::WalkedPart> items = bank::walkItems(data, {s.start, bank::kMemoryBlock, s.next, true});
        // The comparison is strict, so an equal id would go behind the one already there. With
        // items 02, 04 and 29 in the memory, a new 03 goes before 04, and a new 40 goes to the
        // memory's end.
        const auto higher = std::find_if(items.begin(), items.end(), [id](const bank::WalkedPart& i) { return i.kind > id; });
        const qint64 q = higher != items.end() ? higher->pos : s.next;
        // The block length is a 16-bit field, so the sum is tested before anything moves: a block
        // of 65500 with an item of 40 bytes would need 65540 and is turned down. Without the test,
        // addBlockLength would clamp the field and it would no longer match the block.
        const qint64 grown = bank::readU16(data, s.start + 4) + bytes.size();
        if (grown > 0xFFFF || !m_image.insertAt(q, bytes))
            return false;
        addBlockLength(s.start, bytes.size());
        return true;
    }

    // The link text, and whether it is not an FNR page file; a missing item
    // gives an empty text, which is none.
    QByteArray ReadLinkText(int m, quint8 id) const
    {
        const qint64 p = itemPos(m, id);
        if (p < 0)
            return {};
        const qint64 n = itemLength(p);
        // The text starts at byte 8, so an item of 8 bytes or fewer has none. A length field of 14
        // makes an item of 20 bytes with 12 bytes of text.
        if (n <= kLinkTextPos)
            return {};
        return m_image.data().mid(qsizetype(p + kLinkTextPos), qsizetype(n - kLinkTextPos));
    }

    // True also for a missing item or one too short for a text, so an empty slot counts as free. A
    // slot with an FNR page file counts as taken, because such a name also ends in a MIDI
    // extension.
    bool SlotHasNoMidiLink(int m, quint8 id) const
    {
        const qint64 p = itemPos(m, id);
        if (p < 0 || itemLength(p) <= 7)
            return true;
        return !isMidiLink(ReadLinkText(m, id));
    }

    // The used length ends at the end marker the walk over the blocks
    // arrives at; none means the bank is not written at all rather than
    // written cut.
    BankEdit write()
    {
        // The end is searched again after the edits, since they have moved the end marker and the
        // old count no longer tells where the bank stops.
        const qint64 used = bank::walkBank(m_image.data(), m_image.count()).usedLength();
        if (used == 0)
            return BankEdit::NoEndMarker;
        if (used > m_image.capacity() || used > bank::kMaxBankSize)
            return BankEdit::DoesNotFit;
        // The image's count and the length field inside the bank must state the same used length,
        // so both are set from the one value.
        m_image.setCount(used);
        m_image.setFileLengthField(quint32(used));
        return bank::WriteBankImage(m_image);
    }

    BankImage& image() { return m_image; }

private:
    // Whole size of the item at p. The length field at p + 4 leaves out the 6 header bytes, so a
    // field of 16 stands for an item of 22 bytes.
    qint64 itemLength(qint64 p) const { return qint64(bank::readU16(m_image.data(), p + 4)) + 6; }

    // Adjusts the memory's length field after its contents changed by delta bytes. The field
    // leaves out the block's own 6-byte head but counts the heads of its items: taking an item
    // with a length field of 14 out of a block of 200 leaves 180.
    void addBlockLength(qint64 head, qint64 delta)
    {
        const qint64 length = bank::readU16(m_image.data(), head + 4) + delta;
        bank::writeU16(m_image.data(), head + 4, quint16(std::clamp<qint64>(length, 0, 0xFFFF)));
    }

    ChangeEntriesState& m_state;
    BankImage m_image;
};

// Records the reason only; the caller still has to return Refused. Where a step returns Refused
// without calling this, the status stays at kNotWritten, as it does for FNR page files.
void refuse(ChangeEntriesState& state, int status)
{
    state.MoveStatus = status;
}

// ------------------------------------------------------- MIDI song items

class MidiSongSteps {
public:
    MidiSongSteps(EntryMoverImage& image, ChangeEntriesState& state) : m_image(image), m_state(state) {}

    // The items that make up a MIDI song in this bank. The answer depends on the family flags, so
    // the bank must have been read first.
    QList<quint8> songItems() const
    {
        if (m_image.isSX())
            return {kMidiItem3, kMidiItem4};
        return {kMidiItem3, kMidiItem4, kMidiLinkItem};
    }

    // Moves or copies the MIDI song items from s to t. The tempo item is not one of them: the
    // source keeps it even on a move, and the target gets its byte 9 or, lacking the item, a copy
    // of it.
    EntryStep carry(int s, int t, bool remove)
    {
        // genosSong may already have changed the image and come here as its last step, so the
        // status starts over for the checks below.
        m_state.MoveStatus = move_status::kNotWritten;
        if (!m_image.MemoryHasItem(s, kMidiItem3) || !m_image.MemoryHasItem(s, kMidiItem4)
            || (!m_image.isSX() && !m_image.MemoryHasItem(s, kMidiLinkItem))) {
            refuse(m_state, move_status::kSourceLacks);
            return EntryStep::Refused;
        }
        if (m_image.MemoryHasItem(t, kMidiItem3) || m_image.MemoryHasItem(t, kMidiItem4)) {
            refuse(m_state, move_status::kTargetHolds);
            return EntryStep::Refused;
        }
        // A missing link item reads as an empty text and passes, which lets SX banks and an empty
        // target through.
        if (isFnrLink(m_image.ReadLinkText(s, kMidiLinkItem)) || isFnrLink(m_image.ReadLinkText(t, kMidiLinkItem)))
            return EntryStep::Refused;
        const std::optional<quint8> value = m_image.ReadItemByte(s, kMidiItem4, 6);
        // The tempo is read before the target is touched. It stays empty when the source has no
        // tempo item, and the target's own tempo is then left as it was.
        const std::optional<quint8> tempo = m_image.ReadItemByte(s, kTempoItem, 9);
        for (const quint8 id : songItems()) {
            const QByteArray item = m_image.TakeItem(s, id, remove);
            if (item.isEmpty()) {
                refuse(m_state, move_status::kSourceLacks);
                return EntryStep::Refused;
            }
            // The check before the loop looks at items 03 and 04 of the target, so a lone link
            // item 05 is found here. The source may have lost items by then, but a refused run
            // ends without writing the image.
            if (m_image.MemoryHasItem(t, id)) {
                refuse(m_state, move_status::kTargetHolds);
                return EntryStep::Refused;
            }
            if (!m_image.InsertItem(t, item))
                return EntryStep::DoesNotFit;
            if (id == kMidiItem4)
                m_image.WriteItemByte(t, kMidiItem4, 6, value);
        }
        // A target with a tempo item of its own keeps the rest of that item and takes over byte 9
        // alone. A target without one gets the source's whole item.
        if (!m_image.MemoryHasItem(t, kTempoItem)) {
            const QByteArray tempoItem = m_image.TakeItem(s, kTempoItem, false);
            if (!tempoItem.isEmpty() && !m_image.InsertItem(t, tempoItem))
                return EntryStep::DoesNotFit;
        }
        m_image.WriteItemByte(t, kTempoItem, 9, tempo);
        return EntryStep::Done;
    }

    // Needs the complete set of song items: one missing item refuses the deletion, and those
    // already taken out are gone from the image in memory, not from the file. The tempo item
    // stays.
    EntryStep remove(int s)
    {
        if (isFnrLink(m_image.ReadLinkText(s, kMidiLinkItem)))
            return EntryStep::Refused;
        for (const quint8 id : songItems()) {
            if (m_image.TakeItem(s, id, true).isEmpty()) {
                refuse(m_state, move_status::kSourceLacks);
                return EntryStep::Refused;
            }
        }
        return EntryStep::Done;
    }

    // Exchanges the MIDI song items of two memories that both hold 03 and 04. The link item is
    // required of s alone outside SX banks; when t has none, the link simply goes across from s to
    // t.
    EntryStep exchange(int s, int t)
    {
        if (!m_image.MemoryHasItem(s, kMidiItem3) || !m_image.MemoryHasItem(s, kMidiItem4)
            || !m_image.MemoryHasItem(t, kMidiItem3) || !m_image.MemoryHasItem(t, kMidiItem4)
            || (!m_image.isSX() && !m_image.MemoryHasItem(s, kMidiLinkItem))) {
            refuse(m_state, move_status::kMidiItemsLack);
            return EntryStep::Refused;
        }
        if (isFnrLink(m_image.ReadLinkText(s, kMidiLinkItem)) || isFnrLink(m_image.ReadLinkText(t, kMidiLinkItem)))
            return EntryStep::Refused;
        // Bytes of both sides are read before the first item moves, because the writes at the end
        // would otherwise pick up values that have already changed places.
        const std::optional<quint8> sourceValue = m_image.ReadItemByte(s, kMidiItem4, 6);
        const std::optional<quint8> sourceTempo = m_image.ReadItemByte(s, kTempoItem, 9);
        const std::optional<quint8> targetValue = m_image.ReadItemByte(t, kMidiItem4, 6);
        const std::optional<quint8> targetTempo = m_image.ReadItemByte(t, kTempoItem, 9);
        for (const quint8 id : songItems()) {
            // Both items are out before either goes in, so that no memory holds two items of the
            // same id in between, which would leave a lookup by id ambiguous.
            const QByteArray fromSource = m_image.TakeItem(s, id, true);
            const QByteArray fromTarget = m_image.TakeItem(t, id, true);
            if (fromSource.isEmpty() && fromTarget.isEmpty()) {
                refuse(m_state, move_status::kSourceLacks);
                return EntryStep::Refused;
            }
            if (!fromTarget.isEmpty() && !m_image.InsertItem(s, fromTarget))
                return EntryStep::DoesNotFit;
            if (!fromSource.isEmpty() && !m_image.InsertItem(t, fromSource))
                return EntryStep::DoesNotFit;
        }
        m_image.WriteItemByte(s, kMidiItem4, 6, targetValue);
        // The tempo items stay where they are and just byte 9 changes sides. If one memory has no
        // tempo item, the other keeps its byte.
        m_image.WriteItemByte(s, kTempoItem, 9, targetTempo);
        m_image.WriteItemByte(t, kMidiItem4, 6, sourceValue);
        m_image.WriteItemByte(t, kTempoItem, 9, sourceTempo);
        return EntryStep::Done;
    }

private:
    EntryMoverImage& m_image;
    ChangeEntriesState& m_state;
};

// -------------------------------------------------------------- kinds

EntryStep audioSong(EntryMoverImage& image, ChangeEntriesState& state, int s, int t, EntryOp op)
{
    switch (op) {
    case EntryOp::Move:
    case EntryOp::Copy: {
        const bool remove = op == EntryOp::Move;
        quint8 link = kAudioLink40;
        quint8 param = kAudioParam41;
        QByteArray item = image.TakeItem(s, link, remove);
        // Tested before the source's item is looked at, so a target holding item 40 refuses the
        // song even when the source keeps its own in 3A.
        if (image.MemoryHasItem(t, link)) {
            refuse(state, move_status::kTargetHolds);
            return EntryStep::Refused;
        }
        // Nothing under 40 means that the song may sit in 3A. Link and parameter ids change
        // together, so that the bytes below come from the matching parameter item.
        if (item.isEmpty()) {
            link = kAudioLink3A;
            param = kAudioParam47;
            item = image.TakeItem(s, link, remove);
            if (image.MemoryHasItem(t, link)) {
                refuse(state, move_status::kTargetHolds);
                return EntryStep::Refused;
            }
            if (item.isEmpty()) {
                refuse(state, move_status::kSourceLacks);
                return EntryStep::Refused;
            }
        }
        // Reading after the link was taken is fine, as TakeItem leaves the parameter item in
        // place. The target receives the two bytes only if it has that parameter item itself; none
        // is inserted for it.
        const std::optional<quint8> v6 = image.ReadItemByte(s, param, 6);
        const std::optional<quint8> v11 = image.ReadItemByte(s, param, 11);
        if (!image.InsertItem(t, item))
            return EntryStep::DoesNotFit;
        image.WriteItemByte(t, param, 6, v6);
        image.WriteItemByte(t, param, 11, v11);
        return EntryStep::Done;
    }
    case EntryOp::Delete: {
        // Two separate statements, so both kinds of link are removed when a memory holds both.
        // Joining the calls in one condition could skip the second.
        const bool had3A = !image.TakeItem(s, kAudioLink3A, true).isEmpty();
        const bool had40 = !image.TakeItem(s, kAudioLink40, true).isEmpty();
        if (!had3A && !had40) {
            refuse(state, move_status::kSourceLacks);
            return EntryStep::Refused;
        }
        return EntryStep::Done;
    }
    case EntryOp::Exchange: {
        quint8 link = kAudioLink40;
        quint8 param = kAudioParam41;
        // The source decides which pair is exchanged, and 40 wins if it holds both. The target is
        // searched for the same id only.
        if (!image.MemoryHasItem(s, kAudioLink40)) {
            link = kAudioLink3A;
            param = kAudioParam47;
            if (!image.MemoryHasItem(s, kAudioLink3A)) {
                refuse(state, move_status::kSourceLacks);
                return EntryStep::Refused;
            }
        }
        const std::optional<quint8> s6 = image.ReadItemByte(s, param, 6);
        const std::optional<quint8> s11 = image.ReadItemByte(s, param, 11);
        const std::optional<quint8> t6 = image.ReadItemByte(t, param, 6);
        const std::optional<quint8> t11 = image.ReadItemByte(t, param, 11);
        const QByteArray fromSource = image.TakeItem(s, link, true);
        const QByteArray fromTarget = image.TakeItem(t, link, true);
        // The checks above made sure that the source has this item, so it needs no test for empty.
        // The target's may be missing, which turns the exchange into a move.
        if (!image.InsertItem(t, fromSource))
            return EntryStep::DoesNotFit;
        if (!fromTarget.isEmpty() && !image.InsertItem(s, fromTarget))
            return EntryStep::DoesNotFit;
        image.WriteItemByte(t, param, 6, s6);
        image.WriteItemByte(t, param, 11, s11);
        // Without a song from the target there are no values to hand back, and the source's
        // parameter bytes stay.
        if (!fromTarget.isEmpty()) {
            image.WriteItemByte(s, param, 6, t6);
            image.WriteItemByte(s, param, 11, t11);
        }
        return EntryStep::Done;
    }
    }
    return EntryStep::Refused;
}

EntryStep genosSong(EntryMoverImage& image, ChangeEntriesState& state, bool songB, int s, int t, EntryOp op)
{
    // x is the slot being worked on and y the other slot of a memory. For song B that makes x 65,
    // y 64 and the value bytes 16 and 20.
    const quint8 x = songB ? kSongBItem : kSongAItem;
    const quint8 y = songB ? kSongAItem : kSongBItem;
    const int first = songB ? 16 : 6;
    const int second = songB ? 20 : 10;
    MidiSongSteps midi(image, state);

    const QByteArray sourceText = image.ReadLinkText(s, x);
    if (isFnrLink(sourceText))
        return EntryStep::Refused;
    // Kept for the whole operation: the slot's link is taken out below, but whether the MIDI song
    // items must follow is decided at the end.
    const bool sourceMidi = isMidiLink(sourceText);

    switch (op) {
    case EntryOp::Move:
    case EntryOp::Copy: {
        const bool remove = op == EntryOp::Move;
        // A memory has room for one set of MIDI song items, so at most one of its two slots may
        // link a MIDI file. The target's other slot must therefore be free of one.
        if (sourceMidi && !image.SlotHasNoMidiLink(t, y)) {
            refuse(state, move_status::kMidiSlotTaken);
            return EntryStep::Refused;
        }
        if (isFnrLink(image.ReadLinkText(t, x)))
            return EntryStep::Refused;
        const std::optional<quint8> v1 = image.ReadItemByte(s, kSongValuesItem, first);
        const std::optional<quint8> v2 = image.ReadItemByte(s, kSongValuesItem, second);
        const QByteArray item = image.TakeItem(s, x, remove);
        if (item.isEmpty()) {
            refuse(state, move_status::kSourceLacks);
            return EntryStep::Refused;
        }
        if (image.MemoryHasItem(t, x)) {
            refuse(state, move_status::kTargetHolds);
            return EntryStep::Refused;
        }
        if (!image.InsertItem(t, item))
            return EntryStep::DoesNotFit;
        // The copied values item brings the bytes of both songs along. A target that already has
        // one keeps it and gets just this song's two bytes: for song A, bytes 16 and 20 stay
        // untouched.
        if (!image.MemoryHasItem(t, kSongValuesItem)) {
            const QByteArray values = image.TakeItem(s, kSongValuesItem, false);
            if (!values.isEmpty() && !image.InsertItem(t, values))
                return EntryStep::DoesNotFit;
        }
        image.WriteItemByte(t, kSongValuesItem, first, v1);
        image.WriteItemByte(t, kSongValuesItem, second, v2);
        // The values item is shared, so it leaves the source with the last of its two songs. A
        // copy takes nothing away and skips this.
        if (remove && !image.MemoryHasItem(s, kSongAItem) && !image.MemoryHasItem(s, kSongBItem))
            image.TakeItem(s, kSongValuesItem, true);
        // The outcome of the MIDI part becomes the outcome of the whole step. If it refuses, the
        // link already put into the target is dropped with the image.
        if (sourceMidi)
            return midi.carry(s, t, remove);
        return EntryStep::Done;
    }
    // Unlike a move, a deletion keeps the values item even when no song is left, and resets the
    // song's two bytes in it.
    case EntryOp::Delete:
        if (image.TakeItem(s, x, true).isEmpty()) {
            refuse(state, move_status::kSourceLacks);
            return EntryStep::Refused;
        }
        // The song's volume and its second value go back to what a new song has.
        image.WriteItemByte(s, kSongValuesItem, first, quint8(0x78));
        image.WriteItemByte(s, kSongValuesItem, second, quint8(0x64));
        if (sourceMidi)
            return midi.remove(s);
        return EntryStep::Done;
    case EntryOp::Exchange: {
        if (sourceMidi && !image.SlotHasNoMidiLink(t, y)) {
            refuse(state, move_status::kMidiSlotTaken);
            return EntryStep::Refused;
        }
        // An FNR page file in the target's slot is in the way for either song;
        // the run then says so rather than blame a MIDI slot.
        const QByteArray targetText = image.ReadLinkText(t, x);
        if (isFnrLink(targetText))
            return EntryStep::Refused;
        const bool targetMidi = isMidiLink(targetText);
        // The same rule in the other direction. If s has a MIDI link in slot B and t has one in
        // slot A, exchanging slot A would leave s with two, so it is refused.
        if (targetMidi && !image.SlotHasNoMidiLink(s, y)) {
            refuse(state, move_status::kMidiSlotTaken);
            return EntryStep::Refused;
        }
        // All four values are read first, as the writes below cross over. A memory without a
        // values item yields empty values, and the other side then keeps its bytes.
        const std::optional<quint8> s1 = image.ReadItemByte(s, kSongValuesItem, first);
        const std::optional<quint8> s2 = image.ReadItemByte(s, kSongValuesItem, second);
        const std::optional<quint8> t1 = image.ReadItemByte(t, kSongValuesItem, first);
        const std::optional<quint8> t2 = image.ReadItemByte(t, kSongValuesItem, second);
        const QByteArray fromSource = image.TakeItem(s, x, true);
        const QByteArray fromTarget = image.TakeItem(t, x, true);
        // One filled slot is enough: the song then just changes memory. Two empty slots leave
        // nothing to exchange.
        if (fromSource.isEmpty() && fromTarget.isEmpty()) {
            refuse(state, move_status::kSourceLacks);
            return EntryStep::Refused;
        }
        if (!fromTarget.isEmpty() && !image.InsertItem(s, fromTarget))
            return EntryStep::DoesNotFit;
        if (!fromSource.isEmpty() && !image.InsertItem(t, fromSource))
            return EntryStep::DoesNotFit;
        image.WriteItemByte(s, kSongValuesItem, first, t1);
        image.WriteItemByte(s, kSongValuesItem, second, t2);
        image.WriteItemByte(t, kSongValuesItem, first, s1);
        image.WriteItemByte(t, kSongValuesItem, second, s2);
        // With MIDI links on both sides the two sets of song items trade places. With one, its set
        // moves after the link, and for a link that came from the target the roles of s and t are
        // reversed.
        if (sourceMidi && targetMidi)
            return midi.exchange(s, t);
        // The MIDI song items go where the MIDI link went.
        if (sourceMidi)
            return midi.carry(s, t, true);
        if (targetMidi)
            return midi.carry(t, s, true);
        return EntryStep::Done;
    }
    }
    return EntryStep::Refused;
}

// Swaps songs A and B within one memory by changing the items' ids rather than their contents. The
// MIDI song items stay, since they belong to the memory and not to a slot. A single song simply
// changes its slot.
EntryStep swapSongs(EntryMoverImage& image, ChangeEntriesState& state, int s)
{
    const std::optional<quint8> a6 = image.ReadItemByte(s, kSongValuesItem, 6);
    const std::optional<quint8> a10 = image.ReadItemByte(s, kSongValuesItem, 10);
    const std::optional<quint8> b16 = image.ReadItemByte(s, kSongValuesItem, 16);
    const std::optional<quint8> b20 = image.ReadItemByte(s, kSongValuesItem, 20);
    QByteArray songA = image.TakeItem(s, kSongAItem, true);
    QByteArray songB = image.TakeItem(s, kSongBItem, true);
    if (songA.isEmpty() && songB.isEmpty()) {
        refuse(state, move_status::kSourceLacks);
        return EntryStep::Refused;
    }
    // The new id must be in place before InsertItem runs, because that sorts the item in by the id
    // it reads from these bytes. Both items have been taken out by now, so the new ids meet no old
    // ones.
    if (!songA.isEmpty())
        songA[kItemIdPos] = char(kSongBItem);
    if (!songB.isEmpty())
        songB[kItemIdPos] = char(kSongAItem);
    if (!songB.isEmpty() && !image.InsertItem(s, songB))
        return EntryStep::DoesNotFit;
    if (!songA.isEmpty() && !image.InsertItem(s, songA))
        return EntryStep::DoesNotFit;
    // Byte 6 trades with 16 and byte 10 with 20: values of 100 at 6 and 80 at 16 end as 80 and
    // 100. Having read all four beforehand keeps the first writes from spoiling the later ones.
    image.WriteItemByte(s, kSongValuesItem, 16, a6);
    image.WriteItemByte(s, kSongValuesItem, 20, a10);
    image.WriteItemByte(s, kSongValuesItem, 6, b16);
    image.WriteItemByte(s, kSongValuesItem, 10, b20);
    return EntryStep::Done;
}

bool isGenosKindChoice(EntryKindChoice chosen)
{
    return chosen == EntryKindChoice::SongA || chosen == EntryKindChoice::SongB || chosen == EntryKindChoice::SongsAB;
}

bool isPsrKindChoice(EntryKindChoice chosen)
{
    return chosen == EntryKindChoice::MidiPsr || chosen == EntryKindChoice::AudioPsr;
}

// An FNR page file named in a memory block, in either case of its extension.
bool blockLinksFnrFile(const QByteArray& block)
{
    // Searches the raw bytes of the whole block, so a name is found in whichever item holds it.
    return block.contains("S835.m") || block.contains("S835.M");
}

} // namespace

// The name may stand anywhere in the text, so a path in front of it does no harm. An empty text is
// no FNR link.
bool isFnrLink(const QByteArray& text)
{
    return text.toUpper().contains("S835.MID");
}

// An FNR page file passes this test too, since "S835.MID" contains ".MID". Code that treats the
// two differently has to ask isFnrLink first.
bool isMidiLink(const QByteArray& text)
{
    const QByteArray upper = text.toUpper();
    return upper.contains(".MID") || upper.contains(".KAR");
}

// Checks the kind against the bank's family, then the memories, then runs one step on the image in
// memory. The file is written only after a step that ended with Done, so the steps may stop
// halfway without undoing their edits.
BankEdit MoveBankEntry(ChangeEntriesState& state, EntryKindChoice chosen, const QString& BankFile, EntryKind Kind,
                       int Source, int Target, EntryOp Op)
{
    // Set before the first check, so it is true after a refused or failed run as well.
    state.RebuildDatabaseOnExit = true;
    state.MoveStatus = move_status::kNotWritten;
    EntryMoverImage image(state);
    const BankEdit read = image.read(BankFile);
    if (read != BankEdit::Written)
        return read;

    const bool genosFamily = image.isGenos() || image.isSX();
    if (!genosFamily) {
        // The choice and the kind are tested separately: a Genos choice gets a status of its own,
        // while a kind that does not suit the bank leaves kNotWritten.
        if (isGenosKindChoice(chosen)) {
            refuse(state, move_status::kGenosKindOnPsr);
            return BankEdit::Unchanged;
        }
        if (Kind != EntryKind::MidiSong && Kind != EntryKind::AudioSong)
            return BankEdit::Unchanged;
    } else {
        // An SX bank allows memories 1 to 8 and no joint choice of both songs; a Genos bank has
        // neither limit here. Target 9 in an SX bank is refused under the same status as a PSR
        // choice.
        const bool allowed = image.isGenos()
            || (chosen != EntryKindChoice::SongsAB && Source <= 8 && Target <= 8);
        if (!allowed || isPsrKindChoice(chosen)) {
            refuse(state, move_status::kPsrKindOnGenos);
            return BankEdit::Unchanged;
        }
        if (Kind == EntryKind::MidiSong || Kind == EntryKind::AudioSong)
            return BankEdit::Unchanged;
    }

    // A memory the bank does not hold has no place to take from or put into.
    const bool usesTarget = Op != EntryOp::Delete && Kind != EntryKind::SwapAB;
    // Delete and SwapAB work on the source alone, so Target may hold any number for them. For the
    // rest, a target equal to the source is refused, as source and target items would be the same.
    if (!image.holdsMemory(Source) || (usesTarget && (!image.holdsMemory(Target) || Target == Source))) {
        refuse(state, move_status::kCheckFailed);
        return BankEdit::Unchanged;
    }

    EntryStep step = EntryStep::Refused;
    MidiSongSteps midi(image, state);
    switch (Kind) {
    case EntryKind::MidiSong:
        switch (Op) {
        case EntryOp::Move: step = midi.carry(Source, Target, true); break;
        case EntryOp::Copy: step = midi.carry(Source, Target, false); break;
        case EntryOp::Delete: step = midi.remove(Source); break;
        case EntryOp::Exchange: step = midi.exchange(Source, Target); break;
        }
        break;
    case EntryKind::AudioSong:
        step = audioSong(image, state, Source, Target, Op);
        break;
    case EntryKind::SongA:
    case EntryKind::SongB:
        step = genosSong(image, state, Kind == EntryKind::SongB, Source, Target, Op);
        break;
    case EntryKind::SwapAB:
        // Swapping within a memory has no move, copy or delete form; any operation but Exchange is
        // refused.
        step = Op == EntryOp::Exchange ? swapSongs(image, state, Source) : EntryStep::Refused;
        break;
    }
    if (step == EntryStep::DoesNotFit)
        return BankEdit::DoesNotFit;
    if (step == EntryStep::Refused)
        return BankEdit::Unchanged;
    return image.write();
}

// Works on whole memory blocks, heads included, and leaves their items unread except for the
// search for FNR page files. As with single entries, an early return drops the changed image and
// the file stays as it was.
BankEdit MoveBankMemory(ChangeEntriesState& state, const QString& BankFile, int Source, int Target, EntryOp Op)
{
    state.RebuildDatabaseOnExit = true;
    state.MoveStatus = move_status::kNotWritten;
    EntryMoverImage mover(state);
    const BankEdit read = mover.read(BankFile);
    if (read != BankEdit::Written)
        return read;
    BankImage& image = mover.image();

    const bool usesTarget = Op != EntryOp::Delete;
    if (!mover.holdsMemory(Source) || (usesTarget && (!mover.holdsMemory(Target) || Target == Source))) {
        refuse(state, move_status::kCheckFailed);
        return BankEdit::Unchanged;
    }
    // A copy of the block from its head to the next one, so it survives the edits that follow. An
    // empty memory gives its 6 head bytes; one that is not found gives no bytes.
    const auto rangeOf = [&image](int m) {
        const MemorySpan s = image.locateMemory(m);
        return s.found() ? image.data().mid(qsizetype(s.start), qsizetype(s.next - s.start)) : QByteArray();
    };
    // Keeps the head and sets its length to 0 instead of removing the block, so the memories
    // behind it keep their numbers.
    const auto emptyBlock = [&image](int m) {
        const MemorySpan s = image.locateMemory(m);
        image.removeAt(s.start + 6, s.next - s.start - 6);
        bank::writeU16(image.data(), s.start + 4, 0);
    };
    // An empty block is its 6-byte head; the carried range takes its place.
    const auto fillEmptyBlock = [&image](int m, const QByteArray& range) {
        const MemorySpan s = image.locateMemory(m);
        return image.replaceAt(s.start, 6, range);
    };

    // Must be copied before the source is emptied below, because the copy is then the sole place
    // where its items still exist.
    const QByteArray source = rangeOf(Source);
    if (blockLinksFnrFile(source))
        return BankEdit::Unchanged;
    if (Op != EntryOp::Copy)
        emptyBlock(Source);
    const QByteArray target = rangeOf(Target);
    if (blockLinksFnrFile(target))
        return BankEdit::Unchanged;
    if (Op == EntryOp::Exchange)
        emptyBlock(Target);
    if (Op != EntryOp::Delete) {
        // Move and copy put the source over the target's head alone: items the
        // target still held would end up outside any block.
        if (Op != EntryOp::Exchange && target.size() != 6) {
            refuse(state, move_status::kTargetHolds);
            return BankEdit::Unchanged;
        }
        // The carried range brings its own head with the right length field, so the block needs no
        // adjustment after it is put in.
        if (!fillEmptyBlock(Target, source))
            return BankEdit::DoesNotFit;
    }
    // Both blocks have been emptied by now, and the first fill may have moved this one, which is
    // why the position is looked up again. An empty target hands back its bare head, so the source
    // ends up empty.
    if (Op == EntryOp::Exchange && !fillEmptyBlock(Source, target))
        return BankEdit::DoesNotFit;
    return mover.write();
}

// Looks at the bank without changing it and tells whether source and target are filled as the
// chosen function needs. It also sets the family flags in the state.
bool CheckEntryMemories(ChangeEntriesState& state, const ChangeEntriesChoice& choice, const QString& BankFile,
                        int Source, int Target, bool BothFilled)
{
    BankImage image;
    if (!image.read(BankFile) || image.count() >= bank::kMaxBankSize)
        return false;
    state.EntryBankIsGenos = bank::IsGenosBank(image.variant(), image.model());
    state.EntryBankIsSX = bank::IsSXBank(image.variant(), image.model());
    bool sourceFilled = true;
    // Starts as filled, so a target that the bank does not hold is not mistaken for an empty one.
    bool targetFilled = true;
    int block = 0;
    const QByteArray& data = image.data();
    for (const bank::WalkedPart& memory : bank::walkBank(data, image.count()).memories()) {
        // Memories count from 1, in the order in which the walk meets them.
        ++block;
        const bool filled = bank::readU16(data, memory.pos + 4) != 0;
        if (block == Source)
            sourceFilled = filled;
        if (block == Target)
            targetFilled = filled;
    }
    const EntryFunction f = choice.function;
    // These choices need no second memory, so the target counts as empty whatever it holds. With
    // BothFilled false, the source alone then decides the result.
    if (f == EntryFunction::Delete || f == EntryFunction::Insert || f == EntryFunction::DelFnr
        || choice.entry == EntryKindChoice::SongsAB)
        targetFilled = false;
    // An exchange-like check wants both filled; otherwise the source must be filled and the target
    // empty. A filled source with a filled target gives true in the first case and false in the
    // second.
    return BothFilled ? (sourceFilled && targetFilled) : (sourceFilled && !targetFilled);
}

} // namespace brenkolt::batch
