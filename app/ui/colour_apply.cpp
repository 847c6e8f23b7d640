// The window groups and what each colours.

#include "app/ui/colour_apply.h"

#include "foundation/ui/program_style.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace brenkolt::app::ui {

namespace {

using Member = quint32 foundation::ColourScheme::*;

// Stands for the main window's current background (the import guide follows it).
constexpr Member kMainWindowColour = nullptr;

// One colour and the controls that take it. The colour is held as a pointer to a ColourScheme
// field, not as a value, so the table can be built once and still follow later changes of the
// scheme.
struct Paint {
    // Qt object names, searched for below the window when the colours are applied.
    std::vector<const char*> controls; // "" is the window itself
    // Null is kMainWindowColour and must be tested for before it is used on a scheme.
    Member colour;
};

// Ties one window to the groups that repaint it; its paints are applied in the order listed.
struct WindowColours {
    // A window may belong to several groups: form 13 is listed under 13 and 1, so a change of
    // either repaints it.
    std::vector<int> groups;
    // The window's key in ColourWindows, which can differ from its group: group 4 paints forms 4
    // and 18.
    int form;
    std::vector<Paint> paints;
};

// Recognised by its first character being the terminator, so no search by name takes place for it.
const char* const kWindow = "";

// The order of the rows matters in one place: form 26 takes over the background of form 2, so form
// 2 has to come first. Otherwise a repaint of all groups would give form 26 the main window's
// previous colour.
const std::vector<WindowColours>& windowTable()
{
    using S = foundation::ColourScheme;
    static const std::vector<WindowColours> table = {
        {{1}, 1,
         {{{kWindow, "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6",
            "lbxOutputDevices", "lbxInputDevices1", "lbxInputDevices2"},
           &S::ColorSetup},
          {{"Memo1"}, &S::ColorInfoBackgr}}},
        {{2}, 2,
         {{{"DBGrid1"}, &S::ColorTableFrame},
          {{kWindow}, &S::ColorBrenkolt},
          {{"ComboBox2", "ListBox2"}, &S::ColorTableDefault},
          {{"ListBox1", "ListBox3", "ListBox5", "ListBox8", "ListBox9"}, &S::ColorStyleWindow},
          {{"ListBox10", "ListBox11", "ListBox12", "ListBox13", "ListBox16", "ListBox17"},
           &S::ColorVoiceWindow},
          {{"Edit1", "Edit3", "Edit4"}, &S::ColorEditBackgr},
          {{"Edit2"}, &S::ColorInfoBackgr},
          {{"ListBox7"}, &S::ColorTablesPlayList}}},
        {{26}, 26, {{{kWindow}, kMainWindowColour}, {{"Memo1"}, &S::ColorEditBackgr}}},
        {{16}, 16,
         {{{kWindow, "GroupBox1", "GroupBox2", "Setting"}, &S::ColorMonitorCreateScript},
          {{"Edit1", "Memo1"}, &S::ColorEditBackgr}}},
        {{19}, 19,
         {{{kWindow, "GroupBox1", "GroupBox2", "GroupBox3"}, &S::ColorMemoryContent},
          {{"Edit1", "Edit2"}, &S::ColorEditBackgr}}},
        {{25}, 25,
         {{{kWindow, "GroupBox1"}, &S::ColorCreateDirAssignFile},
          {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit8"}, &S::ColorEditBackgr},
          {{"Edit7"}, &S::ColorInfoBackgr},
          {{"ListBox1", "ListBox2", "ListBox3"}, &S::ColorStyleWindow}}},
        {{3}, 3,
         {{{kWindow}, &S::ColorSyncCompWork},
          {{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit8"}, &S::ColorEditBackgr},
          {{"Edit7"}, &S::ColorInfoBackgr}}},
        {{4}, 4, {{{kWindow}, &S::ColorPlayListBackg}, {{"DBGrid1"}, &S::ColorTablesPlayList}}},
        {{4}, 18, {{{kWindow}, &S::ColorPlayListBackg}, {{"ListBox1"}, &S::ColorTablesPlayList}}},
        {{5}, 5,
         {{{"Edit1", "Edit2", "Edit3", "Edit4"}, &S::ColorEditBackgr},
          {{kWindow}, &S::ColorAudioLinkBackg}}},
        {{6, 7}, 7,
         {{{kWindow}, &S::ColorMusicFinder},
          {{"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
            "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13", "Edit14",
            "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"},
           &S::ColorInfoBackgr}}},
        {{6, 8}, 8, {{{kWindow, "GroupBox1", "GroupBox2", "GroupBox3"}, &S::ColorMusicFinder}}},
        {{9}, 9, {{{kWindow}, &S::ColorImportFnrMidi}, {{"Edit1"}, &S::ColorInfoBackgr}}},
        {{10}, 10,
         {{{"Edit1", "Edit2"}, &S::ColorEditBackgr},
          {{"Edit3"}, &S::ColorInfoBackgr},
          {{kWindow}, &S::ColorManPathEntries}}},
        {{11}, 11, {{{"Edit1"}, &S::ColorInfoBackgr}, {{kWindow}, &S::ColorManEntries}}},
        {{22}, 22, {{{kWindow}, &S::ColorInfoEditBackgr}, {{"RichEdit1"}, &S::ColorEditBackgr}}},
        {{13, 1}, 13,
         {{{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}, &S::ColorEditBackgr},
          {{"StaticText1", "GroupBox1", "GroupBox2", kWindow}, &S::ColorSetup}}},
        {{15}, 15,
         {{{"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox1", "ComboBox2", "ComboBox3"},
           &S::ColorEditBackgr},
          {{kWindow}, &S::ColorManPlaylist}}},
        {{6}, 6,
         {{{kWindow, "FlowPanel1"}, &S::ColorMusicFinder},
          {{"DBGrid1"}, &S::ColorTableFrame},
          {{"Edit1", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12",
            "Edit13", "ComboBox1"},
           &S::ColorEditBackgr},
          {{"Edit2", "Edit3"}, &S::ColorInfoBackgr},
          {{"TreeView1"}, &S::ColorVoiceSetBackgr}}},
        {{14}, 14, {{{kWindow}, &S::ColorRemoveCharters}}},
        {{21}, 21, {{{kWindow}, &S::ColorConvertReg}}},
    };
    return table;
}

// Tells which palette role fills the control: lists, tables, memos and entry fields draw on Base,
// while windows, group boxes and labels draw on Window.
bool usesBase(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QLineEdit*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Read from the palette and not from the scheme, so that a main window set to the default colour
// passes on the colour it really shows.
QColor windowColour(const QWidget* window)
{
    return window->palette().color(QPalette::Window);
}

} // namespace

// The lowest byte is red: 0xFF8040 gives red 64, green 128 and blue 255. The default marker
// becomes an invalid QColor, which paintControl takes as a request for the standard colour.
QColor toQColor(quint32 bbggrr)
{
    if (bbggrr == foundation::kColourDefault)
        return {};
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

// Changes a copy of the control's palette and sets it back once at the end, so the background and
// the disabled text colours derived from it arrive together.
void paintControl(QWidget* widget, const QColor& colour)
{
    const QPalette::ColorRole role = usesBase(widget) ? QPalette::Base : QPalette::Window;
    QPalette palette = widget->palette();
    // The standard colour comes from the application's palette for this kind of control. The
    // control's own palette may still hold the colour of an earlier scheme.
    const QColor chosen = colour.isValid() ? colour : QApplication::palette(widget).color(role);
    palette.setColor(role, chosen);
    // A grid's fixed cells (its headers) take the same colour.
    if (role == QPalette::Base && qobject_cast<QAbstractScrollArea*>(widget)) {
        palette.setColor(QPalette::Window, chosen);
        palette.setColor(QPalette::Button, chosen);
    }
    // The text of a switched-off entry on it stays readable; captions take
    // the same grey from the style whatever they are drawn on.
    using foundation::ui::readableDisabledText;
    // These three lines must follow the background changes above, because each grey is worked out
    // from the background just set. They also touch the Disabled group only, so the normal text
    // colours stay.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, readableDisabledText(palette.color(QPalette::Window)));
    palette.setColor(QPalette::Disabled, QPalette::Text, readableDisabledText(palette.color(QPalette::Base)));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, readableDisabledText(palette.color(QPalette::Button)));
    widget->setPalette(palette);
    // A plain child widget does not fill its Window background by itself, so without this the
    // colour of a group box or label would not show. Controls that draw on Base fill their own
    // area.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

// Group 0 repaints every window of the table, any other number only the rows that list it. The
// caller sets ColorSchemeDirty beforehand; without it the call does nothing.
void ApplyColorScheme(int group, const ColourWindows& windows, foundation::ColourScheme& scheme)
{
    if (!scheme.ColorSchemeDirty)
        return;
    for (const WindowColours& entry : windowTable()) {
        bool inGroup = group == 0;
        for (int g : entry.groups)
            inGroup = inGroup || g == group;
        // A window that is absent from the map or null is passed over, so windows not yet created
        // need no special care by the caller.
        const auto found = windows.find(entry.form);
        if (!inGroup || found == windows.end() || !found->second)
            continue;
        QWidget* window = found->second;
        for (const Paint& paint : entry.paints) {
            QColor colour;
            if (paint.colour == kMainWindowColour) {
                const auto main = windows.find(2);
                // Only this one paint is skipped when the main window is missing; the memo of form
                // 26 still gets its colour.
                if (main == windows.end() || !main->second)
                    continue;
                colour = windowColour(main->second);
            } else {
                // The pointer is not null here, since the branch above took that case.
                colour = toQColor(scheme.*paint.colour);
            }
            for (const char* name : paint.controls) {
                // findChild also searches nested controls and returns null for an unknown name,
                // which is then skipped silently. Renaming a control therefore means changing the
                // table too, or it just stays uncoloured.
                QWidget* target = *name ? window->findChild<QWidget*>(QLatin1String(name)) : window;
                if (target)
                    paintControl(target, colour);
            }
        }
        if (window->isVisible())
            window->update();
    }
    // Cleared after any pass, even one for a single group, so painting a second group requires the
    // flag to be set again.
    scheme.ColorSchemeDirty = false;
}

} // namespace brenkolt::app::ui
