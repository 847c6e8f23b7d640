// Creating the 26 windows in their fixed order.

#include "app/ui/window_set.h"
#include "foundation/ui/hint_display.h"
#include "foundation/ui/dialog_places.h"
#include "foundation/ui/screen_fit.h"
#include "platform/desktop/desktop.h"

#include "foundation/app_context.h"
#include "foundation/device_config.h"
#include "foundation/last_config.h"
#include "app/session.h"
#include "app/tool_run_state.h"
#include "songdb/song_database.h"
#include "app/ui/colour_apply.h"
#include "app/setup_services.h"
#include "foundation/startup_services.h"

#include "app/ui/caption_translation.h"
#include "app/ui/stage_stacking.h"
#include "app/ui/tool_places.h"
#include "app/ui/tform1.h"
#include "app/ui/main_grid_services.h"
#include "app/ui/main_song_list.h"
#include "songdb/ui/song_filter_handlers.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "app/ui/tform20.h"
#include "app/ui/tform22.h"
#include "app/ui/tform23.h"
#include "app/ui/dialog_service.h"
#include "bank/bank_analyzer.h"
#include "bank/bank_of_row.h"
#include "bank/catalogues.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/tform24.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "app/ui/main_csv_import_view.h"
#include "app/ui/text_prompt.h"
#include "platform/desktop/desktop.h"
#include "platform/codepage/codepage.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/info_panel.h"
#include "songdb/song_database.h"
#include "songdb/ui/link_list_handlers.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include <QComboBox>
#include <QLineEdit>
#include <QAction>
#include <QListWidget>
#include <QLineEdit>
#include <QComboBox>
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace brenkolt::app::ui {

namespace {

// Every read of the settings files puts the values into Setup's controls, and
// every failed write is said out loud here, whoever asked for it; the readers
// show their own failures, since some of them end the program after the box.
// Reads and writes alike show the chord channel on the script window.
class SetupBoundSettingsFile final : public foundation::SettingsFileAccess {
public:
    // The two windows come in as references to the pointers, not as pointers, because this object
    // is built before either window exists. Each call looks at what the pointer holds at that
    // moment.
    SetupBoundSettingsFile(foundation::SettingsFileAccess& files, foundation::StartupPrompts& prompts, TForm1*& setup,
                           script::ui::TForm16*& script)
        : m_files(files), m_prompts(prompts), m_setup(setup), m_script(script)
    {
    }
    // Passes the call to the wrapped settings file first and spreads the result afterwards, so the
    // windows are updated from what was really read or written. The mode decides who reports a
    // failure.
    foundation::SetupFileResult SetupFile(QChar Mode) override
    {
        const foundation::SetupFileResult result = m_files.SetupFile(Mode);
        // Any mode other than W counts as a read here. After a write the box text is shown and
        // Setup is left alone, as its controls are where the values came from or already match.
        if (Mode == QLatin1Char('W')) {
            if (!result.standardBoxText.isEmpty())
                m_prompts.ShowMessage(result.standardBoxText);
        } else if (m_setup) {
            // Setup receives the whole result, including a failure text, and that text is not
            // shown here. Showing it here too would put the same box up twice, since
            // switchConfiguration, for one, shows it after its read.
            m_setup->afterSettingsRead(result);
        }
        // An empty caption means there is nothing new to show, so the script window keeps the one
        // it has. The caption must be stored before showPartChannels runs.
        if (m_script && !result.chordBoxCaption.isEmpty()) {
            m_script->editor().controls.noChordCaption = result.chordBoxCaption;
            m_script->editor().showPartChannels();
        }
        // The result goes back unchanged, so the caller can still act on endProgram or on the box
        // text.
        return result;
    }

private:
    foundation::SettingsFileAccess& m_files;
    foundation::StartupPrompts& m_prompts;
    // Bound to the window set's own Form1 and Form16 members. They must outlive this object, and
    // both are tested before use because a settings call may come before the window is made.
    TForm1*& m_setup;
    script::ui::TForm16*& m_script;
};

} // namespace

// Pairs each colour group with its window; group and window share one number, so group 14 is
// Form14. The table is built anew with the pointers as they are at the call, so the constructor
// uses it only once all the windows are made and passes single pairs before that.
ColourWindows WindowSet::colourWindows() const
{
    return {{1, Form1},   {2, Form2},   {3, Form3},   {4, Form4},   {5, Form5},   {6, Form6},   {7, Form7},
            {8, Form8},   {9, Form9},   {10, Form10}, {11, Form11}, {12, Form12}, {13, Form13}, {14, Form14},
            {15, Form15}, {16, Form16}, {17, Form17}, {18, Form18}, {19, Form19}, {20, Form20}, {21, Form21},
            {22, Form22}, {23, Form23}, {24, Form24}, {25, Form25}, {26, Form26}};
}

// Makes a window whose type needs no constructor arguments and hands it to m_windows, which owns
// it. The returned pointer is only for looking at. Windows that need arguments are built by hand
// in the constructor and follow the same steps.
template <class T>
T* WindowSet::create(const std::function<void(QWidget*)>& created)
{
    auto window = std::make_unique<T>();
    // Taken before the move, which leaves the unique_ptr empty.
    T* raw = window.get();
    m_windows.push_back(std::move(window));
    // The callback sees the window already owned but not yet attached: for windows made here,
    // attach and setLinks follow after create returns.
    if (created)
        created(raw);
    return raw;
}

// Builds the callbacks through which Form14 reaches the main window and the session. They read
// Form2 and Form14 when they are called, so they may be built at any time but must run only while
// those windows live. The captured context and session must outlive Form14 as well.
sync::ui::CleanerLinks WindowSet::cleanerLinks(foundation::AppContext& context, Session& session,
                                               DialogService* dialogs)
{
    sync::ui::CleanerLinks links;
    links.setVoiceButtonEnabled = [this](bool on) { Form2->setVoiceButtonEnabled(on); };
    links.exitDone = [this] { Form2->releaseBusyName(foundation::busy_names::kRemoveSpecialCharters); };
    // A reference, not a copy: the callback paints with the colour that is set when it runs, even
    // if the scheme changed after this point.
    foundation::ColourScheme& colours = context.settings.colours;
    links.applyWindowColour = [this, &colours] { paintControl(Form14, toQColor(colours.ColorRemoveCharters)); };
    // Without a dialog service both choosers stay unset, so their user has to test them before
    // calling.
    if (dialogs) {
        links.chooseFolder = [dialogs, this](const QString& start) { return dialogs->chooseFolder(Form14, start); };
        links.chooseFile = [dialogs, this](const QString& start, const QString& filter) {
            return dialogs->chooseOpenFile(Form14, start, filter);
        };
    }
    links.lockMainWindow = [this] { Form2->LockMainWindow(); };
    links.unlockMainWindow = [this] { Form2->UnlockMainWindow(); };
    links.mainWindow = Form2;
    links.currentBankPath = [&session] { return session.songDatabase().GetBankFilePath(false); };
    links.subFolderFilter = [this] { return Form2->edit2()->text(); };
    links.subFolders = [this] {
        QStringList names;
        // Read from the box at each call and in its order, so the list follows whatever
        // sub-folders the main window offers then; an empty box gives an empty list.
        for (int i = 0; i < Form2->comboBox2()->count(); ++i)
            names.append(Form2->comboBox2()->itemText(i));
        return names;
    };
    links.hideMainWorkList = [this] { Form2->listBox2()->hide(); };
    links.showBank = [this](const QString& bankPath) {
        // The compact layout is opened out before the bank is analysed, so the result arrives in
        // the full layout.
        if (Form2->CompactLayout)
            Form2->ExpandMainLayout();
        Form2->songList().AnalyzeBankFile(bankPath, 0);
    };
    // The flag lives in the session's run state, not in the window, so other tools reading that
    // state see the same value.
    links.renamedFilesPending = [&session] { return session.toolRunState().RenamedFilesPending; };
    links.setRenamedFilesPending = [&session](bool pending) { session.toolRunState().RenamedFilesPending = pending; };
    // Goes through the menu entry, so the cleaner and the import guide start the database run by
    // the same path as a click.
    links.createDatabase = [this] { Form2->menuItem5()->trigger(); };
    links.playlists = [&session] { return &session.playlistContext(); };
    return links;
}

// Builds helpers, then windows, then the links between them. The order matters: a window pointer
// copied into a link must already be set, while a lambda that captures this reads the pointer when
// it runs and may name a window made later, provided it is not called before then.
WindowSet::WindowSet(foundation::AppContext& context, Session& session, MainWindowServices& services,
                     const std::function<void(QWidget*)>& created)
    : m_session(session)
{
    platform::Desktop& desktop = context.desktop;
    m_onScreen = std::make_unique<foundation::ui::KeepWindowsOnScreen>([&desktop](const QRect& frame) {
        const QList<platform::ScreenInfo> screens = desktop.screens();
        // An empty rectangle stands for no screen at all; without this test the index below would
        // point into an empty list.
        return screens.isEmpty() ? QRect() : screens.at(platform::nearestScreen(screens, frame)).workArea;
    });
    m_dialogsOverOwner = std::make_unique<foundation::ui::DialogsOverTheirOwner>();
    m_hints = std::make_unique<foundation::ui::HintDisplay>();
    m_stageStacking = std::make_unique<StageStacking>(*this, desktop);
    // Made before the first window, so that settings calls during the creation of Setup and the
    // main window already pass through it.
    m_settingsFile = std::make_unique<SetupBoundSettingsFile>(services.settingsFile, services.prompts, Form1, Form16);
    // A default set is owned here when the caller brings none, so the setup pointer in the wired
    // services is never null.
    if (!services.setup)
        m_unwiredSetup = std::make_unique<SetupServices>();
    // The caller's services again, with two changes: the settings file is the one bound to Setup,
    // and setup is filled in. The values go in by position, so a field added to or moved in
    // MainWindowServices has to be followed here.
    m_services = std::make_unique<MainWindowServices>(MainWindowServices{
        *m_settingsFile, services.songDatabase, services.performance, services.midi, services.prompts,
        services.restart, services.portSelection, services.dialogs,
        services.setup ? services.setup : m_unwiredSetup.get(), services.textPrompt});
    // Windows get this set rather than the parameter; a window given the parameter would write
    // settings without the failure box and without filling Setup. It refers to a member, so it
    // stays valid after the constructor returns.
    MainWindowServices& wired = *m_services;

    // Setup comes first and is the application's main form, but stays hidden;
    // the main window shows itself at the end of its own creation.
    auto setup = std::make_unique<TForm1>(nullptr, [&context](const QString& key) { return context.text(key); });
    // The member is set before attach, so a settings read made from within attach already finds
    // Setup and fills its controls.
    Form1 = setup.get();
    m_windows.push_back(std::move(setup));
    Form1->attach(context, wired, *this);
    // Setup and the main window are reported after their own set-up steps, unlike the windows from
    // create, which are reported before theirs.
    if (created)
        created(Form1);
    Form17 = create<script::ui::TForm17>(created);
    m_stageStacking->keepOverEveryWindow(Form17);
    Form4 = create<playlist::ui::TForm4>(created);
    Form26 = create<songdb::ui::TForm26>(created);

    auto main = std::make_unique<TForm2>(context, wired, *this);
    // Set before FormCreate, so that code reached from there through the window set finds the main
    // window.
    Form2 = main.get();
    m_windows.push_back(std::move(main));
    m_toolPlaces = std::make_unique<ToolPlaces>(*Form2);
    // The tool is passed on to the main window, which alone knows where its bank list lies; the
    // tools added with BesideBanks further down are meant for this.
    m_toolPlaces->setBesideBanks([this](QWidget* tool) { Form2->placeBankToolClearOf(tool); });
    // Besides the main window, only Form1, Form17, Form4 and Form26 exist at this point. Whatever
    // runs from here must not count on another window.
    Form2->FormCreate();
    Form2->connectConfigurationHandlers();
    if (created)
        created(Form2);

    Form3 = create<sync::ui::TForm3>(created);
    {
        sync::ui::TForm3::Links syncLinks;
        syncLinks.filterText = [this] { return Form2->edit2()->text(); };
        syncLinks.configName = [this] {
            // Pads the number to two digits: configuration 3 becomes 03 and 12 stays 12.
            return QStringLiteral("%1").arg(foundation::configNumberOfItem(Form2->comboBox1()->currentText()), 2, 10,
                                            QLatin1Char('0'));
        };
        // Asks whether the box would show if Setup did. Plain isVisible would say no whenever
        // Setup itself is hidden, which is its usual state.
        syncLinks.driveBoxShown = [this] { return Form1 && Form1->comboBox(4)->isVisibleTo(Form1); };
        syncLinks.lockMainWindow = [this] { Form2->LockMainWindow(); };
        syncLinks.unlockMainWindow = [this] { Form2->UnlockMainWindow(); };
        syncLinks.setSyncOrCreateActive = [this](bool on) { m_session.toolRunState().SyncOrCreateActive = on; };
        syncLinks.exitDone = [this] { Form2->releaseBusyName(foundation::busy_names::kSync); };
        // The service pointer is copied into the lambda, and the owner comes from the caller, so
        // the dialog belongs to the window that asked.
        if (DialogService* dialogs = services.dialogs)
            syncLinks.chooseFolder = [dialogs](QWidget* owner, const QString& start) {
                return dialogs->chooseFolder(owner, start);
            };
        // Uses the bound settings file, so a failed write is shown to the user without the Sync
        // window doing anything.
        syncLinks.writeSettings = [this] { m_settingsFile->SetupFile(QLatin1Char('W')); };
        syncLinks.mainWindowFrame = [this] { return Form2->frameGeometry(); };
        syncLinks.playlistFirstActivate = [this] { Form4->PlaylistFirstActivate = true; };
        // The zone is looked up by its object name at each call. If that name changes nothing is
        // painted, and no error tells of it.
        syncLinks.paintMainEdit8 = [this, &context] {
            if (auto* zone = Form2->findChild<QLineEdit*>(QStringLiteral("Edit8")))
                paintControl(zone, toQColor(context.settings.colours.ColorEditBackgr));
        };
        Form3->attach(context, std::move(syncLinks));
    }
    Form5 = create<midi::ui::TForm5>(created);
    const QList<platform::ScreenInfo> screens = context.desktop.screens();
    // Form5 is laid out for the monitor nearest to the main window, with its full area rather than
    // the work area. With no screen the step is left out, as there would be no element to index.
    if (!screens.isEmpty())
        Form5->FormCreate(screens[platform::nearestScreen(screens, Form2->frameGeometry())].geometry);
    // The mark is set again before each ApplyColorScheme call in this constructor. Only the new
    // window is passed, because windows further down are not made yet.
    context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(5, {{5, Form5}}, context.settings.colours);
    Form6 = create<musicfinder::ui::TForm6>(created);
    Form7 = create<musicfinder::ui::TForm7>(created);
    // Owned by the window set because the links below hold only a plain pointer to it.
    m_csvImportView = std::make_unique<MainCsvImportView>(context, *this);
    musicfinder::ui::TForm7Links loadCsvLinks;
    loadCsvLinks.context = &context;
    loadCsvLinks.table = &session.musicFinder();
    loadCsvLinks.styles = &session.styleFinder();
    // This pointer is copied now, not looked up later, so Form6 must be created before Form7 and
    // Form8 are linked.
    loadCsvLinks.finder = Form6;
    loadCsvLinks.importView = m_csvImportView.get();
    if (DialogService* dialogs = services.dialogs)
        loadCsvLinks.chooseOpenFile = [dialogs, this](const QString& start, const QString& filter) {
            return dialogs->chooseOpenFile(Form7, start, filter);
        };
    // Left unset when there is no prompt service, like the file chooser above.
    if (TextPrompt* prompt = services.textPrompt)
        loadCsvLinks.askManufacturer = [prompt, this](const QString& caption, const QString& text, const QString& value) {
            return prompt->askText(Form7, caption, text, value);
        };
    loadCsvLinks.showMainWindow = [this] {
        Form2->show();
        Form2->activateWindow();
    };
    Form7->attach(loadCsvLinks);
    context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(7, {{7, Form7}}, context.settings.colours);
    Form8 = create<musicfinder::ui::TForm8>(created);
    musicfinder::ui::TForm8Links exportLinks;
    exportLinks.context = &context;
    exportLinks.table = &session.musicFinder();
    exportLinks.browsing = &session.musicFinderBrowsing();
    exportLinks.styles = &session.styleFinder();
    exportLinks.finder = Form6;
    // The same optional service once more; Form8 is read when the dialog opens and becomes its
    // owner.
    if (DialogService* dialogs = services.dialogs)
        exportLinks.chooseSaveFile = [dialogs, this](const QString& start, const QString& filter,
                                                     const QString& defaultSuffix) {
            return dialogs->chooseSaveFile(Form8, start, filter, defaultSuffix);
        };
    Form8->attach(exportLinks);
    context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(8, {{8, Form8}}, context.settings.colours);
    Form9 = create<batch::ui::TForm9>(created);
    Form9->attach(context);
    {
        batch::ui::SongImportLinks importLinks;
        if (DialogService* dialogs = services.dialogs)
            importLinks.chooseOpenFile = [dialogs](QWidget* owner, const QString& start, const QString& filter) {
                return dialogs->chooseOpenFile(owner, start, filter);
            };
        importLinks.mainWindow = [this]() -> QWidget* { return Form2; };
        importLinks.openSubFolderChooser = [this] { Form2->songList().filterHandlers().Button4Click(); };
        importLinks.filterLine = [this] { return Form2->edit2()->text(); };
        // Gives the sub-folder and bank of the current row, each with a backslash before it:
        // sub-folder Live and bank Set1 give \Live\Set1. With no song table open the answer is
        // empty, so the caller must allow for that.
        importLinks.currentBank = [&session]() -> QString {
            songdb::SongDatabase& database = session.songDatabase();
            if (!database.songTableOpen())
                return {};
            // The real folder and bank: the table keeps long names cut.
            const platform::dbf::Table& row = *database.Dbf1();
            // The row decides the route: a bank row gets both names from one bankOfRow call, any
            // other row gets them from two separate look-ups. The empty RowBank is only a filler
            // and is not read.
            const bool bankRow = bank::isBankRow(row);
            const bank::RowBank real = bankRow ? bank::bankOfRow(database.bankFolder(), row) : bank::RowBank{};
            return QLatin1Char('\\') + (bankRow ? real.subDir : bank::realSubDirOfRow(database.bankFolder(), row))
                   + QLatin1Char('\\') + (bankRow ? real.bank : bank::registrationNameOfRow(row));
        };
        // The same as for "Change directory entries": the tag group and the
        // sub-folder list go.
        importLinks.activated = [this] { Form2->ChangeDirectoryActivated(); };
        importLinks.setBusyName = [this](const QString& name) { Form2->ActiveFunctionName = name; };
        // The links are moved into the window, so importLinks must not be used after this.
        Form9->setLinks(std::move(importLinks));
        // Its colours, as every tool window takes them when it is made.
        context.settings.colours.ColorSchemeDirty = true;
        ApplyColorScheme(9, {{9, Form9}}, context.settings.colours);
    }
    Form13 = create<TForm13>(created);
    Form13->attach(context, wired, *this);
    Form10 = create<batch::ui::TForm10>(created);
    // The main window's link lists keep working with Form10 directly, so this can only come after
    // its creation.
    Form2->linkLists().setPathWindow(Form10);
    Form10->attach(context);
    // Its colours, as every tool window takes them when it is made.
    context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(10, {{10, Form10}}, context.settings.colours);
    batch::ui::ChangeDirectoryLinks changeDir;
    if (DialogService* dialogs = services.dialogs)
        changeDir.chooseFolder = [dialogs](QWidget* owner, const QString& start) {
            return dialogs->chooseFolder(owner, start);
        };
    // Asked at the moment of use, so a choice changed in the main window while the tool is open
    // counts.
    changeDir.mainPathChoice = [this] { return Form2->radioButton3()->isChecked(); };
    changeDir.openSubFolderChooser = [this] { Form2->songList().filterHandlers().Button4Click(); };
    changeDir.activated = [this] { Form2->ChangeDirectoryActivated(); };
    changeDir.exited = [this] { Form2->ChangeDirectoryExited(); };
    changeDir.mainWindow = [this]() -> QWidget* { return Form2; };
    changeDir.showStatusHelp = [this](bool show) { Form2->ShowStatusHelp(show); };
    changeDir.handedOver = [this] { Form2->ChangeDirectoryHandedOver(); };
    changeDir.choicesToPlay = [this] { Form2->ChangeDirectoryChoicesToPlay(); };
    changeDir.enableDeleteChoice = [this] { Form2->ChangeDirectoryDeleteChoiceBack(); };
    // Form20 is made well after this link, so the pointer is tested before the note is hidden.
    changeDir.hideInfoNote = [this] {
        if (Form20)
            Form20->hide();
    };
    Form10->setLinks(std::move(changeDir));
    // Set only now because both windows exist from here on; the array is filled afresh at each
    // call.
    Form2->songList().filterHandlers().stayOnTopWindows = [this] {
        return std::array<QWidget*, 2>{Form4, Form6};
    };
    // Form10 takes the new text even while hidden, whereas Form9 takes it only while it is on the
    // screen. Both windows exist by the time this is set.
    Form2->songList().filterHandlers().subDirFieldsChanged = [this](const QString& text) {
        Form10->setSubFolderText(text);
        if (Form9->isVisible())
            Form9->setScopeText(text);
    };
    Form11 = create<batch::ui::TForm11>(created);
    // The table is handed over as a question to ask, not as a pointer, so Form11 gets the one the
    // database holds at the time of use.
    Form11->attach(context, session.changeEntries(), session.hexCode(),
                   [&session] { return session.songDatabase().Dbf1(); });
    // It opens beside the main window, two of its own widths to the right.
    Form11->move(Form2->x() + 2 * Form11->width(), Form11->y());
    context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(11, {{11, Form11}}, context.settings.colours);
    // A selection in the song grid acts as a press of Form11's file button, but only while that
    // window shows; otherwise selecting a row would start work in a hidden tool.
    Form2->songList().gridServices().setChangeEntriesFileSelect([this] {
        if (Form11->isVisible())
            Form11->Button3Click();
    });
    Form12 = create<batch::ui::TForm12>(created);
    Form12->attach(context, session.hexCode());
    batch::ui::HexCodeLinks hexCode;
    if (DialogService* dialogs = services.dialogs) {
        hexCode.chooseFolder = [dialogs, this](const QString& start) { return dialogs->chooseFolder(Form12, start); };
        hexCode.chooseFile = [dialogs, this](const QString& start, const QString& filter) {
            return dialogs->chooseOpenFile(Form12, start, filter);
        };
    }
    // Shared by the message links of Form12 and Form21. They capture the service behind this
    // reference, which therefore has to live as long as those windows.
    foundation::StartupPrompts& prompts = services.prompts;
    hexCode.showMessage = [&prompts, this](const QString& text) { prompts.ShowMessageOver(Form12, text); };
    Form12->setLinks(std::move(hexCode));
    Form14 = create<sync::ui::TForm14>(created);
    Form14->attach(context);
    // Called after Form14 is set, with the dialog service possibly null; cleanerLinks deals with
    // that case.
    Form14->setLinks(cleanerLinks(context, session, services.dialogs));
    Form15 = create<playlist::ui::TForm15>(created);
    // The script window shows the session's script, which outlives it.
    auto script = std::make_unique<script::ui::TForm16>(session.script());
    // From here on the bound settings file also reaches the script window, since it holds a
    // reference to this member.
    Form16 = script.get();
    m_windows.push_back(std::move(script));
    if (created)
        created(Form16);
    Form18 = create<playlist::ui::TForm18>(created);
    Form19 = create<bank::ui::TForm19>(created);
    Form19->attach(context);
    bank::ui::ContentToolLinks content;
    // Points at the session's own catalogue, so Form19 sees later changes to it and must not
    // outlive the session.
    content.voices = &session.catalogues().voices;
    if (DialogService* dialogs = services.dialogs) {
        content.chooseFolder = [dialogs, this](const QString& start) { return dialogs->chooseFolder(Form19, start); };
        content.chooseFile = [dialogs, this](const QString& start, const QString& filter) {
            return dialogs->chooseOpenFile(Form19, start, filter);
        };
    }
    content.analysedBankModel = [&session] { return session.analyzer().state().BankModelName; };
    // The busy name is released before the main window comes back, so the window is free for the
    // next tool when the user sees it.
    content.exitDone = [this] {
        Form2->releaseBusyName(foundation::busy_names::kDeleteImportContent);
        Form2->show();
    };
    Form19->setLinks(std::move(content));
    Form20 = create<TForm20>(created);
    Form21 = create<batch::ui::TForm21>(created);
    Form21->attach(context);
    batch::ui::ConvertLinks convertLinks;
    if (DialogService* dialogs = services.dialogs) {
        convertLinks.chooseFolder = [dialogs, this](const QString& start) { return dialogs->chooseFolder(Form21, start); };
        convertLinks.chooseFile = [dialogs, this](const QString& start, const QString& filter) {
            return dialogs->chooseOpenFile(Form21, start, filter);
        };
    }
    convertLinks.showMessage = [&prompts, this](const QString& text) { prompts.ShowMessageOver(Form21, text); };
    convertLinks.exitDone = [this] {
        Form2->releaseBusyName(foundation::busy_names::kConvertRegistrations);
        Form2->show();
    };
    Form21->setLinks(std::move(convertLinks));
    Form22 = create<TForm22>(created);
    // Filled by position. The dialog service may be null here, and the last entry saves through
    // the bound settings file, so a failed write is reported there.
    Form22->setServices({&context, services.dialogs, &Form2->songList().infoPanel().state(),
                         [this] { Form1->syncControls(); },
                         [this] { m_settingsFile->SetupFile(QLatin1Char('W')); }});
    Form23 = create<TForm23>(created);
    Form23->FormCreate(*Form2);
    // The Set Style window's steps run on the context's clock, virtual in tests.
    auto setStyle = std::make_unique<midi::ui::TForm24>(context.clock);
    Form24 = setStyle.get();
    m_windows.push_back(std::move(setStyle));
    if (created)
        created(Form24);
    Form25 = create<songdb::ui::TForm25>(created);
    songdb::ui::TForm25::Links sorting;
    if (DialogService* dialogs = services.dialogs)
        sorting.chooseFolder = [dialogs](QWidget* owner, const QString& start) { return dialogs->chooseFolder(owner, start); };
    sorting.exitDone = [this] { Form2->releaseBusyName(foundation::busy_names::kCreateDirectories); };
    // The marker files decide the language at the start; a fresh folder has
    // none and speaks English.
    sorting.englishProgram = context.LanguageCode != QLatin1String("DE");
    Form25->attach(context, std::move(sorting));
    // The window takes its colours as it is made, like every tool window.
    context.settings.colours.ColorSchemeDirty = true;
    ApplyColorScheme(25, {{25, Form25}}, context.settings.colours);
    // Form26 was made before the main window but is linked only now, because its entries lead into
    // Form2, Form3 and Form25.
    songdb::ui::TForm26::Links guide;
    guide.bankFolder = [&context] { return context.settings.setup.bankFolder; };
    guide.portableEdition = [this] { return Form2->PortableMode; };
    // The folders are chosen in Form25 first; the menu click then opens the tool with them in
    // place.
    guide.openCreateDirectories = [this] {
        Form25->chooseBankFolders();
        Form2->MenuItem25Click();
    };
    guide.openSync = [this] {
        // The guide's way in: the banks alone, from the stick, without questions.
        using Kind = sync::ui::TForm3::Kind;
        // Every listed kind is set, not just the wanted one: Bank goes on and the other five go
        // off, which clears choices left from earlier use of the window.
        for (const Kind kind : {Kind::Bank, Kind::Midi, Kind::Style, Kind::Audio, Kind::Mpad, Kind::Text})
            Form3->setKindIncluded(kind, kind == Kind::Bank);
        Form3->setGuideOptions();
        Form3->setFromWorkstation(true);
        // Last, after all the options are set, as this is the step that opens the window.
        Form2->MenuItem4Click();
    };
    guide.createDatabase = [this] { Form2->menuItem5()->trigger(); };
    guide.openSetup = [this] { Form2->MenuItem3Click(); };
    guide.switchLanguage = [this] { Form2->ToggleBox3Change(); };
    Form26->attach(std::move(guide));
    // The windows that do not colour themselves as they are made take their
    // colours now that the settings have been read: the Playlist and the guide
    // were made before the main window read them.
    for (const int group : {4, 10, 15, 19, 22, 26}) {
        context.settings.colours.ColorSchemeDirty = true;
        // The full table can be used here because every window exists by now.
        ApplyColorScheme(group, colourWindows(), context.settings.colours);
    }
    // Every tool window is placed by the one routine as it shows. Setup, the
    // Sync window and the script window open on the monitor Setup chose for
    // them, the import guide centred over the main window: places of their own.
    for (QWidget* tool : std::initializer_list<QWidget*>{Form12, Form14, Form15, Form19, Form21, Form24, Form25})
        m_toolPlaces->addTool(tool);
    // The list type is spelled out because Form7 and Form8 are of different classes, and a bare
    // braced list of them would not compile.
    for (QWidget* tool : std::initializer_list<QWidget*>{Form7, Form8})
        m_toolPlaces->addTool(tool, ToolPlaces::Placing::MiddleOfOpenersScreen);
    // These two are registered as windows from which tools are opened; they are not placed
    // themselves.
    m_toolPlaces->addOpener(Form16);
    m_toolPlaces->addOpener(Form6);
    // Their banks and sub-folders are picked in the main window while they show.
    for (QWidget* tool : std::initializer_list<QWidget*>{Form9, Form10, Form11})
        m_toolPlaces->addTool(tool, ToolPlaces::Placing::BesideBanks);
    // Runs last and over the owning list, so a window added to m_windows gets its captions and
    // hints without being named here.
    for (const std::unique_ptr<QWidget>& window : m_windows) {
        translateCaptions(window.get());
        showHintTexts(window.get(), [&context](const QString& key) { return context.text(key); });
    }
}

// Takes the set down in stages: hide, drop the placing, destroy the windows, drop the screen
// keeper. A ToolSongList on a tool, for example, answers the hide by writing to the main window's
// fields, so no window may be destroyed before the hiding is finished.
WindowSet::~WindowSet()
{
    // Put away while every window is whole: a window's hide reaches the other
    // windows' filters and handlers, which look at their fellow windows.
    for (auto window = m_windows.rbegin(); window != m_windows.rend(); ++window)
        if (*window && (*window)->isVisible())
            (*window)->hide();
    // Goes before the windows because it was built on a reference to the main window.
    m_toolPlaces.reset();
    // Removed one by one from the back, so the last made goes first. Form7 and Form8, which hold a
    // pointer to Form6, are thus gone before it; clearing the container in one step would not
    // promise that order.
    while (!m_windows.empty())
        m_windows.pop_back();
    m_onScreen.reset();
}

// Null before the constructor has wired the services, and also when the program was given no
// dialog service, so callers test the result.
DialogService* WindowSet::dialogs() const
{
    return m_services ? m_services->dialogs : nullptr;
}

// Null in the same two cases as dialogs.
TextPrompt* WindowSet::textPrompt() const
{
    return m_services ? m_services->textPrompt : nullptr;
}

// Switches to another numbered configuration: sets the file name, reads the file and then records
// the number for the next start. False means the read asked for the program to end, and the caller
// should go no further; every other outcome is true.
bool switchConfiguration(MainWindowServices& services, foundation::AppContext& context, int number)
{
    foundation::Settings& s = context.settings;
    // Set before the read, which takes no file name of its own. The old name is not put back here
    // if the read fails.
    s.ConfigFileName = foundation::configFileNameFor(number);
    const foundation::SetupFileResult read = services.settingsFile.SetupFile(QLatin1Char('R'));
    // A read failure is shown here because the bound settings file speaks up only for writes.
    if (!read.standardBoxText.isEmpty())
        services.prompts.ShowMessage(read.standardBoxText);
    // The number is not recorded on this path, so a configuration that ends the program is not
    // noted as the last one used. The terminate hook may be unset, and the caller then has only
    // the false to go by.
    if (read.endProgram) {
        if (services.restart.terminate)
            services.restart.terminate();
        return false;
    }
    // An empty text means the number was written. A failure is only reported and the result stays
    // true, because the new settings are already in force.
    if (const QString problem = foundation::writeLastConfigOrSayWhy(context.programDir, number); !problem.isEmpty())
        services.prompts.ShowMessage(problem);
    return true;
}

} // namespace brenkolt::app::ui
