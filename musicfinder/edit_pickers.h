#pragma once
// The record editor's fields with fixed values: the title typed into shape,
// the lists the pickers offer and what a picked item puts into the panel.

#include "musicfinder/style_finder.h"

#include <QString>
#include <QStringList>

namespace brenkolt::musicfinder {

// The title edit after one change: a text the keyboard's file names and the
// Music Finder lists can carry, with no blanks, quotes or underscores.
struct TitleNormalisation {
    QString text;
    int caret = 0;
    bool changed = false;
};
// Applies every rule until none applies, as the edit does on each change:
// "my song" becomes "mySong", one character is put in capitals, and the
// first "'", "_" and double quote go.
TitleNormalisation normaliseTitle(const QString& text, int caret);

enum class PickerKind { None, Workstation, Intro, Main, Style };

// The widths and items of the pickers.
int pickerWidth(PickerKind kind);
const QStringList& workstationPickerItems();
const QStringList& introPickerItems();
const QStringList& mainPickerItems();

// A picked Main item without its leading blanks.
QString pickedMain(const QString& item);
// A picked workstation item without its first "_" ("Tyros_5" gives "Tyros5").
QString pickedWorkstation(const QString& item);

// What a picked style item puts into the panel.
struct StylePick {
    QString workstation; // the bracketed model text
    quint8 model = 0;    // its model code; 0 unknown: "7214", nothing else set
    QString style;       // the catalogue's name, or the item's text before "["
    QString code;        // the style's five-digit number
    QString group;       // the style's group on that model
};
StylePick pickStyle(const QString& item, const CatalogueStyleFinder& finder);

// The style search: the first item whose text before "[" holds the search
// text, in capitals; -1 when none does.
int findStyleItem(const QStringList& items, const QString& search);

} // namespace brenkolt::musicfinder
