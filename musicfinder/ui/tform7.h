#pragma once
// The "Load csv file" window: a CSV list, tab list or *.mfd file is chosen,
// its columns assigned to the Music Finder's fields and its Info sources
// checked, and "Execute" imports it.

#include "musicfinder/csv_import.h"
#include "musicfinder/csv_preparation.h"
#include "musicfinder/mfd_file.h"
#include "foundation/ui/window_stacking.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QStyleOptionViewItem;
class QModelIndex;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::musicfinder {
class CatalogueStyleFinder;
class MusicFinderTable;
} // namespace brenkolt::musicfinder

namespace brenkolt::musicfinder::ui {

class TForm6;

// The program objects and services the window works with; all outlive it.
struct TForm7Links {
    foundation::AppContext* context = nullptr;
    MusicFinderTable* table = nullptr;
    const CatalogueStyleFinder* styles = nullptr;
    TForm6* finder = nullptr;
    // The main window while the import runs.
    CsvImportView* importView = nullptr;
    // The open dialog: a start folder and name filters in Qt's form; an
    // empty answer means cancelled.
    std::function<QString(const QString& startFolder, const QString& filter)> chooseOpenFile;
    // The maker of the records of an *.mfd file.
    ManufacturerQuery askManufacturer;
    // The main window shown and given the focus before the import.
    std::function<void()> showMainWindow;
};

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    void attach(const TForm7Links& links);

    // The Music Finder's "Add import": the window prepared for a new file.
    void openFromMusicFinder();

    void FormShow();
    void FormActivate();
    void RadioButton1Change();
    void RadioButton2Change();
    void ComboBoxChange(QComboBox* box);
    void ComboBox4Change();
    void ComboBox6Change();
    void ComboBox8Change();
    void ComboBox11Select(int item);
    void ComboBox11DrawItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    // "Execute".
    void Button2Click();
    // "Cancel".
    void BitBtn1Click();
    // The main menu's Exit calls it; there is nothing to finish.
    void Button1Click() {}

    // What "Execute" hands the import, for the window's own tests.
    const CsvImportOptions& importOptions() const { return m_options; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Lays it over the Music Finder once its picker has closed.
    foundation::ui::WindowStacking m_stacking;
    void buildControls();
    void endAsCancel();
    void showSample(QComboBox* box);
    QLineEdit* sampleEditOf(QComboBox* box) const;

    TForm7Links m_links;
    CsvImportOptions m_options;
    // The model filter: "Your keyboard or read all".
    QString CsvImportModel;
    QStringList CsvColumnSamples;
    QList<bool> InfoColumnChecked;
    int PendingInfoColumn = 0;
    bool m_filling = false;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QList<QLineEdit*> m_fieldEdits;
    QList<QComboBox*> m_columnBoxes;
    QList<QLineEdit*> m_sampleEdits;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
