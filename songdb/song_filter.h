#pragma once
// The song grid's filter is composed of four parts that several controls set;
// this keeps the parts, the typing rules of the filter box and the ways they
// are joined, and is the one place where a value enters a filter expression.

#include <QByteArray>
#include <QString>

#include <array>

namespace brenkolt::songdb {

inline constexpr const char* kRegBanksOnly = "REG=\"BF\"";
inline constexpr const char* kRegAll = "REG=\"*\"";
inline constexpr const char* kRegNamedMemories = "REG<>\" MNN\"";
inline constexpr const char* kAllSongRows = "Bank=\"*\" and SubDirExt=\"*\"";
inline constexpr const char* kAllBankRows = "BankExt=\"*\" and SubDirExt=\"*\"";
inline constexpr const char* kNoFilterItem = "No Filter";
inline constexpr int kTagSlotCount = 5;
inline constexpr int kNoTag = -1;

// Every double quote removed: a quote inside a value would end the pattern and
// let the rest of a folder or bank name become part of the expression.
QByteArray withoutDoubleQuotes(QByteArray value);
QString withoutDoubleQuotes(QString value);

// A clause field="value" (or field<>"value"), the value stripped of quotes.
QByteArray filterClause(const char* field, bool notEqual, const QByteArray& value);

// The filter box's typing rules applied to what the user typed: blanks
// trimmed, every double quote removed, empty as "*", a "contains" pattern
// unless the only star ends it, and with A_Shift a one-letter prefix in
// capitals (an umlaut too, but not ß).
QString normalizeFilterPattern(const QString& typed, bool aShift);

// The display text of the main window's read-only filter line under the
// "Search directory" box.
QString BuildBankFilterText(const QString& filterBox, int subDirIndex, const QString& subDirItem);

// The four filter parts and how the controls change and join them.
class SongFilter {
public:
    QByteArray BankCondition = "BankExt=\"*\"";
    QByteArray SubDirCondition = "SubDir=\"*\"";
    QByteArray RegCondition = kRegBanksOnly;
    QByteArray GenreCondition = "GEN1=\"*\"";
    bool CallPagesShown = true;
    // The table stores names beyond ASCII in Windows-1252 rather than UTF-8, so
    // typed patterns must take that form to match them.
    bool namesInCp1252 = false;
    // The table keeps the keys of cut names: a folder's clause names its key.
    bool namesKeyed = false;

    // BankCondition, SubDirCondition and RegCondition joined by " and ".
    QByteArray threeParts() const;

    // The filter box changed to this (normalised) pattern: rebuilds
    // BankCondition and returns the filter to reapply, with the tag clauses when
    // GenreCondition holds any.
    QByteArray setNamePattern(const QString& pattern);

    // A folder chosen in the sub-folder list ("No Filter" for none), with its
    // name as the table stores it when known; returns the filter to reapply.
    QByteArray chooseSubDir(const QString& item, const QByteArray& storedName = {});
    // The clause that admits the rows of the folder named whole (storedName:
    // its SubDir as the table keeps it, where known), and no other folder's.
    QByteArray subDirClause(const QString& name, const QByteArray& storedName = {}) const;

    // The tag panel's tagSlots (-1 = empty). Returns the filter to set: with the
    // tag clauses when the panel's "Filter" choice is on.
    QByteArray applyTags(const std::array<int, kTagSlotCount>& tagSlots, bool filterChoice);

    // No tag clause any more, as after the tag slots were emptied.
    void clearTags() { GenreCondition.clear(); }

    // Every row admitted again; false when the parts already admitted every row
    // (nothing to reapply).
    bool resetExt();
    QByteArray fourParts() const;

    // "Memory on" pressed and "NewRegist on" pressed.
    void setRowView(bool memoryShown, bool newRegistShown);

private:
    void trimGenreLead();
    QByteArray storedForm(const QString& text) const;
};

} // namespace brenkolt::songdb
