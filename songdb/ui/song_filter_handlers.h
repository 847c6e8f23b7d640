#pragma once
// The main window's filter and jump controls: the filter box, the row-kind
// toggles, "CallPageOff", the sub-folder list, "Clear filter", the jump box,
// "JumpToDir" and the detail view, each handler calling the song database.

#include "foundation/user_message.h"
#include "songdb/song_filter.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

class SongGrid;

// The main window's controls that the handlers read and set; null ones are skipped.
struct SongFilterControls {
    QLineEdit* Edit1 = nullptr;       // filter box
    QLineEdit* Edit2 = nullptr;       // "Search directory" display
    QCheckBox* CheckBox9 = nullptr;   // "A_Shift"
    QPushButton* ToggleBox1 = nullptr; // "NewRegist on" (checkable)
    QPushButton* ToggleBox2 = nullptr; // "Memory on" (checkable)
    QPushButton* BitBtn7 = nullptr;   // "CallPageOff"
    QPushButton* Button4 = nullptr;   // "Select SubDir"
    QPushButton* Button5 = nullptr;   // "Clear filter"
    QPushButton* Button7 = nullptr;   // "Details off  \ Search on"
    QPushButton* Button12 = nullptr;  // "Jump"
    QListWidget* ListBox2 = nullptr;  // sub-folder list
    QGroupBox* GroupBox14 = nullptr;  // its frame
    QLineEdit* Edit4 = nullptr;       // jump box
    QComboBox* ComboBox2 = nullptr;   // "JumpToDir"
    QWidget* TabControl1 = nullptr;   // on-screen keyboard
    SongGrid* DBGrid1 = nullptr;
};

class SongFilterHandlers : public QObject {
    Q_OBJECT
public:
    SongFilterHandlers(SongDatabase& database, SongFilterControls controls, QObject* parent = nullptr);

    // Connects every handler to its control.
    void connectHandlers();

    void Edit1Change();
    void Edit1EditingDone();
    void Button12Click();
    void ComboBox2Change();
    void ToggleBox1Change();
    void ToggleBox2Change();
    // Gives "Memory on" back, and "NewRegist on" with it only while "Memory
    // on" is pressed: "NewRegist on" narrows the memory rows; in the
    // banks-only view pressing it would mix memory rows into the banks.
    void enableRowToggles();
    void BitBtn7Click();
    void Button4Click();
    // Where "Select SubDir" shows the sub-folder list with its frame, in the
    // main window's coordinates: tool windows that read the list keep clear.
    static QRect subFolderListPlace() { return {878, 48, 188, 375}; }
    void ListBox2Click();
    void Button5Click();
    // The filter display and "A_Shift" only hide the status help line when clicked.
    void Edit2Click();
    void CheckBox9Click();
    void BuildBankFilterText();
    // The tag panel's filter; slots hold tag numbers, -1 for none.
    void ApplySongFilter(const std::array<int, kTagSlotCount>& tagSlots, bool filterChoice);
    void ResetExtFilter();
    // The detail view: every row of the current folder and tags at RecNo.
    void StartDetailView(int RecNo);
    void Button7Click();
    bool detailViewOpen() const { return !SavedDbFilter.isEmpty(); }

    bool ExportRunning = false;
    QString SavedDbFilter;
    QString SavedFilterText;

    // Hooks into the rest of the main window and other windows.
    std::function<void()> hideStatusHelp;                  // ShowStatusHelp(false)
    std::function<void()> clearLinkedFileLists;            // the nine file lists
    std::function<void(const QString&)> subDirFieldsChanged; // Import FNR Edit1, Change dir Edit3
    std::function<void()> clearTagPanel;                   // "Clear filter" empties the tag choice first
    // The Playlist and the Music Finder window: the open sub-folder list takes
    // their stay-on-top style, so that they do not cover it.
    std::function<std::array<QWidget*, 2>()> stayOnTopWindows;
    // Which of them had the style when the list opened.
    std::array<bool, 2> OnTopBeforeList{};
    std::function<void(const foundation::UserMessage&)> showMessage; // through the message service
    // Each hook by name and whether it is set, for the check of the wiring.
    template <class Visit>
    void forEachHook(Visit&& visit) const
    {
        visit("hideStatusHelp", bool(hideStatusHelp));
        visit("clearLinkedFileLists", bool(clearLinkedFileLists));
        visit("subDirFieldsChanged", bool(subDirFieldsChanged));
        visit("clearTagPanel", bool(clearTagPanel));
        visit("showMessage", bool(showMessage));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideHelp();
    void takeStayOnTop();
    void giveBackStayOnTop();
    void reapply(const QByteArray& filter);
    void setFilter(const QByteArray& filter);
    int recNo() const;
    void goToRecNo(int recNo);

    SongDatabase& m_database;
    SongFilterControls m_c;
    bool m_inEdit1Change = false;
    bool m_savedNewRegist = false;
    bool m_savedMemory = false;
    QString m_toggle1Caption;
    QString m_toggle2Caption;
};

} // namespace brenkolt::songdb::ui
