// A dialog the program opens while one of its windows is kept above (the
// import guide, the bank tools) under a real window manager (openbox on the
// private display): the dialog must lie over that window, where the musician
// can reach its list and buttons, not under it. The program's own pickers
// are opened, each in a fresh process, as a window's first showing in a run
// is placed and stacked apart from later ones.

#include "app/ui/dialog_service.h"
#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform21.h"
#include "songdb/ui/tform26.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

struct KeptAbove {
    const char* name;
    // Opens the window as the program does and gives it back.
    std::function<QWidget*(MainWindowFixture&)> open;
};

class DialogOverWindowKeptAbove : public ProgramOnScreen<::testing::TestWithParam<KeptAbove>> {};

TEST_P(DialogOverWindowKeptAbove, ThePickerLiesOverIt)
{
    foundation::SetupValues& setup = prepare({});
    f.start();
    app::ui::TForm2& main = f.main();
    ASSERT_TRUE(shownInTheStack(x, main));

    QWidget* kept = GetParam().open(f);
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(kept->isVisible());
    ASSERT_TRUE(kept->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), kept->windowTitle()) >= 0; }));

    // The picker of Create Database's default bank, as the program opens it
    // over the main window; looked at once the window manager shows it.
    QString stack;
    bool over = false;
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(picker, nullptr);
        const QString title = picker->windowTitle();
        settle([&] { return stackIndex(x.stacking(), title) >= 0; });
        over = settle([&] {
            const QList<ClientWindow> now = x.stacking();
            return stackIndex(now, title) > stackIndex(now, kept->windowTitle());
        }, 3000);
        for (const ClientWindow& w : x.stacking())
            if (w.viewable)
                stack += w.title + QLatin1String(" | ");
        picker->reject();
    });
    app::ui::QtDialogService dialogs;
    dialogs.chooseOpenFile(&main, setup.bankFolder, QStringLiteral("Registration file (*.rgt)"));
    EXPECT_TRUE(over) << "the picker lies under " << qPrintable(kept->windowTitle()) << ": " << qPrintable(stack);
    kept->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DialogOverWindowKeptAbove,
    ::testing::Values(
        // Shown when no database is found, kept above until a button of its own.
        KeptAbove{"ImportGuide",
                  [](MainWindowFixture& f) -> QWidget* {
                      QWidget* guide = f.windows->Form26;
                      guide->show();
                      return guide;
                  }},
        KeptAbove{"DeleteImportContent",
                  [](MainWindowFixture& f) -> QWidget* {
                      f.main().MenuItem23Click();
                      return f.windows->Form19;
                  }},
        KeptAbove{"ConvertRegistrations",
                  [](MainWindowFixture& f) -> QWidget* {
                      f.main().MenuItem24Click();
                      return f.windows->Form21;
                  }}),
    [](const ::testing::TestParamInfo<KeptAbove>& info) { return info.param.name; });

} // namespace
} // namespace brenkolt::test
