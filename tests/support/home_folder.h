#pragma once
// The user's home folder set to another folder for one test, as the
// program reads it (QDir::homePath from HOME), and put back after it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace brenkolt::test {

class HomeFolderFor {
public:
    explicit HomeFolderFor(const QString& folder) : m_previous(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(folder));
    }
    ~HomeFolderFor()
    {
        if (m_previous.isNull())
            qunsetenv("HOME");
        else
            qputenv("HOME", m_previous);
    }
    HomeFolderFor(const HomeFolderFor&) = delete;
    HomeFolderFor& operator=(const HomeFolderFor&) = delete;

private:
    const QByteArray m_previous;
};

} // namespace brenkolt::test
