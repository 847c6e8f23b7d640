// A tool that locks the main window for its run gives it back as it found
// it: Check Bank File with its result list left, and Create Database answered No,
// leave the folded window with the controls it showed before, and no "Play
// Midi" that only the unfolded window shows.

#include "tests/journey/ui/journey_fixture.h"

#include <QRegularExpression>
#include <QStringList>

namespace brenkolt::test {
namespace {

class MainWindowAfterAStep : public Journey {
protected:
    // The main window's controls as the player sees them, by name.
    QStringList shownControls()
    {
        QStringList names;
        for (const QWidget* w : main().findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) && w->isVisible())
                names << w->objectName();
        }
        names.sort();
        names.removeDuplicates();
        return names;
    }

    // The messages answered from here on as given, every other one No.
    void answerFromNowOn(std::initializer_list<std::pair<const char*, bool>> answers)
    {
        EXPECT_TRUE(watcher->faults.isEmpty()) << qPrintable(watcher->faults.join('\n'));
        watcher = std::make_unique<MessageWatcher>();
        // Each question by its words before the first of its arguments.
        static const QRegularExpression argument(QStringLiteral("%%%|\\$\\$\\$|###"));
        for (const auto& [key, yes] : answers)
            watcher->answer(text(key).split(argument).constFirst(), yes);
    }

    bool idle() { return main().ActiveFunctionName.isEmpty() && !QApplication::activeModalWidget(); }

    static QString difference(const QStringList& before, const QStringList& after)
    {
        QStringList lines;
        for (const QString& name : after)
            if (!before.contains(name))
                lines << QStringLiteral("shown now: ") + name;
        for (const QString& name : before)
            if (!after.contains(name))
                lines << QStringLiteral("gone: ") + name;
        return lines.join(QLatin1Char('\n'));
    }
};

TEST_F(MainWindowAfterAStep, CheckBankFileAndARefusedCreateDatabaseLeaveTheWindowAsTheyFoundIt)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return idle(); }));
    const QStringList before = shownControls();
    ASSERT_FALSE(before.contains(QStringLiteral("Button1"))) << "the idle window shows \"Play Midi\"";

    // Check Bank File over the evening's banks, its result list left with
    // the mouse and a repair declined.
    answerFromNowOn({{"2421", true}, {"2432", false}, {"2420", false}});
    menu("MenuItem12"); // "Check Bank File"
    auto* results = control<QWidget>(&main(), "ListBox4");
    ASSERT_TRUE(waitUntil([&] { return idle() && (results->isVisible() || !watcher->take().isEmpty()); }, 60000));
    if (results->isVisible()) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(results, &leave);
        ASSERT_TRUE(waitUntil([&] { return idle() && !results->isVisible(); }));
    }
    EXPECT_TRUE(watcher->unexpectedQuestions.isEmpty()) << qPrintable(watcher->unexpectedQuestions.join('\n'));
    EXPECT_EQ(difference(before, shownControls()).toStdString(), "") << "after Check Bank File";
    checkStep("after Check Bank File");

    // Create Database, its first question answered No.
    answerFromNowOn({{"2425", false}});
    menu("MenuItem5"); // "Create Database"
    ASSERT_TRUE(waitUntil([&] { return idle() && !watcher->take().isEmpty(); }));
    EXPECT_EQ(program->terminations, 0) << "the refused build started the program again";
    EXPECT_EQ(difference(before, shownControls()).toStdString(), "") << "after No to Create Database";
    checkStep("after No to Create Database");
}

} // namespace
} // namespace brenkolt::test
