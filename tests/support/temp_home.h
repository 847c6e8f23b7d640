#pragma once
// A temporary program folder for one test: BRENKOLT_HOME points at it while the
// object lives, so no test touches the build tree or another test's files.

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// Every file and folder below a folder (hidden ones too), as sorted paths
// relative to it: two listings compare whether anything was written there.
QStringList treeOf(const QString& folder);

} // namespace brenkolt::test
