// The Sync window's run as the musician meets it under a real window manager
// (openbox on the private display): the window stays on top, and every
// question and note of its run must come up over it and take the click on
// its own button; after the run the first click on "Exit" closes the window.
// A message behind the window would swallow every click on it unseen.

#include "app/ui/message_windows.h"
#include "foundation/app_context.h"
#include "foundation/event_pump.h"
#include "platform/clock/clock.h"
#include "platform/desktop/fake_desktop.h"
#include "sync/ui/tform3.h"
#include "tests/integration/frames/ui/program_on_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Takes screen coordinates, so callers convert with mapToGlobal first. The click goes through the
// X connection and not straight to a widget, which is what lets a wrongly stacked window show up
// as a missed click.
void click(X11Clients& x, QPoint at)
{
    x.click(at.x(), at.y());
}

// Creates the parent folders first, so callers can name a file in a tree that does not exist yet.
// A failed open is recorded as a fatal failure but leaves only this helper; the calling test runs
// on.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs a real TForm3 over two folder trees in a temporary directory, with real message windows and
// event pump but a fake desktop. The window is closed and reopened first, then a timer answers the
// run's messages while the test waits for the run to end.
TEST(SyncOnTheScreen, EveryMessageOfARunWithCaseTwinsComesUpOverTheWindowAndTheFirstExitCloses)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    foundation::QtEventPump pump;
    app::ui::MessageWindows messages(pump);
    platform::FakeDesktop desktop;
    tellTheRealScreen(desktop);
    foundation::AppContext context(messages, platform::systemClock(), desktop, pump);
    context.texts.load(QStringLiteral("EN"));
    // The context takes the message windows in its constructor, so its texts can only be handed to
    // them afterwards.
    messages.setTexts(&context.texts);

    const QString stick = dir.path() + QStringLiteral("/stick");
    const QString pc = dir.path() + QStringLiteral("/pc/");
    foundation::Settings& s = context.settings;
    s.setup.midiFolder = pc + QStringLiteral("Midi");
    s.setup.bankFolder = pc + QStringLiteral("Banks");
    s.WorkstationMidiDir = stick + QStringLiteral("/Midi");
    s.WorkstationBankDir = stick + QStringLiteral("/Banks");
    QDir().mkpath(stick + QStringLiteral("/Midi"));
    // Opening for writing creates an empty file; its name ends in the "01" that configName returns
    // below.
    QFile(stick + QStringLiteral("/ConfigV13_01")).open(QIODevice::WriteOnly);
    // The case twins: Midi/Pop and Midi/POP each hold a "Tom & Jerry.mid", of equal length (3
    // bytes) but different content.
    for (const char* folder : {"Pop", "POP"})
        write(pc + QStringLiteral("Midi/") + QLatin1String(folder) + QStringLiteral("/Tom & Jerry.mid"), folder);
    write(pc + QStringLiteral("Midi/Süß/Abend.mid"), "new");

    sync::ui::TForm3 window;
    sync::ui::TForm3::Links links;
    links.filterText = [] { return QStringLiteral("SubDir=\"*\""); };
    links.configName = [] { return QStringLiteral("01"); };
    // Reports the stick folder, in truth a plain directory, as a vfat mount of its own. Names on
    // vfat do not differ by case alone, so Pop and POP would be one folder there.
    links.mounts = [&stick] {
        return platform::MountTable({{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/dev/sda1"),
                                      QStringLiteral("ext4"), false},
                                     {stick, QStringLiteral("/"), QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"),
                                      true}});
    };
    bool settingsWritten = false;
    links.writeSettings = [&settingsWritten] { settingsWritten = true; };
    window.attach(context, std::move(links));
    window.setKindIncluded(sync::ui::TForm3::Kind::Midi, true);
    // The run copies from the computer to the stick; the last check looks for the copied file
    // there.
    window.setFromWorkstation(false);
    ASSERT_TRUE(shownInTheStack(x, window));
    // Opened for the second time this evening: Exit took its stay-on-top
    // style, and the pointer coming over it puts that back.
    QPushButton* exitButton = window.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    click(x, exitButton->mapToGlobal(exitButton->rect().center()));
    ASSERT_TRUE(settle([&] { return !window.isVisible(); }, 3000));
    ASSERT_TRUE(shownInTheStack(x, window)) << [&] {
        QString all;
        for (const ClientWindow& w : x.stacking())
            all += QStringLiteral("%1 %2 %3\n").arg(w.id).arg(w.title).arg(w.viewable);
        return all.toStdString() + " wanted " + std::to_string(window.winId()) + " visible "
            + std::to_string(window.isVisible());
    }();
    click(x, window.mapToGlobal(QPoint(window.width() / 2, 8)));
    // The result is not asserted: without the flag the test goes on after 3 seconds. The stack is
    // looked at too, as changing window flags in Qt can hide a window and show it anew.
    settle([&] { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && stackIndex(x.stacking(), window.windowTitle()) >= 0; },
           3000);
    // A condition that is never true makes this a plain wait of 300 ms with events still handled.
    settle([] { return false; }, 300);
    // Drops whatever the earlier Exit or the reopening set, so the final check counts only what
    // the run and the last Exit write.
    settingsWritten = false;

    // Each message as it comes up: it must lie over the window once the
    // window manager has placed it; then its first button is clicked where
    // the screen shows it (Yes to each question, OK to each note).
    QStringList faults;
    QStringList seen;
    int answered = 0;
    QTimer answering;
    answering.setInterval(50);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QWidget* message = QApplication::activeModalWidget();
        if (!message || message->objectName() != QLatin1String("MessageDialogForm"))
            return;
        // The waits below handle events, so a running timer would enter this handler again for the
        // same message. Every path from here reaches the restart at the end.
        answering.stop();
        const QList<ClientWindow> stack = [&] {
            settle([&] { return stackIndex(x.stacking(), message->windowTitle()) >= 0; }, 3000);
            settle([] { return false; }, 300);
            return x.stacking();
        }();
        seen << message->findChild<QWidget*>(QStringLiteral("MessageLabel"))->property("text").toString();
        const qsizetype messageAt = stackIndex(stack, message->windowTitle());
        const qsizetype windowAt = stackIndex(stack, window.windowTitle());
        // A higher index lies nearer the front and a negative one means not in the stack: message
        // 4 under window 6 is a fault, and so is message -1.
        if (messageAt < 0 || messageAt < windowAt)
            faults << QStringLiteral("behind the Sync window (%1 < %2): %3")
                          .arg(messageAt)
                          .arg(windowAt)
                          .arg(message->findChild<QWidget*>(QStringLiteral("MessageLabel"))->property("text").toString());
        QWidget* button = message->findChild<QPushButton*>(QStringLiteral("YesButton"));
        if (!button)
            button = message->findChild<QPushButton*>(QStringLiteral("OkButton"));
        // The message may be deleted while the wait handles its click; the guarded pointer then
        // turns null and counts as closed.
        const QPointer<QWidget> shown(message);
        click(x, button->mapToGlobal(button->rect().center()));
        if (!settle([&] { return !shown || !shown->isVisible(); }, 3000)) {
            faults << QStringLiteral("the click on its button did not reach the message");
            // Closed by hand after noting the fault, so that the run can go on to its next
            // message.
            shown->close();
        }
        ++answered;
        answering.start();
    });
    // Started before the click on the start button, so that the first message already finds it
    // running.
    answering.start();

    QPushButton* start = window.findChild<QPushButton*>(QStringLiteral("Button6"));
    click(x, start->mapToGlobal(start->rect().center()));
    // Before the run begins Exit may be enabled with no message open, so those two conditions
    // alone could hold too early; the three answered messages rule that out.
    ASSERT_TRUE(settle([&] { return answered >= 3 && window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->isEnabled()
                                    && !QApplication::activeModalWidget(); },
                       30000))
        << answered << " messages answered";
    answering.stop();
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));

    QPushButton* exit = window.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    click(x, exit->mapToGlobal(exit->rect().center()));
    EXPECT_TRUE(settle([&] { return !window.isVisible(); }, 3000)) << "the first Exit left the window open";
    EXPECT_TRUE(settingsWritten);
    // "Abend.mid" has no case twin, so it must arrive whatever was answered about the others. On
    // failure the texts of the messages seen are printed.
    EXPECT_TRUE(QFile::exists(stick + QStringLiteral("/Midi/Süß/Abend.mid"))) << qPrintable(seen.join("\n---\n"));
}

} // namespace
} // namespace brenkolt::test
