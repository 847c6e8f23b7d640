#pragma once
// Display modes of the primary output through the X server's RandR extension:
// the second screen resolution switches to one of the output's own modes and
// puts the mode it found back when asked or when the program ends.

#include <QSize>
#include <QString>

#include <memory>

namespace brenkolt::platform::x11 {

// One X connection's view of the primary output's modes. It never owns the
// connection; the caller keeps it open for the object's life.
class RandrModes {
public:
    // display is an Xlib Display*.
    explicit RandrModes(void* display);
    ~RandrModes();
    RandrModes(const RandrModes&) = delete;
    RandrModes& operator=(const RandrModes&) = delete;

    // Why modes cannot be switched here, as a sentence for the user; empty
    // when the server has RandR 1.2 or later and the primary output offers
    // more than one size.
    QString unavailableReason() const;

    // Switches the primary output to its mode of that size (rate in Hz, 0 =
    // the first such mode the output lists, which is its preferred rate).
    // True when the server took it; a size the output lacks changes nothing.
    // The mode in force before the first switch is remembered for restore().
    bool switchTo(int width, int height, int rate);

    // Puts the remembered mode back; nothing when no switch is in force.
    void restore();

    // Whether a switch of this object is in force.
    bool switched() const;

    // The primary output's size as the server has it now (its CRTC's mode,
    // rotated where the output is), empty without RandR.
    QSize currentSize() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace brenkolt::platform::x11
