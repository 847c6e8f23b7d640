// The busy guard's refusal rule and its alert.

#include "app/busy_guard.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

// Walks a table of busy names through busyRefuses. An empty busy name passes even under Never,
// while under Never a rebuild or the function's own name makes no difference. Under
// RebuildOrOwnName either one is enough: "Change entries" is refused until rebuild is true, and
// the own name passes without a rebuild.
TEST(BusyGuardTest, RefusesWhileBusyUnlessThePassApplies)
{
    const QString own = QStringLiteral("Remove special charters");
    struct Case {
        const char* busy;
        BusyPass pass;
        bool rebuild;
        bool refused;
    };
    const Case cases[] = {
        {"", BusyPass::Never, false, false},
        {"Change entries", BusyPass::Never, false, true},
        {"Change entries", BusyPass::Never, true, true},
        {"Remove special charters", BusyPass::Never, false, true},
        {"Change entries", BusyPass::RebuildOrOwnName, false, true},
        {"Change entries", BusyPass::RebuildOrOwnName, true, false},
        {"Remove special charters", BusyPass::RebuildOrOwnName, false, false},
        // The name must match exactly, trailing blank and all.
        {"Remove special charters ", BusyPass::RebuildOrOwnName, false, true},
    };
    // The busy name is printed in quotes so that a trailing blank shows when a row fails.
    for (const Case& c : cases)
        EXPECT_EQ(busyRefuses(QLatin1String(c.busy), c.pass, own, c.rebuild), c.refused)
            << '"' << c.busy << "\" rebuild " << c.rebuild;
}

TEST(BusyGuardTest, AlertNamesTheBusyFunctionAndTheNoteComesOnce)
{
    // The trailing blank has to reach p1 unchanged.
    const UserMessage alert = busyAlert(QStringLiteral("Delete/Import content "));
    EXPECT_EQ(alert.key, QStringLiteral("2244"));
    EXPECT_EQ(alert.p1, QStringLiteral("Delete/Import content "));
    EXPECT_EQ(alert.kind, UserMessage::Kind::Alert);

    // The first take() uses the note up, so the second returns false and nothing stays pending.
    ToolNoteOnce note;
    EXPECT_TRUE(note.take());
    EXPECT_FALSE(note.take());
    EXPECT_FALSE(note.pending());
}

} // namespace
} // namespace brenkolt::app
