// The export choice and its exclusion rules.

#include "musicfinder/export_choice.h"

namespace brenkolt::musicfinder {

namespace {
constexpr int kKindLength = 20;
}

const QStringList& exportContentKinds()
{
    static const QStringList kinds = {QStringLiteral("Cancel"), QStringLiteral("MIDI-Song_A"),
                                      QStringLiteral("Audio-Song_B"), QStringLiteral("Style"),
                                      QStringLiteral("MPad"), QStringLiteral("Text"), QStringLiteral("Voice")};
    return kinds;
}

void ExportChoice::reset()
{
    // ExportCsvAnswer is left out on purpose of this list, as it has to outlive the showing.
    ExportAllBankFiles = ExportPdfLinks = ExportWordLinks = ExportMusicFinderCsv = false;
    ExportManufacturer.clear();
}

bool ExportChoice::contentKindChosen() const
{
    return !ExportManufacturer.isEmpty() && ExportManufacturer != QLatin1String("Cancel");
}

bool ExportChoice::linkBoxClicked(LinkBox box, bool ticked)
{
    // The click is turned into an untick before it is stored, so flag and returned state agree and
    // the window can show the answer directly. Link boxes do not exclude each other: Pdf and Word
    // may both be set.
    if (ExportMusicFinderCsv)
        ticked = false;
    bool& flag = box == LinkBox::AllBanks ? ExportAllBankFiles : box == LinkBox::Pdf ? ExportPdfLinks : ExportWordLinks;
    flag = ticked;
    if (ticked)
        ExportMusicFinderCsv = false;
    return ticked;
}

bool ExportChoice::musicFinderBoxClicked(bool ticked, const std::function<bool()>& askDropDigits)
{
    // A set link box wins over the click, and the question is then not asked.
    if (ExportPdfLinks || ExportWordLinks || ExportAllBankFiles)
        ticked = false;
    if (ticked) {
        ExportMusicFinderCsv = true;
        ExportPdfLinks = ExportWordLinks = ExportAllBankFiles = false;
        // Without a callback the answer is false. Unticking leaves the earlier answer in place.
        ExportCsvAnswer = askDropDigits ? askDropDigits() : false;
    } else {
        ExportMusicFinderCsv = false;
    }
    return ticked;
}

void ExportChoice::kindChosen(const QString& text)
{
    ExportManufacturer = text.left(kKindLength);
}

void ExportChoice::cancel()
{
    // With boxes and kind cleared, nothingChosen() is true.
    reset();
}

} // namespace brenkolt::musicfinder
