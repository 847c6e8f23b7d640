// The Sync window's named controls and their copy to and from the settings.

#include "sync/ui/tform3.h"

#include "foundation/settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brenkolt::sync::ui {

namespace {

struct Category {
    const char* caption;
    int edit;
    int box;
    QString foundation::Settings::*folder;
    QChar foundation::Settings::*flag;
};

// In the order of TForm3::Kind.
const Category kCategories[] = {
    {"Bank", 1, 1, &foundation::Settings::WorkstationBankDir, &foundation::Settings::SyncBank},
    {"MIDI", 2, 2, &foundation::Settings::WorkstationMidiDir, &foundation::Settings::SyncMidi},
    {"Style", 3, 3, &foundation::Settings::WorkstationStyleDir, &foundation::Settings::SyncStyle},
    {"Audio", 4, 4, &foundation::Settings::WorkstationAudioDir, &foundation::Settings::SyncAudio},
    {"MPad", 5, 6, &foundation::Settings::WorkstationMpadDir, &foundation::Settings::SyncMpad},
    {"Text", 6, 8, &foundation::Settings::WorkstationTextDir, &foundation::Settings::SyncText},
    {"Playlist", 8, 10, &foundation::Settings::WorkstationPlaylistDir, &foundation::Settings::SyncPlaylist},
};

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Sync Computer <> Workstation"));
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const Category& category : kCategories) {
        auto* box = new QCheckBox(QLatin1String(category.caption), this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(category.box));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(category.edit));
        grid->addWidget(box, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    auto* info = new QLineEdit(this);
    info->setObjectName(QStringLiteral("Edit7"));
    info->setReadOnly(true);
    grid->addWidget(info, row++, 0, 1, 2);
    auto* direction = new QCheckBox(QStringLiteral("Workstation > Computer"), this);
    direction->setObjectName(QStringLiteral("SyncSourceUsbBox"));
    grid->addWidget(direction, row++, 0, 1, 2);
    auto* exitButton = new QPushButton(QStringLiteral("Exit"), this);
    exitButton->setObjectName(QStringLiteral("BitBtn1"));
    grid->addWidget(exitButton, row, 1);
}

QLineEdit* TForm3::edit(int number) const
{
    return findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number));
}

QCheckBox* TForm3::checkBox(int number) const
{
    return findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(number));
}

QCheckBox* TForm3::sourceUsbBox() const
{
    return findChild<QCheckBox*>(QStringLiteral("SyncSourceUsbBox"));
}

QString TForm3::workstationFolder(Kind kind) const
{
    return edit(kCategories[int(kind)].edit)->text();
}

void TForm3::setWorkstationFolder(Kind kind, const QString& folder)
{
    edit(kCategories[int(kind)].edit)->setText(folder);
}

bool TForm3::kindIncluded(Kind kind) const
{
    return checkBox(kCategories[int(kind)].box)->isChecked();
}

void TForm3::setKindIncluded(Kind kind, bool on)
{
    checkBox(kCategories[int(kind)].box)->setChecked(on);
}

bool TForm3::fromWorkstation() const
{
    return sourceUsbBox()->isChecked();
}

void TForm3::setFromWorkstation(bool on)
{
    sourceUsbBox()->setChecked(on);
}

void TForm3::loadFromSettings(const foundation::Settings& settings)
{
    for (const Category& category : kCategories) {
        edit(category.edit)->setText(settings.*category.folder);
        checkBox(category.box)->setChecked(settings.*category.flag == QLatin1Char('1'));
    }
    sourceUsbBox()->setChecked(settings.SyncSourceUsb == QLatin1Char('1'));
}

void TForm3::storeToSettings(foundation::Settings& settings) const
{
    const auto flag = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    for (const Category& category : kCategories) {
        settings.*category.folder = edit(category.edit)->text();
        settings.*category.flag = flag(checkBox(category.box)->isChecked());
    }
    settings.SyncSourceUsb = flag(sourceUsbBox()->isChecked());
}

} // namespace brenkolt::sync::ui
