#pragma once
// The beat display as the clock drives it: the window itself lives in midi/ui,
// so the counting logic reaches it only through this interface.

#include <QList>
#include <QPoint>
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
    // 0,0, the place the settings hold while none is remembered, puts it
    // where a display without a place of its own goes.
    virtual void moveBeatDisplay(int left, int top) = 0;
};

// Keeps what the clock did to the display, each kind in its own list, while
// it says it exists.
class RecordingBeatDisplay final : public BeatDisplayView {
public:
    bool BeatDisplayExists() const override { return exists; }
    void lightBeatMark(int mark) override
    {
        litMark = mark;
        marks << mark;
    }
    void setBeatColour(quint32 colour) override { colours << colour; }
    void setBeatCaption(const QString& caption) override { captions << caption; }
    void setBeatBarLabel(const QString& text) override { barLabels << text; }
    void moveBeatDisplay(int left, int top) override { moves << QPoint(left, top); }

    // The marks lit, in order, as their numbers.
    QStringList marksLit() const
    {
        QStringList lit;
        for (int mark : marks)
            lit << QString::number(mark);
        return lit;
    }
    void clearRecord()
    {
        marks.clear();
        colours.clear();
        captions.clear();
        barLabels.clear();
        moves.clear();
    }

    bool exists = true;
    int litMark = 0;
    QList<int> marks;
    QList<quint32> colours;
    QStringList captions;
    QStringList barLabels;
    QList<QPoint> moves;
};

} // namespace brenkolt::midi
