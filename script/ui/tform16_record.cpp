// The script window's recorder settings in "Record setting": "Import Log."
// writes every received message to MidiImportLog.txt, "No Split/Tempo"
// keeps the style's split point and tempo messages out of the recording, and
// per part its master volume, voice volume, octave and DSP box, which show
// the part-setting lines of the script.

#include "script/ui/tform16.h"

#include "foundation/ui/make_widget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <utility>

namespace brenkolt::script::ui {

namespace {

// The controls of one part's row and the values they show.
struct PartRow {
    // A row owns nothing: the widgets belong to the form and the value pointers lead into the
    // ScriptControls passed to partRows.
    QSpinBox* master;
    QSpinBox* voice;
    QSpinBox* octave;
    QCheckBox* dsp;
    // Master volume and DSP carry an enabled flag with their value. Voice and octave are bare
    // numbers, so showRecordSettings always disables the voice field and leaves the octave field's
    // enabled state alone.
    NumberState* masterValue;
    int* voiceValue;
    int* octaveValue;
    CheckState* dspState;
    QString* dspCaption;
};

std::array<PartRow, 4> partRows(TForm16& f, ScriptControls& c)
{
    // The order R1, R2, R3, Left is relied on by the row labels and by the part number given to
    // dspBoxChanged. Master, voice and octave have the same pointer type, so two swapped entries
    // would still compile; the Left row's widget numbers follow no sequence.
    return {{
        {f.SpinEdit1, f.SpinEdit11, f.SpinEdit8, f.CheckBox26, &c.masterVolumeR1, &c.voiceVolumeR1, &c.octaveR1,
         &c.dspR1, &c.dspR1Caption},
        {f.SpinEdit2, f.SpinEdit12, f.SpinEdit9, f.CheckBox27, &c.masterVolumeR2, &c.voiceVolumeR2, &c.octaveR2,
         &c.dspR2, &c.dspR2Caption},
        {f.SpinEdit3, f.SpinEdit13, f.SpinEdit10, f.CheckBox28, &c.masterVolumeR3, &c.voiceVolumeR3, &c.octaveR3,
         &c.dspR3, &c.dspR3Caption},
        {f.SpinEdit4, f.SpinEdit6, f.SpinEdit7, f.CheckBox25, &c.masterVolumeLeft, &c.voiceVolumeLeft,
         &c.octaveLeft, &c.dspLeft, &c.dspLeftCaption},
    }};
}

// A press on a spin edit (its field or its arrows) hands it to the keypad.
class PartSpinClicks final : public QObject {
public:
    PartSpinClicks(TForm16& form, int field) : QObject(&form), m_form(form), m_field(field) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_form.partSpinClicked(m_field);
        return false;
    }

private:
    TForm16& m_form;
    // The number that partSpinClicked passes on to name the pressed field; connectRecordSettings
    // assigns it.
    int m_field;
};

QSpinBox* makePartSpin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spin = widgets::make<QSpinBox>(parent, name);
    // QSpinBox cuts a value outside its range to the nearest end: an octave of 3 in the controls
    // would be shown as 2.
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

void TForm16::connectRecordSettings()
{
    // Without a "Setting" box the widgets become children of the window, and without a grid layout
    // they are created and connected but not arranged.
    auto* setting = findChild<QGroupBox*>(QStringLiteral("Setting"));
    auto* layout = setting ? qobject_cast<QGridLayout*>(setting->layout()) : nullptr;
    QWidget* parent = setting ? static_cast<QWidget*>(setting) : this;
    CheckBox3 = widgets::make<QCheckBox>(parent, "CheckBox3", QStringLiteral("Import Log."));
    CheckBox4 = widgets::make<QCheckBox>(parent, "CheckBox4", QStringLiteral("No Split/Tempo"));

    SpinEdit1 = makePartSpin(parent, "SpinEdit1", 0, 127);
    SpinEdit2 = makePartSpin(parent, "SpinEdit2", 0, 127);
    SpinEdit3 = makePartSpin(parent, "SpinEdit3", 0, 127);
    SpinEdit4 = makePartSpin(parent, "SpinEdit4", 0, 127);
    SpinEdit11 = makePartSpin(parent, "SpinEdit11", 0, 127);
    SpinEdit12 = makePartSpin(parent, "SpinEdit12", 0, 127);
    SpinEdit13 = makePartSpin(parent, "SpinEdit13", 0, 127);
    SpinEdit6 = makePartSpin(parent, "SpinEdit6", 0, 127);
    SpinEdit8 = makePartSpin(parent, "SpinEdit8", -2, 2);
    SpinEdit9 = makePartSpin(parent, "SpinEdit9", -2, 2);
    SpinEdit10 = makePartSpin(parent, "SpinEdit10", -2, 2);
    SpinEdit7 = makePartSpin(parent, "SpinEdit7", -2, 2);
    CheckBox26 = widgets::make<QCheckBox>(parent, "CheckBox26");
    CheckBox27 = widgets::make<QCheckBox>(parent, "CheckBox27");
    CheckBox28 = widgets::make<QCheckBox>(parent, "CheckBox28");
    CheckBox25 = widgets::make<QCheckBox>(parent, "CheckBox25");

    // A reference to the editor's own controls, not a copy. The handlers below write through it
    // and through pointers into it long after this method has returned, so the object has to stay
    // where it is.
    ScriptControls& c = m_editor.controls;
    // partRows copies the widget pointers as they are now, so all the spin and check boxes have to
    // be created before this call.
    const auto rows = partRows(*this, c);
    if (layout) {
        int row = layout->rowCount();
        layout->addWidget(CheckBox3, row, 0);
        layout->addWidget(CheckBox4, row, 1);
        // The parts get a grid of their own, so their five columns do not affect the two columns
        // of the outer layout.
        auto* parts = new QGridLayout;
        const char* const heads[] = {"Master", "Voice", "Octave"};
        for (int column = 0; column < 3; ++column)
            parts->addWidget(new QLabel(QLatin1String(heads[column]), parent), 0, column + 1);
        // The DSP label heads the column of the DSP boxes.
        if (Label16) {
            // A widget can be in only one layout at a time, so the label leaves the outer grid
            // before it joins the inner one.
            layout->removeWidget(Label16);
            parts->addWidget(Label16, 0, 4);
        }
        const char* const names[] = {"R1", "R2", "R3", "Left"};
        // Row 0 holds the headings and column 0 the part names, so part p stands in row p + 1.
        for (int p = 0; p < 4; ++p) {
            parts->addWidget(new QLabel(QLatin1String(names[p]), parent), p + 1, 0);
            parts->addWidget(rows[std::size_t(p)].master, p + 1, 1);
            parts->addWidget(rows[std::size_t(p)].voice, p + 1, 2);
            parts->addWidget(rows[std::size_t(p)].octave, p + 1, 3);
            parts->addWidget(rows[std::size_t(p)].dsp, p + 1, 4);
        }
        layout->addLayout(parts, ++row, 0, 1, 2);
    }

    Button11 = widgets::make<QPushButton>(parent, "Button11", QStringLiteral("Apply"));
    Button25 = widgets::make<QPushButton>(parent, "Button25", QStringLiteral("Crash"));
    Button12 = widgets::make<QPushButton>(parent, "Button12", QStringLiteral("Reset Workst."));
    Button12->hide();
    if (layout) {
        // Read again because the part grid has just added a row; the old number would put the
        // buttons on top of it.
        const int row = layout->rowCount();
        layout->addWidget(Button11, row, 0);
        layout->addWidget(Button25, row, 1);
    }
    connect(Button11, &QPushButton::clicked, this, &TForm16::Button11Click);
    connect(Button25, &QPushButton::clicked, this, &TForm16::Button25Click);
    connect(Button12, &QPushButton::clicked, this, &TForm16::Button12Click);

    connect(CheckBox3, &QAbstractButton::toggled, this, [this, &c](bool on) {
        if (m_showing)
            return;
        // Stored before the call, as importLogChanged is not given the new state.
        c.importLog.checked = on;
        m_editor.record().importLogChanged();
    });
    connect(CheckBox4, &QAbstractButton::toggled, this, [this, &c](bool on) {
        if (!m_showing)
            c.noSplitTempo.checked = on;
    });
    // Each spin box goes by the number in its own name, except SpinEdit6, which goes by 14.
    // Changing a number changes which field the editor takes as pressed.
    const std::pair<QSpinBox*, int> fields[] = {
        {SpinEdit1, 1},  {SpinEdit2, 2},   {SpinEdit3, 3},   {SpinEdit4, 4},   {SpinEdit7, 7},   {SpinEdit8, 8},
        {SpinEdit9, 9},  {SpinEdit10, 10}, {SpinEdit11, 11}, {SpinEdit12, 12}, {SpinEdit13, 13}, {SpinEdit6, 14},
    };
    // One filter serves both the spin box and its inner text field, so a press on the arrows and
    // one on the text report the same number.
    for (const auto& [spin, field] : fields) {
        auto* clicks = new PartSpinClicks(*this, field);
        spin->installEventFilter(clicks);
        if (QLineEdit* edit = spin->findChild<QLineEdit*>())
            edit->installEventFilter(clicks);
    }
    // Stores a changed value straight into the controls without telling the editor. The pointer is
    // captured by value because the parameter is gone when the signal comes.
    const auto follow = [this](QSpinBox* spin, int* value) {
        connect(spin, &QSpinBox::valueChanged, this, [this, value](int v) {
            if (!m_showing)
                *value = v;
        });
    };
    for (int p = 0; p < 4; ++p) {
        const PartRow& row = rows[std::size_t(p)];
        follow(row.master, &row.masterValue->value);
        follow(row.voice, row.voiceValue);
        follow(row.octave, row.octaveValue);
        // The state pointer is copied out for the handler, since row and rows are locals that end
        // with this method.
        CheckState* dsp = row.dspState;
        connect(row.dsp, &QAbstractButton::toggled, this, [this, dsp, p](bool on) {
            if (m_showing)
                return;
            dsp->checked = on;
            // Parts count from 1 here: R1 is 1, R2 is 2, R3 is 3 and Left is 4.
            m_editor.record().dspBoxChanged(p + 1);
        });
    }
    // Gives the new widgets their first values. The handlers are already connected, but
    // showRecordSettings raises m_showing, so they ignore these changes.
    showRecordSettings();
}

void TForm16::Button11Click() { m_editor.record().applyPartLines(); }

void TForm16::Button25Click() { m_editor.record().crash(); }

void TForm16::Button12Click() { m_editor.record().putResetWorkstationSample(); }

void TForm16::partSpinClicked(int field)
{
    if (!m_showing)
        m_editor.record().partFieldClicked(field);
}

void TForm16::showRecordSettings()
{
    ScriptControls& c = m_editor.controls;
    // The old flag is put back at the end rather than cleared. If this runs inside a larger
    // refresh, clearing it would let the rest of that refresh pass as user input.
    const bool wasShowing = m_showing;
    m_showing = true;
    for (auto [box, state] : {std::pair{CheckBox3, &c.importLog}, std::pair{CheckBox4, &c.noSplitTempo}}) {
        box->setChecked(state->checked);
        box->setEnabled(state->enabled);
    }
    for (const PartRow& row : partRows(*this, c)) {
        row.master->setValue(row.masterValue->value);
        row.master->setEnabled(row.masterValue->enabled);
        // The voice volumes only show what the script holds.
        row.voice->setValue(*row.voiceValue);
        row.voice->setEnabled(false);
        row.octave->setValue(*row.octaveValue);
        row.dsp->setChecked(row.dspState->checked);
        row.dsp->setEnabled(row.dspState->enabled);
        row.dsp->setText(*row.dspCaption);
    }
    m_showing = wasShowing;
}

} // namespace brenkolt::script::ui
