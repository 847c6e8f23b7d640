#pragma once
// The beat display as the clock drives it: the window itself lives in midi/ui,
// so the counting logic reaches it only through this interface.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brenkolt::midi {

class BeatDisplayView {
public:
    virtual ~BeatDisplayView() = default;
    // A window exists (between ShowBeatDisplay and CloseBeatDisplay).
    virtual bool BeatDisplayExists() const = 0;
    // Lights mark 1 to 12 and clears the others; a mark the layout has not
    // created stays dark.
    virtual void lightBeatMark(int mark) = 0;
    // The colour of the whole window (0x00BBGGRR).
    virtual void setBeatColour(quint32 colour) = 0;
    virtual void setBeatCaption(const QString& caption) = 0;
    virtual void setBeatBarLabel(const QString& text) = 0;
    virtual void moveBeatDisplay(int left, int top) = 0;
};

// Records what the clock does to the display, as lines ("mark 3", "colour
// 0000FF", "caption 4/4 Takt 1,2"), while it says it exists.
class RecordingBeatDisplay final : public BeatDisplayView {
public:
    bool BeatDisplayExists() const override { return exists; }
    void lightBeatMark(int mark) override
    {
        litMark = mark;
        calls << QStringLiteral("mark %1").arg(mark);
    }
    void setBeatColour(quint32 colour) override
    {
        calls << QStringLiteral("colour ") + QStringLiteral("%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper();
    }
    void setBeatCaption(const QString& caption) override { calls << QStringLiteral("caption ") + caption; }
    void setBeatBarLabel(const QString& text) override { calls << QStringLiteral("label ") + text; }
    void moveBeatDisplay(int left, int top) override
    {
        calls << QStringLiteral("move %1,%2").arg(left).arg(top);
    }

    QStringList marksLit() const
    {
        QStringList marks;
        for (const QString& call : calls) {
            if (call.startsWith(QLatin1String("mark ")))
                marks << call.mid(5);
        }
        return marks;
    }

    bool exists = true;
    int litMark = 0;
    QStringList calls;
};

} // namespace brenkolt::midi
