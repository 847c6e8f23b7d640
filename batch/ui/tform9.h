#pragma once
// The "Import FNR / MIDI / MP3" window: the mode, the target memory, the
// options and the scope of a song import, its problem list and its Exit.

#include "batch/bank_creation.h"
#include "batch/song_import_execute.h"

#include <QRect>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::batch::ui {

// What the window asks of the program and the main window.
struct SongImportLinks {
    // A file picked on this machine; empty when cancelled.
    std::function<QString(QWidget* owner, const QString& start, const QString& filter)> chooseOpenFile;
    std::function<QWidget*()> mainWindow;
    // The main window's "Select SubDir".
    std::function<void()> openSubFolderChooser;
    // The main window's sub-folder list under Title, holding Names.
    std::function<void(const QString& title, const QStringList& names)> placeSubFolderList;
    // The main window's read-only filter line.
    std::function<QString()> filterLine;
    // "\" + SubDir + "\" + Bank of the grid's current row; empty without a song table.
    std::function<QString()> currentBank;
    // The window shows: the main window's tag group and sub-folder list go.
    std::function<void()> activated;
    std::function<void(const QString& name)> setBusyName;
    // The program's run of "Execute" and its Exit (see batch::SongImportRun).
    std::function<SongImportRun::Outcome(const SongImportRequest& request, SongImportWindowView& window)> execute;
    std::function<void(SongImportWindowView& window)> exit;
};

// Links song files into registration memories.
class TForm9 : public QWidget, public ImportWindowMode, public SongImportWindowView {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;

    // The texts for hints and messages and the settings for the folders.
    void attach(foundation::AppContext& context);
    void setLinks(SongImportLinks links);
    const SongImportLinks& links() const { return m_links; }
    // The program's run of "Execute" and Exit, and the main window's sub-folder list.
    void setRun(decltype(SongImportLinks::execute) execute, decltype(SongImportLinks::exit) exit,
                decltype(SongImportLinks::placeSubFolderList) placeSubFolderList);

    // The import's volume (0-120) and whether its box is shown: a bank
    // item's volume takes it only then.
    int importVolume() const;
    bool importVolumeShown() const;

    // A click in the main window's sub-folder list names the scope.
    void setScopeText(const QString& text);

    bool FnrMidiSelected() const override;

    // The window's handlers.
    void FormActivate();
    void BitBtn1Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ListBox2DblClick();
    void ShowFileProblemList(bool Show);

    // SongImportWindowView
    void showProblemList(const QStringList& paths) override;
    void setRunControlsEnabled(bool enabled) override;
    void enableLinkOptions() override;
    void importLayoutEnded() override;
    void hideWindow() override;
    void tell(const foundation::UserMessage& message) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void connectHandlers();
    void RadioButton1Change(bool selected);
    void RadioButton1Click();
    void songModeChange(bool selected, bool mp3);
    void songModeClick(bool mp3);
    void CheckBox7Change();
    void Edit1Change();
    void CheckBox4Change();
    void setButton3Caption();
    SongImportMode mode() const;
    bool songMode() const;
    SongImportRequest request() const;
    QString setupModelName() const;

    foundation::AppContext* m_context = nullptr;
    SongImportLinks m_links;
    QString LastSongFileFolder;
    bool m_inCheckBox7Change = false;

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::batch::ui
