// The progress panel of Create Database.

#include "songdb/ui/create_database_progress.h"

#include "foundation/captions.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace brenkolt::songdb::ui {

// Stacks the step label, the current text, the progress bar and the limit lines in the middle of a
// panel, and lets the build fill them through small setters. The bar and the limit lines start
// hidden and appear on demand.
CreateDatabaseProgress::CreateDatabaseProgress(QWidget* parent)
    : QWidget(parent), m_label1(new QLabel(this)), m_edit2(new QLabel(this)),
      m_progressBar1(new QProgressBar(this)), m_listBox1(new QLabel(this))
{
    setObjectName(QStringLiteral("Image1"));
    // A plain child widget does not paint a background of its own, so without this the grid would
    // show through.
    setAutoFillBackground(true);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_edit2->setObjectName(QStringLiteral("Edit2"));
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_progressBar1->setVisible(false);
    m_listBox1->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_label1);
    layout->addWidget(m_edit2);
    layout->addWidget(m_progressBar1);
    layout->addWidget(m_listBox1);
    layout->addStretch();
}

void CreateDatabaseProgress::setStepLabel(const QString& text)
{
    // The build names its steps in English; the label shows them in the
    // program's language.
    m_label1->setText(foundation::caption(text));
}

void CreateDatabaseProgress::setCurrentText(const QString& text)
{
    m_edit2->setText(text);
}

void CreateDatabaseProgress::setProgressVisible(bool visible)
{
    m_progressBar1->setVisible(visible);
}

void CreateDatabaseProgress::setMaximum(int maximum)
{
    // A negative maximum becomes 0. With the range 0 to 0 Qt shows a busy bar without a
    // percentage.
    m_progressBar1->setRange(0, qMax(0, maximum));
}

void CreateDatabaseProgress::setPosition(int position)
{
    // Qt ignores a value outside the range, so setMaximum has to come first.
    m_progressBar1->setValue(position);
}

void CreateDatabaseProgress::addLimitLine(const QString& line)
{
    const QString text = m_listBox1->text();
    // The first line stands alone; later ones are added below it, so "A" and "B" give two lines.
    m_listBox1->setText(text.isEmpty() ? line : text + QLatin1Char('\n') + line);
    m_listBox1->setVisible(true);
}

} // namespace brenkolt::songdb::ui
