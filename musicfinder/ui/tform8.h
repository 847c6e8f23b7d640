#pragma once
// The "Export" window: the records under the Music Finder's filter written as
// the program's backup CSV, as a tab-separated Music Finder list or as a
// *.mfd file the keyboard loads.

#include "musicfinder/music_finder_export.h"

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::musicfinder {
class CatalogueStyleFinder;
class MusicFinderTable;
struct MusicFinderBrowsing;
} // namespace brenkolt::musicfinder

namespace brenkolt::musicfinder::ui {

class TForm6;

// The program objects and services the window works with; all outlive it.
struct TForm8Links {
    foundation::AppContext* context = nullptr;
    MusicFinderTable* table = nullptr;
    MusicFinderBrowsing* browsing = nullptr;
    const CatalogueStyleFinder* styles = nullptr;
    TForm6* finder = nullptr;
    // The save dialog: a start folder and name filters in Qt's form; an
    // empty answer means cancelled.
    // The suffix is the one the export adds to a name typed without it.
    std::function<QString(const QString& startFolder, const QString& filter, const QString& defaultSuffix)>
        chooseSaveFile;
};

class TForm8 : public QWidget {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    void attach(const TForm8Links& links);

    // The Music Finder's "Export": the choices back to their defaults, then
    // the window.
    void openFromMusicFinder();
    const MusicFinderExportState& exportState() const { return m_state; }

    void FormActivate();
    void RadioButton1Change();
    void RadioButton2Change();
    void RadioButton5Change();
    void RadioButton4Change();
    // "Execute".
    void Button2Click();
    // "Exit": back to the Music Finder.
    void BitBtn1Click();
    // The main window's Exit calls it; there is nothing to finish.
    void Button1Click() {}

    // Asks for the file and writes it; true when a file was written whole.
    bool ExportMusicFinder();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void formatChanged(QRadioButton* button);
    bool writeMfd(const QString& path);
    bool writeText(const QString& path);
    void endExport();
    // The Music Finder's table, opened under its filter when it is closed.
    bool openTable();
    QString startFolder() const;

    TForm8Links m_links;
    MusicFinderExportState m_state;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

} // namespace brenkolt::musicfinder::ui
