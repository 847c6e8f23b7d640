#pragma once
// CreateDbLog.txt: what Create Database met that the user should mend by hand
// (file names, folder names, empty banks), one line each, in fixed wording.

#include <QSaveFile>
#include <QString>

#include <memory>

namespace brenkolt::songdb {

inline constexpr const char* kCreateDbLogName = "CreateDbLog.txt";

// The log of one build; rewritten as a whole, the old log stays until the new
// one is complete.
class CreateDbLog {
public:
    bool open(const QString& path);
    bool isOpen() const { return m_file != nullptr; }
    void line(const QString& text);
    // The lines written so far: the build's ErrorCount.
    int ErrorCount() const { return m_count; }
    void close();

    static QString wrongIconLine(const QString& subDir, const QString& bankFile);
    static QString subDirTooLongLine(const QString& subDir);
    static QString bankNameTooLongLine(int length, const QString& subDir, const QString& bankFile);
    static QString emptyBankReplacedLine(const QString& subDir, const QString& bankFile, const QString& backup);
    static QString noMemoryLine(const QString& subDir, const QString& bankFile);
    static QString unreadMemoryLine(int memory, const QString& subDir, const QString& bankFile);
    static QString incompleteBankLine(const QString& subDir, const QString& bankFile);

private:
    std::unique_ptr<QSaveFile> m_file;
    int m_count = 0;
};

} // namespace brenkolt::songdb
