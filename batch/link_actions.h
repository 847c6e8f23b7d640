#pragma once
// What "Rename directory", "Delete directory" and "Delete entry" of the
// "Change directory entries" window decide before anything is rewritten: the
// refusals in their order, the question and its parameters, and what then
// runs. The window only shows the outcome and carries it out.

#include "batch/link_paths.h"

#include <QString>

#include <array>
#include <optional>

namespace brenkolt::batch {

enum class LinkAction { RenameDirectory, DeleteDirectory, DeleteEntry };

// What the window holds when a button is clicked.
struct LinkActionInput {
    QString oldText;            // the old directory edit, trimmed
    QString newText;            // the new directory edit, trimmed
    bool bankMode = true;       // opened from the menu, the old directory edit shown
    bool fileTypeEnabled = true; // the "File Type" group can be changed
    bool expansionPack = false;
    QString expansionDrive;     // the expansion pack's drive letter
    bool padAudio = false;      // "Audio Link Multi Pad"
    QString padFolder;          // the multipad folder edit, "*" for none chosen
    QString voiceRoot;          // the old voice root, trimmed
    bool includingSubfolders = false;
    std::array<bool, kLinkTypeCount + 1> linkTypes{}; // by type number, [1] .. [11]
};

enum class MessageOver { ThisWindow, MainWindow };

// One message of an action: a numbered key or a fixed English text, its
// parameters, what follows the filled text, the window it lies over and
// whether the main window's help line goes off with it.
struct LinkActionMessage {
    QString key;
    QString p1, p2, p3;
    QString suffix;
    MessageOver over = MessageOver::ThisWindow;
    bool helpOff = false;

    bool operator==(const LinkActionMessage&) const = default;
};

struct LinkActionPlan {
    enum class Step {
        Refuse,     // show `message`, change nothing
        PadRewrite, // rewrite the multipad files' audio paths (mode "W" or "D")
        Rewrite,    // bank mode: ask `question`, then rewrite the banks' links
        HandOver,   // single-link mode: the new directory goes to the main window
    };
    Step step = Step::Refuse;
    std::optional<LinkActionMessage> message;  // the refusal
    std::optional<LinkActionMessage> question; // asked before a rewrite
    QString oldLinkDir;
    QString newLinkDir; // a directory, empty (delete the directory) or "***" (delete the link)
    QChar padMode;      // 'W' or 'D' for PadRewrite
    QString typeList;
    // The deletions first put the main window's link choice back on "Play",
    // also when a later check refuses.
    bool mainChoicesToPlay = false;
};

// The names of the ticked link types in the button's own order, the comma of
// the last one removed ("Midi, Audio "); empty when none is ticked.
QString LinkTypeList(LinkAction action, const std::array<bool, kLinkTypeCount + 1>& linkTypes);

// False when "Including all subdirectories" is unticked, a voice root is
// given and it begins with another character than the old directory (an
// empty old directory counts as different).
bool CheckVoiceRootDrive(const LinkActionInput& input);

LinkActionPlan PlanLinkAction(LinkAction action, const LinkActionInput& input);

} // namespace brenkolt::batch
