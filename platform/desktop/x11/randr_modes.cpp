// RandR 1.2 CRTC switching for the second screen resolution. X11's headers
// define macros that clash with Qt, so they come last and stay in this file.

#include "platform/desktop/x11/randr_modes.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace brenkolt::platform::x11 {

namespace {

// XRRSetScreenSize answers only through the error handler; the switch
// listens for that one error while it runs.
int g_lastRandrError = 0;

int recordError(Display*, XErrorEvent* event)
{
    g_lastRandrError = event->error_code;
    return 0;
}

// Installs the recording handler for one request sequence and puts the
// previous handler back afterwards.
class ErrorTrap {
public:
    explicit ErrorTrap(Display* display)
        : m_display(display)
    {
        XSync(m_display, False);
        g_lastRandrError = 0;
        m_previous = XSetErrorHandler(recordError);
    }
    ~ErrorTrap() { XSetErrorHandler(m_previous); }
    bool failed()
    {
        XSync(m_display, False);
        return g_lastRandrError != 0;
    }

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*) = nullptr;
};

int modeRate(const XRRModeInfo& mode)
{
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan)
        lines *= 2;
    if (mode.modeFlags & RR_Interlace)
        lines /= 2;
    if (mode.hTotal == 0 || lines <= 0)
        return 0;
    return int(std::lround(double(mode.dotClock) / (double(mode.hTotal) * lines)));
}

bool sideways(Rotation rotation)
{
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

struct ResourcesDeleter {
    void operator()(XRRScreenResources* r) const { XRRFreeScreenResources(r); }
};
struct OutputDeleter {
    void operator()(XRROutputInfo* o) const { XRRFreeOutputInfo(o); }
};
struct CrtcDeleter {
    void operator()(XRRCrtcInfo* c) const { XRRFreeCrtcInfo(c); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesDeleter>;
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputDeleter>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcDeleter>;

// A CRTC's setting, enough to put it back as it was.
struct CrtcSetting {
    RRCrtc crtc = 0;
    RRMode mode = 0;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    std::vector<RROutput> outputs;
};

} // namespace

struct RandrModes::Impl {
    Display* display = nullptr;
    Window root = 0;
    bool haveRandr = false;
    bool haveCurrent = false; // 1.3: resources without probing the outputs

    bool switched = false;
    CrtcSetting original;
    int originalWidth = 0;
    int originalHeight = 0;
    int originalMmWidth = 0;
    int originalMmHeight = 0;

    Resources resources() const
    {
        return Resources(haveCurrent ? XRRGetScreenResourcesCurrent(display, root)
                                     : XRRGetScreenResources(display, root));
    }

    // The primary output, or the first connected output that drives a CRTC.
    OutputInfo primaryOutput(XRRScreenResources* res) const
    {
        if (haveCurrent) {
            const RROutput primary = XRRGetOutputPrimary(display, root);
            if (primary != 0) {
                OutputInfo info(XRRGetOutputInfo(display, res, primary));
                if (info && info->crtc != 0)
                    return info;
            }
        }
        for (int i = 0; i < res->noutput; ++i) {
            OutputInfo info(XRRGetOutputInfo(display, res, res->outputs[i]));
            if (info && info->connection == RR_Connected && info->crtc != 0)
                return info;
        }
        return {};
    }

    const XRRModeInfo* modeInfo(XRRScreenResources* res, RRMode id) const
    {
        for (int i = 0; i < res->nmode; ++i)
            if (res->modes[i].id == id)
                return &res->modes[i];
        return nullptr;
    }

    // The screen must hold every CRTC, so it grows before a larger mode and
    // shrinks after a smaller one; the millimetres keep the original density.
    bool setScreenSize(int width, int height)
    {
        int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
        if (XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight)) {
            width = std::clamp(width, minWidth, maxWidth);
            height = std::clamp(height, minHeight, maxHeight);
        }
        const int screen = DefaultScreen(display);
        if (width == DisplayWidth(display, screen) && height == DisplayHeight(display, screen))
            return true;
        const int mmWidth = originalWidth > 0 ? int(std::lround(double(width) * originalMmWidth / originalWidth))
                                              : DisplayWidthMM(display, screen);
        const int mmHeight = originalHeight > 0 ? int(std::lround(double(height) * originalMmHeight / originalHeight))
                                                : DisplayHeightMM(display, screen);
        ErrorTrap trap(display);
        XRRSetScreenSize(display, root, width, height, std::max(mmWidth, 1), std::max(mmHeight, 1));
        const bool ok = !trap.failed();
        // Xlib's idea of the screen size follows the server's notify event,
        // which this connection does not select; it is told directly.
        if (ok) {
            XEvent event{};
            event.type = ConfigureNotify;
            event.xconfigure.display = display;
            event.xconfigure.window = root;
            event.xconfigure.width = width;
            event.xconfigure.height = height;
            XRRUpdateConfiguration(&event);
        }
        return ok;
    }

    // The bounding box of every active CRTC, with one of them given a new size.
    QSize boundingSize(XRRScreenResources* res, RRCrtc changed, int x, int y, int width, int height) const
    {
        int right = x + width;
        int bottom = y + height;
        for (int i = 0; i < res->ncrtc; ++i) {
            if (res->crtcs[i] == changed)
                continue;
            CrtcInfo info(XRRGetCrtcInfo(display, res, res->crtcs[i]));
            if (!info || info->mode == 0)
                continue;
            right = std::max(right, info->x + int(info->width));
            bottom = std::max(bottom, info->y + int(info->height));
        }
        return {right, bottom};
    }

    bool apply(XRRScreenResources* res, const CrtcSetting& setting, int width, int height)
    {
        const QSize needed = boundingSize(res, setting.crtc, setting.x, setting.y, width, height);
        const int screen = DefaultScreen(display);
        const int grownWidth = std::max(needed.width(), DisplayWidth(display, screen));
        const int grownHeight = std::max(needed.height(), DisplayHeight(display, screen));
        XGrabServer(display);
        bool ok = setScreenSize(grownWidth, grownHeight);
        if (ok) {
            std::vector<RROutput> outputs = setting.outputs;
            ok = XRRSetCrtcConfig(display, res, setting.crtc, CurrentTime, setting.x, setting.y, setting.mode,
                                  setting.rotation, outputs.data(), int(outputs.size()))
                == RRSetConfigSuccess;
        }
        // Shrinking is best effort: a screen left larger than the CRTC only
        // means an unreachable strip, never a lost picture.
        if (ok)
            setScreenSize(needed.width(), needed.height());
        XUngrabServer(display);
        XSync(display, False);
        return ok;
    }
};

RandrModes::RandrModes(void* display)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->display = static_cast<Display*>(display);
    m_impl->root = DefaultRootWindow(m_impl->display);
    int event = 0, error = 0;
    if (XRRQueryExtension(m_impl->display, &event, &error)) {
        int major = 0, minor = 0;
        if (XRRQueryVersion(m_impl->display, &major, &minor)) {
            m_impl->haveRandr = major > 1 || (major == 1 && minor >= 2);
            m_impl->haveCurrent = major > 1 || (major == 1 && minor >= 3);
        }
    }
}

RandrModes::~RandrModes()
{
    // A switch is a change for the program's run only, as on the system the
    // program was first written for; whichever way the program ends, the
    // mode it found is back.
    restore();
}

QString RandrModes::unavailableReason() const
{
    const QString fallback = QStringLiteral("This desktop session cannot switch the screen resolution. "
                                            "Please change it in the system's display settings.");
    if (!m_impl->haveRandr)
        return fallback;
    Resources res = m_impl->resources();
    if (!res)
        return fallback;
    OutputInfo output = m_impl->primaryOutput(res.get());
    if (!output)
        return fallback;
    QSize first;
    for (int i = 0; i < output->nmode; ++i) {
        const XRRModeInfo* mode = m_impl->modeInfo(res.get(), output->modes[i]);
        if (!mode)
            continue;
        const QSize size(int(mode->width), int(mode->height));
        if (first.isEmpty())
            first = size;
        else if (size != first)
            return {};
    }
    return fallback;
}

bool RandrModes::switchTo(int width, int height, int rate)
{
    if (!m_impl->haveRandr)
        return false;
    Resources res = m_impl->resources();
    if (!res)
        return false;
    OutputInfo output = m_impl->primaryOutput(res.get());
    if (!output)
        return false;
    CrtcInfo crtc(XRRGetCrtcInfo(m_impl->display, res.get(), output->crtc));
    if (!crtc)
        return false;

    RRMode wanted = 0;
    for (int i = 0; i < output->nmode && wanted == 0; ++i) {
        const XRRModeInfo* mode = m_impl->modeInfo(res.get(), output->modes[i]);
        if (mode && int(mode->width) == width && int(mode->height) == height && (rate == 0 || modeRate(*mode) == rate))
            wanted = mode->id;
    }
    if (wanted == 0)
        return false;

    CrtcSetting current;
    current.crtc = output->crtc;
    current.mode = crtc->mode;
    current.x = crtc->x;
    current.y = crtc->y;
    current.rotation = crtc->rotation;
    current.outputs.assign(crtc->outputs, crtc->outputs + crtc->noutput);
    if (!m_impl->switched) {
        const int screen = DefaultScreen(m_impl->display);
        m_impl->original = current;
        m_impl->originalWidth = DisplayWidth(m_impl->display, screen);
        m_impl->originalHeight = DisplayHeight(m_impl->display, screen);
        m_impl->originalMmWidth = DisplayWidthMM(m_impl->display, screen);
        m_impl->originalMmHeight = DisplayHeightMM(m_impl->display, screen);
    }
    if (wanted == current.mode)
        return true;

    CrtcSetting next = current;
    next.mode = wanted;
    const int pictureWidth = sideways(next.rotation) ? height : width;
    const int pictureHeight = sideways(next.rotation) ? width : height;
    if (!m_impl->apply(res.get(), next, pictureWidth, pictureHeight))
        return false;
    m_impl->switched = true;
    return true;
}

void RandrModes::restore()
{
    if (!m_impl->switched)
        return;
    m_impl->switched = false;
    Resources res = m_impl->resources();
    if (!res)
        return;
    const XRRModeInfo* mode = m_impl->modeInfo(res.get(), m_impl->original.mode);
    if (!mode)
        return;
    const bool turned = sideways(m_impl->original.rotation);
    m_impl->apply(res.get(), m_impl->original, turned ? int(mode->height) : int(mode->width),
                  turned ? int(mode->width) : int(mode->height));
    m_impl->setScreenSize(m_impl->originalWidth, m_impl->originalHeight);
    XSync(m_impl->display, False);
}

bool RandrModes::switched() const
{
    return m_impl->switched;
}

QSize RandrModes::currentSize() const
{
    if (!m_impl->haveRandr)
        return {};
    Resources res = m_impl->resources();
    if (!res)
        return {};
    OutputInfo output = m_impl->primaryOutput(res.get());
    if (!output)
        return {};
    CrtcInfo crtc(XRRGetCrtcInfo(m_impl->display, res.get(), output->crtc));
    if (!crtc)
        return {};
    return {int(crtc->width), int(crtc->height)};
}

} // namespace brenkolt::platform::x11
