#pragma once
// A temporary program folder for one test: BRENKOLT_HOME points at it while the
// object lives, so no test touches the build tree or another test's files.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace brenkolt::test {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    // The folder with a trailing "/".
    QString path() const;
    // Full path of a file or folder below the program folder.
    QString file(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace brenkolt::test
