#pragma once
// The three built-in catalogues the bank routines name things with, loaded
// together once and handed to whoever needs them.

#include "bank/multipad_catalogue.h"
#include "bank/style_catalogue.h"
#include "bank/voice_catalogue.h"

#include <QStringList>

namespace brenkolt::bank {

// The voice, multipad and style tables of one run of the program.
struct Catalogues {
    VoiceCatalogue voices;
    MultiPadCatalogue multiPads;
    StyleCatalogue styles;
    // Malformed lines of the embedded data files; empty for shipped data.
    QStringList problems;

    static Catalogues builtIn();
};

} // namespace brenkolt::bank
