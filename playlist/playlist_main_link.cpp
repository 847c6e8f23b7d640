// The plain stand-in for the main window's side of playing a playlist.

#include "playlist/playlist_main_link.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::playlist {

// An empty path returns the default RowBank. Any other path fills in the names even when the file
// is missing, so callers must look at the state too. "I:/Bank/Rock/a.x" gives "Rock" and "a.x".
bank::RowBank PlainMainLink::BankOfCurrentRow()
{
    bank::RowBank row;
    if (bankFilePath.isEmpty())
        return row;
    const QFileInfo file(bankFilePath);
    row.state = file.isFile() ? bank::RowBank::State::Found : bank::RowBank::State::Missing;
    row.subDir = row.storedSubDir = file.dir().dirName();
    row.bank = row.storedBank = file.fileName();
    row.path = QDir::toNativeSeparators(bankFilePath);
    return row;
}

void PlainMainLink::ResetExtFilter()
{
    ++extFilterResets;
}

void PlainMainLink::applyFilter()
{
    if (!m_dbf1 || !m_dbf1->isOpen())
        return;
    const QByteArray text = filter.BankCondition + " and " + filter.SubDirCondition + " and " + filter.RegCondition;
    // An unchanged filter is not scanned again: "Next" on stage repeats it.
    if (m_dbf1->filterText() != text)
        m_dbf1->setFilterText(text);
    // Set even when the text was unchanged, so that a filter switched off meanwhile takes hold
    // again.
    m_dbf1->setFiltered(true);
}

void PlainMainLink::applyNewRegistFilter()
{
    filter.RegCondition = newRegistPressed ? "REG=\"*\"" : "REG<>\" MNN\"";
    applyFilter();
}

void PlainMainLink::applyMemoryFilter()
{
    if (memoryPressed) {
        filter.RegCondition = newRegistPressed ? "REG=\"*\"" : "REG<>\" MNN\"";
    } else {
        // Releasing memory releases NewRegist with it, since the condition below no longer depends
        // on that toggle.
        newRegistPressed = false;
        filter.RegCondition = "REG=\"BF\"";
    }
    applyFilter();
}

BankDocuments PlainMainLink::bankDocuments()
{
    if (!m_dbf1 || !m_dbf1->isOpen())
        return {};
    const int reg = m_dbf1->fieldIndex("REG");
    // Starts at the current record itself: from record 12 with "BF" rows at 4 and 9, row 9
    // answers. A record number below 1 finds nothing.
    for (int rec = m_dbf1->RecNo(); rec >= 1; --rec) {
        if (m_dbf1->recordView(rec, reg).trimmed() == "BF") {
            const bank::StoredNames names = bank::storedNamesOfRow(*m_dbf1, rec);
            return {true, names.pdf, names.txt};
        }
    }
    return {};
}

void PlainMainLink::performCurrentSong()
{
    // Noted before the callback runs, which can thus see its own entry; without a table an empty
    // one is added.
    performed << (m_dbf1 ? m_dbf1->value("SNR") : QByteArray());
    if (duringPerformance)
        duringPerformance();
}

} // namespace brenkolt::playlist
