#pragma once
// The "Create/edit playlist" window: the player picks a function, the
// playlist, the source folder and the options, and "Execute" runs the
// function through the playlist builder.

#include "foundation/playlist_work_folder.h"
#include "playlist/playlist_builder.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brenkolt::foundation {
class EventPump;
struct Settings;
}

namespace brenkolt::playlist::ui {

// What the window reaches outside itself, set by the program.
struct Form15Services {
    const foundation::Settings* settings = nullptr;
    QString programDir; // ends with "/"
    PlaylistBuilder* builder = nullptr;
    // Shows a message; for a question, true means Yes.
    std::function<bool(const foundation::UserMessage&)> tell;
    // Setup's drive selection is shown (keyboard types with ten memories).
    std::function<bool()> driveSelectionShown;
    // Pickers; an empty answer means cancelled.
    std::function<QString(const QString& startFolder)> chooseFolder;
    // A file to open, offered under its name filter ("Playlist (*.TSV *.tsv)").
    std::function<QString(const QString& startFolder, const QString& filter)> chooseFile;
    // The busy guard the menu set when it opened the window.
    std::function<void()> clearBusy;
    // Opens (true) or closes (false) the note that stays while work goes on.
    std::function<void(const foundation::UserMessage&, bool show)> workingNote;
    // The program's one way of letting pending events run.
    foundation::EventPump* pump = nullptr;
};

// Builds and edits playlist files.
class TForm15 : public QWidget, public PlaylistRunView {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);

    void setServices(Form15Services services) { m_services = std::move(services); }
    const Form15Services& services() const { return m_services; }

    void FormActivate();
    void UpdateMemoryCheckHint();
    void RadioButton1Click();
    void RadioButton4Change();
    void RadioButton2Change();
    void RadioButton3Change();
    void RadioButton5Change();
    void RadioButton6Click();
    void RadioButton6Change();
    void Edit2Click();
    void Edit2MouseLeave();
    void Button4Click();
    void Button3Click();
    void Button9Click();
    void Button5Click();
    void Button6Click();
    void CheckBox3Change();
    void CheckBox2Change();
    void Edit5DblClick();
    void ListBox1Click();
    // Fills the folder list with every entry folder of the playlist and its
    // base folder, each once.
    void CollectPlaylistNames(const QString& Path);
    void Button7Click();
    void Button8Click();
    void ComboBox2Change();
    void ComboBox4Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit5EditingDone();
    void Button2Click();
    void Button10Click();
    void Button11Click();
    void Memo1Click();
    void BitBtn1Click();
    // Closes the message area: the preview or the check's report.
    void ShowCheckSettingsHint();

    void showWorkingNote(const foundation::UserMessage& message) override;
    void closeWorkingNote() override;
    void letPendingEventsRun();
    void showScriptPlaylistCount(int count) override;

    // Whether a control carries the red mark of a refused input.
    static bool markedRed(const QWidget* control);

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label16 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;

    // Folder of the playlist in the playlist field.
    QString SelectedPlaylistFolder;
    // 'F' when the folder list was opened for the filter, 'N' for the new base.
    QChar DirectoryPickerTarget;
    // 0 until the memory lists are filled, else the memories they offer.
    int PlaylistMemoryListSize = 0;
    // The playlist that receives the entries of "Append a playlist", and the
    // playlist appended to it (full paths; empty: not chosen).
    QString MergeTargetPlaylist;
    QString MergeSourcePlaylist;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The new sub-folder with its caption, and the base folder's caption that
    // fits beside it.
    void showNewSubDir(bool shown);
    void setUpFunction(PlaylistFunction function);
    PlaylistFunction tickedFunction() const;
    void EnablePlaylistControls(bool on);
    void ResetPlaylistFilterCombos();
    void ResetPlaylistControlColors();
    // The workstation bank folder for new entries, on the chosen drive.
    foundation::PlaylistWorkFolder newBaseFolder() const;
    QString defaultNewBase();
    PlaylistJob job() const;
    QWidget* controlOf(PlaylistJobField field) const;
    void markRed(QWidget* control, bool red = true);
    bool tell(const foundation::UserMessage& message);
    bool driveSelectionShown() const;
    // Lays the message area over the "Directory / File" group and fills it.
    // The button that closes the area reads the English caption in the program's language.
    void showMessageArea(const QStringList& lines, const char* caption);
    void clearMergePair();
    void showBusyMemo();
    void hideBusyMemo();

    Form15Services m_services;
    // Whether "New SubDir" was shown before the message area covered it.
    bool m_newSubDirShown = false;
    // The last default new base found no keyboard bank folder (none known,
    // or its stick unmounted).
    bool m_newBaseUnknown = false;
};

} // namespace brenkolt::playlist::ui
