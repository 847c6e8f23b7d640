#pragma once
// The "Playlist" window: shows listen.dbf, plays its entries through the main
// grid and edits and orders them; its logic is PlaylistController.

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTableView;

namespace brenkolt::foundation {
class MessageService;
struct Settings;
struct UserMessage;
} // namespace brenkolt::foundation
namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::playlist {
class PlaylistController;
}

namespace brenkolt::playlist::ui {

class PlaylistGridModel;
class PlaylistNavigator;

// Plays a set list entry by entry.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // Hands the window its logic and services; until then its buttons do
    // nothing but hide it. text gives the language texts of the hints.
    void attach(PlaylistController& controller, foundation::MessageService& messages, foundation::Settings& settings,
                platform::Desktop* desktop, std::function<QString(const QString&)> text = {});
    // The message sink the controller is to be built with: shows through the
    // message service over this window, timed notes for one second.
    bool showMessage(const foundation::UserMessage& message);
    // A list is open in the window. Once its Exit or "Erase List" closed it,
    // the window is an empty shell that nothing may bring back but a new list.
    bool holdsList() const;

    QTableView* DBGrid1 = nullptr;
    QTabBar* TabControl1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* Button1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    PlaylistNavigator* DBNavigator1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* Button4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    // Set by the main window's "Playlist" button before it shows this window.
    bool PlaylistOpenedByButton = false;
    // The next activation places the window anew and sorts by SNR; the Sync
    // window's creation sets it again.
    bool PlaylistFirstActivate = true;
    // Called when the window hands the stage back (Exit, "Brenkolt", Erase List);
    // the main window enables its "Playlist" button and comes to the front.
    std::function<void()> mainWindowToFront;
    // Whether the pointer over the list may bring this window to the front:
    // not while an external player, Setup, display mode or a Music Finder
    // opened from display mode holds the musician's attention.
    std::function<bool()> mayComeForward;

    // The main window's "Playlist" shows the list kept above it, for the
    // "+" that takes the song picked in the main grid; it stays so until
    // "Brenkolt" or "Exit" hands the stage back.
    void showKeptAbove();
    // Kept above or a normal window, as the program's steps ask.
    void setStayOnTop(bool on);

    void FormActivate();
    void DBGrid1DblClick();
    void BitBtn3Click();
    // "Exit": writes the playlist file and closes the window.
    void BitBtn4Click();
    void Button1Click();
    void Button3Click();
    void Edit2Change();
    void TabControl1Change(int index);
    void DBGrid1CellClick();
    void DBGrid1TitleClick(int column);
    void DBGrid1MouseDown(Qt::MouseButton button);
    bool DBNavigator1BeforeAction(int button);
    void DBNavigator1Click(int button);
    void Button2Click();
    void Button5Click();
    void Button4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox2Change();
    // The viewer or the memory chosen in the edit panel: the viewer stays
    // only where that memory of the bank has what it needs.
    void ComboBox1Change();
    void ComboBox3Change();
    void DBGrid1KeyPress(QChar key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A screen lower than the window: the grid gives up the height, and the
    // rows below it move up with the window's lower edge.
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int buttonTop() const;
    void rebindGrid();
    void syncCurrent();
    void syncSelection();
    void hideSearch();
    void keepViewerThatMemoryHas();
    void setEditPanel(bool open);
    void keepBottomAboveEdge();
    void comeForwardUnderThePointer();
    QMargins frameAround() const;
    QRect currentScreen() const;
    int fittedHeight(const QRect& screen) const;
    void SetPlaylistHints(bool on);

    // Kept above by the main window's opening: leaving the grid keeps it so.
    bool m_keptAboveByOpener = false;
    PlaylistController* m_c = nullptr;
    foundation::MessageService* m_messages = nullptr;
    foundation::Settings* m_settings = nullptr;
    platform::Desktop* m_desktop = nullptr;
    std::function<QString(const QString&)> m_text;
    PlaylistGridModel* m_model = nullptr;
    bool m_syncing = false;
    // The controls below the grid with their tops at the window's full height.
    QList<QPair<QWidget*, int>> m_lowerRows;
};

} // namespace brenkolt::playlist::ui
