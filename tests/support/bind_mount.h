#pragma once
// A second view of a folder of the computer's own disk, as "mount --bind"
// makes it, an overlay of folders, or a memory file system standing for a
// stick, for the tests of what counts as a drive of its own and what lies
// inside a folder. Needs the right to mount (root);
// mounted() says whether it was granted, so that a test can skip itself.
// Taken away again when the object goes.

#include <QFile>
#include <QString>

#include <sys/mount.h>

namespace brenkolt::test {

class TestMount {
public:
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;
    ~TestMount()
    {
        if (m_mounted)
            ::umount2(m_view.constData(), MNT_DETACH);
    }

    bool mounted() const { return m_mounted; }

protected:
    TestMount(const QByteArray& source, const QString& view, const char* type, unsigned long flags,
              const QByteArray& options)
        : m_view(QFile::encodeName(view))
    {
        m_mounted = ::mount(source.constData(), m_view.constData(), type, flags,
                            options.isEmpty() ? nullptr : options.constData())
                    == 0;
    }

private:
    QByteArray m_view;
    bool m_mounted = false;
};

// "mount --bind folder view".
class BindMount : public TestMount {
public:
    BindMount(const QString& folder, const QString& view)
        : TestMount(QFile::encodeName(folder), view, nullptr, MS_BIND, {})
    {
    }
};

// "mount -t overlay -o lowerdir=…,upperdir=…,workdir=… overlay view": the
// files of lower, written into upper; work must be an empty folder on
// upper's file system.
class OverlayMount : public TestMount {
public:
    OverlayMount(const QString& lower, const QString& upper, const QString& work, const QString& view)
        : TestMount("overlay", view, "overlay", 0,
                    "lowerdir=" + QFile::encodeName(lower) + ",upperdir=" + QFile::encodeName(upper)
                        + ",workdir=" + QFile::encodeName(work))
    {
    }
};

// "mount -t tmpfs tmpfs view": a drive of its own, as a stick is, mounted
// away from the system's folders.
class TmpfsMount : public TestMount {
public:
    explicit TmpfsMount(const QString& view) : TestMount("tmpfs", view, "tmpfs", 0, {}) {}
};

} // namespace brenkolt::test
