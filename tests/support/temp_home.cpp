// A temporary program folder per test.

#include "tests/support/temp_home.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::test {

// Points BRENKOLT_HOME at a fresh temporary folder for the object's life and then restores the
// environment. The old value is read before the body overwrites it, with a separate flag because
// an unset and an empty variable both read as empty. The environment belongs to the whole process,
// so nested objects must end in reverse order.
TempHome::TempHome()
    : m_previous(qgetenv("BRENKOLT_HOME")), m_hadPrevious(qEnvironmentVariableIsSet("BRENKOLT_HOME"))
{
    qputenv("BRENKOLT_HOME", m_dir.path().toUtf8());
}

TempHome::~TempHome()
{
    if (m_hadPrevious)
        qputenv("BRENKOLT_HOME", m_previous);
    else
        qunsetenv("BRENKOLT_HOME");
}

QString TempHome::path() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TempHome::file(const QString& relative) const
{
    return path() + relative;
}

void TempHome::write(const QString& relative, const QByteArray& bytes) const
{
    const QString full = file(relative);
    // Opening a file does not create its missing parent folders.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempHome::read(const QString& relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList treeOf(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next().mid(folder.size());
    // The iterator promises no order, so two listings compare only once sorted.
    entries.sort();
    return entries;
}

} // namespace brenkolt::test
