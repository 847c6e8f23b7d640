#pragma once
// What the voice-set tree of the Music Finder window shows: the *.yms files
// under <program folder>YMS/VoiceSet, one node per folder that holds files
// and one per file below it, each with the path of what it stands for.

#include <QList>
#include <QString>
#include <QStringList>

namespace brenkolt::capture {

struct VoiceSetFileNode {
    QString name; // the node's text: the file name with its extension
    QString path; // the file itself
};

struct VoiceSetFolderNode {
    QString caption; // "[" + the folder's last name + "]", "[-]" for VoiceSet itself
    QString path;    // the folder itself
    QList<VoiceSetFileNode> files; // sorted by name
};

struct VoiceSetListing {
    QList<VoiceSetFolderNode> folders; // sorted by caption
    // The first folder found more than one level below YMS/VoiceSet, with its
    // closing separator, while the warning is still due; else empty.
    QString deepFolder;
};

// The order the tree keeps its nodes in: letter case ignored first.
bool voiceSetTextLess(const QString& a, const QString& b);

// The voice-set files of a program run. Files belong in YMS/VoiceSet or in a
// group folder one level below it; the first deeper one found is reported
// once per run (InitialDirPending).
class VoiceSetTree {
public:
    // programDir ends with "/".
    VoiceSetListing list(const QString& programDir);
    bool depthWarningPending() const { return InitialDirPending; }

private:
    bool InitialDirPending = true;
};

// The selection as the actions name it: the selected node's text and the
// group of the nearest folder node at or above it, read backwards through
// the tree's nodes in their top-to-bottom order.
struct VoiceSetSelection {
    QString SelectedVoiceSetFile;
    QString SelectedVoiceSetGroup;
};
VoiceSetSelection ReadVoiceSetSelection(const QStringList& nodeTexts, int selected);

// Whether a node's text names a folder node ("[" or "]" in it).
bool isVoiceSetFolderText(const QString& text);

} // namespace brenkolt::capture
