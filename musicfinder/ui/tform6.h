#pragma once
// The "Music Finder" window: the Music Finder table in a grid, narrowed by a
// title pattern (typed or on the on-screen keys), a model and a group; a
// double click sends the record's style, sections and tempo to the keyboard.

#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTableView;
class QTreeWidget;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::foundation::ui {
class DbNavigator;
}
namespace brenkolt::midi {
class MidiPortSelection;
}
namespace brenkolt::perform {
struct DisplayModeState;
struct PerformanceState;
} // namespace brenkolt::perform
namespace brenkolt::musicfinder {
class MusicFinderTable;
struct MusicFinderBrowsing;
} // namespace brenkolt::musicfinder

namespace brenkolt::musicfinder::ui {

class MusicFinderHost;
class FinderGridModel;

// The program objects the window works on; all outlive it.
struct TForm6Links {
    foundation::AppContext* context = nullptr;
    MusicFinderTable* table = nullptr;
    MusicFinderBrowsing* browsing = nullptr;
    midi::MidiPortSelection* ports = nullptr;
    perform::DisplayModeState* display = nullptr;
    perform::PerformanceState* performance = nullptr;
    MusicFinderHost* host = nullptr;
    QWidget* loadCsv = nullptr;      // "Load csv file"
    QWidget* exportWindow = nullptr; // "Export"
};

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // Hands the window its program objects and runs its creation.
    void attach(const TForm6Links& links);
    // Lets go of the program objects before they go.
    void detach();

    // --- Frame
    void FormActivate();
    void EnableMusicFinderControls();
    void DisableMusicFinderControls();
    void OpenEditPanel();
    void CloseEditPanel();
    void OpenStylePicker();
    void CloseStylePicker();
    void ShowMusicFinderHints(bool show);
    void BuildMusicFinderKeyboard(bool upper);
    void BitBtn3Click();
    void Button8Click();
    void CheckBox3Change();
    void Button4Click();
    void Button5Click();
    void RadioButton1Click();
    void TabControl1Change(int index);

    // --- Filter, search and jump
    void Edit1Change();
    void Edit1Click();
    void Edit1EditingDone();
    void Edit1MouseLeave();
    void CheckBox2Change();
    void ListBox1Click();
    void Button12Click();
    void ListBox3Click(int item);
    void Button3Click();
    void Edit13Click();
    void Button7Click();
    void SearchVoiceSetTree(const QString& pattern);

    // --- Grid
    void DBGrid1DblClick();
    void DBGrid1CellClick();
    void DBGrid1MouseUp(Qt::KeyboardModifiers modifiers);
    void DBGrid1MouseWheel(int delta);
    void ShowPriorRecordNumber();

    // --- For the main window and the hosts
    bool voiceTreeShown() const;
    // "Export", "Add import", "Compress", "Brenkolt" and "Hide main".
    void setToolsEnabled(bool enabled);
    // "Hide main" unticked without showing the main window.
    void stopHidingMainWindow();
    // "Clear filter" shown (the main window opens the window with it).
    void showCloseButton();
    // The voice on/off panel of the voice-set side.
    void Panel1Click();

    // --- For the Export window
    // The progress bar with this maximum, shown at once.
    void startProgress(int maximum);
    void setProgress(int position);
    // "ClearAllSelection" hidden while a *.mfd file is written; answers
    // whether it was shown, which restoreClearSelection gives back to it and
    // to the "Selected" count.
    bool hideClearSelection();
    void restoreClearSelection(bool shown);
    // Every end of an export: the progress bar gone, the controls and the
    // window enabled, the picture off the grid, the window shown.
    void endExport();

    // --- For "Load csv file"
    // The picture off the grid and the controls enabled again.
    void closePictureOverGrid();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildFilterControls();
    void buildGrid();
    void FormCreate();
    void saveBounds();
    void openTable();
    void setTableFilter();
    bool tableOpen() const;
    void setEdit1(const QString& text);
    void refreshGrid();
    void showMarkedCount();

    TForm6Links m_links;
    bool m_attached = false;
    bool m_settingEdit1 = false;
    bool MissingTableNoted = false;
    bool MusicFinderKeysUpper = true;
    int MusicFinderLastLeft = 0;
    bool AddImportWasEnabled = false;
    FinderGridModel* m_model = nullptr;

    QTableView* DBGrid1 = nullptr;
    foundation::ui::DbNavigator* DBNavigator1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button12 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
