// Binding the song database to the main window's controls.

#include "app/ui/main_song_list.h"
#include "foundation/ui/window_places.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "app/session.h"
#include "perform/display_mode_state.h"
#include "foundation/ui/db_navigator.h"
#include "app/ui/main_grid_services.h"
#include "app/ui/main_record_editing.h"
#include "app/ui/tform2.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "songdb/song_database.h"
#include "songdb/song_grid_actions.h"
#include "songdb/ui/navigator_binding.h"
#include "songdb/ui/on_screen_keyboard_tabs.h"
#include "songdb/ui/song_database_service.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"
#include "songdb/ui/tag_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace brenkolt::app::ui {

namespace {

// The info editor window as the panel sees it.
class InfoEditorAdapter final : public songdb::InfoEditorWindow {
public:
    // Keeps the window set and not the editor itself: each call that needs the editor fetches
    // Form22 again, so the adapter can be built before the editor and remain after it. Without an
    // editor the actions do nothing and the queries answer false.
    InfoEditorAdapter(TForm2& main, WindowSet& windows) : m_main(main), m_windows(windows) {}
    void restoreWindowState(const QString& setting) override
    {
        if (TForm22* editor = m_windows.Form22)
            editor->InfoWindowState(setting, false, false);
    }
    void showAndRaise() override
    {
        if (QWidget* editor = m_windows.Form22) {
            editor->show();
            editor->raise();
        }
    }
    void setBounds(int left, int top, int width, int height) override
    {
        if (QWidget* editor = m_windows.Form22)
            editor->setGeometry(left, top, width, height);
    }
    bool inEditMode() const override
    {
        const TForm22* editor = m_windows.Form22;
        return editor && editor->InfoEditMode;
    }
    bool saveText() override
    {
        TForm22* editor = m_windows.Form22;
        // False means either that there is no editor or that btnSaveClick returned false; the
        // caller cannot tell the two apart.
        return editor && editor->btnSaveClick();
    }
    void clearText() override
    {
        if (TForm22* editor = m_windows.Form22)
            editor->clearText();
    }
    void closeAsPanel() override
    {
        if (TForm22* editor = m_windows.Form22) {
            // Edit mode ends first, so inEditMode already answers false during the steps that
            // follow. The hide comes last, so the window ends up hidden whatever the change of its
            // stay-on-top state does to its visibility.
            editor->InfoEditMode = false;
            foundation::ui::setStayOnTop(editor, false);
            editor->ToolBar1->hide();
            editor->StatusBar1->hide();
            editor->hide();
        }
    }
    // An empty style sheet removes the button's own colouring and lets the inherited look return.
    void resetInfoButtonColour() override { m_main.bitBtn9()->setStyleSheet(QString()); }

private:
    TForm2& m_main;
    WindowSet& m_windows;
};

} // namespace

// Builds the song list's helpers in the order in which they need each other, then hooks them to
// the grid, the filter, the navigator and the on-screen keyboard. The database belongs to the
// session and is only referred to here. Most callbacks hold the context, the main window or the
// window set by reference, so these must outlive every helper that may still call back. Clicks
// come in two halves: cellClickStarted clears what belonged to the previous song, and
// cellClickFinished shows the outcome.
MainSongList::MainSongList(foundation::AppContext& context, TForm2& main, WindowSet& windows)
    : m_main(main),
      m_database(windows.session().songDatabase())
{
    m_gridServices = std::make_unique<MainGridServices>(context, main);
    m_infoEditor = std::make_unique<InfoEditorAdapter>(main, windows);
    // The panel is given the adapter and m_infoState by reference, so the adapter has to exist
    // first.
    m_infoPanel = std::make_unique<songdb::InfoPanel>(
        *m_infoEditor, m_infoState,
        [&context, &main](const QString& text) {
            // The colour is read when the question is asked, so a changed setting applies without
            // rebuilding the panel.
            return context.messages.AskYesNo(&main, text, context.settings.colours.ColorQuestionBack, 0x000000);
        },
        [&context] { return context.text(QStringLiteral("2428")); });
    // Takes the grid services and the info panel by reference, which is why both are created
    // above.
    m_actions = std::make_unique<songdb::SongGridActions>(m_database, context.settings, windows.session().analyzer(),
                                                          *m_gridServices, *m_infoPanel, context.programDir);

    songdb::ui::SongGrid* grid = main.songGrid();
    grid->setDatabase(m_database);
    // The grid receives a plain pointer; m_actions keeps the ownership.
    grid->setActions(m_actions.get(), &context.messages, &context.settings);
    // This hook and the next ones ask the main window at the time of the call, so the grid works
    // with the current state and not with that of its construction.
    grid->cellClickContext = [&main] { return main.cellClickContext(); };
    grid->activeFunctionName = [&main] { return main.ActiveFunctionName; };
    grid->rebuildDatabaseOnExit = [&main] { return main.rebuildDatabaseOnExit(); };
    grid->timeSignatureMarkerCode = [&main] { return songdb::timeSignatureMarker(main.comboBox3()->currentText()); };
    // The saved pointer position goes into the session's display state, not into the grid.
    grid->SetSavedMouse = [&windows](int SavedMouseX, int SavedMouseY) {
        windows.session().display().SavedMouseX = SavedMouseX;
        windows.session().display().SavedMouseY = SavedMouseY;
    };
    // The wheel moves through the rows, so the sub-folder list no longer names where they stand.
    QObject::connect(grid, &songdb::ui::SongGrid::wheelTurned, &main,
                     [&main] { main.showJumpToDirPrompt(); });

    songdb::ui::SongDatabaseControls serviceControls;
    serviceControls.mainWindow = &main;
    serviceControls.DBGrid1 = grid;
    serviceControls.ComboBox2 = main.comboBox2();
    serviceControls.Edit4 = main.edit4();
    serviceControls.gridWidths = [&main] { return main.gridWidths; };
    m_service = std::make_unique<songdb::ui::SongDatabaseService>(m_database, context.settings, context.messages,
                                                                  serviceControls);

    // Created with the main window as its parent, hence no unique_ptr, unlike the service above.
    m_filter = new songdb::ui::SongFilterHandlers(m_database, main.songFilterControls(), &main);
    m_filter->hideStatusHelp = [&main] { main.ShowStatusHelp(false); };
    m_filter->clearLinkedFileLists = [&main] { main.ClearLinkedFileLists(); };
    m_filter->showMessage = [&context, &main](const foundation::UserMessage& message) { context.messages.show(&main, message); };
    // The handlers are connected after the three hooks are set, so no signal can reach a handler
    // while a hook is still empty.
    m_filter->connectHandlers();

    auto* keyboard = new songdb::ui::OnScreenKeyboardTabs(m_database, *m_filter, main.onScreenKeyboardControls(), &main);
    keyboard->connectHandlers();
    // Handed over afterwards because the keyboard needs the filter handlers, which are created
    // later than the service.
    m_service->setOnScreenKeyboard(keyboard);

    songdb::ui::NavigatorBinding::Buttons buttons{};
    // Entry i holds the button whose enum value is i, for example buttons[2] the one with value 2.
    // The enum must therefore run from 0 without gaps up to kButtonCount.
    for (int i = 0; i < foundation::ui::DbNavigator::kButtonCount; ++i)
        buttons[size_t(i)] = main.dbNavigator1()->button(foundation::ui::DbNavigator::Button(i));
    m_navigator = new songdb::ui::NavigatorBinding(m_database, buttons, &main);
    // Works on the same state object as the grid actions, so it has to be created after m_actions.
    m_recordEditing = std::make_unique<MainRecordEditing>(context, main, windows, m_database, *m_gridServices,
                                                          m_actions->state());
    // The result is passed back to the binding, whereas afterAction below returns nothing.
    m_navigator->beforeAction = [&main](int button) { return main.DBNavigator1BeforeAction(button); };
    m_navigator->afterAction = [&main](int button) { main.DBNavigator1Click(button); };

    // A click leaves no voice data of the previous memory on show, and "Next
    // song" takes the clicked song unless tags are being chosen.
    QObject::connect(grid, &songdb::ui::SongGrid::cellClickStarted, &main, [this, &main, grid] {
        // This puts the grid above its siblings, including the tag panel; the handler for the
        // finished click raises that panel again.
        grid->raise();
        // isHidden tests the box's own hidden flag, so the answer does not depend on whether the
        // main window is on screen.
        if (main.groupBox13()->isHidden())
            main.bitBtn5()->setEnabled(true);
        // Without a song table the click still raises the grid and may enable the button, but the
        // voice data and the jump folder are left alone.
        if (!m_database.Dbf1())
            return;
        if (main.voiceListVisible())
            main.ResetVoiceDataGroup();
        main.resetJumpFolder();
    });
    QObject::connect(grid, &songdb::ui::SongGrid::cellClickFinished, &main,
                     [this, &main](const songdb::CellClickOutcome& outcome) {
                         // A click that was not carried through leaves the analysis, the navigator
                         // buttons and the search text as they were.
                         if (!outcome.done)
                             return;
                         // The analysis is optional: a click may succeed without one, and the
                         // analysis on show then stays.
                         if (outcome.analysis)
                             main.ShowBankAnalysis(m_actions->analysis(), outcome.analysis->run);
                         m_navigator->setVisibleButtons(outcome.navigatorButtons);
                         if (!main.edit17()->isHidden())
                             main.setPlaylistSearchText(outcome.bankText);
                         main.tagPanel().raiseOverGrid();
                     });
    // Second connection to the wheel signal. Qt calls the receivers in the order of connection, so
    // the prompt is shown before the jump folder is reset.
    QObject::connect(grid, &songdb::ui::SongGrid::wheelTurned, &main, [&main] { main.resetJumpFolder(); });
}

// Defined here because deleting what the unique_ptr members hold needs the complete types, which
// this file includes.
MainSongList::~MainSongList() = default;

void MainSongList::AnalyzeBankFile(const QString& BankFile, int Memory)
{
    // Uses the same click context as the grid but needs no click. The details are kept in
    // m_actions, so they are read after this call, together with the run it returned.
    const songdb::GridAnalysis analysis = m_actions->AnalyzeBankFile(BankFile, Memory, m_main.cellClickContext());
    m_main.ShowBankAnalysis(m_actions->analysis(), analysis.run);
}

} // namespace brenkolt::app::ui
