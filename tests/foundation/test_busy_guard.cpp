// The busy guard's refusal rule and its alert.

#include "foundation/busy_guard.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

// Runs busyRefuses over a table of busy names, passes and rebuild flags, then checks the alert and
// the one-time note. An empty busy name is not refused. With the Never pass the other names in the
// table are refused, even the caller's own name or during a rebuild, while RebuildOrOwnName lets a
// call through when the rebuild flag is set or the busy name equals the caller's own.
TEST(BusyGuardTest, RefusesWhileBusyUnlessThePassApplies)
{
    const QString own = QStringLiteral("Remove special charters");
    struct Case {
        const char* busy;
        foundation::BusyPass pass;
        bool rebuild;
        bool refused;
    };
    const Case cases[] = {
        {"", foundation::BusyPass::Never, false, false},
        {"Change entries", foundation::BusyPass::Never, false, true},
        {"Change entries", foundation::BusyPass::Never, true, true},
        {"Remove special charters", foundation::BusyPass::Never, false, true},
        {"Change entries", foundation::BusyPass::RebuildOrOwnName, false, true},
        {"Change entries", foundation::BusyPass::RebuildOrOwnName, true, false},
        {"Remove special charters", foundation::BusyPass::RebuildOrOwnName, false, false},
        // The name must match exactly, trailing blank and all.
        {"Remove special charters ", foundation::BusyPass::RebuildOrOwnName, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foundation::busyRefuses(QLatin1String(c.busy), c.pass, own, c.rebuild), c.refused)
            << '"' << c.busy << "\" rebuild " << c.rebuild;
}

TEST(BusyGuardTest, AlertNamesTheBusyFunctionAndTheNoteComesOnce)
{
    // The name's trailing blank must reach p1 unchanged.
    const foundation::UserMessage alert = foundation::busyAlert(QStringLiteral("Delete/Import content "));
    EXPECT_EQ(alert.key, QStringLiteral("2244"));
    EXPECT_EQ(alert.p1, QStringLiteral("Delete/Import content "));
    EXPECT_EQ(alert.kind, foundation::UserMessage::Kind::Alert);

    // The first take() uses the note up, so the second returns false and nothing is pending.
    foundation::ToolNoteOnce note;
    EXPECT_TRUE(note.take());
    EXPECT_FALSE(note.take());
    EXPECT_FALSE(note.pending());
}

} // namespace
} // namespace brenkolt::app
