// The "Import FNR / MIDI / MP3" window.

#include "batch/ui/tform9.h"

#include <QSpinBox>
#include <QVBoxLayout>

namespace brenkolt::batch::ui {

TForm9::TForm9(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Import FNR / MIDI / MP3"));
    auto* layout = new QVBoxLayout(this);
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setMaximum(120);
    SpinEdit2->setValue(100);
    SpinEdit2->hide();
    layout->addWidget(SpinEdit2);
}

int TForm9::importVolume() const
{
    return SpinEdit2->value();
}

bool TForm9::importVolumeShown() const
{
    return isVisible() && SpinEdit2->isVisible();
}

} // namespace brenkolt::batch::ui
