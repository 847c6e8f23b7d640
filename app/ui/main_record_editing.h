#pragma once
// The main window's side of renaming records and of the navigator's file
// actions: the messages, the file dialog and the input box they ask for, and
// the navigator's before and after handlers.

#include "songdb/record_edit_ui.h"

#include <memory>

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation
namespace brenkolt::songdb {
class NavigatorActions;
class RecordEditor;
class SongDatabase;
class SongGridServices;
struct SongGridState;
} // namespace brenkolt::songdb

namespace brenkolt::app::ui {

class TForm2;
class WindowSet;

class MainRecordEditing final : public songdb::RecordEditUi {
public:
    MainRecordEditing(foundation::AppContext& context, TForm2& main, WindowSet& windows,
                      songdb::SongDatabase& database, songdb::SongGridServices& services,
                      songdb::SongGridState& gridState);
    ~MainRecordEditing() override;

    songdb::RecordEditor& editor() { return *m_editor; }
    songdb::NavigatorActions& navigatorActions() { return *m_navigator; }

    bool askYesNo(const foundation::UserMessage& question) override;
    void show(const foundation::UserMessage& message) override;
    void showTimedNote(const foundation::UserMessage& message, int ms) override;
    QString chooseFile(const QString& folder, const QString& fileName, const QString& filter) override;
    std::optional<QString> askText(const QString& caption, const foundation::UserMessage& prompt,
                                   const QString& value) override;
    bool playlistWindowOpen() const override;

private:
    foundation::AppContext& m_context;
    TForm2& m_main;
    WindowSet& m_windows;
    std::unique_ptr<songdb::RecordEditor> m_editor;
    std::unique_ptr<songdb::NavigatorActions> m_navigator;
};

} // namespace brenkolt::app::ui
