#pragma once
// The "Delete/Import content" window: scans, deletions and voice and style
// imports over one bank or every bank below a folder.

#include "bank/content_options.h"
#include "bank/content_tool.h"
#include "bank/voice_catalogue.h"
#include "songdb/linked_file_requests.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::bank::ui {

// What the window reaches outside itself.
struct ContentToolLinks {
    // The voices of the source model; none lists no voice.
    const VoiceCatalogue* voices = nullptr;
    // Pickers; an empty answer is a cancel. Without one the button does nothing.
    std::function<QString(const QString& startFolder)> chooseFolder;
    std::function<QString(const QString& startFolder, const QString& filter)> chooseFile;
    // The model of the bank the main window analysed last.
    std::function<QString()> analysedBankModel;
    // "Exit": the busy guard cleared and the main window shown.
    std::function<void()> exitDone;
};

// Deletes and imports registration contents of a bank; while shown it takes
// the voice a main-window voice list hands over as the import's voice filter.
class TForm19 : public QWidget, public songdb::SourceVoiceChooser, private ContentRunView {
    Q_OBJECT
public:
    explicit TForm19(QWidget* parent = nullptr);
    ~TForm19() override;
    // The configuration (the log goes to Setup's database folder, the folders
    // start at Setup's bank folder) and the message service; runs FormCreate.
    void attach(foundation::AppContext& context);
    void setLinks(ContentToolLinks links);

    // songdb::SourceVoiceChooser
    bool choosingSourceVoice() const override;
    void SelectSourceVoice(const QString& Entry, int Part) override;

    // The menu's start: the memory numbers go up to the model's count and the
    // target starts at the Bank folder.
    void startFromMenu(int memories, const QString& bankFolder);

    void FormCreate();
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void ToggleBox1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void CheckBox2Change();
    void CheckBox21Change();
    void CheckBox22Change();
    void CheckBox23Change();
    void CheckBox31Change();
    void CheckBox32Change();
    void ComboBox1Change();
    void ComboBox2Change();

    void SetDeleteGroupChecks(bool Flag);
    void SetImportGroupChecks(bool Flag);
    void SetControlsEnabled(bool Flag);
    void ActivateImportControls();
    void LoadSourceBank();
    void LoadSourceMemory(bool ShowAlerts);
    void SelectPart(int Part);

    const ContentTool& tool() const { return *m_tool; }
    const QString& targetDir() const { return TargetDir; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    // The boxes by number, CheckBox1 … CheckBox38 ([0] unused).
    std::array<QCheckBox*, 39> CheckBox{};
    QPushButton* Button1 = nullptr;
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
    QPushButton* ToggleBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;

    // ContentRunView
    void showProgress(int done, int total) override;
    void showBankInProcess(const QString& path) override;
    void showBankMessage(const foundation::UserMessage& message) override;

    // The context's event pump, once attached.
    void processPendingEvents();
    QCheckBox* groupBox(ContentBox box) const;
    ContentToolOptions currentOptions() const;
    void showIdList(const QStringList& ids);
    // Runs the tool with the controls disabled; they come back however it ends.
    QList<foundation::UserMessage> runSelection(ContentRun run, const ContentToolOptions& options);
    void showMessages(const QList<foundation::UserMessage>& messages);
    void resetVoiceFilter();
    void readSourceBank();
    void loadSourceMemory(bool ShowAlerts, bool mayMoveOn);
    void untickAndDisable(QCheckBox* box);
    void setSourceMemory(int value, int maximum);
    // After "Select directory" or "Select file": the target memory's range,
    // and every delete group unticked.
    void targetChosen();

    foundation::AppContext* m_context = nullptr;
    ContentToolLinks m_links;
    VoiceCatalogue m_noVoices;
    std::unique_ptr<ContentTool> m_tool;
    ContentToolOptions m_voiceFilter; // the chosen voice's numbers
    QString TargetDir;
    bool GlobalVoiceImport = false;
};

} // namespace brenkolt::bank::ui
