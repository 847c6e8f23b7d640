#pragma once
// How the Music Finder window narrows its table: a title pattern, a model and
// a group, each kept as one clause. Values typed or read from files become
// clause values only, never expression text, so no title or model name can
// change what the filter means.

#include "platform/dbf/filter.h"

#include <QString>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

// What the pattern edit's change handler makes of the text the user left.
struct TitlePatternEdit {
    // A typed double quote was taken out: the edit gets `text` with the caret
    // at `caret` and nothing else happens in this pass.
    bool quoteRemoved = false;
    QString text;
    int caret = 0;
};

// One pass of the pattern edit. caret is the edit's caret position;
// treeShown says the voice-set tree is on screen; aShift is "A_Shift".
TitlePatternEdit editTitlePattern(const QString& text, int caret, bool treeShown, bool aShift);

// The three clauses and the filters made from them.
class MusicFinderFilter {
public:
    static constexpr const char* kAllModels = "All";
    // The group list's items, in order.
    static constexpr const char* kGroupItems[3] = {"Show_all", "Unsupported", "Not_found"};

    const platform::dbf::FilterClause& title() const { return m_title; }
    const platform::dbf::FilterClause& workstation() const { return m_workstation; }
    const platform::dbf::FilterClause& group() const { return m_group; }

    bool titleIsAll() const;
    bool workstationIsAll() const;

    // All three clauses back to "*" (the window's creation).
    void reset();
    void setTitlePattern(const QString& pattern);
    // A workstation list entry; "All" lets every model through.
    void setWorkstation(const QString& entry);
    void resetGroup();

    // Title and workstation joined: the usual filter and the text the window shows of it.
    platform::dbf::Filter titleAndWorkstation() const;
    QString shownText() const;
    // At the end of an edit: the one clause that narrows when the other is "*".
    platform::dbf::Filter afterEditing() const;
    // "Clear filter": the title back to "*", the workstation kept.
    platform::dbf::Filter workstationOnly() const;

    // A group list item (0 "Show_all", 1 "Unsupported", 2 "Not_found"); sets
    // the group clause and answers the table's filter (none for "Show_all").
    platform::dbf::Filter chooseGroup(int item);
    // The text the window shows after a group choice.
    QString groupShownText(int item) const;

private:
    platform::dbf::FilterClause m_title{"Title", false, "*"};
    platform::dbf::FilterClause m_workstation{"Workstation", false, "*"};
    platform::dbf::FilterClause m_group{"Group", false, "*"};
};

// Replaces the table's filter with filtering switched off around the change
// and moves to the first record, as every filter handler does.
void applyFilter(platform::dbf::Table& table, const platform::dbf::Filter& filter);

} // namespace brenkolt::musicfinder
