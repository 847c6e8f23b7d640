#pragma once
// The main window's song grid DBGrid1: regs.dbf through the table cursor,
// painted by the grid's colour rules, with the mouse actions of the song list.

#include "songdb/grid_colour_policy.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_tables.h"

#include <QTableView>

#include <array>
#include <functional>

namespace brenkolt::foundation {
class MessageService;
struct ColourScheme;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

class SongGridModel;

// The song grid; the main window embeds it in place of a plain table view and
// answers its signals for what concerns its own controls.
class SongGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kDefaultColumnWidth = 64;
    // The grid's hint, shown through the main window's hint texts.
    static constexpr const char* kHintKey = "2003";

    explicit SongGrid(QWidget* parent = nullptr);
    ~SongGrid() override;

    // Shows the database's regs.dbf; the grid follows reopenings by itself.
    void setDatabase(SongDatabase& database);
    // What the clicks act through; without them clicks only move the cursor.
    void setActions(SongGridActions* actions, foundation::MessageService* messages, const foundation::Settings* settings);
    SongGridModel* songModel() const { return m_model; }

    // "Memory on" pressed: memory rows in their own colours.
    void setMemoryView(bool on);
    bool memoryView() const { return m_view == GridView::Memories; }
    // Column widths as gridColumnWidths gives them (0 hides, -1 default).
    void applyColumnWidths(const std::array<int, kRegsColumnCount>& widths);

    // The upper-case field name of the current column ("BANK").
    QByteArray selectedField() const;

    // State the main window reads and sets.
    bool CallPagesActive = false;
    QString GridNavigationMode = QStringLiteral("HALT");
    bool KeepPlayingOnLeave = false;

    // Asked at each click (the main window knows these).
    std::function<CellClickContext()> cellClickContext;
    std::function<QString()> activeFunctionName;
    std::function<bool()> rebuildDatabaseOnExit;
    std::function<int()> timeSignatureMarkerCode; // ComboBox3's marker
    // Keeps the pointer's return point (SavedMouseX, SavedMouseY) that
    // leaving display mode moves the pointer back to.
    std::function<void(int X, int Y)> keepReturnPoint;
    // Each hook by name and whether it is set, for the check of the wiring.
    template <class Visit>
    void forEachHook(Visit&& visit) const
    {
        visit("cellClickContext", bool(cellClickContext));
        visit("activeFunctionName", bool(activeFunctionName));
        visit("rebuildDatabaseOnExit", bool(rebuildDatabaseOnExit));
        visit("timeSignatureMarkerCode", bool(timeSignatureMarkerCode));
        visit("keepReturnPoint", bool(keepReturnPoint));
    }

    // The handlers, also callable directly.
    void DBGrid1CellClick(const QModelIndex& index);
    void DBGrid1MouseDown(Qt::MouseButton button, const QPoint& pos, const QPoint& globalPos);

signals:
    // Before a cell click's own work: the main window brings the grid forward,
    // enables "Next song", closes the playlist search list and resets the
    // voice data group.
    void cellClickStarted();
    // After it: the navigator's buttons, "JumpToDir", Edit17 and the panels.
    void cellClickFinished(const brenkolt::songdb::CellClickOutcome& outcome);
    // A right click on a REG cell opens or closes the detail view.
    void detailViewToggleRequested(int recNo);
    void mouseEntered();
    void mouseLeft(bool ctrlHeld);
    void wheelTurned(int delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class SongGridDelegate;
    void followTableCursor(int row);
    void applyBackground();
    void showMessages(const QList<foundation::UserMessage>& messages);

    SongGridModel* m_model = nullptr;
    SongDatabase* m_database = nullptr;
    SongGridActions* m_actions = nullptr;
    foundation::MessageService* m_messages = nullptr;
    const foundation::Settings* m_settings = nullptr;
    GridView m_view = GridView::Banks;
    bool m_following = false;
};

} // namespace brenkolt::songdb::ui
