// Initial state of the configuration, the Setup lists and the model selection.

#include "foundation/settings.h"

#include <array>

namespace brenkolt::foundation {

// Builds the starting configuration, supplies the fixed lists that Setup offers and applies a
// keyboard model to the settings. The lists are built on first use and addressed by index, so
// their order is part of the stored data and of the model table. Settings::initial fills the
// folder and program edits with instruction texts that isUnsetText recognises later.
// SelectKeyboardType turns a list name into an index and copies that model's values from
// keyboardTypeInfo into the settings.
const QStringList& setupKeyboardTypes()
{
    static const QStringList types = {
        QStringLiteral("PSR-S700"),  QStringLiteral("PSR-S710"),  QStringLiteral("PSR-S750"),
        QStringLiteral("PSR-S770"),  QStringLiteral("PSR-S775"),  QStringLiteral("PSR-S900"),
        QStringLiteral("PSR-S910"),  QStringLiteral("PSR-S950"),  QStringLiteral("PSR-S970"),
        QStringLiteral("PSR-S975"),  QStringLiteral("Tyros 1"),   QStringLiteral("Tyros 2"),
        QStringLiteral("Tyros 3"),   QStringLiteral("Tyros 4"),   QStringLiteral("Tyros 5"),
        QStringLiteral("Genos 1"),   QStringLiteral("PSR-SX600"), QStringLiteral("PSR-SX700"),
        QStringLiteral("PSR-SX900"), QStringLiteral("Genos 2"),   QStringLiteral("PSR-SX720"),
        QStringLiteral("PSR-SX920"),
    };
    return types;
}

const QStringList& setupDriveLetters()
{
    // The settings keep the letter itself and look its index up here after a read; index 2, "I",
    // is what an unlisted letter falls back to.
    static const QStringList letters = {QStringLiteral("C"), QStringLiteral("E"),
                                        QStringLiteral("I"), QStringLiteral("J"),
                                        QStringLiteral("K")};
    return letters;
}

const QStringList& setupSysExDrives()
{
    // The settings file stores an index into this list, so a reordered entry would change the
    // meaning of saved files. The last index must stay equal to kSysExDriveMaxIndex.
    static const QStringList drives = {
        QStringLiteral("USB:"),  QStringLiteral("USB0:"), QStringLiteral("USB1:"),
        QStringLiteral("USB2:"), QStringLiteral("USB3:"), QStringLiteral("USB4:"),
        QStringLiteral("User:"), QStringLiteral("HD0:"),  QStringLiteral("HD1:"),
        QStringLiteral("HD2:"),
    };
    return drives;
}

Settings Settings::initial(const std::function<QString(const QString& key)>& text)
{
    Settings settings;
    SetupValues& c = settings.setup;
    const struct {
        QString SetupValues::*edit;
        const char* key;
    } prompts[] = {
        {&SetupValues::dbFolder, "1008"},  {&SetupValues::bankFolder, "1011"},
        {&SetupValues::midiFolder, "1018"},  {&SetupValues::audioFolder, "1023"},
        {&SetupValues::styleFolder, "1020"},  {&SetupValues::mpadFolder, "1026"},
        {&SetupValues::textFolder, "1028"}, {&SetupValues::playlistFolder, "1035"},
        {&SetupValues::infoFolder, "1037"}, {&SetupValues::pdfFolder, "1005"},
        {&SetupValues::musicFinderFolder, "1033"},  {&SetupValues::docFolder, "1014"},
        {&SetupValues::docViewer, "1046"}, {&SetupValues::pdfViewer, "1040"},
        {&SetupValues::midiPlayer, "1042"},  {&SetupValues::audioPlayer, "1044"},
        {&SetupValues::stylePlayer, "1052"}, {&SetupValues::mpadPlayer, "1054"},
    };
    for (const auto& prompt : prompts) {
        // Without a text function the edit gets an empty text, which the next test turns into ">>
        // ".
        QString shown = text ? text(QLatin1String(prompt.key)) : QString();
        // Everything tests an edit for ">>" to know it is unset; a catalogue
        // without the text must not make an unset edit look chosen.
        if (!isUnsetText(shown))
            shown = QLatin1String(kUnsetMark) + QLatin1Char(' ') + shown;
        c.*prompt.edit = shown;
    }
    // The edit is overwritten once a folder is chosen, so the instruction text is kept apart for
    // putting it back later.
    settings.playlistFolderPrompt = c.playlistFolder;
    return settings;
}

bool isUnsetText(const QString& text) { return text.contains(QLatin1String(kUnsetMark)); }

KeyboardTypeInfo keyboardTypeInfo(int index)
{
    if (index >= 0 && index <= 9)
        return {2, 4, index != 0 && index != 5};
    if (index >= 10 && index <= 14)
        return {2, 6, index != 10};
    static const std::array<KeyboardTypeInfo, 7> newModels = {{
        {1, 19, true}, // Genos 1
        {1, 4, false}, // PSR-SX600
        {1, 5, true}, // PSR-SX700
        {1, 8, true}, // PSR-SX900
        {1, 19, true}, // Genos 2
        {1, 8, true}, // PSR-SX720
        {1, 13, true}, // PSR-SX920
    }};
    // Index 20, PSR-SX720, takes entry 5 of the table. A model added to the list needs an entry
    // here and a higher kSetupModelCount.
    if (index >= 15 && index < kSetupModelCount)
        return newModels[static_cast<size_t>(index - 15)];
    return {0, 0, false};
}

bool SelectKeyboardType(Settings& settings, const QString& name)
{
    SetupValues& c = settings.setup;
    const QStringList& types = setupKeyboardTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (types[i] == name)
            c.keyboardType = i;
    }
    // A name without a match leaves the index alone, so an earlier selection still counts as
    // known; from -1 the result is false and index 0 is taken.
    const bool known = c.keyboardType >= 0 && c.keyboardType < kSetupModelCount;
    if (!known)
        c.keyboardType = 0;
    c.keyboardTypeColour = known ? 0xFFFFFF : 0x0000FF;
    const KeyboardTypeInfo info = keyboardTypeInfo(c.keyboardType);
    settings.PartAddressingMode = info.PartAddressingMode;
    settings.InsertionBlockCount = info.InsertionBlockCount;
    settings.ModelSupportsPartChange = info.ModelSupportsPartChange;
    return known;
}

} // namespace brenkolt::foundation
