// Loading the embedded catalogues.

#include "bank/catalogues.h"

namespace brenkolt::bank {

// Loads the three tables in turn, each adding its malformed lines to the one shared problems list.
Catalogues Catalogues::builtIn()
{
    Catalogues c;
    c.voices = VoiceCatalogue::builtIn(&c.problems);
    c.multiPads = MultiPadCatalogue::builtIn(&c.problems);
    c.styles = StyleCatalogue::builtIn(&c.problems);
    return c;
}

} // namespace brenkolt::bank
