#pragma once
// The beat display's time signature for a song, from the three places that
// can name it: the bank file name's mark ("Song+3.RGT"), the bank script's
// size line and the main window's time-signature box.

#include <QString>
#include <QStringList>

#include <optional>

namespace brenkolt::perform {

inline constexpr int kScriptBeatSizeNone = 9999;
inline constexpr int kTimeSignatureItemAuto = 0;
inline constexpr int kTimeSignatureItemOff = 1;
inline constexpr int kTimeSignatureItemFourFour = 4;

// The items of the main window's time-signature box, in order.
const QStringList& timeSignatureItems();
// The time-signature code of a box item: 0 to 9 as they are, "12/8" (item 10)
// gives 12; -1 for any other index.
int TimeSignatureCodeOfIndex(int index);

// The two characters after the bank name's first "+", of which only the part
// before a "." counts; empty without a "+". "Song+4.RGT" gives "4", "Song+12.RGT" "12".
QString BankTimeSignatureMark(const QString& Bank);

struct TimeSignatureInputs {
    QString Bank;
    int ScriptBeatSize = kScriptBeatSizeNone;
    int timeSignatureItem = kTimeSignatureItemAuto;
    bool BeatOn = false; // Setup's "Beat On"
    bool BeatDisplayShown = false;
};

enum class BeatDisplayStep {
    None,
    Reshow, // close it and show it again at the remembered place with the new code
    Close,
};

struct TimeSignatureChoice {
    QString mark;
    // "2301" bank name and script disagree, "2302" bank name and box,
    // "2304" script and box; empty when they agree.
    QString alert;
    std::optional<int> BeatSignatureCode; // set only when the choice sets it
    int markIndex = -1; // the box item the mark chose while at "Auto"
    int timeSignatureItem = kTimeSignatureItemAuto; // the box afterwards
    std::optional<bool> timeSignatureChoosable;
    BeatDisplayStep beatDisplay = BeatDisplayStep::None;
};

// With "Beat On" and the box at "Auto" the mark chooses the signature (4/4
// without one) unless the script gives a size, a mark "1" switches the beat
// display off, and the box ends at "Off", enabled. Otherwise, unless the box
// is at "Off", the sources are only compared and the last disagreement found
// (bank/box, bank/script, script/box) is reported.
TimeSignatureChoice ChooseTimeSignature(const TimeSignatureInputs& inputs);

} // namespace brenkolt::perform
