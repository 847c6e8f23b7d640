// Notes of several lines on a laptop's screen under a real window manager
// (openbox on the private display), in the program's own font: the whole
// text, measured as one line, fits the screen's width, so the lines come as
// the program wrote them. Each line shows above the note's button. A short
// note shows its whole title in the window manager's frame.

#include "app/language_choice.h"
#include "app/ui/message_windows.h"
#include "tests/integration/frames/on_screen.h"
#include "tests/journey/x11_clients.h"
#include "foundation/event_pump.h"
#include "foundation/language_texts.h"
#include "foundation/user_message.h"
#include "tests/support/window_checks.h"

#include <QApplication>
#include <QHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

namespace foundation = brenkolt::foundation;
using app::ui::MessageWindows;

// Notes of several lines as the program words them, in both languages: the
// playlists a renaming could not write, the FNR files moved into the pool.
// Their last line shows whole above the OK button.
TEST(MessageLinesOnTheScreen, EveryLineOfANoteOfSeveralLinesShowsAboveItsButton)
{
    const QString lists = QStringList{QStringLiteral("Abend & Tanz.plst"), QStringLiteral("Probe Köln.plst"),
                                      QStringLiteral("Solo.plst")}
                              .join(QLatin1Char('\n'));
    const QString pool = QStringList{QStringLiteral("\\Bank\\Schlager\\00012.mid"),
                                     QStringLiteral("\\Bank\\Schlager\\00013.mid")}
                             .join(QLatin1Char('\n'));
    const foundation::UserMessage messages[] = {
        foundation::UserMessage::alert(QStringLiteral("15238"), QStringLiteral("/home/musician/Playlists"), lists),
        foundation::UserMessage::note(QStringLiteral("2468"), QStringLiteral("/home/musician/FNR Pool"), pool,
                                      QStringLiteral("/home/musician/DB/Create.log")),
        foundation::UserMessage{QStringLiteral("15238"), QStringLiteral("/home/musician/Playlists"),
                                QStringLiteral("Solo.plst"), {}, foundation::UserMessage::Kind::TimedNote},
    };
    foundation::QtEventPump pump;
    MessageWindows windows(pump);
    QWidget main;
    main.setGeometry(100, 80, 1096, 560);
    main.show();
    windows.setMainWindow(&main);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* language : {"EN", "DE"}) {
        foundation::LanguageTexts texts;
        ASSERT_TRUE(texts.load(QLatin1String(language)));
        windows.setTexts(&texts);
        for (const foundation::UserMessage& message : messages) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), message.key)));
            QStringList faults;
            QString shown;
            int textBottom = 0;
            int below = 0;
            const auto look = [&] {
                QWidget* window = windows.currentWindow();
                if (!window || !window->isVisible())
                    return false;
                const auto* label = window->findChild<QLabel*>("MessageLabel");
                shown = label->text();
                faults = messageFaults(window, screen);
                textBottom = label->y() + label->sizeHint().height();
                const auto* ok = window->findChild<QPushButton*>("OkButton");
                below = ok ? ok->y() : window->height();
                return true;
            };
            if (message.kind == foundation::UserMessage::Kind::TimedNote) {
                // Looked at as it shows, in the note's own wait.
                std::function<void()> again = [&] {
                    if (!look())
                        QTimer::singleShot(0, &main, again);
                };
                QTimer::singleShot(0, &main, again);
                windows.show(&main, message, 0);
            } else {
                QTimer::singleShot(0, [&] {
                    ASSERT_TRUE(look());
                    windows.currentWindow()->findChild<QPushButton*>("OkButton")->click();
                });
                windows.show(&main, message);
            }
            ASSERT_FALSE(shown.isEmpty()) << "the message never showed";
            EXPECT_GE(shown.count(QLatin1Char('\n')), 2) << qPrintable(shown);
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            EXPECT_LE(textBottom, below) << "the last line lies under the button: " << qPrintable(shown);
        }
    }
}

// How many columns of a frame's title window are left free at its right
// end: a title the window manager had to cut fills it to its end with "…",
// one shown whole leaves the rest of the bar empty. -1 when no title shows.
int roomRightOfTitle(const QImage& label)
{
    if (label.isNull() || label.width() < 4)
        return -1;
    QHash<QRgb, int> counts;
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x)
            ++counts[label.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    const auto differs = [ground](QRgb pixel) {
        return std::abs(qGray(pixel) - qGray(ground)) > 60;
    };
    int rightmost = -1;
    for (int x = 0; x < label.width(); ++x)
        for (int y = 0; y < label.height(); ++y)
            if (differs(label.pixel(x, y)))
                rightmost = x;
    return rightmost < 0 ? -1 : label.width() - 1 - rightmost;
}

// The summary of a Sync run ("Sync: Bank."), the end of a set list ("Ende der
// Playlist.") and a short question: each window as wide as its frame's title
// needs, so the frame shows "Hinweis", not "Hi… is" or "N…".
TEST(MessageLinesOnTheScreen, AShortMessageShowsItsWholeTitle)
{
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    foundation::QtEventPump pump;
    MessageWindows windows(pump);
    QWidget main;
    main.setGeometry(100, 80, 1096, 560);
    main.show();
    windows.setMainWindow(&main);
    for (const char* language : {"EN", "DE"}) {
        QTranslator captions;
        app::installCaptionTranslator(*QCoreApplication::instance(), captions, QLatin1String(language),
                                      QCoreApplication::applicationDirPath());
        foundation::LanguageTexts texts;
        ASSERT_TRUE(texts.load(QLatin1String(language)));
        windows.setTexts(&texts);
        for (const foundation::UserMessage& message :
             {foundation::UserMessage::note(QStringLiteral("Sync: Bank.")),
              foundation::UserMessage::note(QStringLiteral("4223")),
              foundation::UserMessage{QStringLiteral("OK?"), {}, {}, {}, foundation::UserMessage::Kind::Question}}) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(language), message.key)));
            QString title;
            int room = -1;
            int width = 0;
            int labelWidth = 0;
            QTimer::singleShot(0, [&] {
                QWidget* window = windows.currentWindow();
                ASSERT_NE(window, nullptr);
                title = window->windowTitle();
                width = window->frameGeometry().width();
                // Once the window manager has framed it and drawn its title.
                quint64 label = 0;
                const bool titled = settle(
                    [&] {
                        for (const ClientWindow& client : x.stacking())
                            if (client.title == title && client.viewable)
                                label = x.titleLabel(client.id);
                        return label && roomRightOfTitle(x.contents(label)) >= 0;
                    },
                    10000);
                if (titled) {
                    // Drawn for the frame it ends in: the window manager's
                    // frame is the one the window has, and the title's pixels
                    // read the same twice running.
                    QImage drawn = x.contents(label);
                    settle(
                        [&] {
                            int framed = -1;
                            for (const ClientWindow& client : x.stacking())
                                if (client.title == title && client.viewable)
                                    framed = client.frame.width();
                            const QImage again = x.contents(label);
                            const bool steady = again == drawn && framed == window->frameGeometry().width();
                            drawn = again;
                            return steady;
                        },
                        5000);
                    room = roomRightOfTitle(drawn);
                    labelWidth = drawn.width();
                    width = window->frameGeometry().width();
                }
                const char* button = message.kind == foundation::UserMessage::Kind::Question ? "NoButton" : "OkButton";
                window->findChild<QPushButton*>(QLatin1String(button))->click();
            });
            if (message.kind == foundation::UserMessage::Kind::Question)
                windows.AskYesNo(&main, message.key, 0x00FFFF, 0);
            else
                windows.ShowOkNote(&main, texts.messageText(message), 0x00FFFF, 0);
            EXPECT_GE(room, 6) << "the frame of a window " << width << " px wide cuts its title \""
                               << title.trimmed().toStdString() << "\" in " << labelWidth << " px";
        }
        QCoreApplication::removeTranslator(&captions);
    }
}

// Create Database's playlist check asks its questions through the Playlist
// window, which is closed while the build runs: under a real window manager
// they lie over the main window the musician watches, never at the screen's
// edge where that never-shown window stands.
TEST(MessageLinesOnTheScreen, AQuestionForAWindowThatIsNotShownLiesOverTheMainWindow)
{
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    foundation::QtEventPump pump;
    MessageWindows windows(pump);
    QWidget main;
    main.setWindowTitle(QStringLiteral("Brenkolt main"));
    main.setGeometry(560, 300, 640, 380);
    main.show();
    windows.setMainWindow(&main);
    QWidget playlist; // the Playlist window, not shown
    playlist.setWindowTitle(QStringLiteral("Playlist"));
    const auto frameOf = [&x](quint64 id) {
        for (const ClientWindow& w : x.stacking())
            if (w.viewable && w.id == id)
                return w.frame;
        return QRect();
    };
    ASSERT_TRUE(settle([&] { return !frameOf(quint64(main.winId())).isEmpty(); }, 10000));

    QRect question;
    QElapsedTimer waited;
    waited.start();
    std::function<void()> look = [&] {
        QWidget* window = windows.currentWindow();
        if (window && window->isVisible())
            question = frameOf(quint64(window->winId()));
        if (!question.isEmpty() || waited.elapsed() > 20000) {
            if (window)
                window->findChild<QPushButton*>(QStringLiteral("YesButton"))->click();
            return;
        }
        QTimer::singleShot(20, &main, look);
    };
    QTimer::singleShot(0, &main, look);
    windows.AskYesNo(&playlist, QStringLiteral("Convert the old list files of the database folder?"), 0x00FFFF, 0);
    ASSERT_FALSE(question.isEmpty()) << "the question never showed";
    const QRect mainFrame = frameOf(quint64(main.winId()));
    EXPECT_TRUE(mainFrame.contains(question.center()))
        << "the question at " << question.x() << ',' << question.y() << ' ' << question.width() << 'x'
        << question.height() << ", the main window at " << mainFrame.x() << ',' << mainFrame.y() << ' '
        << mainFrame.width() << 'x' << mainFrame.height();
}

} // namespace
} // namespace brenkolt::test
