#pragma once
// What the musician picked in the export choice window: which link list, the
// Music Finder list or one kind of bank contents. The rules by which the boxes
// exclude each other live here, so that the window only mirrors them.

#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::musicfinder {

// The content kinds of the choice window's combo box, in its order; "Cancel"
// counts as no kind.
const QStringList& exportContentKinds();

enum class LinkBox { AllBanks, Pdf, Word };

struct ExportChoice {
    bool ExportAllBankFiles = false;   // "Export all bank files"
    bool ExportPdfLinks = false;       // "Export for missing "PDF" link"
    bool ExportWordLinks = false;      // "Export for missing "Word" link"
    bool ExportMusicFinderCsv = false; // "Export Bank to BrenkoltExport.csv"
    QString ExportManufacturer;        // the content kind, at most 20 characters
    // The answer to question 2412: the Music Finder list drops the leading
    // digits of style names. Kept from one showing to the next.
    bool ExportCsvAnswer = false;

    // Before each showing: no box, no kind (the answer stays).
    void reset();
    // A kind other than "Cancel" was chosen.
    bool contentKindChosen() const;
    bool anyBox() const
    {
        return ExportAllBankFiles || ExportPdfLinks || ExportWordLinks || ExportMusicFinderCsv;
    }
    // Nothing is to be written.
    bool nothingChosen() const { return !anyBox() && !contentKindChosen(); }

    // A link box was clicked into the state ticked; answers the state the box
    // is to show. While the Music Finder box is set the click is undone.
    bool linkBoxClicked(LinkBox box, bool ticked);
    // The Music Finder box was clicked into the state ticked; answers the
    // state the box is to show. A set link box undoes the click; a tick that
    // holds asks the question (2412) once.
    bool musicFinderBoxClicked(bool ticked, const std::function<bool()>& askDropDigits);
    void kindChosen(const QString& text);
    // " Cancel ": nothing is written.
    void cancel();
};

} // namespace brenkolt::musicfinder
