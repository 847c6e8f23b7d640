#pragma once
// Where the single-instance socket and the lock file live, apart from the
// server itself so that the program's context can hold them without Network.

#include <QString>

namespace brenkolt::foundation {

inline constexpr const char* kIpcServerName = "BrenkoltIPCSrv";
inline constexpr const char* kAppMutexName = "BrenkoltMutex";

// The defaults lie in the user's runtime folder, so two users never see each
// other's program; tests pass a temporary folder so they never meet a running
// program.
struct InstanceNames {
    QString serverName; // full socket path
    QString mutexPath;  // full lock-file path

    static InstanceNames inFolder(const QString& folder);
    static InstanceNames perUser();
};

} // namespace brenkolt::foundation
