#pragma once
// The script window's "Clear Eff." is the Music Finder window's "Clear-Eff.":
// the clearing file goes to the keyboard as an effect set.

#include "script/ui/tform16.h"

namespace brenkolt::musicfinder::ui {
class TForm6;
}

namespace brenkolt::app::ui {

class MainMusicFinderEffects final : public script::ui::MusicFinderEffects {
public:
    // finder may be null: the program has no Music Finder window.
    explicit MainMusicFinderEffects(musicfinder::ui::TForm6* finder);
    void Button34Click() override;

private:
    musicfinder::ui::TForm6* m_finder;
};

} // namespace brenkolt::app::ui
