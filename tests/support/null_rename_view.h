#pragma once
// A view of the cleaner's Rename List that shows nothing, for tests that run
// the cleaner without its window.

#include "sync/name_cleaner.h"

namespace brenkolt::test {

class NullRenameView : public sync::RenameJobView {
public:
    void lockMainWindow() override {}
    void unlockMainWindow() override {}
    void proposalDone(int) override {}
};

} // namespace brenkolt::test
