#pragma once
// The file-name cleaner's rules: what "Check" proposes for every entry of the
// work list. Names are UTF-8 bytes; upper-casing touches the ASCII letters
// only and every replacement distinguishes case, so that the keyboard's idea
// of a troublesome byte, not Unicode's, decides.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>

namespace brenkolt::sync {

// The delimiter between folders in the entries' paths (the native one).
inline constexpr char kPathDelimiter = '/';

// The eleven rules in the order Check runs them; each is one of the window's
// rule options.
enum class NameRule {
    BracketGroups,   // "(xx) [xx] {xx}"
    BracketChars,    // "~ { } [ ] % ( )"
    Umlauts,         // "ß Ä ä Ö ö Ü ü"
    Punctuation,     // "' @ & ! # , + < >"
    BeatMarkers,     // "+[0-9]."
    WordStarts,      // ". _ Space  Word start large"
    IconNumber,      // ".Sxxx .Txxx"
    UserReplacement, // "Replace special characters or words"
    AllowedChars,    // "Allowed characters only"
    BlanksQuotes,    // "Remove spaces and quotes"
    LeadingDigits,   // "0-9 Leading digits"
};
inline constexpr int kNameRuleCount = 11;

// The ticked rules, and the text that rule 8 replaces and its replacement.
struct RuleOptions {
    std::array<bool, kNameRuleCount> ticked{};
    QByteArray replaceWhat;
    QByteArray replaceBy;

    bool on(NameRule rule) const { return ticked[size_t(rule)]; }
    void set(NameRule rule, bool value = true) { ticked[size_t(rule)] = value; }
    bool any() const;
};

// Folder, base and suffix of a name. splittable is false when the name holds
// no "." in its file name or its final extension is too long to be one (six
// letters or more): the rules that split names leave such a name as it is.
struct NameParts {
    QByteArray folder;
    QByteArray base;
    QByteArray suffix;
    bool splittable = false;
};

// Splits an entry (a path, possibly "*"-marked, possibly with "|" and a
// proposal) into the folder of its path and the base and suffix of its
// working file name.
NameParts SplitNameParts(const QByteArray& name);
// Splits a bare file name (or a cell text) into base and suffix; the folder
// stays empty.
NameParts splitFileName(const QByteArray& fileName);

// The icon part "S917" of a base made upper case and set apart by one ".".
QByteArray NormalizeIconPart(const QByteArray& base);
// Upper-cases every ASCII letter that follows a blank.
QByteArray CapitalizeAfterBlanks(QByteArray s);
// True when every byte is one of the allowed ones; else position gets the
// 1-based position of the first byte that is not.
bool AllCharsAllowed(const QByteArray& s, int* position = nullptr);
bool isAllowedNameByte(unsigned char c);
// The name without its leading digits; empty when it has none or when at most
// one character would remain.
QByteArray StripLeadingDigits(const QByteArray& s);
// Whether a file name keeps a title in front of its extension: ".rgt",
// "+2.rgt" or " .rgt" would be a hidden file with no title.
bool nameHasTitle(const QByteArray& fileName);
// The folder of an entry's path, with its final delimiter.
QByteArray EntryFolder(const QByteArray& entry);
// The text after the last path delimiter.
QByteArray fileNameOf(const QByteArray& path);

// Where the work list came from, as far as the rules and the listing care.
struct CheckSettings {
    bool contents = false;        // cells of a .CSV or .TSV column
    bool bankMode = true;         // banks below the bank folder ("Bank")
    bool extensionMode = false;   // files of one extension ("External file extensions")
    QByteArray bankFolder;        // Setup's bank folder, as text
    QByteArray scanText;          // what was scanned (the window's path field)
    RuleOptions options;
};

// Runs the ticked rules over every entry and stores each result in the entry
// ("entry|new name"). Alerts for names that rule 6 cannot handle are appended
// to messages. pending, when set, runs before each entry and between passes.
void applyRules(QList<QByteArray>& entries, const CheckSettings& settings,
                QList<foundation::UserMessage>* messages = nullptr,
                const std::function<void()>& pending = {});

struct ProposalListing {
    QStringList lines;   // "i: old >> new", ascending by entry
    int scrollChars = 0; // how many "W" the list's scroll width is measured from
};
// The proposals of the entries that hold one, where old and new differ.
ProposalListing listProposals(const QList<QByteArray>& entries, const CheckSettings& settings);

// What one Check gives the window.
struct CheckOutcome {
    bool ran = false;                         // false: no rule ticked (note in messages)
    QList<QByteArray> entries;                // the work list, proposals cut off again
    ProposalListing listing;
    QList<foundation::UserMessage> messages;  // in order: rule 6's alerts, then 15214 or 15205
};

// Check from start to finish over a copy of the work list.
CheckOutcome runCheck(const QList<QByteArray>& entries, const CheckSettings& settings,
                      const std::function<void()>& pending = {});

} // namespace brenkolt::sync
