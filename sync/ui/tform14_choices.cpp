// The cleaner window's choices: what to clean (the pickers, the mode
// switches, the extension), the rule options and the editing of proposals.

#include "sync/ui/tform14.h"

#include "sync/ui/tform14_parts.h"

#include "foundation/app_context.h"
#include "foundation/captions.h"
#include "foundation/message_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace brenkolt::sync::ui {

namespace {

QString withFinalDelimiter(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString withoutFinalDelimiters(QString path)
{
    while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

} // namespace

void TForm14::pickerStarts()
{
    Memo2->hide();
    ResetCleanerLayout();
    Button7->hide();
    Button3->hide();
}

void TForm14::Button4Click()
{
    pickerStarts();
    if (CheckBox9->isChecked() && cleaner::isListExtension(ComboBox1->currentText())) {
        if (!m_links.chooseFile)
            return;
        const bool csv = ComboBox1->currentText().trimmed().toUpper() == QLatin1String(".CSV");
        const QString chosen = m_links.chooseFile(
            m_fileChooserStart, csv ? QStringLiteral("CSV file (*.csv *.CSV);;All file (*)")
                                    : QStringLiteral("tSV file (*.tsv *.TSV *.Tsv);;All file (*)"));
        if (!chosen.isEmpty())
            Edit1->setText(chosen);
        return;
    }
    if (m_links.currentBankPath) {
        const QString bank = m_links.currentBankPath();
        if (!bank.isEmpty())
            Edit1->setText(bank);
    }
}

void TForm14::Button5Click()
{
    pickerStarts();
    ClearRuleOptions();
    if (!m_context)
        return;
    const QString filter = m_links.subFolderFilter ? m_links.subFolderFilter() : QString();
    Edit1->setText(NameCleaner::subFolderScanText(filter, m_context->settings.setup.bankFolder));
}

void TForm14::Button6Click()
{
    pickerStarts();
    if (m_context)
        Edit1->setText(m_context->settings.setup.bankFolder + QLatin1Char('/') + QStringLiteral("*.*"));
}

void TForm14::Button9Click()
{
    pickerStarts();
    const QString chosen = m_links.chooseFolder ? m_links.chooseFolder(m_folderChooserStart) : QString();
    // Nothing chosen leaves nothing to scan, not a path made of "*.*" twice.
    if (chosen.isEmpty()) {
        Edit1->setText(QStringLiteral("*.*"));
        Button1->setEnabled(false);
        return;
    }
    const QString folder = withoutFinalDelimiters(chosen);
    Edit1->setText(folder + QLatin1Char('/') + QStringLiteral("*.*"));
    Button1->setEnabled(true);
    // The banks of a sub-folder keep their extension.
    if (m_context && m_links.subFolders) {
        const QString bankFolder = withoutFinalDelimiters(QDir::cleanPath(m_context->settings.setup.bankFolder));
        for (const QString& sub : m_links.subFolders()) {
            if (QDir::cleanPath(folder) == QDir::cleanPath(bankFolder + QLatin1Char('/') + sub))
                Button1->setEnabled(false);
        }
    }
}

void TForm14::CheckBox8Change()
{
    if (CheckBox8->isChecked()) {
        if (m_context) {
            m_folderChooserStart = withFinalDelimiter(m_context->settings.setup.bankFolder);
            m_fileChooserStart = m_folderChooserStart;
        }
        ResetCleanerLayout();
        m_cleaner.clearEntries();
        ListBox1->clear();
        CheckBox9->setChecked(false);
        Button9->setEnabled(false);
        Button1->setEnabled(false);
        ShowFolderPickers();
        Edit2->setEnabled(true);
    } else {
        CheckBox9->setChecked(true);
        Button9->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button6, Edit2})
            w->setEnabled(false);
    }
    Edit1->setText(QStringLiteral("*.*"));
    Edit2->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{Button8, Button7, Button3})
        w->hide();
}

void TForm14::CheckBox9Change()
{
    Memo2->hide();
    if (CheckBox9->isChecked()) {
        ResetCleanerLayout();
        m_cleaner.clearEntries();
        ListBox1->clear();
        ComboBox1->setEnabled(true);
        CheckBox8->setChecked(false);
        Button9->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Button4, Button5, Button6, Edit2})
            w->setEnabled(false);
        Edit1->setText(QStringLiteral("*.*"));
    } else {
        ComboBox1->setEnabled(false);
        ComboBox1->setCurrentIndex(0);
        // Banks again: the extension chosen before no longer counts, so that
        // Exit rebuilds the database after renamed banks.
        m_cleaner.setScanMask(QStringLiteral("*.*"));
        Button9->setText(foundation::caption("*.*  Directory"));
        Button1->setText(foundation::caption("*.* to .RGT"));
        Button1->setEnabled(false);
        ShowCsvControls(false);
        Button9->setEnabled(false);
        ShowFolderPickers();
        Edit2->setEnabled(true);
        Edit1->setText(QStringLiteral("*.*"));
        CheckBox9->setChecked(false);
        CheckBox8->setChecked(true);
    }
    Edit2->setText(QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{Button8, Button7, Button3})
        w->hide();
}

void TForm14::setChooserStart(int item)
{
    if (!m_context)
        return;
    const foundation::SetupValues& setup = m_context->settings.setup;
    const QString program = m_context->programDir;
    QString folder;
    if (item == 1 || item == 2)
        folder = setup.midiFolder;
    else if (item == 3)
        folder = setup.audioFolder;
    else if (item == 4)
        folder = setup.bankFolder;
    else if (item == 5)
        folder = setup.pdfFolder;
    else if (item == 6)
        folder = setup.textFolder;
    else if (item == 7 || item == 8)
        folder = setup.mpadFolder;
    else if (item >= 9 && item <= 15)
        folder = setup.styleFolder;
    else if (item == 16)
        folder = program + QStringLiteral("YMS");
    else if (item == 17)
        folder = program + QStringLiteral("NPS");
    else if (item == cleaner::kCsvItem)
        folder = setup.musicFinderFolder;
    else if (item == cleaner::kTsvItem)
        folder = setup.playlistFolder;
    else
        folder = program;
    if (item >= 1 && item <= 17)
        m_folderChooserStart = withFinalDelimiter(folder);
    else
        m_fileChooserStart = withFinalDelimiter(folder);
}

void TForm14::showPlaylistNote()
{
    // The note in the language the program speaks.
    const bool german = m_context && m_context->LanguageCode == QLatin1String("DE");
    (german ? Memo2 : Memo3)->show();
    (german ? Memo2 : Memo3)->raise();
}

void TForm14::ComboBox1Change()
{
    Memo2->hide();
    ListBox1->clear();
    const int item = ComboBox1->currentIndex();
    if (item >= 0) {
        const QString chosen = ComboBox1->currentText().trimmed();
        setChooserStart(item);
        const QString upper = chosen.toUpper();
        if (upper == QLatin1String(".TSV"))
            showPlaylistNote();
        m_cleaner.setScanMask(chosen == QLatin1String("*.*") ? QStringLiteral("*") : chosen);
        Button9->setText(QLatin1Char('*') + m_cleaner.scanMask() + QStringLiteral("  ") + foundation::caption("Directory"));
        Button1->setText(foundation::caption("%1 to *.RGT").arg(QLatin1Char('*') + m_cleaner.scanMask()));
        if (!cleaner::isListExtension(chosen)) {
            ShowCsvControls(false);
            Button9->setEnabled(true);
            Button4->setEnabled(false);
        } else {
            const bool tsv = upper == QLatin1String(".TSV");
            Button9->setText(upper + QLatin1Char(' ') + foundation::caption("Contents"));
            (tsv ? RadioButton2 : RadioButton4)->setChecked(true);
            ShowCsvControls(true);
            Button9->setEnabled(false);
            Button4->setEnabled(true);
        }
    }
    Edit1->setText(QStringLiteral("*.*"));
}

void TForm14::ruleOptionClicked()
{
    if (m_cleaner.entries().isEmpty())
        return;
    Button3->setEnabled(true);
    Button7->hide();
}

void TForm14::CheckBox1Click()
{
    ruleOptionClicked();
    if (!CheckBox1->isChecked() && m_cleaner.cleanerNotePending()) {
        showMessage(foundation::UserMessage::note(QStringLiteral("15218")));
        m_cleaner.setCleanerNotePending(false);
    }
}

void TForm14::CheckBox5Click()
{
    ruleOptionClicked();
    if (CheckBox5->isChecked()) {
        Edit3->setEnabled(true);
        Edit4->setEnabled(true);
    }
}

void TForm14::CheckBox14Change()
{
    if (!CheckBox14->isChecked())
        return;
    for (QCheckBox* box : {CheckBox3, CheckBox11, CheckBox2, CheckBox4, CheckBox7, CheckBox10, CheckBox6, CheckBox12,
                           CheckBox13, CheckBox5, CheckBox1, CheckBox14})
        box->setChecked(false);
}

void TForm14::Edit3Click()
{
    if (m_cleaner.entries().isEmpty())
        return;
    ResetCleanerLayout();
    Button7->hide();
}

void TForm14::Edit4Click()
{
    if (m_cleaner.entries().isEmpty())
        return;
    ResetCleanerLayout();
    Button3->setEnabled(true);
    Button7->hide();
    Button8->hide();
}

void TForm14::Edit4MouseLeave()
{
    // Characters the rules themselves remove may not come back as replacement.
    static const char* const forbidden[] = {"+", "\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\x9F", "~", "{", "}", "[", "]",
                                            "%", ")", "(", "@", "&", "!", "'", "#", ","};
    QByteArray upper = Edit4->text().toUtf8();
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    for (const char* character : forbidden) {
        if (upper.contains(character)) {
            showMessage(foundation::UserMessage::note(QStringLiteral("15219")));
            Edit4->clear();
            return;
        }
    }
}

void TForm14::ListBox1Click()
{
    Button10->setEnabled(false);
    Edit5->clear();
}

void TForm14::ListBox1DblClick()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    const QString line = item->text();
    const qsizetype arrow = line.indexOf(QLatin1String(">>"));
    if (arrow < 0)
        return;
    Edit5->setText(line.mid(arrow + 2).trimmed());
    m_selectedRenameLine = ListBox1->row(item);
    Button10->setEnabled(true);
}

void TForm14::Button10Click()
{
    if (QListWidgetItem* item = ListBox1->item(m_selectedRenameLine)) {
        const QString line = item->text();
        const qsizetype arrow = line.indexOf(QLatin1String(">>"));
        if (arrow >= 0)
            item->setText(line.left(arrow).trimmed() + QStringLiteral(" >> ") + Edit5->text().trimmed());
    }
    Button10->setEnabled(false);
    Edit5->clear();
}

void TForm14::Button8Click()
{
    const int row = ListBox1->currentRow();
    if (row >= 0)
        delete ListBox1->takeItem(row);
}

void TForm14::ToggleBox1Change()
{
    if (!m_links.currentBankPath || !m_context)
        return;
    const QString bank = m_links.currentBankPath();
    if (bank.isEmpty())
        return;
    const QString bankFolder = withoutFinalDelimiters(m_context->settings.setup.bankFolder);
    Edit1->setText(bank.startsWith(bankFolder + QLatin1Char('/')) ? bank.mid(bankFolder.size()) : bank);
    if (m_links.showBank)
        m_links.showBank(bank);
}

} // namespace brenkolt::sync::ui
