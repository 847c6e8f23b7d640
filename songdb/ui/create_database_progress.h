#pragma once
// The panel that covers the song grid while Create Database runs: what step
// runs, which bank is read, and a progress bar, since a large library takes
// a while.

#include <QWidget>

class QLabel;
class QProgressBar;

namespace brenkolt::songdb::ui {

// Label1 (the step), Edit2 (the bank or step text) and ProgressBar1 of the
// build, laid over the grid's place.
class CreateDatabaseProgress : public QWidget {
    Q_OBJECT
public:
    explicit CreateDatabaseProgress(QWidget* parent);

    void setStepLabel(const QString& text);
    void setCurrentText(const QString& text);
    void setProgressVisible(bool visible);
    void setMaximum(int maximum);
    void setPosition(int position);
    void addLimitLine(const QString& line);

private:
    QLabel* m_label1;
    QLabel* m_edit2;
    QProgressBar* m_progressBar1;
    QLabel* m_listBox1;
};

} // namespace brenkolt::songdb::ui
