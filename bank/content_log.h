#pragma once
// Where the content engine writes its findings: MemoryContents.log in a run of
// the window, a list of lines in tests.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "platform/paths/whole_file.h"

namespace brenkolt::bank {

inline constexpr const char* kContentLogName = "MemoryContents.log";

class ContentLogSink {
public:
    virtual ~ContentLogSink() = default;
    virtual void line(const QString& text) = 0;
    // A line already in UTF-8, as the engine builds its many findings.
    virtual void utf8Line(QByteArrayView text) { line(QString::fromUtf8(text)); }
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
    bool isOpen() const { return m_file.isOpen(); }
    void line(const QString& text) override;
    void utf8Line(QByteArrayView text) override;
    // False when the log could not be completed; the old one then stays.
    bool close();
    QString errorString() const { return m_file.errorString(); }
    // The lines written since open.
    qsizetype lineCount() const { return m_lines; }

private:
    static constexpr qsizetype kBlockSize = 64 * 1024; // bytes
    void flush();

    platform::WholeFileWriter m_file;
    // Kept with its room between blocks: a run writes some hundred thousand
    // lines.
    QByteArray m_pending;
    qsizetype m_lines = 0;
};

} // namespace brenkolt::bank
