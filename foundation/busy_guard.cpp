// The busy guard's refusal rule and the once-only tool note.

#include "foundation/busy_guard.h"

namespace brenkolt::foundation {

// An empty name means that nothing is running and lets every opener through; only then does the
// pass matter.
bool busyRefuses(const QString& ActiveFunctionName, BusyPass pass, const QString& ownName,
                 bool RebuildDatabaseOnExit)
{
    if (ActiveFunctionName.isEmpty())
        return false;
    if (pass == BusyPass::RebuildOrOwnName && (RebuildDatabaseOnExit || ActiveFunctionName == ownName))
        return false;
    return true;
}

// The name must match exactly, and an empty ownName releases nothing.
void releaseBusyName(QString& ActiveFunctionName, const QString& ownName)
{
    if (!ownName.isEmpty() && ActiveFunctionName == ownName)
        ActiveFunctionName.clear();
}

UserMessage busyAlert(const QString& ActiveFunctionName)
{
    return UserMessage::alert(QStringLiteral("2244"), ActiveFunctionName);
}

// The old state is read before it is cleared, so the first call alone answers true.
bool ToolNoteOnce::take()
{
    const bool first = m_pending;
    m_pending = false;
    return first;
}

} // namespace brenkolt::foundation
