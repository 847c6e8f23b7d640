// The "Set Style " window.

#include "midi/ui/tform24.h"

#include "foundation/message_service.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace brenkolt::midi::ui {

namespace {

QSpinBox* spinEdit(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    // The range must come before the value: a new spin box allows 0 to 99, so a value of 500 set
    // first would be cut to 99.
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(QLatin1String(text), parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QLatin1String(text), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QCheckBox* checkBox(QWidget* parent, const char* name)
{
    // The object name doubles as the visible caption, and the box starts ticked.
    auto* box = new QCheckBox(QLatin1String(name), parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    return box;
}

} // namespace

TForm24::TForm24(QWidget* parent) : TForm24(platform::systemClock(), parent) {}

// The stepper is built before the body runs, since build() reads its values and hangs callbacks on
// it.
TForm24::TForm24(platform::Clock& clock, QWidget* parent) : QWidget(parent), m_stepper(clock)
{
    build();
}

void TForm24::build()
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("Set Style "));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(253, 200);

    const SetStyleValues& v = m_stepper.values();
    Label1 = label(this, "Label1", "Start Style number");
    Label2 = label(this, "Label2", "Stop Style number");
    Label4 = label(this, "Label4", "Tact time in seconds");
    SpinEdit1 = spinEdit(this, "SpinEdit1", 0, 64000, v.nextNumber);
    SpinEdit2 = spinEdit(this, "SpinEdit2", 0, 12000, v.stopNumber);
    SpinEdit4 = spinEdit(this, "SpinEdit4", 3, 20, v.secondsPerStep);
    CheckBox1 = checkBox(this, "CheckBox1");
    CheckBox2 = checkBox(this, "CheckBox2");
    Button1 = button(this, "Button1", "Start");
    Button2 = button(this, "Button2", "Stop");
    Button3 = button(this, "Button3", "Exit");

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(SpinEdit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(SpinEdit2, 1, 1);
    grid->addWidget(Label4, 2, 0);
    grid->addWidget(SpinEdit4, 2, 1);
    grid->addWidget(CheckBox1, 3, 0);
    grid->addWidget(CheckBox2, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    // The button row spans both columns of the grid.
    grid->addLayout(buttons, 4, 0, 1, 2);

    // The step reads the controls' values as they are at each tick.
    SetStyleValues& values = m_stepper.values();
    // Connected after the boxes have their starting values, so building the window writes nothing
    // back to the stepper. The lambdas hold a reference into m_stepper, which lives as long as the
    // form.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [&values](int n) { values.nextNumber = n; });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [&values](int n) { values.stopNumber = n; });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [&values](int n) { values.secondsPerStep = n; });
    connect(CheckBox1, &QCheckBox::toggled, this, [&values](bool on) { values.sendFollowUp1 = on; });
    connect(CheckBox2, &QCheckBox::toggled, this, [&values](bool on) { values.sendFollowUp2 = on; });
    connect(Button1, &QPushButton::clicked, this, &TForm24::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm24::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm24::Button3Click);

    // Setting the box fires valueChanged, which stores the same number in nextNumber again. With
    // the box at 100 and 101 reported, the box emits once and it ends there, as setting an equal
    // value emits nothing.
    m_stepper.setNumberChanged([this](int n) { SpinEdit1->setValue(n); });
    // A hidden window is left hidden; only a visible one is raised and given the focus.
    m_stepper.setBringToFront([this] {
        if (isVisible()) {
            raise();
            activateWindow();
        }
    });
    // m_messages is looked up when a message arrives, so the service may be set after
    // construction. Until then messages are dropped.
    m_stepper.setMessageHandler([this](const foundation::UserMessage& message) {
        if (m_messages)
            m_messages->show(this, message);
    });
}

void TForm24::Button1Click()
{
    m_stepper.start();
}

void TForm24::Button2Click()
{
    m_stepper.stop();
}

// Hides the window rather than closing it, so the form, its settings and the stepper remain for
// the next showing. Hiding comes first, so a bring-to-front callback arriving during the later
// calls finds the window invisible and does nothing. The stepper is stopped whether or not a "Get
// Style" box is set.
void TForm24::Button3Click()
{
    hide();
    if (m_getStyleBox)
        m_getStyleBox->setGetStyle(false);
    m_stepper.stop();
}

// Runs a single step directly, without going through start().
void TForm24::Timer1Timer()
{
    m_stepper.step();
}

} // namespace brenkolt::midi::ui
