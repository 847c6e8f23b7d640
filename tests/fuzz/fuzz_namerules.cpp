// The file-name cleaner's rules on arbitrary names, each rule alone and all
// together: no crash, and the rules that take characters out give on their
// own proposal what they gave once (nothing more to do).

#include "sync/name_rules.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>

namespace {

using brenkolt::sync::NameRule;

// The proposal of one name, or the name itself when none is made.
QByteArray proposalOf(const QByteArray& name, const brenkolt::sync::CheckSettings& settings)
{
    QList<QByteArray> entries{QByteArray("/bank/Pop/") + name};
    brenkolt::sync::applyRules(entries, settings);
    const qsizetype bar = entries.first().indexOf('|');
    return bar < 0 ? name : entries.first().mid(bar + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::sync;
    QByteArray name(reinterpret_cast<const char*>(data), qsizetype(size));
    name.replace('/', '_').replace('|', '_').replace('\0', '_').replace('\n', '_').replace('\r', '_');
    if (name.isEmpty() || name.size() > 200)
        return 0;
    NormalizeIconPart(name);
    StripLeadingDigits(name);
    AllCharsAllowed(name);
    SplitNameParts(name);

    CheckSettings settings;
    settings.bankFolder = "/bank/";
    settings.scanText = "/bank/";
    // The rules that take characters out, each alone. Not the two that split
    // names with a beat marker: the punctuation rule takes the plus signs out
    // of a name it can split before it takes out the marks (a name whose
    // extension held marks splits only on the second pass), and a split drops
    // the dot before a beat marker ("Song.+2.rgt"), one on each pass.
    for (const NameRule rule : {NameRule::BracketChars, NameRule::Umlauts, NameRule::AllowedChars}) {
        settings.options = {};
        settings.options.set(rule);
        const QByteArray once = proposalOf(name, settings);
        const QByteArray twice = proposalOf(once, settings);
        if (twice != once) {
            // The rule had more to do on its own result.
            std::fprintf(stderr, "rule %d: \"%s\" -> \"%s\" -> \"%s\"\n", int(rule), name.constData(),
                         once.constData(), twice.constData());
            std::abort();
        }
    }
    // Every rule together, for crashes only.
    settings.options = {};
    for (int rule = 0; rule < kNameRuleCount; ++rule)
        settings.options.ticked[size_t(rule)] = true;
    settings.options.replaceWhat = "feat.";
    settings.options.replaceBy = "ft";
    proposalOf(name, settings);
    runCheck({QByteArray("/bank/Pop/") + name, QByteArray("/bank/") + name}, settings);
    return 0;
}
