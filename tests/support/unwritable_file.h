#pragma once
// A file that cannot be replaced, whatever the user running the tests:
// read-only, and unchangeable where read-only does not stop the user (root).

#include "platform/paths/whole_file.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <utility>

namespace brenkolt::test {

class UnwritableFile {
public:
    explicit UnwritableFile(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (writable() && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0)
            m_immutable = true;
    }
    ~UnwritableFile() { makeWritable(); }
    UnwritableFile(const UnwritableFile&) = delete;
    UnwritableFile& operator=(const UnwritableFile&) = delete;

    void makeWritable()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        m_immutable = false;
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
    }
    // Whether the file can still be replaced by its own content.
    bool writable() const
    {
        QFile file(m_path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        return platform::writeWholeFile(m_path, bytes).isEmpty();
    }

private:
    QString m_path;
    bool m_immutable = false;
};

} // namespace brenkolt::test
