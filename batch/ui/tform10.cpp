// The "Change directory entries" window.

#include "batch/ui/tform10.h"

#include "songdb/link_lists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

TForm10::TForm10(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Change directory entries"));
    // Two columns keep the window within a small screen.
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    columns->addLayout(layout);
    columns->addLayout(second);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    layout->addWidget(Edit1);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    layout->addWidget(Edit2);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    layout->addWidget(Edit3);
    Edit4 = new QLineEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    layout->addWidget(Edit4);
    Button4 = new QPushButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setText(QStringLiteral("Subdirectory"));
    layout->addWidget(Button4);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    layout->addWidget(GroupBox1);
    GroupBox4 = new QGroupBox(this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    layout->addWidget(GroupBox4);
    CheckBox6 = new QCheckBox(this);
    CheckBox6->setObjectName(QStringLiteral("CheckBox6"));
    CheckBox6->setText(QStringLiteral("Only new drive"));
    layout->addWidget(CheckBox6);
    CheckBox8 = new QCheckBox(this);
    CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    CheckBox8->setText(QStringLiteral("With expansion pack on "));
    layout->addWidget(CheckBox8);
    CheckBox9 = new QCheckBox(this);
    CheckBox9->setObjectName(QStringLiteral("CheckBox9"));
    CheckBox9->setText(QStringLiteral("Ext. Voice Left"));
    layout->addWidget(CheckBox9);
    CheckBox10 = new QCheckBox(this);
    CheckBox10->setObjectName(QStringLiteral("CheckBox10"));
    CheckBox10->setText(QStringLiteral("Ext. Voice  R1"));
    layout->addWidget(CheckBox10);
    CheckBox11 = new QCheckBox(this);
    CheckBox11->setObjectName(QStringLiteral("CheckBox11"));
    CheckBox11->setText(QStringLiteral("Ext. Voice R2"));
    layout->addWidget(CheckBox11);
    CheckBox12 = new QCheckBox(this);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox12->setText(QStringLiteral("Ext. Voice R3"));
    layout->addWidget(CheckBox12);
    Button7 = new QPushButton(this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setText(QStringLiteral("Reset all"));
    layout->addWidget(Button7);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setText(QStringLiteral("Exit"));
    layout->addWidget(BitBtn1);
    const std::pair<QCheckBox**, const char*> kinds[] = {
        {&CheckBox1, "MIDI"}, {&CheckBox2, "Audio"}, {&CheckBox3, "Style"}, {&CheckBox4, "Multipad"}, {&CheckBox5, "Text"}};
    for (int i = 0; i < 5; ++i) {
        *kinds[i].first = new QCheckBox(QLatin1String(kinds[i].second), this);
        (*kinds[i].first)->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        layout->addWidget(*kinds[i].first);
    }
    Button2 = new QPushButton(QStringLiteral("Old directory"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    layout->addWidget(Button2);
    Button6 = new QPushButton(QStringLiteral("Delete entry"), this);
    Button6->setObjectName(QStringLiteral("Button6"));
    layout->addWidget(Button6);
    Edit5 = new QLineEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    second->addWidget(Edit5);
    const std::pair<QPushButton**, const char*> buttons[] = {
        {&Button1, "Rename directory"}, {&Button5, "Delete directory"}, {&Button9, "Old Voice root dir."}};
    for (const auto& [button, caption] : buttons) {
        *button = new QPushButton(QLatin1String(caption), this);
        second->addWidget(*button);
    }
    Button1->setObjectName(QStringLiteral("Button1"));
    Button5->setObjectName(QStringLiteral("Button5"));
    Button9->setObjectName(QStringLiteral("Button9"));
    const std::pair<QCheckBox**, const char*> boxes[] = {{&CheckBox7, "Chord Looper"},
                                                         {&CheckBox13, "MIDI Setting"},
                                                         {&CheckBox14, "Audio Link Multi Pad"},
                                                         {&CheckBox15, "Including all subdirectories"}};
    for (const auto& [box, caption] : boxes) {
        *box = new QCheckBox(QLatin1String(caption), this);
        second->addWidget(*box);
    }
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
    CheckBox14->setObjectName(QStringLiteral("CheckBox14"));
    CheckBox15->setObjectName(QStringLiteral("CheckBox15"));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    second->addWidget(CheckListBox1);
    Edit2->setText(QStringLiteral("Choose new directory"));
    Edit2->setReadOnly(true);
    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(Button5, &QPushButton::clicked, this, &TForm10::Button5Click);
    connect(Button7, &QPushButton::clicked, this, &TForm10::Button7Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
}

void TForm10::Button7Click()
{
    Edit1->setText(QStringLiteral("*"));
    Edit2->setText(QStringLiteral("Choose new directory"));
    CheckListBox1->clear();
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setChecked(false);
}

void TForm10::Button1Click()
{
    if (!singleLinkMode || !singleLinkMode() || !choosePathAction)
        return;
    QString folder = Edit2->text().trimmed();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folder.isEmpty() || folder == QLatin1String("Choose new directory")) {
        if (refuse)
            refuse(QStringLiteral("No new directory was specified.         "));
        return;
    }
    choosePathAction(folder);
    hide();
    Edit2->setReadOnly(true);
}

void TForm10::Button5Click()
{
    if (!singleLinkMode || !singleLinkMode() || !choosePathAction)
        return;
    choosePathAction(QString());
    hide();
}

void TForm10::EnableChangeDirControls()
{
    for (QCheckBox* kind : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        kind->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Button2, Button6})
        w->show();
    Edit1->setEnabled(true);
}

void TForm10::DisableChangeDirControls()
{
    for (QCheckBox* kind : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5}) {
        kind->setEnabled(false);
        kind->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Button2, Button6})
        w->hide();
    Edit1->setEnabled(false);
}

void TForm10::openForPathEntries()
{
    Edit4->hide();
    Button7Click();
    setWindowTitle(QStringLiteral("Change path entries"));
    show();
    for (QLineEdit* edit : {Edit1, Edit2}) {
        edit->setEnabled(true);
        edit->setReadOnly(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{Edit3, Button4, GroupBox1, GroupBox4})
        control->setEnabled(true);
    CheckBox6->setChecked(false);
}

void TForm10::lockVoiceRootChoice()
{
    CheckBox14->setChecked(false);
    for (QWidget* control : std::initializer_list<QWidget*>{GroupBox4, Edit5, Button9, CheckBox15})
        control->setEnabled(false);
}

void TForm10::prepareForSingleLinks()
{
    Edit4->show();
    for (QWidget* control : std::initializer_list<QWidget*>{Edit3, Button4, GroupBox1, CheckListBox1})
        control->setEnabled(false);
    CheckBox6->setEnabled(true);
    CheckBox6->setChecked(false);
    Button5->setEnabled(true);
    Edit2->setReadOnly(false);
}

bool TForm10::onlyNewDrive() const
{
    return CheckBox6->isChecked();
}

bool TForm10::expansionPackOn() const
{
    return CheckBox8->isChecked();
}

QString TForm10::newDirectoryText() const
{
    return Edit2->text();
}

void TForm10::untickSubdirectories()
{
    CheckBox15->setChecked(false);
}

void TForm10::allowOldDevices()
{
    CheckListBox1->setEnabled(true);
}

void TForm10::clearDriveChoices()
{
    CheckBox6->setChecked(false);
    CheckBox8->setChecked(false);
}

void TForm10::readPathState(songdb::PathWindowState& state) const
{
    state.shown = isVisible();
    state.newDirectoryText = Edit2->text();
    state.onlyNewDrive = CheckBox6->isChecked();
    state.fileTypeEnabled = GroupBox1->isEnabled();
    state.audioLinkMultiPad = CheckBox14->isChecked();
}

void TForm10::applyPathFill(const songdb::PathWindowFill& fill)
{
    if (!fill.suggestedNewDirectory.isEmpty())
        Edit2->setText(fill.suggestedNewDirectory);
    if (fill.untickSubdirectories)
        CheckBox15->setChecked(false);
    if (fill.setOldDirectory)
        Edit1->setText(fill.oldDirectory);
    QCheckBox* const boxes[] = {nullptr,    CheckBox1,  CheckBox2,  CheckBox3, CheckBox4,
                                CheckBox5,  nullptr,    CheckBox7,  nullptr,   CheckBox9,
                                CheckBox10, CheckBox11, CheckBox12, CheckBox13};
    if (fill.typeBox > 0 && fill.typeBox < int(std::size(boxes)) && boxes[fill.typeBox])
        boxes[fill.typeBox]->setChecked(true);
    if (fill.enableOldDevices)
        CheckListBox1->setEnabled(true);
}

void TForm10::BitBtn1Click()
{
    hide();
}

} // namespace brenkolt::batch::ui
