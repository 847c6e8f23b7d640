// The "Set Hex Code" window in the program: opened by its menu item over the
// session's patcher, pausing the keyboard's input at the program's gates while
// Execute runs, and leaving the busy name of other windows alone on Exit.

#include "app/session.h"
#include "app/ui/tform2.h"
#include "batch/hex_code.h"
#include "batch/ui/tform12.h"
#include "tests/app/ui/wired_keyboard_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

using HexCodeWiring = WiredKeyboardTest;

TEST_F(HexCodeWiring, ExecuteMarksTheLongJobInTheProgramsGates)
{
    fixture.home.write(QStringLiteral("Bank/A.RGT"),
                       BankBuilder().memory({bankItem(0x07, QByteArray("\x00\x00\x7F", 3))}).build());
    batch::HexCodeFields& fields = fixture.windows->session().hexCode().fields();
    fields.gpm = QStringLiteral("07");
    fields.offset = QStringLiteral("03");
    fields.ifValue = QStringLiteral("00");
    fields.bankFolder = fixture.home.file(QStringLiteral("Bank"));

    fixture.main().findChild<QAction*>(QStringLiteral("MenuItem14"))->trigger();
    batch::ui::TForm12& window = *fixture.windows->Form12;
    ASSERT_TRUE(window.isVisible());

    QList<bool> whileRunning;
    QTimer::singleShot(0, [&] { whileRunning << ports.gates().LongJobRunning(); });
    controlOf<QPushButton>(window, "Button2")->click();
    EXPECT_EQ(whileRunning, QList<bool>{true}) << "the pending events run while the job is marked";
    EXPECT_FALSE(ports.gates().LongJobRunning());
    EXPECT_TRUE(fixture.prompts.boxes.contains(QStringLiteral("2930"))) << qPrintable(fixture.prompts.boxes.join('|'));
    EXPECT_EQ(controlOf<QListWidget>(window, "ListBox1")->count(), 2);
    EXPECT_EQ(fields.results.size(), 2) << "the list lives in the session's patcher";

    // Exit leaves a busy name alone: the window set none, so the name belongs
    // to a window that is still open.
    fixture.main().ActiveFunctionName = QStringLiteral("Playlist");
    ports.gates().setLongJobRunning(true);
    controlOf<QPushButton>(window, "BitBtn1")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(fixture.main().ActiveFunctionName, QStringLiteral("Playlist"));
    EXPECT_FALSE(ports.gates().LongJobRunning());
    EXPECT_TRUE(fields.bankFolder.isEmpty());
}

} // namespace
} // namespace brenkolt::test
