#pragma once
// The "Memory locations" window, where a device configuration is added from the
// names of the keyboard's main folders, or those names are completed.

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class WindowSet;
struct MainWindowServices;

// Memory locations (Form13): seven directory-name templates and "Execute".
class TForm13 : public QWidget {
    Q_OBJECT
public:
    explicit TForm13(QWidget* parent = nullptr);

    // Connects the window to the program and runs its creation handler.
    void attach(foundation::AppContext& context, MainWindowServices& services, WindowSet& windows);

    void FormCreate();
    void FormActivate();
    // Shown in front with the focus, centred on the window it takes the place
    // of, laid out for its rows first so that it stays centred as it shows.
    void showOver(const QWidget* owner);
    // "Cancel": hides the window and shows Setup.
    void Button2Click();
    // "Execute": checks the templates, then completes them or adds a configuration.
    void Button1Click();
    // The folder button of row 1 to 7 (Button3 to Button9).
    void rowFolderClick(int row);
    // A click into the edit of row 1 to 7.
    void rowEditClick(int row);
    void ShowPlaylistRow();
    void HidePlaylistRow();

    // Opened by the folder guard to complete the current configuration's
    // templates, rather than by "Add USB".
    bool EditTemplatesMode = false;
    // Templates were completed that way; Setup derives the playlist folder once.
    bool TemplatesChanged = false;

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button9 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;

    QLineEdit* rowEdit(int row) const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool playlistRowInUse() const;
    void setRowColour(int row, bool valid);
    // Shows or hides the playlist row and sizes the window for it.
    void placePlaylistRow();
    void setPlaylistRow(bool shown, int windowHeight);

    foundation::AppContext* m_context = nullptr;
    MainWindowServices* m_services = nullptr;
    WindowSet* m_windows = nullptr;
    // The one folder dialog of the seven buttons starts where the last choice ended.
    QString m_lastFolder;
};

} // namespace brenkolt::app::ui
