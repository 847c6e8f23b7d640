#pragma once
// What the shortcut bar shows during a performance: a bank's number-pad
// captions, the key legend of display mode or of the script window, or the
// clickable command legend. The texts are worked out first, from the caption
// files and the conditions, and only then put on the bar.

#include "perform/shortcut_bar.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::bank {
struct RegistrationSequenceInfo;
}

namespace brenkolt::perform {

using ShortcutSections = std::array<QString, kShortcutSectionCount>;

// "Reg. Sequ: a < [ b ] > c" with the sequence entries at the step and the two
// steps after it; entries beyond the sequence read as 0.
QString registrationSequenceSection(const std::array<quint8, 41>& RegistrationSequence, int step);

// The number-pad captions of a bank.
struct CaptionTexts {
    enum class Source {
        NoName,      // the bank file gives no base name: nothing is read
        BankFile,    // NPS/Bank/<base>.nps1
        DefaultFile, // NPS/Bank/Default.nps
        None,        // neither opens: the key legend is due instead
    };
    Source source = Source::None;
    QString NumberPadFileName; // the file read, for BankFile and DefaultFile
    ShortcutSections sections;
};

// Reads the caption file of the bank from the program folder (ending in "/"):
// at most 10 lines, each without its last four characters (".yms"); the
// registration-sequence text, when not empty, goes into the section after the
// last caption. The other sections are empty.
CaptionTexts numberPadCaptionTexts(const QString& programDir, const QString& BankFile,
                                   const QString& sequenceSection);

// What the key legend depends on.
struct LegendConditions {
    bool monitorVisible = false;    // the script window is shown
    bool timeMarkerChecked = false; // the script window's "Time marker"
    bool scriptOn = false;          // Setup's "Script"
    bool scriptOnlyDisplayMode = false;
    QString sequenceSection; // not empty: replaces section 6
};

// The key legend of the script window (shown) or of display mode (hidden).
ShortcutSections monitorFunctionTexts(const LegendConditions& conditions);

// The bar's clickable command legend (monitor status "E"): sections 0 to 8.
ShortcutSections commandLegendTexts();

// What the bar's routines read of the windows and of the bank played.
class ShortcutBarSources {
public:
    virtual ~ShortcutBarSources() = default;
    virtual QString ActiveFunctionName() const = 0;
    virtual bool MonitorVisible() const = 0;
    virtual bool TimeMarkerChecked() const = 0;
    virtual bool ScriptOnlyDisplayMode() const = 0;
    // The registration sequence of the bank loaded last.
    virtual const bank::RegistrationSequenceInfo& RegistrationSequence() const = 0;
    // The sequence position the keyboard reported last.
    virtual int SequencePosition() const = 0;
};

// The file names the bar's routines keep.
struct ShortcutBarState {
    QString ShortcutBarFile;   // the bank whose captions were loaded last
    QString NumberPadFileName; // the caption file shown; empty with the key legend
};

// LoadShortcutBarCaptions, ShowMonitorFunctions and SetMonitorStatus.
class ShortcutBarLegends final : public ShortcutBarTexts {
public:
    ShortcutBarLegends(ShortcutBar& bar, const ShortcutBarSources& sources, const foundation::Settings& settings,
                       QString programDir);

    ShortcutBarState& state() { return m_state; }
    const ShortcutBarState& state() const { return m_state; }

    void LoadShortcutBarCaptions(const QString& BankFile) override;
    void ShowMonitorFunctions() override;
    // "E": the command legend; any other code hides and clears the bar.
    void SetMonitorStatus(QChar Code) override;

    // The registration-sequence text when Setup's "Reg. sequence" is on and
    // a sequence is loaded, else empty.
    QString sequenceSection() const;

private:
    void putSections(const ShortcutSections& sections, int count = kShortcutSectionCount);
    bool anySectionText() const;

    ShortcutBar& m_bar;
    const ShortcutBarSources& m_sources;
    const foundation::Settings& m_settings;
    QString m_programDir;
    ShortcutBarState m_state;
};

} // namespace brenkolt::perform
