/*
 * Passes the requests of performing, the timers, display mode and the number pad on to the
 * shortcut bar, its legends or the script file player, and supplies the values that the bar's
 * texts read. Display mode, legends and player arrive after construction, so calls that need one
 * of them do nothing, or return an empty value, until it is set. Edit mode is the one part with
 * logic of its own: its state lies in the shared display flag, in the MIDI gate and in the
 * visibility of Button1, and leaving it has to bring all three back.
 */
#include "script/ui/shortcut_bar_views.h"

#include "capture/script_file_player.h"
#include "midi/midi_input_gates.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "script/ui/tform17.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace brenkolt::script::ui {

namespace {

// What the bar grows by in edit mode beyond the height of its button.
constexpr int kEditExtraHeight = 10;

// Counts the table's entries that have an area: 0, 0, 1920, 1080 adds 1, an all-zero entry adds 0.
// The && binds tighter than the ?:, so both sides must be positive for an entry to count.
int monitorCount(const foundation::MonitorRectTable& monitors)
{
    int count = 0;
    for (const foundation::MonitorRect& r : monitors)
        count += r.Right > r.Left && r.Bottom > r.Top ? 1 : 0;
    return count;
}

} // namespace

ShortcutBarViews::ShortcutBarViews(TForm17* bar, ShortcutBarLinks links) : m_bar(bar), m_links(links) {}

// Called once the display mode and legends exist, as they are built after the views. The pointers
// are not owned.
void ShortcutBarViews::setPerformance(perform::DisplayMode* displayMode, perform::ShortcutBarLegends* legends)
{
    m_displayMode = displayMode;
    m_legends = legends;
}

// --- Performing and the timers ---

bool ShortcutBarViews::ShortcutBarVisible() const
{
    return m_bar && m_bar->shown();
}

// isVisibleTo() asks whether the button would show if the bar did, so this can be true while the
// bar itself is hidden.
bool ShortcutBarViews::ShortcutBarEditModeShowing() const
{
    return m_bar && m_bar->Button1 && m_bar->Button1->isVisibleTo(m_bar);
}

void ShortcutBarViews::HideShortcutEditMode()
{
    closeEditMode();
}

void ShortcutBarViews::ClearShortcutBarFirstActivate()
{
    if (m_bar)
        m_bar->ShortcutBarFirstActivate = false;
}

void ShortcutBarViews::HideShortcutBar()
{
    if (m_bar)
        m_bar->hide();
}

void ShortcutBarViews::ClearShortcutBarSections()
{
    if (m_bar) {
        for (int section = 0; section < TForm17::kSectionCount; ++section)
            m_bar->setSectionText(section, QString());
    }
}

void ShortcutBarViews::PlaceShortcutBar(int monitor)
{
    if (m_bar)
        m_bar->PlaceShortcutBar(monitor);
}

void ShortcutBarViews::LoadShortcutBarCaptions(const QString& BankFile)
{
    if (m_legends)
        m_legends->LoadShortcutBarCaptions(BankFile);
}

void ShortcutBarViews::ShowMonitorFunctions()
{
    if (m_legends)
        m_legends->ShowMonitorFunctions();
}

QString ShortcutBarViews::ShortcutBarSection(int index) const
{
    return m_bar ? m_bar->sectionText(index) : QString();
}

void ShortcutBarViews::SetMonitorStatus(QChar code)
{
    if (m_legends)
        m_legends->SetMonitorStatus(code);
}

void ShortcutBarViews::RestoreShortcutBarLegend()
{
    if (m_displayMode)
        m_displayMode->RestoreShortcutBarLegend();
}

void ShortcutBarViews::leaveShortcutBarEditMode()
{
    returnToProgrammeControl();
}

// --- Display mode ---

bool ShortcutBarViews::barShown() const
{
    return m_bar && m_bar->shown();
}

QRect ShortcutBarViews::barBounds() const
{
    return m_bar ? m_bar->bounds() : QRect();
}

void ShortcutBarViews::showBar()
{
    if (m_bar)
        m_bar->show();
}

void ShortcutBarViews::hideBar()
{
    if (m_bar)
        m_bar->hide();
}

void ShortcutBarViews::bringBarToFront()
{
    if (m_bar)
        m_bar->bringForward();
}

void ShortcutBarViews::setBarHeight(int height)
{
    if (m_bar)
        m_bar->setBarHeight(height);
}

void ShortcutBarViews::setSectionsClickable(bool enabled)
{
    if (m_bar)
        m_bar->HeaderControl1->setEnabled(enabled);
}

QString ShortcutBarViews::sectionText(int section) const
{
    return m_bar ? m_bar->sectionText(section) : QString();
}

void ShortcutBarViews::setSectionText(int section, const QString& text)
{
    if (m_bar)
        m_bar->setSectionText(section, text);
}

void ShortcutBarViews::placeBar(int monitor)
{
    if (m_bar)
        m_bar->PlaceShortcutBar(monitor);
}

// Clears the flag and the gate at once, then leaves the widgets to a callback. Calling it outside
// the edit mode is allowed and stops after those two.
void ShortcutBarViews::closeEditMode()
{
    TForm17* bar = m_bar;
    // Must be read before the flag is cleared below. Either sign is enough: with the flag off but
    // Button1 still showing, the widgets are put back all the same.
    const bool editing = m_links.display.ShortcutEditMode || editModeOpen();
    // Leaving the edit mode by any road also ends the hold on MIDI input; a
    // flag left set would keep the keyboard ignored and the grid's
    // double-click dead after the next song started.
    m_links.display.ShortcutEditMode = false;
    m_links.gates.setShortcutEditMode(false);
    // Performing and the page turn call this whenever the bar shows. Outside
    // the edit mode there is nothing to leave, and hooks installed here would
    // hold the pointer with no song in front when performing stops early.
    if (!editing)
        return;
    // Handed to the display mode as a callback, so it captures the bar by value and uses the views
    // through this; both must still exist when it runs.
    const auto legendBack = [this, bar] {
        if (!bar)
            return;
        // Hiding Button1, in the loop below, is what makes editModeOpen() false.
        bar->GroupBox1->hide();
        bar->Label1->hide();
        for (QPushButton* button : {bar->Button1, bar->Button2, bar->Button3, bar->Button4, bar->Button5})
            button->hide();
        if (m_legends)
            m_legends->ShowMonitorFunctions();
        // The header comes back last, after the legend has been refreshed.
        bar->HeaderControl1->show();
    };
    // Without a display mode there are no hooks to start, and the bar is put back right here.
    if (m_displayMode)
        m_displayMode->StartDisplayHooks(legendBack);
    else
        legendBack();
}

bool ShortcutBarViews::editModeOpen() const
{
    const TForm17* bar = m_bar;
    return bar && bar->Button1->isVisibleTo(bar);
}

// mapTo() turns the button's top left corner into the bar's coordinates, which Label2 is then
// moved to.
void ShortcutBarViews::parkHintText()
{
    TForm17* bar = m_bar;
    if (bar)
        bar->Label2->move(bar->Button1->mapTo(bar, QPoint(0, 0)));
}

// Changes the widgets only; neither the ShortcutEditMode flag nor the MIDI gate is set here. This
// is why closeEditMode() looks at the button as well as at the flag.
void ShortcutBarViews::openEditMode()
{
    TForm17* bar = m_bar;
    if (!bar)
        return;
    bar->HeaderControl1->hide();
    // A bar 30 high with a button of 25 becomes 30 + 25 + 10 = 65; the width stays.
    bar->resize(bar->width(), bar->height() + bar->Button1->height() + kEditExtraHeight);
    bar->GroupBox1->show();
    for (QPushButton* button : {bar->Button2, bar->Button3, bar->Button4, bar->Button5})
        button->hide();
    bar->Label1->show();
    // "1" to "4", one for each monitor there is: "Display on screen" always
    // offers a choice, the one screen of a single display included.
    const int monitors = monitorCount(m_links.monitors);
    // A table with no usable entry still gives 1, and six monitors give 4.
    bar->layOutEditMode(std::clamp(monitors, 1, 4));
    bar->Button1->show();
}

void ShortcutBarViews::layOutBar()
{
    if (m_bar)
        m_bar->FormActivate();
}

// Ends the edit mode and brings the bar to the front. The legend is refreshed here as well because
// closeEditMode() returns before its own refresh when no editing was going on.
void ShortcutBarViews::returnToProgrammeControl()
{
    TForm17* bar = m_bar;
    closeEditMode();
    // Cleared before activateWindow() below, so that the activation finds it already off.
    if (bar)
        bar->ShortcutBarFirstActivate = false;
    if (m_legends)
        m_legends->ShowMonitorFunctions();
    if (bar) {
        bar->raise();
        bar->activateWindow();
    }
    // Set once more after the activation, so both are off on return whatever ran in between.
    m_links.display.ShortcutEditMode = false;
    m_links.gates.setShortcutEditMode(false);
    // Hidden directly too, so editModeOpen() is false on return even if the callback given to the
    // display hooks has not run yet.
    if (bar)
        bar->Button1->hide();
}

// --- Number-pad scripts ---

void ShortcutBarViews::setScriptFilePlayer(capture::ScriptFilePlayer* player,
                                           std::function<void(const foundation::UserMessage&)> showAlert)
{
    m_player = player;
    m_showAlert = std::move(showAlert);
}

void ShortcutBarViews::SendYmsScriptFile(const QString& FileName, const QString& SubFolder)
{
    if (!m_player)
        return;
    const foundation::UserMessage alert = m_player->SendYmsScriptFile(FileName, SubFolder);
    // An empty message means there is nothing to report. The function is tested as well, since
    // calling an empty std::function throws.
    if (!alert.isEmpty() && m_showAlert)
        m_showAlert(alert);
}

QString ShortcutBarViews::numberPadFileName() const
{
    return m_legends ? m_legends->state().NumberPadFileName : QString();
}

// The name lives in the legends' state, so without legends it is dropped, and numberPadFileName()
// stays empty.
void ShortcutBarViews::setNumberPadFileName(const QString& name)
{
    if (m_legends)
        m_legends->state().NumberPadFileName = name;
}

// --- What the bar's texts read ---

QString ShortcutBarViews::ActiveFunctionName() const
{
    return m_links.program.ActiveFunctionName();
}

// Means the script window, asked through its interface, not the bar or a screen.
bool ShortcutBarViews::MonitorVisible() const
{
    return m_links.script.scriptWindowShown();
}

bool ShortcutBarViews::TimeMarkerChecked() const
{
    return m_links.script.timeMarker();
}

bool ShortcutBarViews::ScriptOnlyDisplayMode() const
{
    return m_links.display.ScriptOnlyDisplayMode;
}

// Returns the linked object itself, not a copy, so a caller keeping the reference sees later
// changes.
const bank::RegistrationSequenceInfo& ShortcutBarViews::RegistrationSequence() const
{
    return m_links.sequence;
}

int ShortcutBarViews::SequencePosition() const
{
    return m_links.performance.CurrentSequencePosition;
}

} // namespace brenkolt::script::ui
