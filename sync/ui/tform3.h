#pragma once
// The Sync window "Sync Computer <> Workstation": the workstation folder of
// each file category, the categories to synchronise, the direction and the
// options, the two lists, the log and the Start button of the run.

#include "sync/sync_run.h"

#include "platform/desktop/desktop.h"

#include <QWidget>

#include <QList>
#include <QRect>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace brenkolt::foundation {
class AppContext;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::sync::ui {

// Sync window (Form3).
class TForm3 : public QWidget, private SyncRunView {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // What the window reaches outside itself; set by the window set.
    struct Links {
        std::function<QString()> filterText;          // the main window's filter line
        std::function<QString()> configName;          // the current configuration, "01" …
        std::function<bool()> driveBoxShown;          // Setup's "Drive" box
        std::function<void()> lockMainWindow;
        std::function<void()> unlockMainWindow;
        std::function<void(bool)> setSyncOrCreateActive;
        std::function<void()> exitDone;               // the busy guard freed
        std::function<QString(QWidget*, const QString&)> chooseFolder;
        std::function<void()> writeSettings;          // the settings files written
        std::function<platform::MountTable()> mounts; // the system's, unless a test gives its own
        std::function<QRect()> mainWindowFrame;       // where the main window stands
        std::function<void()> playlistFirstActivate;  // the Playlist window places itself anew
        std::function<void()> paintMainEdit8;         // the main window's "R3" field in the edit colour
    };
    void attach(foundation::AppContext& context, Links links);
    const Links& links() const { return m_links; }

    // The kinds of file the window synchronises, each with the workstation's
    // folder and a box that includes it.
    enum class Kind { Bank, Midi, Style, Audio, Mpad, Text, Playlist };
    // The folder a row's field holds; "unselected" while it shows its prompt.
    QString workstationFolder(Kind kind) const;
    void setWorkstationFolder(Kind kind, const QString& folder);
    bool kindIncluded(Kind kind) const;
    void setKindIncluded(Kind kind, bool on);
    // The direction: workstation to computer when set (SyncSourceUsb).
    bool fromWorkstation() const;
    void setFromWorkstation(bool on);
    // The import guide's presets: without asking, empty folders kept, size only.
    void setGuideOptions();

    // Fills the edits with the workstation folders and the boxes with the
    // flags; a folder never chosen keeps the field's instruction text.
    void loadFromSettings(const foundation::Settings& settings);
    // The seven rows' folders and boxes from a configuration: a folder it
    // never set shows the field's prompt, never another configuration's folder.
    void loadRows(const foundation::Settings& settings);
    void storeToSettings(foundation::Settings& settings) const;

    void FormCreate();
    void FormActivate();
    void FormMouseMove();
    void Button6Click();
    void BitBtn1Click();
    void folderButtonClick(Kind kind);
    void rowBoxClicked(Kind kind);
    void EditClick(Kind kind);
    void ShowPlaylistRow();
    void HidePlaylistRow();
    bool runInProgress() const { return m_memory.running; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Edit1 Bank, Edit2 MIDI, Edit3 Style, Edit4 Audio, Edit5 MPad, Edit6 Text,
    // Edit8 Playlist; CheckBox1 Bank, CheckBox2 MIDI,
    // CheckBox3 Style, CheckBox4 Audio, CheckBox6 MPad, CheckBox8 Text,
    // CheckBox10 Playlist.
    QLineEdit* edit(int number) const;
    QCheckBox* checkBox(int number) const;
    QString computerFolder(Kind kind) const;
    bool playlistModel() const;
    void refreshLists();
    void setFieldColour(QLineEdit* field, quint32 colour);
    QString messageText(const foundation::UserMessage& message) const;
    void placeTopBand(int top, int height, int progressTop, int memoHeight, bool playlistRow);
    QList<platform::ScreenInfo> screens() const;
    void placeOnMonitor();

    // SyncRunView
    void appendLog(const QString& line) override;
    void showProgress(int position, int maximum) override;
    void processPendingEvents() override;
    void setStartEnabled(bool on) override;
    void lockForRun() override;
    void unlockAfterRun() override;
    bool ask(const foundation::UserMessage& question) override;
    void tell(const foundation::UserMessage& message) override;
    void beep() override;
    void markFolderInvalid(int row) override;
    void showMarkerState(const QString& text) override;
    void showFolderLabels(const QString& workstation, const QString& computer) override;
    void clearLog() override;

    foundation::AppContext* m_context = nullptr;
    Links m_links;
    SyncState m_state;
    SyncRunMemory m_memory;
    bool m_firstActivate = true;
    int m_maxMonitorIndex = 0;
    QString m_initialTexts[7];

    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    // The configuration marker's state, wrapped over as many lines as it takes.
    QPlainTextEdit* Edit7 = nullptr;
    QPushButton* folderButtons[7] = {};
};

} // namespace brenkolt::sync::ui
