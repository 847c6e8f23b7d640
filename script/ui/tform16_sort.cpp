// The script window's "Script sort", "Check/Sort chords" and the chord-position
// boxes beside it.

#include "script/ui/tform16.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace brenkolt::script::ui {

// Links six numbered check boxes with the chordBeatAllowed flags in m_editor.controls and passes
// two buttons on to their click methods. connectSort creates the boxes and has to run before
// showChordControls, which uses their pointers unchecked. A toggle by the user sets one flag;
// showChordControls copies all six back with m_showing raised, so its own changes are not stored
// again.
void TForm16::connectSort()
{
    auto* boxes = new QHBoxLayout(GroupBox4);
    boxes->setContentsMargins(4, 2, 4, 2);
    // Addresses of the member pointers, so the loop can fill them in. The names below have to keep
    // the same order, which jumps from 17 to 20.
    QCheckBox** const positions[] = {&CheckBox17, &CheckBox20, &CheckBox21, &CheckBox22, &CheckBox23, &CheckBox24};
    const char* const names[] = {"CheckBox17", "CheckBox20", "CheckBox21", "CheckBox22", "CheckBox23", "CheckBox24"};
    for (int k = 0; k < 6; ++k) {
        QCheckBox* box = new QCheckBox(QString::number(k + 1), GroupBox4);
        box->setObjectName(QLatin1String(names[k]));
        boxes->addWidget(box);
        *positions[k] = box;
        // k is captured by value, so each box keeps its own index: the box labelled 1 sets flag 0.
        connect(box, &QCheckBox::toggled, this, [this, k](bool on) {
            if (!m_showing)
                m_editor.controls.chordBeatAllowed[size_t(k)] = on;
        });
    }
    connect(Button29, &QPushButton::clicked, this, &TForm16::Button29Click);
    connect(Button4, &QPushButton::clicked, this, &TForm16::Button4Click);
}

void TForm16::setSortHints()
{
    showHints({{Button29, "17076"}, {Button4, "17102"}, {GroupBox4, "17110"}});
}

// The note rows of "Chord Key" collect chords by hand; a check meanwhile
// would sort the recording under them.
void TForm16::Button4Click() { m_editor.checkChords(m_editor.keypad.chordKeyMode); }

void TForm16::showChordControls()
{
    const ScriptControls& c = m_editor.controls;
    QCheckBox* const positions[] = {CheckBox17, CheckBox20, CheckBox21, CheckBox22, CheckBox23, CheckBox24};
    const bool wasShowing = m_showing;
    m_showing = true;
    for (int k = 0; k < 6; ++k) {
        positions[k]->setChecked(c.chordBeatAllowed[size_t(k)]);
        // With chordBeatBoxes at 4, boxes 1 to 4 show and 5 and 6 are hidden, though their flags
        // stay as they are.
        positions[k]->setVisible(k < c.chordBeatBoxes);
    }
    Button43->setVisible(c.replaceTextVisible);
    m_showing = wasShowing;
}

} // namespace brenkolt::script::ui
