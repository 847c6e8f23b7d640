#pragma once
// The Music Finder window's effect reset as the script window's "Clear Eff."
// runs it: the clearing file goes to the script-file player.

#include "script/ui/tform16.h"

#include <QString>

#include <functional>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class MainMusicFinderEffects final : public script::ui::MusicFinderEffects {
public:
    // play receives the full path of the script file to send.
    MainMusicFinderEffects(foundation::AppContext& context, QWidget* owner, std::function<void(const QString&)> play);
    void Button34Click() override;

private:
    foundation::AppContext& m_context;
    QWidget* m_owner;
    std::function<void(const QString&)> m_play;
};

} // namespace brenkolt::app::ui
