// The script window's MFC10 command chooser: "MFC ", the chooser with its
// command list, and "MFC List Close".

#include "script/ui/tform16.h"

#include "foundation/captions.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace brenkolt::script::ui {

// The chooser losing the focus, and the hover size of "MFC ".
class TForm16::MfcEvents final : public QObject {
public:
    explicit MfcEvents(TForm16& form) : QObject(&form), m_form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The button grows from 23 to 33 pixels while the pointer is over it.
        if (watched == m_form.Button41) {
            if (type == QEvent::Enter)
                m_form.Button41->setFixedHeight(33);
            else if (type == QEvent::Leave)
                m_form.Button41->setFixedHeight(23);
        } else if (type == QEvent::FocusOut && m_form.ComboBox2->isVisible() && !m_form.ComboBox2->view()->isVisible()) {
            // Opening the drop-down list can itself take the focus from the field, so a loss of
            // focus while the list is open does not count as leaving the chooser.
            m_form.ComboBox2Exit();
        } else if (type == QEvent::Leave && watched == m_form.ComboBox2
                   && m_form.ComboBox2->currentText() == QLatin1String("Exit") && !m_form.ComboBox2->view()->isVisible()) {
            m_form.m_editor.HideMfcChooser();
        }
        return false;
    }

private:
    TForm16& m_form;
};

void TForm16::connectMfc()
{
    Button41 = new QPushButton(QStringLiteral("MFC"), GroupBox3);
    Button41->setObjectName(QStringLiteral("Button41"));
    Button49 = new QPushButton(QStringLiteral("MFC List Close"), this);
    Button49->setObjectName(QStringLiteral("Button49"));
    Button49->setEnabled(false);
    ComboBox2->setParent(GroupBox3);
    // lineEdit() returns null until the box is editable, so this has to come before the connection
    // and the event filter below that use it.
    ComboBox2->setEditable(true);
    // Otherwise Enter could add typed text as a new item. The count would then differ from the
    // command list and showMfcControls would refill the box.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    if (auto* control = qobject_cast<QGridLayout*>(GroupBox3->layout())) {
        // The row is taken when this runs, so the groups added by the connect methods stack in the
        // order in which those methods are called.
        const int row = control->rowCount();
        control->addWidget(Button41, row, 0);
        control->addWidget(Button49, row, 1);
        control->addWidget(ComboBox2, row + 1, 0, 1, 3);
    }
    ComboBox2->hide();
    connect(Button41, &QPushButton::clicked, this, &TForm16::Button41Click);
    connect(Button49, &QPushButton::clicked, this, &TForm16::Button49Click);
    // activated comes from a choice by the user, not from setCurrentIndex, so the reset in
    // Button41Click writes no command.
    connect(ComboBox2, &QComboBox::activated, this, [this] {
        if (!m_showing)
            ComboBox2Change();
    });
    // Enter also passes on typed text that matches no entry in the list.
    connect(ComboBox2->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!m_showing)
            ComboBox2Change();
    });
    auto* events = new MfcEvents(*this);
    Button41->installEventFilter(events);
    ComboBox2->installEventFilter(events);
    ComboBox2->lineEdit()->installEventFilter(events);
}

void TForm16::showMfcControls()
{
    if (!Button41)
        return;
    const ScriptControls& c = m_editor.controls;
    Button41->setText(c.mfcCaption);
    Button49->setEnabled(c.mfcCloseEnabled);
    Button49->setToolTip(c.mfcCloseHint);
    const QStringList& items = m_editor.mfcCommands.items();
    // While the counts agree the list is left alone, since clear() would also wipe the text being
    // edited and the current index.
    if (ComboBox2->count() != items.size()) {
        ComboBox2->clear();
        ComboBox2->addItems(items);
    }
    const bool chooser = c.mfcChooserVisible;
    // The text is set only as the chooser is about to appear, so a later refresh does not
    // overwrite typing. isVisibleTo ignores whether the window itself is on screen, which
    // isVisible would not.
    if (chooser && !ComboBox2->isVisibleTo(this))
        ComboBox2->setEditText(c.mfcChooserText);
    // The chooser and the three buttons take turns: showing one hides the other.
    ComboBox2->setVisible(chooser);
    Button30->setVisible(!chooser);
    Button31->setVisible(!chooser);
    Button41->setVisible(!chooser);
    showKeypadControls();
}

void TForm16::Button41Click()
{
    // The editor decides whether the chooser opens, so the flag is read after the call.
    m_editor.openMfcChooser();
    if (!m_editor.controls.mfcChooserVisible)
        return;
    // Clears the row left from the last choice. It has to precede setEditText, because setting
    // index -1 also empties the text field.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(foundation::caption("Exit"));
    if (isVisible()) {
        ComboBox2->setFocus();
        ComboBox2->showPopup();
    }
}

void TForm16::ComboBox2Change()
{
    const int index = ComboBox2->currentIndex();
    // The chooser's "Exit" shows in the program's language; the editor
    // knows it by its English word.
    const bool exit = ComboBox2->currentText() == foundation::caption("Exit");
    const QString text = exit ? QStringLiteral("Exit") : ComboBox2->currentText();
    // The exit entry goes out as -1 with the English word, whatever row it has; a command chosen
    // in row 4 goes out as 4 with its text.
    m_editor.writeMfcCommand(exit ? -1 : index, text);
    // The editor may have set its chooser text back to "Exit" during the call, and the field then
    // shows the translated word.
    if (m_editor.controls.mfcChooserText == QLatin1String("Exit"))
        ComboBox2->setEditText(foundation::caption("Exit"));
}

void TForm16::ComboBox2Exit()
{
    // A section tab under the pointer gets the click that took the focus
    // away from Qt itself; no synthetic input is needed.
    m_editor.HideMfcChooser();
}

void TForm16::Button49Click()
{
    m_editor.closeMfcList();
}

} // namespace brenkolt::script::ui
