#pragma once
// A second view of a folder of the computer's own disk, as "mount --bind"
// makes it, for the tests of what counts as a drive of its own. Needs the
// right to mount (root); mounted() says whether it was granted, so that a
// test can skip itself. Taken away again when the object goes.

#include <QFile>
#include <QString>

#include <sys/mount.h>

namespace brenkolt::test {

class BindMount {
public:
    BindMount(const QString& folder, const QString& view)
        : m_view(QFile::encodeName(view))
    {
        m_mounted = ::mount(QFile::encodeName(folder).constData(), m_view.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~BindMount()
    {
        if (m_mounted)
            ::umount2(m_view.constData(), MNT_DETACH);
    }
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;

    bool mounted() const { return m_mounted; }

private:
    QByteArray m_view;
    bool m_mounted = false;
};

} // namespace brenkolt::test
