#pragma once
// Which of the program's windows lies over which after a change of stage: the
// one place every road asks (display mode left by any of its ways, the tray
// icon's click, a dialog opened while a window is kept above). It decides the
// order from what was shown when display mode began and where the song came
// from, and lays it once the window manager has mapped the windows. The
// shortcut bar it keeps above every window, the viewers included, however
// often the performance hides and shows it.

#include "foundation/ui/window_stacking.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

class QWidget;
class QWindow;

namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::perform {
struct DisplayModeState;
}

namespace brenkolt::app::ui {

class WindowSet;

class StageStacking {
public:
    StageStacking(WindowSet& windows, platform::Desktop& desktop);
    ~StageStacking();
    StageStacking(const StageStacking&) = delete;
    StageStacking& operator=(const StageStacking&) = delete;

    // Display mode is over, whichever way it was left: the main window at the
    // bottom, the script window, the Music Finder and the Playlist window
    // over it, the window the song came from over them, and on top with the
    // focus the Playlist window when it showed as display mode began (or
    // the Music Finder the song came from).
    void displayModeLeft();
    // The tray icon brought the main window back: the windows display mode
    // hid and every open tool lie over it, in the order the tools are listed.
    void trayClicked();
    // A tool window was opened: it lies over the windows it may have been
    // opened from (the main window, the Music Finder, the Playlist window)
    // with the focus, once the window manager has mapped it, also where
    // the window manager hands the focus to one of them meanwhile. Over one
    // kept above a running viewer it is kept above too, until display mode
    // is over. Until it is closed, every order laid keeps it over them,
    // with the focus where one of them would have had it.
    void toolOpened(QWidget* tool);
    // A tool window laid over the others by toolOpened still shows: the
    // windows under it do not bring themselves forward.
    bool toolOpenedShows() const;

    // The window lies over every other window for as long as it shows: the
    // shortcut bar, also in monitor mode, where the script window is kept
    // above too. Each time the window is mapped anew, the window manager is
    // told again that it is kept above: the performance hides and shows the
    // shortcut bar in one go many times a song, and a window manager that
    // takes the unmap after the show's state forgets the state: the bar would
    // lie under the score for the rest of the song. One that drops the show
    // altogether leaves the window unmapped while the program has it shown:
    // it is mapped again. And each time another window of the program is
    // mapped, activated or raised (a click into the active window raises it
    // with no new activation) while the window shows, the window is laid
    // over it again; a dialog is left over it.
    void keepOverEveryWindow(QWidget* window);

    // The order each stage lays, bottom first, the top window with the
    // focus; shown windows only, minimized ones left out.
    QList<QWidget*> afterDisplayMode() const;
    QList<QWidget*> afterTrayClick() const;
    QList<QWidget*> afterToolOpened(QWidget* tool) const;

private:
    // The windows a tool may be opened over, bottom first.
    QList<QWidget*> openersOfTools() const;
    // The shown windows of the list in the order they are laid, the tool
    // opened over windows of it lying over the highest of them.
    QList<QWidget*> laidOrder(const QList<QWidget*>& windows) const;
    // Lays the order with the focus on its top window.
    void lay(const QList<QWidget*>& bottomToTop);
    // The window manager restacked: the top window of the order laid last,
    // which still has the focus, is brought back over the others of it.
    void keepLaidTopOnTop(const QList<quint64>& fromTop);

    // The tool laid over its openers by toolOpened, until it is closed.
    class ToolOpened final : public QObject {
    public:
        void watch(QWidget* tool);
        QWidget* tool() const { return m_tool; }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        QPointer<QWidget> m_tool;
    };

    // A note or question shown while another program's window (the score)
    // has the keys takes them once it is mapped, as the window manager would
    // not hand them over, and gives them back to that window as it goes
    // while display mode holds.
    class NotesTakeTheKeys final : public QObject {
    public:
        NotesTakeTheKeys(const perform::DisplayModeState& display, platform::Desktop& desktop);

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        const perform::DisplayModeState& m_display;
        platform::Desktop& m_desktop;
        QPointer<QWidget> m_note;
        quint64 m_keysBefore = 0;
        quint32 m_displayModeEndsBefore = 0;
    };

    class MappedAnew final : public QObject {
    public:
        MappedAnew(QWidget* window, platform::Desktop& desktop);
        // The window manager restacked: laid over every other window of the
        // program again where one came over it.
        void stackingChanged(const QList<quint64>& fromTop);

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        void mapAgainWhenDropped();
        // Another window of the program shown or activated.
        void watchOther(QObject* watched, QEvent* event);
        void layOverOthers();

        QPointer<QWidget> m_window;
        platform::Desktop& m_desktop;
        QPointer<QWindow> m_handle;
        bool m_exposed = false;
        bool m_layQueued = false;
        QTimer m_mapWatch;
    };

    WindowSet& m_windows;
    platform::Desktop& m_desktop;
    std::vector<std::unique_ptr<MappedAnew>> m_keptAbove;
    std::unique_ptr<NotesTakeTheKeys> m_notes;
    ToolOpened m_toolOpened;
    // Tools kept above with the window they were opened over.
    QList<QPointer<QWidget>> m_toolsKeptAbove;
    foundation::ui::WindowStacking m_stacking;
    // The order laid last, and until when the window manager's is held to it.
    QList<QPointer<QWidget>> m_laid;
    QDeadlineTimer m_laidChecked;
};

} // namespace brenkolt::app::ui
