#pragma once
// The "Music Finder" window: the Music Finder table in a grid, narrowed by a
// title pattern (typed or on the on-screen keys), a model and a group; a
// double click sends the record's style, sections and tempo to the keyboard.

#include "capture/number_pad.h"
#include "capture/voice_set_tree.h"
#include "musicfinder/edit_pickers.h"
#include "musicfinder/record_edit.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace brenkolt::bank {
class StyleCatalogue;
}
namespace brenkolt::foundation {
class AppContext;
struct ColourScheme;
struct UserMessage;
} // namespace brenkolt::foundation
namespace brenkolt::foundation::ui {
class DbNavigator;
}
namespace brenkolt::midi {
class MidiPortSelection;
}
namespace brenkolt::perform {
class ShortcutBar;
struct DisplayModeState;
struct PerformanceState;
struct ShortcutBarState;
} // namespace brenkolt::perform
namespace brenkolt::capture {
class ScriptFilePlayer;
}
namespace brenkolt::musicfinder {
class CatalogueStyleFinder;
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
    const bank::StyleCatalogue* styles = nullptr; // the style picker's lists
    // The record editor's look-up of a picked style's number and group.
    const CatalogueStyleFinder* finder = nullptr;
    // The number pad's and the voice sets' player; the effects send through ports.
    capture::ScriptFilePlayer* player = nullptr;
    // The shortcut bar the pad is mirrored on, and the pad file it shows.
    perform::ShortcutBar* bar = nullptr;
    perform::ShortcutBarState* barState = nullptr;
    // SetupFile('W'): the effect chosen is kept at once.
    std::function<void()> writeSettings;
    // The pad's file dialogs: a start folder and name filters in, a path or
    // nothing (cancelled) out.
    std::function<QString(QWidget*, const QString&, const QString&)> chooseOpenFile;
    std::function<QString(QWidget*, const QString&, const QString&)> chooseSaveFile;
    // "Move"'s folder picker: a start folder in, a folder or nothing out.
    std::function<QString(QWidget*, const QString&)> chooseFolder;
};

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // Hands the window its program objects and runs its creation.
    void attach(const TForm6Links& links);
    const TForm6Links& links() const { return m_links; }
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
    void untickHideMain(); // "Hide main" off, with its change effect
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
    void DBGrid1MouseDown(Qt::MouseButton button);
    void DBGrid1MouseEnter();
    void DBGrid1MouseLeave();
    void ShowPriorRecordNumber();

    // --- Style picker
    void ComboBox2Change(int index);
    void CheckBox1Change();

    // --- For the main window and the hosts
    bool voiceTreeShown() const;
    // "Export", "Add import", "Compress", "Brenkolt" and "Hide main".
    // Switched off, they stay off while the window shows, whatever enables
    // the window's controls meanwhile (its own activation included), until
    // they are switched on again.
    void setToolsEnabled(bool enabled);
    // "Hide main" unticked without showing the main window.
    void stopHidingMainWindow();
    // "Clear filter" shown (the main window opens the window with it).
    void showCloseButton();
    // The voice on/off panel of the voice-set side.
    void Panel1Click();
    // The width the effect list needs to show its text whole.
    int effectListTextWidth() const;
    // The number pad's title whole in the program's language.
    void fitPadTitle();
    void showGridOnlyControls(bool show);
    // "Export", "Add import", "Compress", "Brenkolt", "Show_all", "Hide main"
    // and "Adjust Voice Volume" enabled as display mode is given back.
    void enableToolsAfterDisplay();

    // --- Effects
    void Button29Click(); // insertion effects 1-5
    void Button1Click();  // 6-20
    void Button28Click(); // 21-28
    void Button32Click(); // "All"
    void Button30Click(); // "CHORUS / REVERB "
    void Button31Click(); // "Send-Eff."
    void Button33Click(); // "Reload Eff."
    void Button34Click(); // "Clear-Eff.", also the script window's "Clear Eff."
    // A click on the effect list: filled while empty. False when it stays
    // empty (the list does not open).
    bool ComboBox1Click();
    void ComboBox1Change();
    void CheckBox4Change();
    void CheckBox5Change();
    void TrackBar1Change();
    void ShowEffectSetName(const QString& Name);
    void ShowVoiceVolumeControls(bool Show);
    // The ten effect controls laid out in one row and shown or hidden, as the
    // voice-set panel does.
    void showEffectControls(bool show);

    // --- Number pad
    void Button13Click(); // "Set NPS"
    void padKeyClick(int key); // Button14Click … Button23Click
    void ListBox4Click();
    void ListBox4DblClick();
    void Button24Click(); // "Clear (all)"
    void Button25Click(); // "Exit"
    void Button26Click(); // "Save"
    void Button27Click(); // "Load"
    void LoadNumberPadFile(const QString& FileName);
    const capture::NumberPad& numberPad() const { return m_pad; }

    // --- Voice sets
    void Panel1MouseMove();
    void Panel1MouseLeave();
    void TreeView1DblClick();
    void TreeView1EditingEnd(QTreeWidgetItem* Node);
    void TrackBar1MouseUp();
    void BitBtn4Click(); // "Move"
    // Before the navigator's own action; false abandons it (the tree shows).
    bool DBNavigator1BeforeAction(int Button);
    void ReadVoiceSetSelection();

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

    // --- Editing records
    void DBNavigator1Click(int button);
    void BitBtn1Click(); // "Post"
    void BitBtn2Click(); // "Cancel"
    void Edit3Click();
    void Edit12Click();
    void Memo1Exit();
    void Button10Click(); // the Info editor's "Cancel"
    void Button11Click(); // the Info editor's "Ok"
    void Edit5Change();
    void Edit5Click();
    void Edit5Exit();
    void Edit5MouseDown(Qt::MouseButton button);
    void Edit6Click();
    void Edit7Click();
    void Edit8Click();
    void Edit9Click();
    void Edit10Click();
    void Edit11Click();
    void Edit4Change();
    void ListBox2Click(int row);
    void ClosePickers();
    bool editing() const;

    // --- Compress and the workstation list
    void Button6Click(); // "Compress"
    void CompressMusicFinder();
    void Button2Click(); // "Set Workstations"
    // The table is being compressed: the main window's timer blinks the
    // caption of "Compress" meanwhile.
    bool compressing() const;
    void showCompressMark(const QString& caption);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildFilterControls();
    void buildGrid();
    void connectPicker();
    void FormCreate();
    void saveBounds();
    void openTable();
    // "Load csv file" or "Export" stands open over the Music Finder.
    bool subWindowOpen() const;
    // Every enabling of the window's controls: tools switched off by
    // setToolsEnabled stay off.
    void setControlsEnabled(std::initializer_list<QWidget*> controls, bool enabled);
    // The tools setToolsEnabled switches.
    QList<QWidget*> heldTools() const;
    void setTableFilter();
    bool tableOpen() const;
    void setEdit1(const QString& text);
    void refreshGrid();
    void showMarkedCount();
    void buildEffectControls();
    void buildPadControls();
    void setEffectAndPadHints();
    void FormMouseLeave();
    void fillEffectList();
    void playScript(const QString& FileName, const QString& SubFolder);
    void showMessage(const foundation::UserMessage& message);
    void paintPadKeys();
    bool barShown() const;
    void putPadOnBar(const capture::PadBarChange& change);
    QString programDir() const;
    void buildVoiceSetPanel();
    void fillVoiceSetTree();
    QTreeWidgetItem* selectedVoiceSetNode() const;
    bool voiceTreeMultiSelecting() const;
    void endVoiceTreeSearch();
    bool selectedVoiceSetUsable() const;
    void showVoiceSetNote(const char* key);
    void deleteSelectedVoiceSet(QTreeWidgetItem* node);
    void sendSelectedVoiceSet();
    void buildEditPanel();
    EditPanelValues editPanelValues() const;
    void showEditPanelValues(const EditPanelValues& values);
    void endEditing();
    void openPicker(PickerKind kind, const QStringList& items);
    void fillStyleList(quint8 model, const QString& nameContains = {});
    void placePickerExit();
    void reopenKeepingRecord(bool exclusive);
    void listPickedModelStyles();

    TForm6Links m_links;
    bool m_attached = false;
    bool m_settingEdit1 = false;
    bool MissingTableNoted = false;
    bool MusicFinderKeysUpper = true;
    int MusicFinderLastLeft = 0;
    bool MusicFinderMovedOnce = false;
    bool AddImportWasEnabled = false;
    // setToolsEnabled(false) holds the tools off.
    bool m_toolsHeldOff = false;
    FinderGridModel* m_model = nullptr;
    // The colours the grid paints with; none before the window is attached.
    const foundation::ColourScheme* m_gridColours = nullptr;
    capture::NumberPad m_pad;
    capture::VoiceSetTree m_voiceSets;
    QString SelectedVoiceSetFile;
    QString SelectedVoiceSetGroup;
    // The file the selection stands for, wherever it lies.
    QString m_selectedVoiceSetPath;
    // The navigator's width in the grid, given back when the tree closes.
    int m_gridNavigatorWidth = 0;
    // The node being renamed in place.
    QTreeWidgetItem* m_renamedVoiceSet = nullptr;
    // The edit in the panel, and which picker filled the list.
    RecordEdit m_edit;
    PickerKind m_pickerKind = PickerKind::None;
    bool m_settingTitle = false;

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
    // Where the voice sets' tree shows, and the effect row's distance below it.
    static constexpr QRect kVoiceSetTreeArea{21, 36, 990, 433};
    static constexpr int kEffectRowGap = 6;
    QLabel* Panel1 = nullptr;
    QPushButton* BitBtn4 = nullptr; // "Move"
    QLabel* Image1 = nullptr;

    // Effects.
    QPushButton* Button29 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button28 = nullptr;
    QPushButton* Button32 = nullptr;
    QPushButton* Button30 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* Button34 = nullptr;
    QPushButton* Button33 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;

    // Number pad.
    QPushButton* Button13 = nullptr;
    QListWidget* ListBox4 = nullptr;
    QWidget* FlowPanel1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* padKeys[capture::kPadKeyCount] = {};
    QPushButton* Button27 = nullptr;
    QPushButton* Button26 = nullptr;
    QPushButton* Button24 = nullptr;
    QPushButton* Button25 = nullptr;
    QLineEdit* Edit14 = nullptr;

    // Editing.
    QLineEdit* Edit5 = nullptr;  // "Title"
    QLineEdit* Edit6 = nullptr;  // "Style"
    QLineEdit* Edit7 = nullptr;  // "Tempo"
    QLineEdit* Edit8 = nullptr;  // "Intro"
    QLineEdit* Edit9 = nullptr;  // "Main"
    QLineEdit* Edit10 = nullptr; // "Workstation"
    QLineEdit* Edit11 = nullptr; // "Manufacture"
    QLineEdit* Edit12 = nullptr; // "Info"
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
