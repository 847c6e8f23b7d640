#pragma once
// The main window's fixture on the private display (openbox): the desktop
// layer told the display's real screen, the song list's and the banks' folders
// in the test's home, the texts and captions in the test's language, and the
// program's windows wired over loopback MIDI and made-up windows of other
// programs. The tests of the program's windows on the screen share it.

#include "app/language_choice.h"
#include "app/ui/performance_parts.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/fake_desktop_windows.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/integration/frames/on_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

namespace brenkolt::test {

// The desktop layer told the screen the window manager shows, so that the
// program places its windows on what the musician sees.
inline void tellTheRealScreen(platform::FakeDesktop& desktop)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    desktop.setScreens({{screen->geometry(), screen->availableGeometry()}});
}

// The program's windows wired as the program wires them, with loopback MIDI
// ports and other programs' windows, by title, open before the wiring.
struct LoopbackWiring {
    explicit LoopbackWiring(MainWindowFixture& f, const QStringList& otherWindows = {})
        : others(opened(desktopWindows, otherWindows)),
          wiring(f.context, *f.windows, f.settingsFile, &selection, &ports, &desktopWindows)
    {
    }
    app::ui::PerformanceParts& parts() { return *wiring.performance(); }

    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    // The other programs' windows, in the order of their titles.
    QList<perform::FakeDesktopWindows::WindowId> others;
    app::ui::WindowWiring wiring;

private:
    static QList<perform::FakeDesktopWindows::WindowId> opened(perform::FakeDesktopWindows& desktop,
                                                               const QStringList& titles)
    {
        QList<perform::FakeDesktopWindows::WindowId> ids;
        for (const QString& title : titles)
            ids << desktop.addWindow(title);
        return ids;
    }
};

// How a test starts the program on the screen.
struct OnScreenStart {
    // The texts' and the windows' captions' language; none keeps the
    // fixture's English texts and the windows' own captions.
    const char* language = nullptr;
    // A playlist folder beside the song list's and the banks' folders.
    bool playlistFolder = false;
    // The song list counts as open, for the tools that need it.
    bool songListOpen = false;
};

// The main window's fixture on the private display, its X connection, and the
// caption catalogue of its language. Base is the test's gtest class
// (::testing::Test, or TestWithParam<…> for a table of cases).
template <class Base = ::testing::Test>
class ProgramOnScreen : public Base {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        ASSERT_TRUE(x.isOpen());
        tellTheRealScreen(f.desktop);
    }
    void TearDown() override
    {
        f.windows.reset();
        QCoreApplication::removeTranslator(&captions);
    }

    // Everything the start asks for set and made, for the test to add its
    // own before it calls f.start(); gives back the setup values.
    foundation::SetupValues& prepare(const OnScreenStart& how)
    {
        if (how.language) {
            f.context.LanguageCode = QLatin1String(how.language);
            f.context.texts.load(f.context.LanguageCode);
            app::installCaptionTranslator(*QCoreApplication::instance(), captions, f.context.LanguageCode,
                                          f.context.programDir);
        }
        foundation::SetupValues& setup = f.context.settings.setup;
        setup.dbFolder = f.home.file(QStringLiteral("Db"));
        setup.bankFolder = f.home.file(QStringLiteral("Bank"));
        QDir().mkpath(setup.dbFolder);
        QDir().mkpath(setup.bankFolder);
        if (how.playlistFolder) {
            setup.playlistFolder = f.home.file(QStringLiteral("Playlist"));
            QDir().mkpath(setup.playlistFolder);
        }
        f.database.open = how.songListOpen;
        return setup;
    }

    X11Clients x{qEnvironmentVariable("DISPLAY")};
    MainWindowFixture f;
    QTranslator captions;
};

} // namespace brenkolt::test
