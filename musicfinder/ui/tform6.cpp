// The "Music Finder" window.

#include "musicfinder/ui/tform6.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brenkolt::musicfinder::ui {

TForm6::TForm6(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Music Finder"));
    auto* layout = new QVBoxLayout(this);
    Button3 = new QPushButton(this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setText(QStringLiteral("Close"));
    layout->addWidget(Button3);
    CheckBox3 = new QCheckBox(this);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox3->setText(QStringLiteral("Monitor"));
    layout->addWidget(CheckBox3);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    layout->addWidget(TreeView1);
    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setText(QStringLiteral("Voice on/off"));
    layout->addWidget(Panel1);
}

bool TForm6::voiceTreeShown() const
{
    return TreeView1->isVisible();
}

void TForm6::setMonitorChoiceEnabled(bool enabled)
{
    CheckBox3->setEnabled(enabled);
}

void TForm6::clearMonitorChoice()
{
    CheckBox3->setChecked(false);
}

void TForm6::showCloseButton()
{
    Button3->show();
}

void TForm6::Panel1Click() {}

} // namespace brenkolt::musicfinder::ui
