#pragma once
// The "Create directories/assign files" window: a row of letter folders in a
// device folder, and sorting files of a source tree into such folders.

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::songdb::ui {

// Creates the letter folders and assigns files to them.
class TForm25 : public QWidget {
    Q_OBJECT
public:
    explicit TForm25(QWidget* parent = nullptr);

    // The folder dialog, what "Exit" ends (the busy guard) and whether the
    // program speaks English (the additional folder's default).
    struct Links {
        std::function<QString(QWidget*, const QString&)> chooseFolder;
        std::function<void()> exitDone;
        bool englishProgram = false;
    };
    void attach(foundation::AppContext& context, Links links);
    void FormCreate();

    void RadioButtonChange(int kind);
    void RadioButtonClick(int kind);
    void Edit1Exit();
    void Edit6Exit();
    void Edit1MouseLeave();
    void Edit6MouseLeave();
    void Edit2Change();
    void Edit3Exit();
    void CheckBox1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    // The folder kind the window works on: the Bank folder.
    void chooseBankFolders();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr, *Button6 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton[7] = {};
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void UpdateLetterRange(int mode);
    void updateSortingButton();
    int chosenKind() const;
    QString setupFolderOf(int kind) const;

    foundation::AppContext* m_context = nullptr;
    Links m_links;
};

} // namespace brenkolt::songdb::ui
