#pragma once
// The main window's tag panel ("Tag search"): five tag slots filled from the
// tag list, the list of new tags, and two modes: "Filter" narrows the song
// grid to the songs carrying every chosen tag, "Set Tag" writes the chosen
// tags into the bank clicked in the grid and into its row.

#include "songdb/tag_lists.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

// What the panel reaches of the main window and the other windows.
struct TagPanelLinks {
    std::function<void()> hideStatusHelp;
    // Song filter: the tag clauses (while "Filter" is on) and "Clear filter".
    std::function<void(const TagSlots& tagSlots, bool filterChoice)> applySongFilter;
    std::function<void()> clearSongFilter;
    // "Select SubDir", "Playlist", "Music Finder" and "Next song".
    std::function<void(bool enabled)> enableMainButtons;
    // The current song's info file name; blank when no song is current.
    std::function<QString()> infoFileName;
    std::function<void()> closeInfoEditor;
    // The song grid's rows, below its header, in the main window's client area.
    std::function<QRect()> gridRows;
    // The bank the grid chose for tagging (full path); empty for none.
    std::function<QString&()> tagBankName;
};

class TagPanel final : public QObject {
public:
    // The controls go into box (GroupBox13) and, for the lists and their
    // headers, into listParent; newTagList is the window's ListBox15.
    TagPanel(foundation::AppContext& context, SongDatabase& database, std::function<TagLists&()> lists,
             QGroupBox* box, QWidget* listParent, QListWidget* newTagList, QPushButton* tagButton,
             TagPanelLinks links);

    const TagPanelLinks& links() const { return m_links; }
    // Button17Click: opens and closes the panel.
    void Button17Click();
    // The slot buttons "Tag 1" to "Tag 5".
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn16Click();
    void Edit12Change();
    void Edit13Change();
    void Edit14Change();
    void Edit11Change();
    void Edit16Change();
    void Edit19Change();
    void Edit19Click();
    void Edit18Change();
    void Edit18Click();
    void ListBox14Click();
    void ListBox15Click();
    void BitBtn14Click();
    void BitBtn15Click();
    void Button18Click();
    void RadioButton4Change();
    void RadioButton5Change();

    // The grid's click on a bank row while "Set Tag" is on.
    bool setTagChosen() const;
    void ReadBankTags(const QString& bankFile);
    // The lists, after a configuration switch loaded them, with the alert of
    // an overlong list when there is one.
    void showLists(const foundation::UserMessage& message = {});

    bool isOpen() const;
    const TagPanelSlots& slotState() const { return m_slots; }
    // "Clear filter": no tag chosen and the lists put away; the song filter's
    // tag part is the filter's own business.
    void clearForFilterReset();
    // Brought forward over the grid after a click in it, with the lists that show.
    void raiseOverGrid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TagLists& lists() { return m_lists(); }
    void clearSlotButton(int slot);
    void slotEditChanged(int slot);
    void setSlot(int slot, int value, const QString& text);
    void ClearTagSlots();
    void ShowTagLists();
    void EndAddTagMode();
    void applyFilter();
    void tell(const foundation::UserMessage& message);
    void quietNote(const foundation::UserMessage& message);

    foundation::AppContext& m_context;
    SongDatabase& m_database;
    std::function<TagLists&()> m_lists;
    TagPanelLinks m_links;
    TagPanelSlots m_slots;

    QGroupBox* GroupBox13 = nullptr;
    QPushButton* Button17 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    std::array<QPushButton*, kTagSlotCount> m_slotButtons{};
    std::array<QLineEdit*, kTagSlotCount> m_slotEdits{};
    QPushButton* BitBtn14 = nullptr;
    QPushButton* BitBtn15 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QPushButton* Button18 = nullptr;
    QLabel* Panel4 = nullptr;
    QListWidget* ListBox14 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QLabel* Panel5 = nullptr;
    QListWidget* ListBox15 = nullptr;
    QLineEdit* Edit18 = nullptr;
};

} // namespace brenkolt::songdb::ui
