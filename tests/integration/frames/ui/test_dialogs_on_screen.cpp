// A dialog the program opens while one of its windows is kept above (the
// import guide, the bank tools) under a real window manager (openbox on the
// private display): the dialog must lie over that window, where the musician
// can reach its list and buttons, not under it. The program's own pickers
// are opened, each in a fresh process, as a window's first showing in a run
// is placed and stacked apart from later ones.

#include "app/ui/dialog_service.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform21.h"
#include "script/ui/script_dialogs.h"
#include "script/ui/tform16.h"
#include "songdb/ui/tform26.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include <QAction>

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// A question box or picker the program opens lies over the window it belongs
// to, as the window manager frames it: the menu's "Create MIDI files" count
// question and a file picker over the main window, and "Create OTS"'s octave
// question, asked for the script window while that one is hidden, over the
// window in use. The main window stands away from the screen's middle, so that
// neither the corner nor the middle passes.
struct OpensOver {
    const char* name;
    // Opens the dialog as the program does, over the main window in use;
    // returns when it closed.
    std::function<void(MainWindowFixture&)> open;
};

class DialogOverItsWindow : public ProgramOnScreen<::testing::TestWithParam<OpensOver>> {};

TEST_P(DialogOverItsWindow, TheWindowManagerShowsItOverItsWindow)
{
    prepare({});
    f.start();
    LoopbackWiring wiring(f);
    QWidget* owner = &f.main();
    ASSERT_TRUE(shownInTheStack(x, *owner));
    QRect ownerFrame;
    const auto ownerAt = [&] {
        for (const ClientWindow& w : x.stacking())
            if (w.viewable && w.id == quint64(owner->winId()))
                ownerFrame = w.frame;
        return ownerFrame;
    };
    // Smaller than the screen and near its bottom right corner.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    owner->setMinimumSize(0, 0);
    owner->resize(area.width() / 2, area.height() / 2);
    owner->move(area.right() - owner->width() - 40, area.bottom() - owner->height() - 60);
    ASSERT_TRUE(settle([&] { return ownerAt().width() < area.width() * 2 / 3 && ownerFrame.x() > area.width() / 3; }))
        << "the main window stayed at " << ownerFrame.x() << ',' << ownerFrame.y() << ' ' << ownerFrame.width() << 'x'
        << ownerFrame.height();
    x.activate(quint64(owner->winId()));
    settle([&] { return QApplication::activeWindow() == owner; }, 3000);

    QRect dialogFrame;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        // Where the window manager shows it once it stopped placing it.
        QRect last;
        int same = 0;
        settle([&] {
            QRect now;
            for (const ClientWindow& w : x.stacking()) {
                if (w.viewable && w.id == quint64(dialog->winId()))
                    now = w.frame;
            }
            same = !now.isNull() && now == last ? same + 1 : 0;
            last = now;
            return same >= 10;
        });
        dialogFrame = last;
        dialog->reject();
    });
    GetParam().open(f);
    ASSERT_FALSE(dialogFrame.isNull()) << "the window manager never showed " << qPrintable(title);
    // Its middle near its window's middle: a dialog that grows as it shows
    // moves its middle a little.
    const QPoint off = dialogFrame.center() - ownerFrame.center();
    const QString where = QStringLiteral("%1 at %2,%3, its window's frame at %4,%5 %6x%7")
                              .arg(title)
                              .arg(dialogFrame.x())
                              .arg(dialogFrame.y())
                              .arg(ownerFrame.x())
                              .arg(ownerFrame.y())
                              .arg(ownerFrame.width())
                              .arg(ownerFrame.height());
    EXPECT_LE(std::abs(off.x()), ownerFrame.width() / 8) << qPrintable(where);
    EXPECT_LE(std::abs(off.y()), ownerFrame.height() / 8) << qPrintable(where);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogOverItsWindow,
    ::testing::Values(OpensOver{"CreateMidiFilesQuestion",
                                [](MainWindowFixture& f) {
                                    ASSERT_NE(f.main().menuItem8(), nullptr);
                                    f.main().menuItem8()->trigger();
                                }},
                      OpensOver{"OctaveQuestionOfTheHiddenScriptWindow",
                                [](MainWindowFixture& f) {
                                    ASSERT_FALSE(f.windows->Form16->isVisible());
                                    script::ui::ScriptDialogs dialogs;
                                    dialogs.getText(f.windows->Form16, QStringLiteral("Question >> "),
                                                    QStringLiteral("Keyboard Octave?  (-1,0,1)"), QStringLiteral("0"));
                                }},
                      OpensOver{"FilePicker",
                                [](MainWindowFixture& f) {
                                    app::ui::QtDialogService dialogs;
                                    dialogs.chooseOpenFile(&f.main(), f.context.settings.setup.bankFolder,
                                                           QStringLiteral("Registration file (*.rgt)"));
                                }}),
    [](const ::testing::TestParamInfo<OpensOver>& info) { return info.param.name; });

} // namespace
} // namespace brenkolt::test
