// Handing the windows their links to each other after creation.

#include "app/ui/window_wiring.h"

#include "app/app_context.h"
#include "app/ui/main_menu_links.h"
#include "app/ui/main_script_host.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/midi_port_selection.h"
#include "midi/set_style_stepper.h"
#include "midi/trigger_edits.h"
#include "midi/ui/tform24.h"
#include "script/record_settings.h"
#include "script/ui/tform16.h"

#include <QCheckBox>
#include <QLineEdit>

namespace brenkolt::app::ui {

namespace {

// "Get Style" of the script window, which the Set Style window ticks off.
class ScriptGetStyleBox final : public midi::GetStyleBox {
public:
    explicit ScriptGetStyleBox(WindowSet& windows) : m_windows(windows) {}
    void setCheckBox31(bool checked) override
    {
        if (m_windows.Form16 && m_windows.Form16->CheckBox31)
            m_windows.Form16->CheckBox31->setChecked(checked);
    }

private:
    WindowSet& m_windows;
};

} // namespace

WindowWiring::WindowWiring(AppContext& context, WindowSet& windows, SettingsFileAccess& settingsFile,
                           midi::MidiPortSelection* ports)
    : m_menuLinks(std::make_unique<MainMenuLinks>(windows)),
      m_scriptHost(std::make_unique<MainScriptHost>(windows, *m_menuLinks, settingsFile)),
      m_recordSettings(std::make_unique<script::RecordSettings>()),
      m_getStyleBox(std::make_unique<ScriptGetStyleBox>(windows))
{
    if (windows.Form2)
        windows.Form2->setMenuLinks(*m_menuLinks);

    if (windows.Form16) {
        script::ui::ScriptWindowServices services;
        services.settings = &context.settings;
        services.messages = &context.messages;
        services.ports = ports;
        services.host = m_scriptHost.get();
        services.record = m_recordSettings.get();
        services.mainWindow = windows.Form2;
        windows.Form16->setServices(services);
    }

    if (midi::ui::TForm24* setStyle = windows.Form24) {
        setStyle->setHexSender([ports](const QString& text, bool CheckOnly) {
            return ports && ports->SendHexString(text, CheckOnly);
        });
        setStyle->setGetStyleBox(m_getStyleBox.get());
        setStyle->setMessageService(&context.messages);
    }

    // Leaving one of Setup's trigger edits stores its trigger at once and
    // shows the text as stored.
    if (TForm1* setup = windows.Form1) {
        struct TriggerEdit {
            int number;
            QString SetupControls::*text;
            void (*exit)(Settings&);
        };
        const TriggerEdit edits[] = {{20, &SetupControls::Edit20, &midi::Edit20Exit},
                                     {21, &SetupControls::Edit21, &midi::Edit21Exit},
                                     {22, &SetupControls::Edit22, &midi::Edit22Exit},
                                     {24, &SetupControls::Edit24, &midi::Edit24Exit}};
        for (const TriggerEdit& e : edits) {
            QLineEdit* edit = setup->edit(e.number);
            if (!edit)
                continue;
            QObject::connect(edit, &QLineEdit::editingFinished, edit, [&context, edit, e] {
                context.settings.setup.*e.text = edit->text();
                e.exit(context.settings);
                edit->setText(context.settings.setup.*e.text);
            });
        }
    }
}

WindowWiring::~WindowWiring() = default;

} // namespace brenkolt::app::ui
