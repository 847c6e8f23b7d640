#pragma once
// The number pad: up to ten YMS scripts on the keys 0 to 9, which the
// number keys of display mode fire through the shortcut bar. The key captions
// are the pad's whole content ("3:" or "3: Intro.yms"); a pad file (*.nps)
// holds them as ten lines, the form the per-bank caption files share.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brenkolt::capture {

inline constexpr int kPadKeyCount = 10;
inline constexpr int kNoPadKey = -1;

// What a change of the pad asks of the shortcut bar's sections.
struct PadBarChange {
    bool allKeys = false; // every section 0 to 9 from sections
    int key = kNoPadKey;  // otherwise this one section
    std::array<QString, kPadKeyCount> sections;
};

class NumberPad {
public:
    NumberPad();

    // "n:", the caption of key n without a script.
    static QString emptyCaption(int key);
    // What the bar shows for a caption: the caption without its last four
    // characters (the script's extension); empty for a key without script.
    static QString barText(const QString& caption);

    const QString& caption(int key) const { return m_captions[size_t(key)]; }
    const std::array<QString, kPadKeyCount>& captions() const { return m_captions; }
    // The key chosen for the next assignment, kNoPadKey for none.
    int selectedKey() const { return m_selected; }
    // The key shown underlined, kNoPadKey for none; "Clear (all)" takes the
    // mark away but keeps the selection.
    int markedKey() const { return m_marked; }

    // "Set NPS" and "Load": no key selected or marked.
    void forgetSelection();
    void ResetPadKeyFonts() { m_marked = kNoPadKey; }
    void ResetPadKeyCaption(int key) { m_captions[size_t(key)] = emptyCaption(key); }

    // A key clicked: true when it was the marked key, whose script is then
    // to be played; in any case it becomes the selected and marked key.
    bool clickKey(int key);

    // A script chosen in the list for the selected key. Nothing changes (and
    // no section is answered) when no key is selected or the script already
    // sits on a key.
    std::optional<PadBarChange> assignScript(const QString& name);

    // "Clear (all)": the selected key's caption, or all of them.
    PadBarChange clear();

    // The pad file's bytes: ten captions, keys 0 to 9, each ending in CR LF.
    QByteArray fileBytes() const;
    // Reads a pad file into the keys: its first ten lines, one per key; keys
    // beyond the last line keep their captions. False when it cannot be read.
    bool LoadNumberPadFile(const QString& FileName);
    // Writes the pad through a temporary file and a rename, so a failed save
    // leaves an existing file whole; the error text, empty on success.
    QString saveNumberPadFile(const QString& FileName) const;

    // Every section 0 to 9 as the bar shows the pad.
    PadBarChange allSections() const;

private:
    std::array<QString, kPadKeyCount> m_captions;
    int m_selected = kNoPadKey;
    int m_marked = kNoPadKey;
};

// The names (no folder) of every *.yms file under YMS/Scripts of the program
// folder, sub-folders included, sorted ignoring case.
QStringList numberPadScriptNames(const QString& programDir);

} // namespace brenkolt::capture
