#pragma once
// The live performance's beat display window as the script window's beat
// control and its player reach it.

#include "script/beat_display_link.h"
#include "script/script_runner.h"

#include <QtGlobal>

namespace brenkolt::midi::ui {
class BeatDisplayForm;
}

namespace brenkolt::script::ui {

// Hands the beat control's and the player's requests to the beat display
// form; the code is the clock's BeatSignatureCode, which the form reads when
// it lights marks.
class BeatDisplayFormLink final : public BeatDisplayLink, public ScriptBeatDisplay {
public:
    BeatDisplayFormLink(midi::ui::BeatDisplayForm& form, quint8& BeatSignatureCode)
        : m_form(form), m_code(BeatSignatureCode)
    {
    }

    bool displayExists() const override;
    bool isShown() const override;
    QRect bounds() const override;
    bool hasTitleBar() const override;
    void setCaption(const QString& caption) override;
    QString caption() const override;
    void setShown(bool shown) override;
    void setBarLabel(const QString& text) override;
    // Checks mark Index (0 to 11) of BeatMarks.
    void checkBeatMark(int Index) override;
    void moveTo(int Left, int Top) override;
    int BeatSignatureCode() const override { return m_code; }
    void setBeatSignatureCode(int Code) override { m_code = quint8(Code); }
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override;
    void CloseBeatDisplay() override;
    int TimeSignatureIndex() const override;
    void setColour(quint32 colour) override;
    quint32 colour() const override;
    int checkedBeatMark() const override;
    void bringToFront() override;

private:
    midi::ui::BeatDisplayForm& m_form;
    quint8& m_code;
};

} // namespace brenkolt::script::ui
