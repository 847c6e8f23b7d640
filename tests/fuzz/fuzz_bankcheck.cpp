// Check Bank File and its repair on arbitrary banks. What a repair may never
// do: change a bank that passes, shorten an item or drop a letter of its text,
// take away a memory or add one beside those the bank holds, write a bank it
// does not name, or find more to do when it runs a second time.

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "bank/keyboard_models.h"
#include "foundation/settings.h"
#include "platform/codepage/codepage.h"
#include "songdb/bank_check.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QMap>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace brenkolt;

class QuietView final : public songdb::BankCheckView {
public:
    void alert(const foundation::UserMessage&) override {}
    void startProgress(int) override {}
    void setProgress(int) override {}
    void showCurrentBank(const QString&) override {}
    void analyseForPanels(const QString&) override {}
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isTextItem(quint8 id)
{
    return std::find(bank::TextChunkTypes.begin(), bank::TextChunkTypes.end(), id) != bank::TextChunkTypes.end();
}

// The letters of a text item as the check reads them: zero bytes and the FF
// fill at its end are no letters, nor is the start of a character the text
// was cut inside.
QString letters(const QByteArray& bank, const bank::WalkedPart& item, platform::KeptCodePage kept)
{
    const qint64 from = item.pos + (item.kind == 1 ? 6 : 8);
    QByteArray text = from < item.end ? bank.mid(from, item.end - from) : QByteArray();
    text.replace(QByteArray(1, '\0'), QByteArray());
    while (text.endsWith(char(0xFF)))
        text.chop(1);
    return platform::fromUtf8OrCp1252(text, kept);
}

// Each memory's items by id and occurrence.
using Items = QMap<QPair<quint8, int>, bank::WalkedPart>;
Items itemsOf(const QByteArray& bank, const bank::WalkedPart& memory)
{
    Items items;
    QMap<quint8, int> seen;
    if (memory.end < 0)
        return items;
    for (const bank::WalkedPart& item : bank::walkItems(bank, memory))
        items.insert({item.kind, seen[item.kind]++}, item);
    return items;
}

void requireKeptWhole(const QByteArray& input, const QByteArray& after)
{
    // The bank as the check reads it: its length field is the bytes read.
    QByteArray before = input;
    bank::writeFileLengthField(before, quint32(input.size()));
    const quint8 variant = bank::byteAt(before, bank::kVariantPos, 0);
    const quint8 model = bank::byteAt(before, bank::kModelPos, 0);
    const int memories = bank::IsGenosBank(variant, model) ? 10 : 8;
    const platform::KeptCodePage kept = bank::IsNewFormatModel(variant, model) ? platform::KeptCodePage::Utf8Bank
                                                                               : platform::KeptCodePage::Windows1252;
    const QList<bank::WalkedPart> was = bank::walkBank(before, before.size()).memories();
    const QList<bank::WalkedPart> is = bank::walkBank(after, after.size()).memories();
    for (qsizetype m = 0; m < was.size(); ++m) {
        if (m < memories || was.at(m).actualLength() >= 6)
            require(m < is.size());
    }
    require(is.size() <= std::max<qsizetype>(was.size(), memories));
    for (qsizetype m = was.size(); m < is.size(); ++m)
        require(is.at(m).actualLength() == 0);
    for (qsizetype m = 0; m < std::min(was.size(), is.size()); ++m) {
        const Items wasItems = itemsOf(before, was.at(m));
        const Items isItems = itemsOf(after, is.at(m));
        for (auto it = wasItems.begin(); it != wasItems.end(); ++it) {
            require(isItems.contains(it.key()));
            const bank::WalkedPart& old = it.value();
            const bank::WalkedPart& now = isItems.value(it.key());
            if (isTextItem(old.kind))
                require(letters(before, old, kept) == letters(after, now, kept));
            else
                require(before.mid(old.pos + 6, std::max<qint64>(0, old.actualLength()))
                        == after.mid(now.pos + 6, std::max<qint64>(0, now.actualLength())));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzz::inputBytes(data, size);
    const QString file = fuzz::inputFile(data, size, QStringLiteral("BANK.RGT"));
    static const foundation::Settings settings;
    QuietView view;

    songdb::BankCheck checking(settings, view);
    const bool passed = checking.CheckBankFile(file);

    songdb::BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    require(repairing.CheckBankFile(file) == passed);
    const QByteArray once = fuzz::fileBytes(file);
    const bool written = once != input;
    require(!(passed && written));
    require(repairing.repairedBanks() == (written ? QStringList{file} : QStringList{}));
    // The check names exactly the banks its repair changes.
    require(checking.repairableBanks() == repairing.repairableBanks());
    require(checking.repairableBanks() == (written ? QStringList{file} : QStringList{}));
    if (!written)
        return 0;
    requireKeptWhole(input, once);

    songdb::BankCheck again(settings, view);
    again.RepairBanks = true;
    again.CheckBankFile(file);
    require(fuzz::fileBytes(file) == once);
    require(again.repairedBanks().isEmpty());
    return 0;
}
