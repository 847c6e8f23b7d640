#pragma once
// Folders of one device configuration in a temporary directory, a recording
// message sink with scripted answers and a song-type fake, shared by the
// playlist tests.

#include "foundation/settings.h"
#include "foundation/user_message.h"
#include "playlist/memory_song_types.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_file.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace brenkolt::test {

// Records every message; answers questions from a queue and fails the test on
// an unscripted one.
class RecordingSink {
public:
    std::vector<foundation::UserMessage> messages;
    std::deque<bool> answers;

    playlist::MessageSink sink()
    {
        return [this](const foundation::UserMessage& m) {
            messages.push_back(m);
            if (m.kind != foundation::UserMessage::Kind::Question)
                return true;
            if (answers.empty()) {
                ADD_FAILURE() << "unscripted question " << m.key.toStdString();
                return false;
            }
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
    }
    QStringList keys() const
    {
        QStringList k;
        for (const auto& m : messages)
            k << m.key;
        return k;
    }
    const foundation::UserMessage* find(const QString& key) const
    {
        for (const auto& m : messages) {
            if (m.key == key)
                return &m;
        }
        return nullptr;
    }
};

// Turns the viewer off for the memories listed as lacking their link.
class FakeSongTypes : public playlist::MemorySongTypes {
public:
    QSet<QString> missing; // "<bank file name>|<memory>|<kind>"
    QStringList queries; // "<bank file name>|<memory>|<kind>|<note flag>" of each question asked

    QString GetMemorySongTypes(const QString& BankFile, const QString& MemoryText, const QString& ViewKind,
                               const QString& NoteFlag, QString& OpenViewer) override
    {
        const QString key = QFileInfo(BankFile).fileName() + QLatin1Char('|') + MemoryText + QLatin1Char('|') + ViewKind;
        queries << key + QLatin1Char('|') + NoteFlag;
        if (missing.contains(key))
            OpenViewer = QStringLiteral("OFF");
        return {};
    }
};

// Db, Bank and PList folders of one configuration, and the playlist context
// over them.
class PlaylistFolders {
public:
    QTemporaryDir dir;
    foundation::Settings settings;
    RecordingSink sink;
    playlist::PlaylistFile file;
    playlist::PlaylistContext context{settings, file, {}, {}};

    PlaylistFolders()
    {
        for (const char* sub : {"DB", "Bank", "Playlist"})
            QDir(dir.path()).mkpath(QLatin1String(sub));
        settings.setup.dbFolder = path("DB");
        settings.setup.bankFolder = path("Bank");
        settings.setup.playlistFolder = path("Playlist");
        settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        settings.WorkstationDriveLetter = QLatin1Char('J');
        file.setMessageSink(sink.sink());
        context.messages = sink.sink();
        context.programDir = dir.path() + QLatin1Char('/');
    }

    QString path(const QString& relative) const { return dir.path() + QLatin1Char('/') + relative; }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        writeFileBytes(full, bytes);
    }
    QByteArray read(const QString& relative) const { return readFileBytes(path(relative)); }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

    // A bank whose memories hold a registration where the list says true.
    void writeBank(const QString& relative, const QList<bool>& memories) const
    {
        BankBuilder builder;
        for (bool used : memories)
            builder.memory(used ? bankNameItem("Reg") : QByteArray());
        write(relative, builder.build());
    }
};

} // namespace brenkolt::test
