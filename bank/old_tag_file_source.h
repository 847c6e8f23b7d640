#pragma once
// Where an old-format bank's tags live: a text file the song database names.

#include <QString>

namespace brenkolt::bank {

// Implemented by the song database; tests use a fake.
class OldTagFileSource {
public:
    virtual ~OldTagFileSource() = default;
    // The text file holding the tags of an old-format bank; it need not exist.
    // Empty when the bank is known to have none.
    virtual QString GetOldTagFileName(const QString& BankFile) const = 0;
};

} // namespace brenkolt::bank
