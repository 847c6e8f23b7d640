// What the Export window does with the Music Finder window while it exports:
// the progress bar, the marks' radio button and the way back.

#include "musicfinder/ui/tform6.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>

namespace brenkolt::musicfinder::ui {

void TForm6::startProgress(int maximum)
{
    ProgressBar1->setMaximum(maximum);
    ProgressBar1->show();
    repaint();
}

void TForm6::setProgress(int position)
{
    ProgressBar1->setValue(qMin(position, ProgressBar1->maximum()));
}

bool TForm6::hideClearSelection()
{
    const bool shown = !RadioButton1->isHidden();
    RadioButton1->hide();
    return shown;
}

void TForm6::restoreClearSelection(bool shown)
{
    RadioButton1->setVisible(shown);
    Label11->setVisible(shown);
}

void TForm6::endExport()
{
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    EnableMusicFinderControls();
    Image1->hide();
    setEnabled(true);
    show();
}

void TForm6::closePictureOverGrid()
{
    Image1->hide();
    EnableMusicFinderControls();
}

} // namespace brenkolt::musicfinder::ui
