#pragma once
// The main window's voice and linked-file lists: their owner draw, clicks,
// double-clicks, moves and leaves, the Play/Delete/Path choice with its help
// note, and the "Extension" switch. The lists and buttons belong to the main
// window; this class connects to them and acts for it.

#include "songdb/link_lists.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QWidget;

namespace brenkolt::foundation {
class AppContext;
class EventPump;
}
namespace brenkolt::batch::ui {
class TForm10;
}

namespace brenkolt::songdb {
class LinkedFilePlayback;
class SongDatabase;
class SourceVoiceChooser;
} // namespace brenkolt::songdb

namespace brenkolt::songdb::ui {

class LinkListDelegate;

// How far, in pixels, the lists scroll sideways.
inline constexpr int kLinkListScrollWidth = 500;

struct LinkListControls {
    QWidget* Form2 = nullptr; // owner of messages
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox5 = nullptr;
    QListWidget* ListBox8 = nullptr;
    QListWidget* ListBox9 = nullptr;
    QListWidget* ListBox10 = nullptr;
    QListWidget* ListBox11 = nullptr;
    QListWidget* ListBox12 = nullptr;
    QListWidget* ListBox13 = nullptr;
    QListWidget* ListBox16 = nullptr;
    QListWidget* ListBox17 = nullptr;
    QListWidget* ListBox7 = nullptr; // the playlist chooser, repainted with the lists
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QGroupBox* GroupBox8 = nullptr;
    QLabel* Label22 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
};

// What the lists ask of and do to the rest of the main window.
struct LinkListLinks {
    std::function<void(bool)> ShowStatusHelp;
    std::function<void(const QString&)> showStatusText; // the status bar's first panel
    std::function<QString()> registrationSequenceText;
    std::function<void(int)> ShowSplitPoints;
    std::function<void(int, int)> ShowLinkedFileData;
    std::function<void(int, int)> ShowVoiceData;
    std::function<void()> ResetVoiceDataGroup;
    std::function<void()> hideDataPanel;
    std::function<void(bool)> setLinkListSelected;
    std::function<void(bool)> setKeepPlayingOnLeave;
    std::function<bool()> germanLanguage;     // the language toggle reads "Englisch"
    std::function<bool()> scriptWindowShown;
    std::function<void()> clearActiveFunction;
    std::function<bool(int kind, int row)> linkFileFound; // kind 1 song … 5 text, row from 0
    std::function<void(const QString& bankFile, int memory)> AnalyzeBankFile;
    // Rewrites one link of one memory; the writer reports its own failures.
    std::function<void(const QString& BankFile, const QString& NewFolder, const QString& OldFolder,
                       const QString& FileName, int Memory, QChar Kind)>
        SetMemoryFileLink;
    std::function<Qt::KeyboardModifiers()> keyboardModifiers;
    // Internal playback runs ("Stop" is shown).
    std::function<bool()> internalPlaybackRunning;
    std::function<void()> bringMainToFront;
    // The program's event pump, run while a list is hidden for the rewrite
    // of its bank.
    foundation::EventPump* pump = nullptr;
};

class LinkListHandlers : public QObject {
    Q_OBJECT
public:
    LinkListHandlers(foundation::AppContext& context, SongDatabase& database, const LinkListControls& controls,
                     LinkListLinks links, QObject* parent = nullptr);
    ~LinkListHandlers() override;

    void setPathWindow(batch::ui::TForm10* window);
    // The bank writer comes with the wiring, after the windows.
    LinkListLinks& links() { return m_links; }
    // The players and the source-voice chooser live above the song tables;
    // null until they are built.
    void setPlayback(LinkedFilePlayback* playback) { m_playback = playback; }
    void setSourceVoiceChooser(SourceVoiceChooser* chooser) { m_voiceChooser = chooser; }
    LinkedFilePlayback* playback() const { return m_playback; }
    SourceVoiceChooser* sourceVoiceChooser() const { return m_voiceChooser; }

    // The folder a "Path ren" moves links to, as the Change directory entries
    // window chose it; empty for "Path del" and after "Play" or "Delete".
    QString LinkFileName;
    // The Change directory entries window is rewriting banks.
    bool PathChangeRunning = false;
    // The drawn-row flags: the found state of the row each list painted last.
    bool SongRowFound = false;
    bool AudioRowFound = false;
    bool StyleRowFound = false;
    bool PadRowFound = false;

    // The Change directory entries window chose an action for the "Path"
    // mode: a new folder ("Path ren") or none ("Path del").
    void ShowPathModeOnMain(const QString& newDirectory);

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Change();
    void RadioButton3Click();
    void RadioButton3MouseDown();
    void CheckBox13Change();
    void RestoreListHints();

    void listClicked(LinkList list);
    void listDoubleClicked(LinkList list);
    void listMouseMoved(LinkList list);
    void listMouseLeft(LinkList list);

    QListWidget* listBox(LinkList list) const;
    // The colours a row is painted with (0x00BBGGRR), for the delegate.
    struct RowColours {
        quint32 background = 0;
        quint32 text = 0;
        bool drawn = true; // the Audio list is not drawn for some models
    };
    RowColours rowColours(LinkList list, int row, bool selected) const;
    // Called by the delegate for every painted row.
    void rowPainted(LinkList list, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rewrites the bank of the current row and shows it again.
    void relink(LinkList list, QChar kind, const QString& entry, const QString& newFolder);
    void fileListAction(LinkList list, const QString& entry);
    void extensionListAction(LinkList list, const QString& entry);
    void voiceListAction(LinkList list, const QString& entry);
    void playAction(LinkList list, const QString& entry, int row);
    void applyPathFill(const PathWindowFill& fill);
    PathWindowState pathWindowState() const;
    // A folder for a link in the keyboard's form; ok is cleared, and the reason
    // shown, when it has none.
    QString keyboardFolder(const QString& folder, bool* ok);
    PathAction pathAction() const;
    bool ask(const foundation::UserMessage& message);
    void repaintLists(bool withText);
    void setMemoryBoxHeight(int height);
    bool audioListHidden() const;
    bool extensionOn() const;
    QString selectedEntry(QListWidget* list, int* row = nullptr) const;

    foundation::AppContext& m_context;
    SongDatabase& m_database;
    LinkListControls m_c;
    LinkListLinks m_links;
    batch::ui::TForm10* m_pathWindow = nullptr;
    LinkedFilePlayback* m_playback = nullptr;
    SourceVoiceChooser* m_voiceChooser = nullptr;
    std::map<QObject*, LinkList> m_lists;
    bool m_pathWasChosen = false; // "Path" was already chosen when the button went down
    LinkListDelegate* m_delegate = nullptr;
};

} // namespace brenkolt::songdb::ui
