#pragma once
// Editing one Music Finder record: the edit panel is copied into a plain value,
// checked here and turned into the record's fields, so that the window only
// shows what comes back and a refused Post never touches the table.

#include "foundation/user_message.h"
#include "musicfinder/music_finder_table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

// What an empty Intro or Main and an empty Manufacture become at Post.
inline constexpr const char* kSectionNotSet = "Not_set";
inline constexpr const char* kDefaultManufacturer = "YamahaPreset";
// The Info text keeps a line break as these two characters.
inline constexpr const char* kInfoLineBreak = "\n\r";
// The Info field's width: a longer joined text is refused.
inline constexpr int kInfoLimit = 100;
// The Info editor takes at most this many typed characters.
inline constexpr int kInfoEditorLimit = 90;
// The preview edit shows this much of the Info's first line.
inline constexpr int kInfoPreviewLength = 12;
// Further records a page jump moves: the first jump, and one in the direction
// the grid already moves.
inline constexpr int kFirstPageStep = 42;
inline constexpr int kNextPageStep = 21;

// The edit panel as the user sees it.
struct EditPanelValues {
    QString title;        // "Title"
    QString style;        // "Style"
    QString tempo;        // "Tempo"
    QString intro;        // "Intro"
    QString main;         // "Main"
    QString workstation;  // "Workstation"
    QString manufacturer; // "Manufacture"
    QStringList infoLines; // the Info editor's lines
};

// What the current edit knows beyond the panel.
struct RecordEdit {
    bool inserted = false;   // begun by Insert: Post appends
    bool infoEdited = false; // the Info editor was opened and not cancelled
    QString infoAtEditStart; // the record's Info when the edit began
    QString styleGroup;      // written as Group
    QString styleCode;       // written as Code: the style's five-digit number
    int recNo = 0;           // the record Edit began on; 0 for Insert
    QByteArray newNumber;    // SNR of a record begun by Insert
};

// What Post makes of the panel.
struct PostPlan {
    // A required field left empty: shown as a timed note; nothing else happens.
    foundation::UserMessage missing;
    // The panel after the defaults; the window shows it whatever follows.
    EditPanelValues panel;
    // Section pair and Info refusals, each an alert; any one stops the Post.
    QList<foundation::UserMessage> refusals;
    // The record's fields in column order (SNR only for an inserted record).
    std::array<QByteArray, musicFinderFieldCount> fields{};
    // Whether Info is written (only after the Info editor was confirmed).
    bool writeInfo = false;

    bool accepted() const { return missing.isEmpty() && refusals.isEmpty(); }
};

// The first of Title, Style, Tempo and Workstation that is blank, as its timed
// note ("7227" … "7230"); empty when all are there.
foundation::UserMessage missingRequiredField(const EditPanelValues& panel);
// "Not_set" for an empty Intro or Main, "YamahaPreset" for an empty Manufacture.
void applyEditDefaults(EditPanelValues& panel);
// Every rule the pair breaks, in table order ("7202" … "7206").
QList<foundation::UserMessage> sectionPairRefusals(const QString& intro, const QString& main);

// The Info editor's lines checked and joined: refusals for a "#" ("7207") and
// for a joined text over the field's width ("7208"); lines are joined only
// while nothing was refused before them.
struct InfoOutcome {
    QList<foundation::UserMessage> refusals;
    QString joined;
};
InfoOutcome joinInfoLines(const QStringList& lines, bool refusedBefore);
// The record's Info as editor lines: split at each line break, each trimmed.
QStringList splitInfo(const QString& info);
// The preview of an Info text: its first line trimmed, at most 12 characters.
QString infoPreview(const QString& info);

// Post's checks in their order and the fields it writes.
PostPlan planPost(const EditPanelValues& panel, const RecordEdit& edit);

// Writes an accepted plan: an inserted record is appended, an edited one is
// found by its record number and changed. Empty on success, else the alert.
foundation::UserMessage writeRecord(platform::dbf::Table& table, const PostPlan& plan, const RecordEdit& edit);

// The SNR a record begun by Insert gets: the records in the file (deleted ones
// too) plus one.
QByteArray insertedRecordNumber(const platform::dbf::Table& table);

// A page jump's further records after the navigator's own step. mode is the
// grid's navigation mode ("HALT", "N" or "P") and becomes the jump's direction.
int pageStep(QString& mode, bool forward);

// Refresh's offer to put back a title that Edit remembered: the question
// "7243", or empty when there is nothing to offer.
foundation::UserMessage restoreTitleQuestion(bool titleColumn, const QString& currentTitle, const QString& savedTitle);

} // namespace brenkolt::musicfinder
