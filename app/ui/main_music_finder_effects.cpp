// "Clear Eff." of the script window.

#include "app/ui/main_music_finder_effects.h"

#include "musicfinder/ui/tform6.h"

namespace brenkolt::app::ui {

MainMusicFinderEffects::MainMusicFinderEffects(musicfinder::ui::TForm6* finder) : m_finder(finder) {}

void MainMusicFinderEffects::Button34Click()
{
    if (m_finder)
        m_finder->Button34Click();
}

} // namespace brenkolt::app::ui
