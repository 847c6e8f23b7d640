#pragma once
// The Setup window: its controls are the live configuration of the program,
// mirrored in the Settings value that the settings files store.

#include "foundation/settings.h"
#include "foundation/settings_files.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace brenkolt::app {
class SetupServices;
struct SetupFit;
struct SetupOptionEffects;
} // namespace brenkolt::app
namespace brenkolt::foundation {
class AppContext;
struct UserMessage;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class DialogService;
class WindowSet;
struct MainWindowServices;

// Setup ("Setup", Form1): builds every control under the name the program's
// other parts look it up by, copies their state to and from Settings, and,
// once attached to the program, carries out what each control does.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    using TextLookup = std::function<QString(const QString& key)>;

    // `text` gives the instruction texts of the unset edits by language key.
    explicit TForm1(QWidget* parent = nullptr, const TextLookup& text = {});

    // Connects the handlers to the program. Until then the window only holds
    // values. Every change a handler makes goes into context.settings at once.
    void attach(foundation::AppContext& context, MainWindowServices& services, WindowSet& windows);

    // Puts the values into the controls without running their change handlers,
    // since the settings already carry the effects of those changes.
    void loadFromSettings(const foundation::Settings& settings);
    // Copies the controls' state into settings.setup.
    void storeToSettings(foundation::Settings& settings) const;
    // After the settings files were read: the controls, the SysEx controls by
    // model and the port lists follow the settings; alert 1143 when the stored
    // model was unknown.
    void afterSettingsRead(const foundation::SetupFileResult& result);
    // The port lists follow the port selection's ticks.
    void refreshPortLists();
    // The output list, or in its place the note that no MIDI system answered.
    void showMidiSystemState();

    // Fills a port list with device names, in device order, none ticked.
    static void fillPortList(QListWidget* list, const QStringList& deviceNames);

    QLineEdit* edit(int number) const;
    QCheckBox* checkBox(int number) const;
    QSpinBox* spinEdit(int number) const;
    QComboBox* comboBox(int number) const;
    QPushButton* button(const QString& name) const;

    // --- handlers --------------------------------------------------------------
    void FormActivate();
    void FitSetupToMonitor(bool AskIfSmall);
    void BitBtn1Click();  // "Exit"
    void Button17Click(); // "Cancel"
    void Button18Click(); // "Add USB"
    void Button20Click(); // "Delete USB"
    void Button21Click(); // "Create Dir"
    void Button22Click(); // "Ok" of "Set Color": carries out the chosen colour-list item
    void ComboBox1Change();
    void ComboBox1Click();
    void ComboBox2Change(); // switches the configuration
    void ComboBox4Change();
    void ComboBox5Change();
    void Edit13Change();
    void Edit19Click();
    void Edit19DblClick();
    // A "Select folder" or "Select file" button, by its name ("Button2").
    void pickerClick(const QString& buttonName);
    // A click into a path or program edit takes away its error mark.
    void editClick(int number);
    // A click on an output's name makes it the only ticked one.
    void lbxOutputDevicesClick(int index);
    void lbxOutputDevicesClickCheck(int index, bool ticked);
    void lbxInputDevices1Click(int index);
    void lbxInputDevices2Click(int index);
    // The folder guard of the device folders' "Select folder" buttons.
    bool TemplatesReady();
    // The playlist window closed, Memory locations shown in front with the
    // focus, in Setup's place, and Setup hidden.
    void showMemoryLocations();
    // "Enable" by model, as the keyboard-type change does it (foot switch untouched).
    void EnablePortListsForModel();
    void ShowSysExControlsForModel();
    // Reloads every control from the settings after something changed them.
    void syncControls();

    // A move or bounds change happened, so the next change re-fits the window.
    // The monitor it was last fitted on and the Key/FNR channel at opening are
    // kept by the main menu's opener (TForm2::SetupMonitorIndex,
    // TForm2::SpinEdit6AtSetupOpen).
    bool SetupMoved = false;

    QListWidget* lbxOutputDevices = nullptr;
    QListWidget* lbxInputDevices1 = nullptr;
    QListWidget* lbxInputDevices2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* memLog = nullptr;
    QLineEdit* edtSysExData = nullptr;
    QPushButton* btnSendSysEx = nullptr;
    QLabel* Label16 = nullptr;
    // Says that no MIDI system answered and how to start one.
    QLabel* LabelNoMidiSystem = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QScrollArea* ScrollBox = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const foundation::Settings& initial);
    void connectHandlers();
    foundation::Settings& settings();
    bool attached() const { return m_context != nullptr; }
    void applyOptionEffects(const SetupOptionEffects& effects);
    void onCheckChanged(int number, bool ticked);
    void onCheckClicked(int number);
    void onSpinChanged(int number, int value);
    void showMessage(const foundation::UserMessage& message);
    void paintRed(const QString& controlName);
    void applyPortListEnable(bool output, bool input1, bool footSwitch, bool touchFootSwitch);
    bool configurationChosen() const;
    int currentMonitor() const;
    void applyFit(const SetupFit& fit, const QRect& workArea);
    bool writeSettings(); // false when the files could not be written

    foundation::AppContext* m_context = nullptr;
    MainWindowServices* m_services = nullptr;
    WindowSet* m_windows = nullptr;
    SetupServices* m_setupServices = nullptr;
    bool m_syncing = false;
    bool m_activating = false;
    // The click that ends now ticked or unticked its box: it was no click on the name.
    bool m_outputTickClicked = false;
    bool m_askedSmall = false;
    // Set once the window was sized for this showing; a size the user gives it
    // afterwards outlives later activations.
    bool m_sizedWhileShown = false;
    bool m_keepSizeOnFit = false;
};

} // namespace brenkolt::app::ui
