#pragma once
// CreateDbLog.txt: what Create Database met that the user should mend by hand
// (file names, folder names, empty banks), one line each, in fixed wording in
// the program's language.

#include "platform/paths/whole_file.h"

#include <QString>

namespace brenkolt::songdb {

inline constexpr const char* kCreateDbLogName = "CreateDbLog.txt";

// The log of one build; rewritten as a whole, the old log stays until the new
// one is complete.
class CreateDbLog {
public:
    bool open(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    // A problem for the user to mend.
    void line(const QString& text);
    // What the build did that the user should know of but need not mend.
    void info(const QString& text);
    // The problem lines written so far: the build's ErrorCount.
    int ErrorCount() const { return m_count; }
    // False when the new log could not be completed; the old one then stays.
    bool close();
    // The system's reason for the last failed open or close.
    QString errorString() const { return m_file.errorString(); }

    static QString wrongIconLine(const QString& subDir, const QString& bankFile);
    static QString subDirTooLongLine(const QString& subDir);
    static QString bankNameTooLongLine(int length, const QString& subDir, const QString& bankFile);
    static QString emptyBankReplacedLine(const QString& subDir, const QString& bankFile, const QString& backup);
    static QString noMemoryLine(const QString& subDir, const QString& bankFile);
    static QString unreadMemoryLine(int memory, const QString& subDir, const QString& bankFile);
    static QString incompleteBankLine(const QString& subDir, const QString& bankFile);
    // An FNR link file no registration links, by its place below the Bank
    // folder ("\Pop\Song@2.S835.mid").
    static QString fnrFileToPoolLine(const QString& shownFile, const QString& poolFile);
    // The pool took no file: `reason` tells why (the system's reason, or
    // that the pool holds a file of its number).
    static QString fnrFileLeftLine(const QString& shownFile, const QString& reason);
    // Names that do not fit their table field, counted in bytes: the field
    // keeps the whole characters that fit (`kept`).
    static QString subDirTooLongForFieldLine(const QString& subDir, int bytes, const QString& kept);
    static QString bankFileTooLongForFieldLine(int bytes, const QString& kept, const QString& subDir,
                                               const QString& bankFile);
    static QString memoryNameTooLongForFieldLine(int memory, int bytes, const QString& kept, const QString& subDir,
                                                 const QString& bankFile);
    // A memory name that ends inside a character: the broken end (its bytes
    // in hex) is dropped.
    static QString cutNameLine(int memory, const QString& droppedHex, const QString& subDir, const QString& bankFile);
    // A bank file (or folder) whose name is not UTF-8, as the Bank folder
    // shows it ("\Pop\Müller.S917.RGT"): it cannot be entered.
    static QString notUtf8NameLine(const QString& shownFile);

private:
    platform::WholeFileWriter m_file;
    int m_count = 0;
};

} // namespace brenkolt::songdb
