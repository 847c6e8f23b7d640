/*
 * Sets up a record editor and a navigator that share one song database, one settings object, one
 * grid state and one services double, so that a test can drive either and read afterwards what was
 * asked for. Requests that go beyond the database end in two doubles: the services log playlist
 * renames and registration names, and the window side logs its messages and takes its answers from
 * queues the test fills beforehand. SetUp makes folders and objects but no song tables. A test
 * therefore calls the base fixture's open() before the helpers that locate, change or read rows.
 */
#pragma once
// The song tables with the program's companion folders (PDF, Doc, Info,
// OldTag, YMS, NPS) around them, and a window side that answers from a script.

#include "songdb/navigator_actions.h"
#include "songdb/record_edit_ui.h"
#include "songdb/record_editor.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_grid_services.h"
#include "songdb_fixture.h"

#include <QFile>

#include <optional>

namespace brenkolt::songdb::test {

class RecordingServices : public SongGridServices {
public:
    void ShowVoiceData(int, int) override {}
    bool SetTagChoiceSelected() const override { return false; }
    void ReadBankTags(const QString&) override {}
    void ChangeEntriesFileSelect() override {}
    bool PlaylistRenameMayStart(const QString& BankFile) override
    {
        // Logged before the answer, so that a refused rename shows up here too.
        askedToStart.append(BankFile);
        return mayStart;
    }
    void RenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle, const QString&,
                           const QString&, const QString& NewBank, const QString& NewTitle) override
    {
        // The two unnamed parameters stay out of the entry, which has five parts: kind, old bank,
        // old title, new bank, new title.
        playlists.append(QStringList{Kind, OldBank, OldTitle, NewBank, NewTitle}.join(QLatin1Char('|')));
    }
    // With a playlist file set, a staged rename writes it beside itself with
    // the bank's new name, as the program's playlists are written.
    bool StageRenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle,
                                const QString& Extra1, const QString& Extra2, const QString& NewBank,
                                const QString& NewTitle, QList<std::pair<QString, QString>>& staged) override
    {
        // Without a playlist file the base class does the staging, and this override adds nothing
        // to it.
        if (playlistFile.isEmpty())
            return SongGridServices::StageRenameInPlaylists(Kind, OldBank, OldTitle, Extra1, Extra2, NewBank,
                                                            NewTitle, staged);
        QFile in(playlistFile);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray content = in.readAll();
        // A plain byte replacement over the whole file: kind and titles play no part, and a longer
        // name that contains the old one changes as well. With "Abba" to "Abba2", "Abba.S917.RGT"
        // becomes "Abba2.S917.RGT".
        content.replace(OldBank.toUtf8(), NewBank.toUtf8());
        QFile out(playlistFile + QStringLiteral(".new"));
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            return false;
        // New file first, then the playlist it belongs to, which is itself left unchanged. The
        // failures above return before this line, so they add no pair.
        staged.append({out.fileName(), playlistFile});
        return true;
    }
    bank::BankEdit SetRegistrationName(const QString& BankFile, const QString& Memory,
                                       const QByteArray& NewName) override
    {
        // No bank file is touched; a test sets nameResult to play another outcome.
        renamed.append(BankFile + QLatin1Char('#') + Memory + QLatin1Char('#') + QString::fromUtf8(NewName));
        return nameResult;
    }

    QStringList playlists, renamed, askedToStart;
    bool mayStart = true;
    QString playlistFile;
    bank::BankEdit nameResult = bank::BankEdit::Written;
};

// Records every message as "key|p1|p2|p3" (timed notes with "@ms"); answers
// questions, file choices and input boxes from queues, which must not run dry.
class ScriptedEditUi : public RecordEditUi {
public:
    bool askYesNo(const foundation::UserMessage& q) override
    {
        questions.append(line(q));
        EXPECT_FALSE(answers.isEmpty()) << "unscripted question " << q.key.toStdString();
        // An empty queue has already failed the test in the line above; answering no lets it run
        // on, since takeFirst() needs a non-empty list.
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void show(const foundation::UserMessage& m) override { shown.append(line(m)); }
    void showTimedNote(const foundation::UserMessage& m, int ms) override
    {
        shown.append(line(m) + QLatin1Char('@') + QString::number(ms));
    }
    QString chooseFile(const QString& folder, const QString& fileName, const QString& filter) override
    {
        dialogs.append(folder + QLatin1Char('|') + fileName + QLatin1Char('|') + filter);
        EXPECT_FALSE(files.isEmpty()) << "unscripted file dialog";
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    // A queued nullopt is handed on like any other answer. A dry queue gives nullopt too, but
    // fails the test.
    std::optional<QString> askText(const QString& caption, const foundation::UserMessage& prompt,
                                   const QString& value) override
    {
        prompts.append(caption + QLatin1Char('|') + prompt.key + QLatin1Char('|') + value);
        EXPECT_FALSE(texts.isEmpty()) << "unscripted input box";
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }
    bool playlistWindowOpen() const override { return playlistOpen; }

    QStringList keys() const
    {
        // Cuts each entry at its first "|". A timed note without parameters has none, so
        // "2245@3000" keeps its "@3000".
        QStringList out;
        for (const QString& s : shown)
            out.append(s.section(QLatin1Char('|'), 0, 0));
        return out;
    }
    static QString line(const foundation::UserMessage& m)
    {
        QString s = m.key;
        for (const QString& p : {m.p1, m.p2, m.p3}) {
            // Empty parameters leave no gap: p2 = "x" alone gives "key|x", the same as p1 = "x".
            if (!p.isEmpty())
                s += QLatin1Char('|') + p;
        }
        return s;
    }

    QStringList shown, questions, dialogs, prompts;
    // Taken from the front, so a test appends the answers in the order the questions will come.
    QList<bool> answers;
    QStringList files;
    QList<std::optional<QString>> texts;
    bool playlistOpen = false;
};

class RecordEditTest : public SongDbTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the database object that the editor and the navigator are
        // given below.
        SongDbTest::SetUp();
        programDir = path("Program") + QLatin1Char('/');
        settings.setup.pdfFolder = path("PDF");
        settings.setup.docFolder = path("Doc");
        settings.DocumentExtension = QStringLiteral("doc");
        for (const QString& f : {QStringLiteral("PDF"), QStringLiteral("Doc"), QStringLiteral("OldTag"),
                                 QStringLiteral("Program/YMS/Bank"), QStringLiteral("Program/NPS/Bank")})
            QDir().mkpath(path(f));
        editor = std::make_unique<RecordEditor>(*db, settings, services, grid, programDir);
        // Takes the editor by dereferencing it, so the editor has to exist by now.
        navigator = std::make_unique<NavigatorActions>(*db, settings, services, grid, *editor, programDir);
    }

    // The navigator's Edit on the BANK column of the row with this SNR.
    std::optional<NameEditOpening> openEdit(const char* snr)
    {
        goTo(snr);
        return navigator->afterAction(nbEdit, "BANK", {}, ui).nameEdit;
    }

    void showAll()
    {
        db->filter().setRowView(true, true);
        // The filter gets its own three parts back, so only the row view differs.
        ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    }
    void goTo(const char* snr) { ASSERT_TRUE(regs().Locate("SNR", snr)) << snr; }
    void setField(const char* snr, const char* field, const QByteArray& value)
    {
        // Remembered because goTo moves the current row; the last line puts it back for the test.
        const int recNo = regs().RecNo();
        goTo(snr);
        ASSERT_TRUE(regs().edit());
        ASSERT_TRUE(regs().setValue(field, value));
        ASSERT_TRUE(regs().post());
        regs().setRecNo(recNo);
    }
    // A field of the row with this SNR, whatever the filter shows.
    QByteArray rowValue(const char* snr, const char* field)
    {
        platform::dbf::Table& t = regs();
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
            // Deleted records still count as physical ones and are skipped. Values are trimmed
            // because table fields are padded to a fixed width.
            if (!t.isDeleted(rec) && t.recordValue(rec, t.fieldIndex("SNR")).trimmed() == snr)
                return t.recordValue(rec, t.fieldIndex(field)).trimmed();
        }
        // Tells a missing row from an empty field, which gives "".
        return "<none>";
    }
    QByteArray regsiValue(const char* snr, const char* field)
    {
        platform::dbf::Table& t = *db->Dbf2();
        // Unlike rowValue, this takes the first match even if the record is marked deleted.
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
            if (t.recordValue(rec, t.fieldIndex("SNR")).trimmed() == snr)
                return t.recordValue(rec, t.fieldIndex(field)).trimmed();
        }
        return "<none>";
    }
    static void touch(const QString& file, const QByteArray& bytes = {})
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        // WriteOnly truncates: a file already there ends up with just these bytes, or empty by
        // default.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static bool fileExists(const QString& file) { return QFileInfo::exists(file); }

    QString programDir;
    RecordingServices services;
    SongGridState grid;
    ScriptedEditUi ui;
    std::unique_ptr<RecordEditor> editor;
    // Declared last and so destroyed first, before the editor, services and grid it was built on.
    std::unique_ptr<NavigatorActions> navigator;
};

} // namespace brenkolt::songdb::test
