// The main window's controls for the stage: "I/O", "RSC", the hidden
// "CloseForm4" box, "Playlist" growing under the pointer and the target-screen
// panel of "Script screen change".

#include "app/ui/tform2.h"
#include "foundation/ui/key_tab_rows.h"

#include "app/ui/script_screen_conversion.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"
#include "foundation/ui/hint_display.h"
#include "midi/midi_port_selection.h"
#include "playlist/playlist_lists.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

namespace brenkolt::app::ui {

namespace {

template <class T>
T* place(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& text = {})
{
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    if constexpr (std::is_same_v<T, QPushButton> || std::is_same_v<T, QCheckBox>)
        w->setText(text);
    else if constexpr (std::is_same_v<T, QGroupBox>)
        w->setTitle(text);
    else if constexpr (std::is_same_v<T, QLineEdit>)
        w->setText(text);
    return w;
}

// Watches the pointer over "Playlist" and clicks on the panel's file field.
class StageControlEvents final : public QObject {
public:
    explicit StageControlEvents(TForm2& main) : QObject(&main), m_main(main) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_main.button9()) {
            if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
                m_main.Button9MouseMove();
            else if (event->type() == QEvent::HoverLeave)
                m_main.Button9MouseLeave();
        } else if (watched == m_main.edit10() && event->type() == QEvent::MouseButtonPress) {
            m_main.Edit10Click();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TForm2& m_main;
};

} // namespace

void TForm2::buildStageControls()
{
    const auto hint = [this](QWidget* w, const char* key) {
        foundation::ui::showHint(w, QLatin1String(key), m_context.text(QLatin1String(key)));
    };
    hint(Button9, "2040");
    hint(ListBox7, "2051");
    hint(Edit17, "2068");
    hint(Button19, "2069");
    hint(CheckBox11, "2016");
    hint(CheckBox12, "2017");

    // Never changed and never shown: other windows' routines call its handler.
    CheckBox8 = place<QCheckBox>(GroupBoxFilter, "CheckBox8", 396, 40, 62, 18, QStringLiteral("CloseForm4"));
    CheckBox8->hide();
    CheckBox8->setEnabled(false);

    connect(CheckBox11, &QCheckBox::toggled, this, &TForm2::CheckBox11Change);
    connect(CheckBox12, &QCheckBox::toggled, this, &TForm2::CheckBox12Change);

    Panel3 = place<QGroupBox>(m_client, "Panel3", 840, 66, 251, 330);
    Panel3->hide();
    RadioGroup1 = place<QGroupBox>(Panel3, "RadioGroup1", 8, 8, 235, 220, QStringLiteral("Select the target screen"));
    Button14 = place<QPushButton>(Panel3, "Button14", 8, 236, 72, 25, QStringLiteral("ok"));
    Button6 = place<QPushButton>(Panel3, "Button6", 88, 236, 80, 25, QStringLiteral("Cancel"));
    Edit10 = place<QLineEdit>(Panel3, "Edit10", 8, 270, 160, 22, QStringLiteral("*.*"));
    Edit10->setReadOnly(true);
    hint(Edit10, "2063");
    Button15 = place<QPushButton>(Panel3, "Button15", 172, 269, 71, 25, QStringLiteral("File"));
    hint(Button15, "2062");
    // Corrections added to every converted position.
    place<QLabel>(Panel3, "LabelCorrection", 8, 298, 235, 16)->setText(QStringLiteral("Correction"));
    // One row each, so that either language's word fits beside its box.
    const auto spin = [&](const char* name, int top, const char* label, const char* key) {
        place<QLabel>(Panel3, "", 8, top, 120, 22)->setText(QLatin1String(label));
        auto* box = place<QSpinBox>(Panel3, name, 130, top, 60, 22);
        box->setRange(-100, 9999);
        hint(box, key);
        return box;
    };
    SpinEdit1 = spin("SpinEdit1", 316, "Horizontally", "2065");
    SpinEdit2 = spin("SpinEdit2", 342, "Vertically", "2066");
    Panel3->resize(Panel3->width(), 370);
    // The panel takes the side panel's place while it is open: the language
    // button and the tag box would lie over its caption.
    Panel3->installEventFilter(this);
    connect(Button6, &QPushButton::clicked, Panel3, &QWidget::hide);
    connect(Button14, &QPushButton::clicked, this, [this] {
        if (m_screenConversion)
            m_screenConversion->convertScripts();
    });
    connect(Button15, &QPushButton::clicked, this, [this] {
        if (m_screenConversion)
            m_screenConversion->pickOrRestoreScript();
    });
    connect(MenuItem21, &QAction::triggered, this, &TForm2::MenuItem21Click);
    // Offered once the conversion is there to answer the panel.
    MenuItem21->setEnabled(false);

    auto* events = new StageControlEvents(*this);
    Button9->setAttribute(Qt::WA_Hover);
    Button9->installEventFilter(events);
    Edit10->installEventFilter(events);
}

bool TForm2::onScreenKeyboardShown() const
{
    return !TabControl1->isHidden();
}

void TForm2::Button9MouseMove()
{
    Button9->setGeometry(Button9->x(), 19, Button9->width(), 37);
}

void TForm2::Button9MouseLeave()
{
    Button9->setGeometry(Button9->x(), 28, Button9->width(), 27);
}

void TForm2::CheckBox8Change()
{
    playlist::ui::TForm4* playlistWindow = m_windows.Form4;
    if (playlistWindow && playlistWindow->isVisible())
        playlistWindow->BitBtn4Click();
}

void TForm2::CheckBox11Change()
{
    // The timers follow the keyboard and write "Connected" by this state, and
    // it is the one the settings file keeps.
    m_context.settings.MainWindowIoBox = CheckBox11->isChecked();
    showConnectionState(CheckBox11->isChecked() ? QStringLiteral("Connected") : QStringLiteral("Input Stop"));
}

void TForm2::showConnectionState(const QString& state)
{
    m_connectionState = state;
    const midi::MidiStatus system =
        m_services.portSelection ? m_services.portSelection->systemStatus() : midi::MidiStatus::success();
    QPalette palette; // the window's own colours
    if (state == QLatin1String("Connected") && !system.ok) {
        LabelConnected->setText(foundation::caption("No MIDI"));
        LabelConnected->setToolTip(midi::NoMidiSystemText(m_context.texts, system));
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    } else {
        LabelConnected->setText(foundation::caption(state.toUtf8().constData()));
        LabelConnected->setToolTip(QString());
    }
    LabelConnected->setPalette(palette);
}

void TForm2::CheckBox12Change()
{
    // The script window's box sets this one back; equal boxes end the round.
    QCheckBox* runScript = m_windows.Form16 ? m_windows.Form16->CheckBox15 : nullptr;
    if (runScript && runScript->isChecked() != CheckBox12->isChecked())
        runScript->setChecked(CheckBox12->isChecked());
}

void TForm2::setScreenConversion(ScriptScreenConversion* conversion)
{
    m_screenConversion = conversion;
    MenuItem21->setEnabled(conversion != nullptr);
}

void TForm2::MenuItem21Click()
{
    placePlaylistChooser();
    ListBox7->setMaximumHeight(DBGrid1->height());
    if (ListBox7->count() == 0) {
        QStringList scripts;
        playlist::FillScriptFileList(scripts, m_context.programDir);
        ListBox7->addItems(scripts);
    }
    // Without a bank script there is nothing to convert and no choice shows:
    // the note says so instead of asking for a screen.
    if (ListBox7->count() == 0) {
        m_context.messages.show(this, foundation::UserMessage::note(
                                          QStringLiteral("2221!"),
                                          QDir::toNativeSeparators(m_context.programDir + QStringLiteral("YMS/Bank"))));
        return;
    }
    if (m_screenConversion)
        m_screenConversion->FillTargetScreenChoice();
    m_context.messages.show(this, foundation::UserMessage::note(QStringLiteral("2221")));
}

void TForm2::Edit10Click()
{
    Button15->setText(foundation::caption("File"));
    Edit10->setText(QStringLiteral("*.*"));
    QStringList scripts;
    playlist::FillScriptFileList(scripts, m_context.programDir);
    ListBox7->clear();
    ListBox7->addItems(scripts);
}

} // namespace brenkolt::app::ui
