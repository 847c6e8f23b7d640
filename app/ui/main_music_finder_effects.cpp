// The effect reset of "Clear Eff.".

#include "app/ui/main_music_finder_effects.h"

#include "script/effect_reset.h"

#include "foundation/app_context.h"
#include "foundation/message_service.h"

namespace brenkolt::app::ui {

MainMusicFinderEffects::MainMusicFinderEffects(foundation::AppContext& context, QWidget* owner,
                                               std::function<void(const QString&)> play)
    : m_context(context), m_owner(owner), m_play(std::move(play))
{
}

void MainMusicFinderEffects::Button34Click()
{
    const script::EffectResetOutcome outcome = script::resetEffects(m_context.programDir);
    if (!outcome.message.isEmpty()) {
        m_context.messages.show(m_owner, outcome.message);
        return;
    }
    if (m_play)
        m_play(outcome.fileToPlay);
}

} // namespace brenkolt::app::ui
