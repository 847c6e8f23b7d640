#pragma once
// Where the content engine writes its findings: MemoryContents.log in a run of
// the window, a list of lines in tests.

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace brenkolt::bank {

inline constexpr const char* kContentLogName = "MemoryContents.log";

class ContentLogSink {
public:
    virtual ~ContentLogSink() = default;
    virtual void line(const QString& text) = 0;
};

// The lines kept in memory.
class ContentLogLines : public ContentLogSink {
public:
    void line(const QString& text) override { lines.append(text); }
    QStringList lines;
};

// MemoryContents.log, made anew for every run; the previous log stays until
// the new one is complete.
class ContentLogFile : public ContentLogSink {
public:
    bool open(const QString& path);
    bool isOpen() const { return m_file != nullptr; }
    void line(const QString& text) override;
    // False when the log could not be completed; the old one then stays.
    bool close();
    QString errorString() const { return m_error; }

private:
    static constexpr qsizetype kBlockSize = 32 * 1024; // characters
    void flush();

    std::unique_ptr<QSaveFile> m_file;
    QString m_pending;
    bool m_failed = false;
    QString m_error;
};

} // namespace brenkolt::bank
