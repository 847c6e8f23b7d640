#pragma once
// What the Music Finder window needs around it in a test, on a temporary
// program folder with the English texts: the context with its scripted
// messages and virtual clock, the table, and the browsing and display states.
// MusicFinderWindowRig adds loopback MIDI ports, a player, a host, a style
// catalogue and the window itself; fixtures derive from one of the two.

#include "bank/style_catalogue.h"
#include "capture/script_file_player.h"
#include "foundation/app_context.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/browsing.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "musicfinder/ui/tform6.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"

#include "tests/support/fake_event_pump.h"
#include "tests/support/quiet_music_finder_host.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include <utility>

namespace brenkolt::test {

class MusicFinderContextRig {
protected:
    // The table lives in `tableFolder` under the temporary home.
    explicit MusicFinderContextRig(const QString& tableFolder = QStringLiteral("mfd"))
        : messages(clock), context(messages, clock, desktop, pump)
    {
        context.programDir = home.path();
        context.texts.load(QStringLiteral("EN"));
        messages.setTexts(&context.texts);
        context.settings.setup.musicFinderFolder = home.file(tableFolder);
    }

    // The links every Music Finder window test gives: the rig's objects with
    // the caller's ports and host.
    musicfinder::ui::TForm6Links coreLinks(midi::MidiPortSelection* ports, musicfinder::ui::MusicFinderHost* host)
    {
        musicfinder::ui::TForm6Links links;
        links.context = &context;
        links.table = &table;
        links.browsing = &browsing;
        links.ports = ports;
        links.display = &display;
        links.performance = &performance;
        links.host = host;
        return links;
    }

    // Attaches, shows and activates the window as the program opens it.
    static void openWindow(musicfinder::ui::TForm6& window, const musicfinder::ui::TForm6Links& links)
    {
        window.attach(links);
        window.show();
        window.FormActivate();
    }

    TempHome home;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    FakeEventPump pump;
    foundation::AppContext context;
    musicfinder::MusicFinderTable table{context.settings};
    musicfinder::MusicFinderBrowsing browsing;
    perform::DisplayModeState display;
    perform::PerformanceState performance;
};

template <class Host = QuietMusicFinderHost>
class MusicFinderWindowRig : public MusicFinderContextRig {
protected:
    // What differs between the window tests: the style catalogue, the table's
    // folder, and a loopback output listed before the ports look for devices
    // (none when empty).
    explicit MusicFinderWindowRig(bank::StyleCatalogue catalogue = {},
                                  const QString& tableFolder = QStringLiteral("mfd"),
                                  const QString& keyboardOutput = {})
        : MusicFinderContextRig(tableFolder), backend(withOutput(loopback, keyboardOutput)),
          styles(std::move(catalogue))
    {
    }

    // The core links plus the loopback ports and this rig's host.
    musicfinder::ui::TForm6Links links() { return coreLinks(&selection, &host); }
    void openWith(const musicfinder::ui::TForm6Links& windowLinks) { openWindow(form, windowLinks); }

    midi::MidiLoopbackBackend loopback;
    midi::MidiLoopbackBackend& backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    capture::ScriptFilePlayer player{context.settings, home.path(), &selection};
    Host host;
    bank::StyleCatalogue styles;
    musicfinder::CatalogueStyleFinder finder{styles};
    musicfinder::ui::TForm6 form;

private:
    static midi::MidiLoopbackBackend& withOutput(midi::MidiLoopbackBackend& backend, const QString& output)
    {
        if (!output.isEmpty())
            backend.addDevice(midi::MidiDirection::Output, output);
        return backend;
    }
};

} // namespace brenkolt::test
