#pragma once
// The "Info Editor": a song's RTF notes, shown as a caption-less read-only
// panel beside the song list, or opened by "Info" as an editing window with
// its toolbar, menu and status line.

#include "foundation/ui/window_stacking.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolButton;
class QFrame;

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation
namespace brenkolt::songdb {
struct InfoPanelState;
} // namespace brenkolt::songdb
namespace brenkolt::app {
struct InfoTextTarget;
} // namespace brenkolt::app

namespace brenkolt::app::ui {

class DialogService;

// What the editor reads and changes outside itself; set once after the
// windows exist.
struct InfoEditorServices {
    foundation::AppContext* context = nullptr; // messages, settings, program folder
    DialogService* dialogs = nullptr;
    songdb::InfoPanelState* panel = nullptr; // InfoFileName and InfoTextSaved, shared with the song list
    std::function<void()> showInfoChanged;   // Setup's "Show info" box follows the setting
    std::function<void()> writeSettings;     // SetupFile('W')
};

class TForm22 : public QWidget {
    Q_OBJECT
public:
    explicit TForm22(QWidget* parent = nullptr);

    void setServices(InfoEditorServices services);

    // True while open as the editing window.
    bool InfoEditMode = false;
    QString InfoEditFileName;
    QString InfoEditDir;
    int InfoFontSizeIndex = 2;

    void FormCreate();
    void FormShow();
    // True: the window may close (always), after asking about unsaved text.
    // The editing window's bounds go to the panel state, where closing the
    // panel puts the window back.
    bool FormCloseQuery();
    void LoadInfoFile();
    void btnNewClick();
    void btnOpenClick();
    // False when nothing was written: cancelled, or refused (the reason is said).
    bool btnSaveClick();
    void ToolButton5Click(); // "Exit"
    void BtnBoldClick();
    void BtnItalicClick();
    void BtnUnderlineClick();
    void BtnFontColorClick();
    void BtnBgColorClick();
    void cboFontSelect();
    void cboFontSizeSelect();
    void ClipboClick();
    void InsertClick();
    void ToolButton4Click(); // "Set Screen Pos."
    void RichEdit1Change();
    // Mouse-down, click and mouse-up on the text: the caret's attributes to
    // the toolbar and the status line.
    void RichEdit1MouseUp();
    void ShowInfoStatus(int Line, int Col, int Total, const QString& Folder, const QString& Name);
    void nameUntitledText();
    // Empties the text without counting it as a change.
    void clearText();
    // Restores the panel state from StateText, or stores it (Save) into
    // InfoWindowSetting, with the window's bounds when asked.
    void InfoWindowState(const QString& StateText, bool Save, bool WithBounds);

    QTextEdit* RichEdit1 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnOpen = nullptr;
    QToolButton* btnSave = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboFont = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboFontSize = nullptr;
    QToolButton* BtnBold = nullptr;
    QToolButton* BtnItalic = nullptr;
    QToolButton* BtnUnderline = nullptr;
    QToolButton* BtnFontColor = nullptr;
    QToolButton* BtnBgColor = nullptr;
    QToolButton* ToolButton4 = nullptr;
    QToolButton* Insert = nullptr;
    QToolButton* Clipbo = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* MenuItem1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool askYesNo(const QString& text);
    void say(const QString& text);
    bool loadFile(const QString& path);
    // An empty text that "Save" writes to the song's own info file.
    void startSongText(const InfoTextTarget& target);
    void applyToSelection(const std::function<void(QTextCharFormat&)>& change);
    void applySize();
    void setFlagsKeepingShown(Qt::WindowFlags flags);
    bool& textSaved();
    QString& infoFileName();
    QString textOf(const char* key, const QString& p1 = {}, const QString& p2 = {}) const;
    bool askSaveChangedText();

    InfoEditorServices m_services;
    // Kept when the window is made before the services: tests and the start.
    bool m_ownSaved = true;
    QString m_ownFileName;
    bool m_loading = false;
    bool m_showing = false;
    foundation::ui::WindowStacking m_stacking;
};

} // namespace brenkolt::app::ui
