// The file-name cleaner's rules and the proposal listing.

#include "sync/name_rules.h"

namespace brenkolt::sync {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes outside a to z come back unchanged, so the parts of a multi-byte UTF-8 character are never
// altered.
char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Works on its own copy and keeps the length, so a position found in the result is valid in the
// original too.
QByteArray upperAscii(QByteArray s)
{
    for (char& c : s)
        c = upperAscii(c);
    return s;
}

bool holdsAny(const QByteArray& s, const char* chars)
{
    for (const char* c = chars; *c; ++c)
        if (s.contains(*c))
            return true;
    return false;
}

// The thirteen beat markers, in the order they are replaced.
const QList<QByteArray>& beatMarkers()
{
    // The leading "+" and the closing dot keep the markers apart: "+1." does not match inside
    // "+11.", because a second digit stands where the dot would have to be.
    static const QList<QByteArray> markers = {"+0.", "+1.", "+2.",  "+3.",  "+4.",  "+5.", "+6.",
                                              "+7.", "+8.", "+9.", "+10.", "+11.", "+12."};
    return markers;
}

// UTF-8 umlauts and their ASCII spelling, in the order they are replaced.
struct Umlaut {
    const char* utf8;
    const char* ascii;
};
// The keys are byte pairs, so only the single-character UTF-8 form is matched; a plain letter
// followed by a combining mark passes through untouched.
constexpr Umlaut kUmlauts[] = {{"\xC3\x84", "Ae"}, {"\xC3\xA4", "ae"}, {"\xC3\x96", "Oe"}, {"\xC3\xB6", "oe"},
                               {"\xC3\x9C", "Ue"}, {"\xC3\xBC", "ue"}, {"\xC3\x9F", "ss"}};

bool holdsUmlaut(const QByteArray& s)
{
    for (const Umlaut& u : kUmlauts)
        if (s.contains(u.utf8))
            return true;
    return false;
}

// Whether the name ends with "+", one or two digits and ".".
bool endsWithBeatMarker(const QByteArray& base)
{
    // "Song+3." is accepted by the first test on '+', "Song+12." by the last one. "+13." passes as
    // well, so a caller still has to look for the marker in the list. The n >= 4 test must come
    // before the read at n - 4.
    const qsizetype n = base.size();
    if (n < 3 || base.at(n - 1) != '.' || !isDigit(base.at(n - 2)))
        return false;
    if (base.at(n - 3) == '+')
        return true;
    return n >= 4 && isDigit(base.at(n - 3)) && base.at(n - 4) == '+';
}

// Whether position i holds an icon letter ("S" or "T" in any case) followed by
// two digits.
bool iconAt(const QByteArray& s, qsizetype i)
{
    // Two more bytes have to follow position i; callers may therefore pass any position up to the
    // end of the name.
    if (i + 2 >= s.size())
        return false;
    const char c = upperAscii(s.at(i));
    return (c == 'S' || c == 'T') && isDigit(s.at(i + 1)) && isDigit(s.at(i + 2));
}

// Cuts blanks and control bytes from both ends. The cast to quint8 matters where char is signed:
// without it the bytes of UTF-8 characters would be negative, count as below 33 and be cut off.
// Text made up only of such bytes gives an empty result.
QByteArray trimmedBelow33(const QByteArray& s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && quint8(s.at(from)) < 33)
        ++from;
    while (to > from && quint8(s.at(to - 1)) < 33)
        --to;
    return s.mid(from, to - from);
}

// An entry is a path, optionally followed by '|' and the proposed name. This gives the path part,
// with a leading '*' still on it.
QByteArray beforeBar(const QByteArray& entry)
{
    const qsizetype bar = entry.indexOf('|');
    return bar < 0 ? entry : entry.left(bar);
}

// Replaces every ".." by "." until none is left.
QByteArray collapseDots(QByteArray s)
{
    // One replace does not look at its own output: "..." first becomes "..", and only the second
    // round makes it ".".
    while (s.contains(".."))
        s.replace("..", ".");
    return s;
}

} // namespace

bool RuleOptions::any() const
{
    for (bool on : ticked)
        if (on)
            return true;
    return false;
}

QByteArray fileNameOf(const QByteArray& path)
{
    // Without a delimiter lastIndexOf gives -1, so the cut starts at 0 and the whole text is the
    // name.
    return path.mid(path.lastIndexOf(kPathDelimiter) + 1);
}

// The folder always comes from the path in front of the bar, never from the proposal, and keeps
// its closing delimiter so that a name can be appended directly. A path without a delimiter gives
// an empty folder.
QByteArray EntryFolder(const QByteArray& entry)
{
    QByteArray path = entry.startsWith('*') ? entry.mid(1) : entry;
    path = beforeBar(path);
    return path.left(path.lastIndexOf(kPathDelimiter) + 1);
}

// For "Song+3.RGT" the extension is ".RGT" and the base at first "Song+3."; the marker then moves
// over, leaving "Song" and "+3.RGT". For "Song.S917.RGT" the first candidate ".S917.RGT" is too
// long, so the search goes on to ".RGT" and the base is "Song.S917". When no extension is found,
// splittable is not set and callers must leave the name alone.
NameParts splitFileName(const QByteArray& f)
{
    NameParts parts;
    // The final extension: cut to the first "." and, while that is longer
    // than a dot and four letters, drop the dot and look again. A name whose
    // last part has no further "." has no extension the keyboard knows.
    QByteArray e = f;
    for (;;) {
        const qsizetype dot = e.indexOf('.');
        if (dot < 0)
            return parts;
        e = e.mid(dot);
        if (e.size() <= 5)
            break;
        e.remove(0, 1);
    }
    // The suffix is that extension with its dot, so base and suffix always
    // give the name again, whatever the extension's length.
    const qsizetype length = e.size();
    parts.suffix = f.right(length);
    // The extra byte keeps the extension's dot on the base for now, because the marker test and
    // the marker list both expect that closing dot.
    parts.base = f.left(f.size() - length + 1);
    // Only the marker that ends the base belongs to the suffix; one earlier in
    // the base is text of the name, or every pass would move it again.
    if (endsWithBeatMarker(parts.base)) {
        for (const QByteArray& marker : beatMarkers()) {
            if (!parts.base.endsWith(marker))
                continue;
            // Only "+3" is put in front, without the marker's dot, since the suffix already starts
            // with one.
            parts.suffix.prepend(marker.left(marker.size() - 1));
            parts.base.chop(marker.size());
            break;
        }
    }
    if (parts.base.endsWith('.'))
        parts.base.chop(1);
    parts.splittable = true;
    return parts;
}

// Splits the proposal if the entry holds one, else the file name of the path. An entry without any
// dot, or one that cannot be split, gives empty parts.
NameParts SplitNameParts(const QByteArray& name)
{
    if (!name.contains('.'))
        return {};
    const qsizetype bar = name.indexOf('|');
    const QByteArray f = bar >= 0 ? name.mid(bar + 1) : fileNameOf(name);
    NameParts parts = splitFileName(f);
    if (!parts.splittable)
        return {};
    parts.folder = EntryFolder(name);
    return parts;
}

// Sets the icon part apart with one dot and in upper case: "Song.s917" becomes "Song.S917" and
// "My.SongS917" becomes "My.Song.S917". The base must hold ".S" or ".T" somewhere, but not
// necessarily at the icon itself. Colons are removed in every case.
QByteArray NormalizeIconPart(const QByteArray& base)
{
    QByteArray b = trimmedBelow33(base);
    const QByteArray upper = upperAscii(b);
    if (upper.contains(".T") || upper.contains(".S")) {
        // The loop runs to the end without stopping, so the last match wins; an earlier "S12" in
        // the title does not count.
        qsizetype p = -1;
        for (qsizetype i = 0; i < b.size(); ++i)
            if (iconAt(b, i))
                p = i;
        // Without an icon letter and two digits there is nothing to set apart.
        if (p >= 0) {
            if (isDigit(b.back())) {
                // The usual form: the icon part ends the base ("Song.s917").
                const QByteArray icon = upperAscii(b.mid(p));
                qsizetype end = p;
                // An existing dot is dropped here because the next step always adds one; otherwise
                // "Song.s917" would end up with two.
                if (end > 0 && b.at(end - 1) == '.')
                    --end;
                b = b.left(end) + '.' + icon;
            } else {
                // Text follows the icon part ("Song.s917 live"): its letter is
                // upper-cased where it stands; nothing moves and nothing is lost.
                b[p] = upperAscii(b.at(p));
            }
        }
    }
    b.replace(":", "");
    return b;
}

// Guards the listing against proposals that are only an extension or a marker: ".S917.RGT" has
// nothing before its first dot, and "+3.RGT" has only "+3". A name without a dot is all title.
bool nameHasTitle(const QByteArray& fileName)
{
    const QByteArray name = trimmedBelow33(fileName);
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    // What stands before the first dot is the title, also in front of the
    // keyboard's two-part extension (".S917.RGT"); a beat marker is none.
    const qsizetype dot = name.indexOf('.');
    if (dot < 0)
        return true;
    // The dot is added back because the listed markers carry it.
    const QByteArray title = trimmedBelow33(name.left(dot));
    return !title.isEmpty() && !beatMarkers().contains(title + '.');
}

QByteArray CapitalizeAfterBlanks(QByteArray s)
{
    // The bound i + 1 < size leaves a blank at the very end alone, as no byte follows it.
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i) == ' ')
            s[i + 1] = upperAscii(s.at(i + 1));
    return s;
}

// Judges single bytes, not characters. Every byte of a non-ASCII character is refused, so an
// umlaut passes only after it has been spelled out in ASCII.
bool isAllowedNameByte(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return true;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    static const QByteArray others = QByteArrayLiteral(" !\"#%&'()+-./:@[\\]_{}~");
    return others.contains(char(c));
}

// Reports the first refused byte as a position counted from 1. When all bytes pass, position is
// not written; it may be null.
bool AllCharsAllowed(const QByteArray& s, int* position)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!isAllowedNameByte(quint8(s.at(i)))) {
            if (position)
                *position = int(i + 1);
            return false;
        }
    }
    return true;
}

// An empty result means "nothing to strip", not an empty name. "12Song" gives "Song", while "123"
// and "12a" give nothing because fewer than two characters would remain.
QByteArray StripLeadingDigits(const QByteArray& s)
{
    const qsizetype length = s.size();
    if (length <= 1)
        return {};
    qsizetype i = 0;
    while (i < length && isDigit(s.at(i)))
        ++i;
    // i counts the digits; something must be stripped and more than one
    // character must remain.
    if (i >= 1 && i < length - 1)
        return s.mid(i);
    return {};
}

namespace {

// The working name of an entry: its proposal when it holds one, else the
// entry; in file mode only the file name counts.
QByteArray workingName(const QByteArray& entry, bool contents)
{
    const qsizetype bar = entry.indexOf('|');
    const QByteArray name = bar >= 0 ? entry.mid(bar + 1) : entry;
    return contents ? name : fileNameOf(name);
}

// Replaces an earlier proposal or adds the first one; the path in front of the bar stays as it is,
// so the rules can run one after another on the same entry.
void store(QByteArray& entry, const QByteArray& name)
{
    const qsizetype bar = entry.indexOf('|');
    if (bar >= 0)
        entry.truncate(bar + 1);
    else
        entry.append('|');
    entry.append(name);
}

// One rule's result for one name: the new name, or nothing to store.
struct RuleResult {
    bool stored = false;
    QByteArray name;
};

RuleResult storeName(QByteArray name)
{
    return {true, std::move(name)};
}

// Removes the brackets together with their content, at most one group of each kind per run: "Song
// (a)(b)" becomes "Song (b)". A closing bracket before the opening one leaves that kind untouched.
RuleResult bracketGroups(QByteArray name)
{
    if (!holdsAny(name, "[](){}"))
        return {};
    for (const char* pair : {"[]", "{}", "()"}) {
        const qsizetype open = name.indexOf(pair[0]);
        const qsizetype close = name.indexOf(pair[1]);
        if (open >= 0 && close >= 0 && open < close)
            name.remove(open, close - open + 1);
    }
    return storeName(name);
}

RuleResult bracketChars(QByteArray name)
{
    if (!holdsAny(name, "[](){}~"))
        return {};
    // Each bracket becomes a blank rather than vanishing, so that "Song(Live)" does not join its
    // words; the doubled blanks this can create are reduced below.
    for (const char c : {'[', ']', '{', '}', '(', ')', '~'})
        name.replace(c, ' ');
    name.replace("  ", " ");
    name.replace("..", ".");
    return storeName(name);
}

RuleResult umlauts(QByteArray name)
{
    if (!holdsUmlaut(name))
        return {};
    for (const Umlaut& u : kUmlauts)
        name.replace(u.utf8, u.ascii);
    name.replace("..", ".");
    return storeName(name);
}

// In file mode '+' is taken from the base only, so that the beat marker in the suffix survives:
// "A+B+3.RGT" becomes "AB+3.RGT". In contents mode there is no suffix to protect. The name is
// stored even when nothing changed.
RuleResult punctuation(QByteArray name, bool contents)
{
    if (contents) {
        name.replace("+", "");
    } else if (name.contains('+')) {
        NameParts parts = splitFileName(name);
        if (parts.splittable) {
            parts.base.replace("+", "");
            name = parts.base + parts.suffix;
        }
    }
    if (holdsAny(name, "@&!#,'")) {
        name.replace("@", "");
        name.replace("&", "And");
        for (const char* gone : {"!", "#", "'", ","})
            name.replace(gone, "");
        name.replace("  ", " ");
        name.replace("..", ".");
        name.replace("<", "");
        name.replace(">", "");
    }
    return storeName(name);
}

RuleResult beatMarkersRule(const QByteArray& name, bool contents)
{
    NameParts parts;
    if (contents) {
        // The whole text is treated as base with an empty suffix, so each marker turns into a
        // blank.
        parts.base = name;
    } else {
        parts = splitFileName(name);
        if (!parts.splittable)
            return {};
    }
    if (!parts.base.contains('+') && !parts.suffix.contains('+'))
        return {};
    for (const QByteArray& marker : beatMarkers()) {
        // In the suffix a marker gives way to a dot, which remains as the dot of the extension:
        // "+3.RGT" becomes ".RGT". In the base it separates words and so becomes a blank.
        parts.suffix.replace(marker, ".");
        parts.base.replace(marker, " ");
    }
    return storeName(parts.base + parts.suffix);
}

// In file mode words are joined with capitals: "my song_live.RGT" becomes "mySongLive.RGT", the
// very first letter staying as it is. A name without a dot is left alone and reported if messages
// is given.
RuleResult wordStarts(const QByteArray& entry, const QByteArray& name, bool contents,
                      QList<foundation::UserMessage>* messages)
{
    if (contents) {
        // The cell as stored, without the capitalising of the pass.
        QByteArray stored = workingName(entry, true);
        stored.replace("_", "");
        stored.replace("..", ".");
        return storeName(stored);
    }
    if (!fileNameOf(entry).contains('.')) {
        if (messages)
            messages->append(foundation::UserMessage::alert(
                QStringLiteral("15207"), QString::fromUtf8(beforeBar(entry))));
        return {};
    }
    NameParts parts = splitFileName(name);
    if (!parts.splittable || !holdsAny(parts.base, ".+_ "))
        return {};
    QByteArray& base = parts.base;
    base.replace("  ", " ");
    if (holdsAny(base, "_ .")) {
        // Capitals have to be set before the blanks and underscores go, since those mark where the
        // words start.
        for (qsizetype i = 0; i + 1 < base.size(); ++i)
            if (base.at(i) == '_' || base.at(i) == ' ')
                base[i + 1] = upperAscii(base.at(i + 1));
        base.replace("_", "");
        base.replace(" ", "");
    }
    return storeName(base + parts.suffix);
}

// Cheap test before the split. The size check also keeps the loop bound from going below 1.
bool qualifiesForIcon(const QByteArray& name)
{
    const QByteArray upper = upperAscii(name);
    if (!(upper.contains(".S") || upper.contains(".T")) || name.size() <= 3)
        return false;
    for (qsizetype i = 0; i <= name.size() - 3; ++i)
        if (iconAt(name, i))
            return true;
    return false;
}

RuleResult iconNumber(const QByteArray& name)
{
    if (!qualifiesForIcon(name))
        return {};
    NameParts parts = splitFileName(name);
    // A dot must remain in the base: "Song.s917.rgt" qualifies with the base "Song.s917", whereas
    // in "Song.S917" the icon is itself the extension and nothing is done.
    if (!parts.splittable || !parts.base.contains('.'))
        return {};
    static const QList<QByteArray> documents = {".PDF", ".TXT", ".DOC", ".YMS", ".PD2", ".JPG", ".JPEG", ".PNG"};
    if (documents.contains(upperAscii(parts.suffix)))
        return {};
    const QByteArray base = NormalizeIconPart(parts.base);
    if (base.isEmpty())
        return {};
    return storeName(base + parts.suffix);
}

RuleResult userReplacement(QByteArray name, const RuleOptions& options)
{
    // An empty search text switches the rule off; it would count as contained in every name. The
    // search is case-sensitive and in file mode covers the extension too.
    if (options.replaceWhat.isEmpty() || !name.contains(options.replaceWhat))
        return {};
    name.replace(options.replaceWhat, options.replaceBy);
    name.replace("  ", " ");
    return storeName(name);
}

RuleResult allowedChars(QByteArray name)
{
    bool removed = false;
    int position = 0;
    while (!AllCharsAllowed(name, &position)) {
        // Takes out every occurrence of the refused byte at once, so the loop ends after at most
        // one round per distinct byte. position counts from 1, hence the - 1.
        name.replace(name.at(position - 1), QByteArray());
        removed = true;
    }
    return removed ? storeName(name) : RuleResult{};
}

// In file mode only names with a '+' lose their blanks: "My Song+3.RGT" becomes "MySong+3.RGT".
// Other names are still stored, which carries the capitals set by applyRules into the proposal.
RuleResult blanksQuotes(QByteArray name, bool contents)
{
    if (contents) {
        name.replace("\"", "");
        name.replace(" ", "");
    } else if (name.contains('+')) {
        NameParts parts = splitFileName(name);
        if (parts.splittable) {
            if (parts.base.contains('+'))
                parts.base.replace("\"", "");
            parts.base.replace(" ", "");
            name = parts.base + parts.suffix;
        }
    }
    return storeName(name);
}

RuleResult leadingDigits(const QByteArray& name)
{
    bool digit = false;
    for (char c : name)
        digit = digit || isDigit(c);
    // A name without digits ends here; otherwise StripLeadingDigits decides, and its empty result
    // must not be stored as a name.
    if (!digit)
        return {};
    const QByteArray stripped = StripLeadingDigits(name);
    return stripped.isEmpty() ? RuleResult{} : storeName(stripped);
}

RuleResult applyRule(NameRule rule, const QByteArray& entry, const QByteArray& name, const CheckSettings& settings,
                     QList<foundation::UserMessage>* messages)
{
    const bool contents = settings.contents;
    switch (rule) {
    case NameRule::BracketGroups: return bracketGroups(name);
    case NameRule::BracketChars: return bracketChars(name);
    case NameRule::Umlauts: return umlauts(name);
    case NameRule::Punctuation: return punctuation(name, contents);
    case NameRule::BeatMarkers: return beatMarkersRule(name, contents);
    case NameRule::WordStarts: return wordStarts(entry, name, contents, messages);
    case NameRule::IconNumber: return iconNumber(name);
    case NameRule::UserReplacement: return userReplacement(name, settings.options);
    case NameRule::AllowedChars: return allowedChars(name);
    case NameRule::BlanksQuotes: return blanksQuotes(name, contents);
    case NameRule::LeadingDigits: return leadingDigits(name);
    }
    return {};
}

} // namespace

// Runs rule by rule over all entries, so each rule works on the proposals left by those before it.
// The order is that of the NameRule values, which must therefore run from 0 without gaps;
// renumbering them changes the results.
void applyRules(QList<QByteArray>& entries, const CheckSettings& settings, QList<foundation::UserMessage>* messages,
                const std::function<void()>& pending)
{
    const bool capitalize = settings.options.on(NameRule::BlanksQuotes);
    for (int r = 0; r < kNameRuleCount; ++r) {
        const auto rule = NameRule(r);
        if (!settings.options.on(rule) || entries.isEmpty())
            continue;
        if (pending)
            pending();
        // The entries are taken from last to first, so messages from a rule appear in that order
        // as well.
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (pending)
                pending();
            QByteArray& entry = entries[i];
            if (entry.startsWith('*'))
                continue;
            // With the blanks-and-quotes rule ticked, every rule sees the capitalised text, not
            // just that one. The path itself keeps its case, because store() changes only what
            // follows the bar.
            const QByteArray seen = capitalize ? CapitalizeAfterBlanks(entry) : entry;
            const RuleResult result = applyRule(rule, entry, workingName(seen, settings.contents), settings, messages);
            if (result.stored)
                store(entry, result.name);
        }
    }
}

// Turns entries with a proposal into display lines "index: old >> new". Entries marked '*' and
// those without a bar are left out, as are proposals equal to the old name.
ProposalListing listProposals(const QList<QByteArray>& entries, const CheckSettings& settings)
{
    ProposalListing listing;
    const bool wordStarts = settings.options.on(NameRule::WordStarts);
    const QByteArray doubled(2, kPathDelimiter);
    const QByteArray single(1, kPathDelimiter);
    qsizetype longest = -1;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QByteArray& entry = entries.at(i);
        const qsizetype bar = entry.indexOf('|');
        if (bar < 0 || entry.startsWith('*'))
            continue;
        QByteArray line = entry;
        QByteArray oldName = entry.left(bar);
        if (!settings.contents) {
            // Cuts by length without comparing the text, so in bank mode every path has to begin
            // with bankFolder.
            if (settings.bankMode)
                line.remove(0, settings.bankFolder.size());
            // The size is signed, so a scan text shorter than three bytes would give a negative
            // count; the lower limit turns that into cutting nothing.
            if (settings.extensionMode)
                line.remove(0, std::max<qsizetype>(0, settings.scanText.size() - 3));
            while (line.contains(doubled))
                line.replace(doubled, single);
            // The old name is taken again from the shortened line, since the proposal holds a bare
            // file name and only the two names can be compared.
            oldName = fileNameOf(beforeBar(line));
        }
        const qsizetype lineBar = line.indexOf('|');
        QByteArray newName = lineBar >= 0 ? line.mid(lineBar + 1) : QByteArray();
        if (wordStarts)
            newName = collapseDots(newName);
        // Rules may store a name they did not change; such entries drop out here.
        if (oldName == newName)
            continue;
        // A rule that took the whole title leaves no name to rename to.
        if (!settings.contents && !nameHasTitle(newName))
            continue;
        // The line still holds the proposal as stored, so the version with collapsed dots has to
        // be written back. A proposal changed by collapseDots had ".." in it, which is why this
        // test catches it.
        if (line.contains("..")) {
            newName.replace("  ", " ");
            line = beforeBar(line) + "  |  " + newName;
        }
        longest = std::max(longest, line.size());
        line.replace("|", " >> ");
        // i is the position in entries, not in the listing, so the numbers skip over entries that
        // are not shown.
        listing.lines.append(QString::number(i) + QStringLiteral(": ") + QString::fromUtf8(line));
    }
    // longest is still -1 when nothing was listed, and scrollChars then keeps its initial value.
    // Lengths count bytes: a longest line of 40 gives 51, one of 300 gives 251.
    if (longest >= 0)
        listing.scrollChars = int(longest > 250 ? 250 : longest + 10) + 1;
    return listing;
}

CheckOutcome runCheck(const QList<QByteArray>& entries, const CheckSettings& settings,
                      const std::function<void()>& pending)
{
    CheckOutcome outcome;
    // The rules work on this list; QList copies on the first write, so the caller's entries stay
    // unchanged.
    outcome.entries = entries;
    if (!settings.options.any()) {
        outcome.messages.append(foundation::UserMessage::note(QStringLiteral("15205")));
        return outcome;
    }
    outcome.ran = true;
    // The order matters: the listing reads the proposals that the rules have just stored, and the
    // loop after it cuts them off.
    applyRules(outcome.entries, settings, &outcome.messages, pending);
    outcome.listing = listProposals(outcome.entries, settings);
    // The proposals live on in the listing only; the work list keeps the
    // paths as found, so that a second Check and the renaming start from the
    // files that exist.
    for (QByteArray& entry : outcome.entries)
        entry = beforeBar(entry);
    if (!outcome.listing.lines.isEmpty())
        outcome.messages.append(foundation::UserMessage::note(QStringLiteral("15214")));
    return outcome;
}

} // namespace brenkolt::sync
