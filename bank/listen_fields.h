#pragma once
// listen.dbf's name fields share their names with the song tables' but keep
// names whole; the code names them only through these, so that what reads a
// playlist's names stands apart from what reads the song tables' cut ones.
// They live here, below the playlist folder that owns the table, beside the
// song tables' names, because the database cleanup's playlist check reads
// them too.

namespace brenkolt::bank {

inline constexpr const char* kListenSubDirField = "SubDir";
inline constexpr const char* kListenBankField = "Bank";
inline constexpr const char* kListenBankExtField = "BankExt";
inline constexpr const char* kListenSubDirExtField = "SubDirExt";

} // namespace brenkolt::bank
