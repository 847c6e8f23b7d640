// The "Add to playlist" window's way back to display mode.

#include "playlist/ui/tform18.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace brenkolt::playlist::ui;

namespace {

void leave(TForm18& form)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&form, &event);
}

// Display mode's way back moves the pointer out of the window and runs the
// program's events, which hand the window the pointer's leaving: the way back
// is taken once, with the window already gone.
TEST(AddToPlaylistWindow, ThePointerLeavingDuringTheWayBackTakesItOnce)
{
    TForm18 form;
    int resumed = 0;
    bool shownWhileResuming = true;
    AddToPlaylistLinks links;
    bool resuming = false;
    links.resumeDisplayMode = [&] {
        ++resumed;
        shownWhileResuming = form.isVisible();
        if (resuming)
            return;
        resuming = true;
        leave(form);
        resuming = false;
    };
    form.setLinks(links);
    form.show();

    leave(form);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(shownWhileResuming);
    EXPECT_FALSE(form.isVisible());

    // The Exit button and the close box take the same single way.
    form.show();
    form.BitBtn1->click();
    EXPECT_EQ(resumed, 2);
    form.show();
    EXPECT_FALSE(form.close());
    EXPECT_EQ(resumed, 3);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
