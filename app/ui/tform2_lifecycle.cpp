// The main window's creation, activation and closing, and the language toggle
// that restarts the program.

#include "app/ui/tform2.h"
#include "foundation/device_config.h"

#include "foundation/captions.h"

#include "foundation/app_context.h"
#include "app/config_lists.h"
#include "foundation/drive_list.h"
#include "app/language_choice.h"
#include "foundation/last_config.h"
#include "foundation/message_service.h"
#include "foundation/midi_port_control.h"
#include "app/portable_mode.h"
#include "app/restart.h"
#include "app/startup.h"
#include "foundation/startup_services.h"
#include "foundation/ui/db_navigator.h"
#include "app/ui/colour_apply.h"
#include "app/ui/tform1.h"
#include "app/ui/tform13.h"
#include "app/ui/tform20.h"
#include "app/ui/tform22.h"
#include "app/ui/tform23.h"
#include "app/ui/window_set.h"
#include "foundation/ui/hint_display.h"
#include "midi/ui/tform5.h"
#include "platform/desktop/desktop.h"
#include "platform/paths/paths.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform18.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform3.h"

#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform12.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/tform24.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "songdb/ui/tform25.h"
#include "sync/ui/tform14.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace brenkolt::app::ui {

namespace {
constexpr const char* kNoDatabaseText = "No database found, edit the setup and create a database.";
constexpr const char* kEnglishCaption = "Englisch";
constexpr const char* kGermanCaption = "German";

void setBackground(QWidget* widget, quint32 colour)
{
    paintControl(widget, toQColor(colour));
}
} // namespace

void TForm2::FormCreate()
{
    const QString dir = m_context.programDir;
    foundation::Settings& settings = m_context.settings;

    WorkStInfoPath = dir + QStringLiteral("WorkSt/Info/");
    CreateAppMutex(appMutex, m_context.instanceNames.mutexPath);
    // Ending viewers left from an earlier run is not done here: the desktop
    // layer only ends programs this one started, and none has been started yet.
    foundation::createInfoFolder(dir);

    QList<QRect> bounds;
    for (const platform::ScreenInfo& screen : m_context.desktop.screens())
        bounds << screen.geometry;
    m_context.MonitorRects = {};
    foundation::FillMonitorRects(m_context.MonitorRects, bounds);
    QCoreApplication::setApplicationName(QLatin1String(foundation::kProgramName));

    QPalette bar = ProgressBar2->palette();
    bar.setColor(QPalette::Highlight, QColor(255, 255, 0));
    ProgressBar2->setPalette(bar);
    ToggleBox3->setText(QLatin1String(kGermanCaption));
    if (m_windows.Form26)
        m_windows.Form26->Button6->setText(QLatin1String(kGermanCaption));
    // The Music Finder grid's hint reads German in a German program, however
    // German was chosen.
    MusicFinderGridHint = musicFinderGridHintText(m_context.LanguageCode == QLatin1String("DE"));
    if (commandLineAsksGerman(m_context.arguments)) {
        ToggleBox3->setText(QLatin1String(kEnglishCaption));
        if (m_windows.Form26)
            m_windows.Form26->Button6->setText(QLatin1String(kEnglishCaption));
        MusicFinderGridHint = musicFinderGridHintText(true);
    }

    setInitialValuesA();
    fillConfigurationLists();

    ExeNameUpper = m_context.executablePath.toUpper();
    ProgramDriveRoot = platform::driveRoot(dir);
    setWindowTitle(QLatin1String(foundation::kProgramVersionCaption) + foundation::caption(" - song list for arranger keyboards"));

    bool driveChanged = false;
    QString newDrive;
    QString previousDrive;
    PortableMode = isPortableExecutable(m_context.executablePath);
    if (PortableMode)
        runPortableMode(driveChanged, newDrive, previousDrive);

    const foundation::SetupFileResult read = m_services.settingsFile.SetupFile(QLatin1Char('R'));
    if (!read.standardBoxText.isEmpty())
        m_services.prompts.ShowMessage(read.standardBoxText);
    if (read.endProgram) {
        // The quit is only queued: going on would create the program folders
        // and show the window of a program that is already ending.
        m_exitDone = true;
        if (m_services.restart.terminate)
            m_services.restart.terminate();
        return;
    }
    ToggleBox3->setText(settings.LanguageToggleCaption);
    if (m_windows.Form26)
        m_windows.Form26->Button6->setText(settings.LanguageToggleCaption);
    // The ports are listed and the saved ones opened: the label says whether
    // there is a MIDI system at all.
    showConnectionState(m_connectionState);

    if (driveChanged) {
        const QStringList refused = moveBookLinks(settings.setup.pdfFolder, previousDrive, newDrive);
        if (!refused.isEmpty())
            m_services.prompts.ShowMessage(refused.join(QStringLiteral("\n\n")));
    }

    setInitialValuesB();

    runHousekeeping();
    FirstActivation = true;
    SetHintsEnabled(!settings.setup.helpOff);

    gridWidths = foundation::computeGridWidths(DBGrid1->width());
    show();
    DefaultBankFileName = foundation::findDefaultBankFileName(dir);
    setNavigatorHints();

    if (m_windows.Form1)
        m_windows.Form1->hide();
    setClientHeight(kMainHeight);
    ListBox2->clear();
    settings.colours.ColorSchemeDirty = true;
    applyColours();

    ComboBox2->clear();
    showJumpToDirPrompt();
    ComboBox2->setEnabled(true);

    show();
    raise();
    activateWindow();
    IPCServer1.listen(m_context.instanceNames.serverName);

    setBackground(ListBox2, settings.colours.ColorTableDefault);
    setBackground(ListBox7, settings.colours.ColorTablesPlayList);
    m_services.performance.ApplyBeatDisplayLayout();
    if (m_windows.Form1)
        m_windows.Form1->hide();
    LastMainFormTop = y();
    CheckBox11->setChecked(settings.MainWindowIoBox);
    CheckBox11->setVisible(settings.setup.midiInput);

    foundation::createProgramFolders(dir);
    m_services.performance.SortScriptFiles();

    for (QWidget* w : {static_cast<QWidget*>(GroupBox4), static_cast<QWidget*>(GroupBox6),
                       static_cast<QWidget*>(GroupBox5), static_cast<QWidget*>(GroupBox7),
                       static_cast<QWidget*>(GroupBox8), static_cast<QWidget*>(GroupBox11),
                       static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(Button1)})
        w->hide();
}

void TForm2::setInitialValuesA()
{
    DBGrid1->resize(DBGrid1->width(), DBNavigator1->y() - DBGrid1->y());
    BitBtn7->setText(foundation::caption("CallPageOff"));
    hide();
    ToggleBox1->setEnabled(false);
    ToggleBox2->setText(foundation::caption("Memory on"));
    TagText1.clear();
    TagText2.clear();
    TagText3.clear();
    TagText4.clear();
    TagText5.clear();
    // The registration data view starts collapsed, as its toggle leaves it.
    BitBtn1Click();
}

void TForm2::setInitialValuesB()
{
    const foundation::ColourScheme& colours = m_context.settings.colours;
    setBackground(DBGrid1, colours.ColorTablesLineBF);
    setBackground(m_client, colours.ColorBrenkolt);
    Edit4->setText(m_context.settings.CurrentSongNo);
    ListBox10->setGeometry(ListBox1->geometry());
    ListBox11->setGeometry(ListBox5->geometry());
    ListBox12->setGeometry(ListBox3->geometry());
    ListBox13->setGeometry(ListBox9->geometry());
}

void TForm2::setNavigatorHints()
{
    DBNavigator1->setHints({
        QStringLiteral("First Page"),
        QStringLiteral("Prior Page"),
        QStringLiteral("Next Page "),
        QStringLiteral("Last Page"),
        QStringLiteral("1. adding a bank.*\r2. Then create a new database.\r3. Rename the banks ZZ* to valid names.\r"
                       "4. Syncronize with the Workstatin. Source is PC"),
        QStringLiteral("Delete"),
        QStringLiteral("Edit \r(Rename of the bank file or memory,\rassign pdf and word files with \rname allocation)"),
        QStringLiteral("Post"),
        QStringLiteral("Cancel"),
        QStringLiteral("Refresh"),
    });
    DBNavigator1->setShowHint(true);
}

void TForm2::applyColours()
{
    ColourWindows windows = m_windows.colourWindows();
    windows[2] = this;
    ApplyColorScheme(2, windows, m_context.settings.colours);
}

void TForm2::fillConfigurationLists()
{
    const ConfigLists lists = buildConfigLists(m_context.programDir, foundation::readLastConfig(m_context.programDir));
    ListBox15->clear();
    auto* setupList = m_windows.Form1 ? m_windows.Form1->findChild<QComboBox*>(QStringLiteral("ComboBox2")) : nullptr;
    if (setupList) {
        setupList->clear();
        setupList->addItems(lists.setupItems);
    }
    ComboBox1->clear();
    ComboBox1->addItems(lists.mainItems);
    m_context.settings.ConfigFileName = lists.configFileName;
    if (setupList)
        setupList->setCurrentIndex(lists.selectedIndex);
    ComboBox1->setCurrentIndex(lists.selectedIndex);
}

void TForm2::runPortableMode(bool& driveChanged, QString& newDrive, QString& previousDrive)
{
    setWindowTitle(portableCaption(windowTitle()));
    PortableEnvironment env;
    env.programDir = m_context.programDir;
    env.programDrive = ProgramDriveRoot;
    foundation::FillDriveList(env.driveList);
    env.bankCountText = m_context.text(QStringLiteral("2452"));
    env.driveRoot = [](const QString& path) { return platform::driveRoot(path); };
    env.folderIsSet = [](const QString& path) { return platform::isFolderSet(path); };
    ListBox2->clear();
    ListBox2->addItems(env.driveList);
    setBackground(ComboBox2, m_context.settings.colours.ColorTableFrame);

    const bool restart = QFile::exists(m_context.programDir + QLatin1String(foundation::kRestartMarker));
    const PortableOutcome outcome = app::runPortableMode(env, m_services.prompts, restart);
    if (outcome.terminate && m_services.restart.terminate) {
        m_exitDone = true;
        m_services.restart.terminate();
    }
    if (outcome.hideDriveList) {
        ListBox2->hide();
        GroupBox14->hide();
    }
    driveChanged = outcome.driveChanged;
    newDrive = outcome.newDrive;
    previousDrive = outcome.previousDrive;
    if (outcome.showImportGuide && m_windows.Form26)
        m_windows.Form26->show();
}

void TForm2::FormActivate()
{
    showTrayIcon();
    const foundation::SetupValues& setup = m_context.settings.setup;
    ComboBox3->setEnabled(setup.beatOn);
    applyColours();
    // A run that disabled "KeyOn" (the bank export's walk, a locked window)
    // gives it back itself when it ends; activation meanwhile leaves it.
    if (TreeView1->isHidden() && ActiveFunctionName.isEmpty())
        Button11->setEnabled(true);

    if (!FirstActivation && BitBtn4->isHidden()) {
        show();
        raise();
        const QString extension = setup.documentExtension.trimmed();
        QAbstractItemModel* model = DBGrid1->model();
        if (!extension.isEmpty() && model && model->columnCount() > 2)
            model->setHeaderData(5, Qt::Horizontal, extension.toUpper());
        return;
    }

    Edit1->resize(160, Edit1->height());
    Button17->show();
    using Navigator = foundation::ui::DbNavigator;
    DBNavigator1->setVisibleButtons({Navigator::nbFirst, Navigator::nbPrior, Navigator::nbNext, Navigator::nbLast,
                                     Navigator::nbDelete, Navigator::nbPost, Navigator::nbCancel,
                                     Navigator::nbRefresh});
    DBNavigator1->setShowHint(false);
    DBNavigator1->setShowHint(true);
    Timer2->stop();
    if (pauseHousekeeping)
        pauseHousekeeping();
    firstActivationDatabase();
    setClientHeight(kMainHeight);

    if (FirstActivation) {
        centreOnRecordedMonitor();
        FirstActivation = false;
        if (m_services.songDatabase.songTableOpen()) {
            m_services.songDatabase.setSongTableFilter(QStringLiteral("REG=\"BF\""));
            m_services.songDatabase.GoToSongNumber(Edit4->text().trimmed());
        }
    }
    if (isVisible() && ActiveFunctionName.isEmpty()) {
        BitBtn5->setEnabled(true);
        DBGrid1->setEnabled(true);
    }
    m_windows.hintDisplay().apply(m_context.settings.HintSeconds);
    runHousekeeping();
    setEnabled(true);
    if (m_windows.Form26 && m_windows.Form26->isVisible())
        m_windows.Form26->raise();
}

void TForm2::runHousekeeping()
{
    if (startHousekeeping) {
        startHousekeeping();
        return;
    }
    Timer2->setInterval(500);
    Timer2->start();
}

void TForm2::firstActivationDatabase()
{
    const QString folder = m_context.settings.setup.dbFolder;
    if (folder.contains(QLatin1String(foundation::kUnsetMark)))
        return;
    foundation::SongDatabaseAccess& database = m_services.songDatabase;
    // The open first completes a change of the tables that a stop cut short
    // (a swap that had moved regs.dbf aside), so it comes before the look
    // for them.
    const bool usable =
        platform::hasDrive(folder) || foundation::folderHoldsFile(folder, QLatin1String(foundation::RegsFileName));
    if (usable && !database.songTableOpen())
        database.OpenSongDatabase();
    const bool holdsSongs = foundation::folderHoldsFile(folder, QLatin1String(foundation::RegsFileName));
    if (database.indexTableOpen())
        database.FillSubDirCombo();
    // A configuration whose device is not there was named at the start
    // ("is the stick connected?"); "create a database" would be wrong advice.
    const bool deviceMissing = !foundation::missingDeviceFolder(m_context.settings).isEmpty();
    if (platform::hasDrive(folder) && !holdsSongs && !deviceMissing) {
        m_services.prompts.ShowBox(foundation::caption("Message"), foundation::caption(kNoDatabaseText));
        if (m_windows.Form26) {
            m_windows.Form26->Button4->show();
            m_windows.Form26->showKeptAbove();
            m_windows.Form26->update();
        }
    }
}

void TForm2::centreOnRecordedMonitor()
{
    int monitor = foundation::GetFormMonitor(quint64(m_context.settings.FormMonitorBits), 2);
    const int lastMonitor = int(m_context.desktop.screens().size()) - 1;
    if (monitor > lastMonitor)
        monitor = 0;
    const foundation::MonitorRect& r = m_context.MonitorRects[size_t(monitor)];
    const int top = r.Top + (r.Bottom - r.Top) / 2 - height() / 2;
    const int left = r.Left + (r.Right - r.Left) / 2 - width() / 2;
    move(left, top);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (m_exitDone) {
        event->accept();
        return;
    }
    event->ignore();
    FormCloseQuery();
}

void TForm2::FormCloseQuery()
{
    show();
    MenuItem2->setEnabled(true);
    unsetCursor();
    m_services.midi.SetIgnoreMidiInput();
    MenuItem2Click();
}

void TForm2::ToggleBox3Change()
{
    ShowStatusHelp(false);
    const bool runningInGerman = ToggleBox3->text() == QLatin1String(kEnglishCaption);
    switchLanguageMarkers(m_context.programDir, runningInGerman);
    if (m_windows.Form16)
        m_windows.Form16->emptyVocalHarmonyList();
    const QString caption = QLatin1String(runningInGerman ? kGermanCaption : kEnglishCaption);
    ToggleBox3->setText(caption);
    m_context.settings.LanguageToggleCaption = caption;
    if (m_windows.Form26)
        m_windows.Form26->Button6->setText(caption);
    ActiveFunctionName.clear();
    CreateEmptyFile(m_context.programDir + QLatin1String(foundation::kRestartMarker));
    MenuItem2Click();
}

} // namespace brenkolt::app::ui
