// The pointer-button query on the fixture's display: the first side button
// (X button 8), held and let go by the XTest user, as the script window's
// beat-capture poll reads it.

#include "tests/integration/x11/x11_fixture.h"

namespace brenkolt::test {
namespace {

TEST_F(X11DesktopTest, SideAndMainButtonsAreSeenWhileHeld)
{
    using platform::PointerButton;
    user->moveTo(20, 20);
    EXPECT_TRUE(waitFor([&] { return !desktop->pointerButtonPressed(PointerButton::Side1); }));

    user->button(8, true);
    EXPECT_TRUE(waitFor([&] { return desktop->pointerButtonPressed(PointerButton::Side1); }));
    EXPECT_FALSE(desktop->pointerButtonPressed(PointerButton::Side2));
    user->button(8, false);
    EXPECT_TRUE(waitFor([&] { return !desktop->pointerButtonPressed(PointerButton::Side1); }));

    user->button(3, true);
    EXPECT_TRUE(waitFor([&] { return desktop->pointerButtonPressed(PointerButton::Right); }));
    user->button(3, false);
    EXPECT_TRUE(waitFor([&] { return !desktop->pointerButtonPressed(PointerButton::Right); }));
    // Nothing is left holding the pointer after the right button.
    EXPECT_TRUE(desktop->startMouseHook([](const auto&) {}));
    desktop->stopMouseHook();
}

} // namespace
} // namespace brenkolt::test
