#pragma once
// What the shared service routines need of the live performance (the MIDI
// layer), as an interface so that they neither link it nor wait for it.

#include <QString>
#include <QStringList>

namespace brenkolt::foundation {

// State of the performance that ending a viewer reads and clears.
struct PerformanceFlags {
    bool PdfViewerStarted = false;
    bool WordViewerStarted = false;
    bool RestoreFormsPending = false; // the program's windows are hidden for display mode
    bool BeatDisplayShown = false;
};

// The performance's operations that the service routines call.
class PerformanceLink {
public:
    virtual ~PerformanceLink() = default;
    virtual PerformanceFlags& flags() = 0;
    // Records whether keyboard input is to be ignored.
    virtual void SetInputStopped(bool stopped) = 0;
    // Brings the program's windows back after display mode.
    virtual void RestoreFormsAfterDisplay() = 0;
    // Frees the beat display when it exists.
    virtual void CloseBeatDisplay() = 0;
};

// Records every call as one line ("SetInputStopped(1)", "CloseBeatDisplay").
class RecordingPerformanceLink final : public PerformanceLink {
public:
    PerformanceFlags& flags() override { return state; }
    void SetInputStopped(bool stopped) override
    {
        calls << QStringLiteral("SetInputStopped(%1)").arg(stopped ? 1 : 0);
    }
    void RestoreFormsAfterDisplay() override { calls << QStringLiteral("RestoreFormsAfterDisplay"); }
    void CloseBeatDisplay() override { calls << QStringLiteral("CloseBeatDisplay"); }

    PerformanceFlags state;
    QStringList calls;
};

} // namespace brenkolt::foundation
