#pragma once
// The beat display window and the overlay text window as the script window's
// beat control reaches them: both are windows of their own, so the logic
// sees only these interfaces, and the recording stand-ins serve the tests.

#include "script/script_state.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace brenkolt::script {

// The live performance's beat display (BeatDisplayForm). The names match the
// player's view of the same window, so one adapter can serve both.
class BeatDisplayLink {
public:
    virtual ~BeatDisplayLink();
    // A beat display window exists.
    virtual bool displayExists() const = 0;
    virtual bool isShown() const = 0;
    // Left and top of the window on the screen, with its width and height.
    virtual QRect bounds() const = 0;
    // The sizeable tool-window border with its title bar (no head label).
    virtual bool hasTitleBar() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void moveTo(int Left, int Top) = 0;
    // The time-signature code: the beats per bar of the display.
    virtual int BeatSignatureCode() const = 0;
    virtual void setBeatSignatureCode(int Code) = 0;
    // Left, Top 0: the remembered place; Width 0: the default layout.
    virtual void ShowBeatDisplay(int Left, int Top, int Code, int Width) = 0;
    virtual void CloseBeatDisplay() = 0;
    // The code of the main window's time-signature choice ("12/8" gives 12).
    virtual int TimeSignatureIndex() const = 0;
    // The display's colour (0x00BBGGRR).
    virtual void setColour(quint32 /*colour*/) {}
    virtual quint32 colour() const { return 0; }
    // Checks mark Index (0 to 11) of BeatMarks; the checked mark, -1 when none.
    virtual void checkBeatMark(int /*Index*/) {}
    virtual int checkedBeatMark() const { return -1; }
    virtual void bringToFront() {}
};

// Keeps what was done to the display: its shows (with whether it was still
// open and the head and eighths options it was shown with), closes, titles and
// moves. With options set, a close clears the head and eighths flags there, as
// the real window does.
class RecordingBeatDisplayLink final : public BeatDisplayLink {
public:
    struct Show {
        int left = 0;
        int top = 0;
        int code = 0;
        int width = 0;
        bool head = false;
        bool eighths = false;
        bool wasOpen = false; // a window existed when it was asked for
        friend bool operator==(const Show&, const Show&) = default;
    };

    bool displayExists() const override { return exists; }
    bool isShown() const override { return exists && shown; }
    QRect bounds() const override { return rect; }
    bool hasTitleBar() const override { return titleBar; }
    void setCaption(const QString& caption) override
    {
        title = caption;
        captions << caption;
    }
    void moveTo(int Left, int Top) override
    {
        rect.moveTo(Left, Top);
        moves << QPoint(Left, Top);
    }
    int BeatSignatureCode() const override { return code; }
    void setBeatSignatureCode(int Code) override { code = Code; }
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override
    {
        shows << Show{Left, Top, Code, Width, options && options->BeatDisplayHead,
                      options && options->BeatDisplayEighths, exists};
        if (Code == 0 || exists)
            return;
        exists = true;
        if (Width > 0)
            rect.setWidth(Width);
        if (Left != 0 && Top != 0)
            rect.moveTo(Left, Top);
    }
    void CloseBeatDisplay() override
    {
        ++closes;
        exists = false;
        if (options) {
            options->BeatDisplayHead = false;
            options->BeatDisplayEighths = false;
        }
    }
    int TimeSignatureIndex() const override { return timeSignatureIndex; }
    void setColour(quint32 value) override
    {
        colours << value;
        colourNow = value;
    }
    quint32 colour() const override { return colourNow; }
    void checkBeatMark(int Index) override
    {
        checkedMark = Index;
        checkedMarks << Index;
    }
    int checkedBeatMark() const override { return checkedMark; }

    // Nothing was done to the display since the record was last cleared.
    bool untouched() const { return shows.isEmpty() && closes == 0 && captions.isEmpty() && moves.isEmpty(); }
    void clearRecord()
    {
        shows.clear();
        closes = 0;
        captions.clear();
        moves.clear();
    }

    bool exists = true;
    bool shown = true;
    bool titleBar = true;
    QRect rect{0, 0, 165, 28};
    int code = 4;
    int timeSignatureIndex = 4;
    QString title;
    ScriptState* options = nullptr;
    QList<Show> shows;
    int closes = 0;
    QStringList captions;
    QList<QPoint> moves;
    QList<quint32> colours;
    quint32 colourNow = 0x00FFFFFF;
    int checkedMark = -1;
    QList<int> checkedMarks;
};

// One overlay as the logic asks for it; the label stands at LabelLeft,
// LabelTop inside the window.
struct OverlayTextShape {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    QString Caption;
    QString Text;
    int LabelLeft = 0;
    int LabelTop = 0;
    // Shown at once; otherwise it exists hidden until closed.
    bool shown = false;
    friend bool operator==(const OverlayTextShape&, const OverlayTextShape&) = default;
};

// The borderless yellow window on top of all others (OverlayForm with its
// OverlayLabel).
class OverlayTextLink {
public:
    virtual ~OverlayTextLink();
    // The width in pixels the text takes in the overlay's label font.
    virtual int textWidth(const QString& text) const = 0;
    virtual void showOverlay(const OverlayTextShape& shape) = 0;
    virtual void closeOverlay() = 0;
};

// Counts the windows it holds open; a text is charWidth pixels a character.
class RecordingOverlayText final : public OverlayTextLink {
public:
    int textWidth(const QString& text) const override { return int(text.size()) * charWidth; }
    void showOverlay(const OverlayTextShape& shape) override
    {
        shapes << shape;
        ++open;
        mostOpen = qMax(mostOpen, open);
    }
    void closeOverlay() override
    {
        ++closes;
        open = qMax(0, open - 1);
    }

    int charWidth = 6;
    QList<OverlayTextShape> shapes;
    int open = 0;
    int mostOpen = 0;
    int closes = 0;
};

} // namespace brenkolt::script
