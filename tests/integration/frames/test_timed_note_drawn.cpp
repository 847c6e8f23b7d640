// A timed note as the musician sees it under a real window manager (openbox
// on the private display): the window manager maps the note in its own time
// and asks it to draw itself then. While the caller waits the note's time,
// the screen must show the note's text, not an empty frame or what lay
// behind it.

#include "app/ui/message_windows.h"
#include "foundation/event_pump.h"
#include "tests/journey/x11_clients.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace brenkolt::test {
namespace {

TEST(TimedNoteOnTheScreen, ANoteShowsItsTextForItsWholeTime)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Owner"));
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    foundation::QtEventPump pump;
    app::ui::MessageWindows messages(pump);
    messages.setMainWindow(&owner);
    const quint32 noteColour = 0x00E6E6; // the default note background
    const QColor back = app::ui::colourFromSetting(noteColour);

    // Read from the screen by a watcher of its own while the program waits.
    const WindowGrab grab(qEnvironmentVariable("DISPLAY"), QStringLiteral("Note"), 800);
    messages.ShowTimedNote(&owner, QStringLiteral("End of the playlist."), noteColour, 0, 2000);
    QImage image;
    for (int wait = 0; wait < 500 && !grab.done(); ++wait)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    image = grab.image();
    ASSERT_FALSE(image.isNull()) << "no note on the screen";
    // Kept beside the test for a look at what the musician saw.
    image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/timed-note.png"));

    const auto near = [&back](QRgb pixel) {
        return std::abs(qRed(pixel) - back.red()) + std::abs(qGreen(pixel) - back.green())
                   + std::abs(qBlue(pixel) - back.blue())
               < 24;
    };
    qsizetype background = 0;
    qsizetype strokes = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (near(pixel))
                ++background;
            else if (qGray(pixel) < 80)
                ++strokes;
        }
    }
    const qsizetype all = qsizetype(image.width()) * image.height();
    EXPECT_GT(background * 2, all) << background << " of " << all << " pixels in the note's colour";
    EXPECT_GT(strokes, 40) << "no letters on the note";
}

} // namespace
} // namespace brenkolt::test
