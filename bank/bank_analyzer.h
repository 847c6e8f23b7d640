#pragma once
// Reads a registration bank and publishes what its memories hold: the model,
// the linked files (looked up in Setup's folders), the part voices and the
// per-memory settings that the main window's panels show.

#include "bank/analysis_result.h"

#include <QString>

namespace brenkolt::foundation {
struct Settings;
}

namespace brenkolt::bank {

struct Catalogues;

// What the analyser reads besides the bank: Setup's folders and the state of
// the main window that decides what it does.
struct AnalyzerSettings {
    QString MidiFolder;     // Setup's midiFolder
    QString AudioFolder;    // Setup's audioFolder
    QString StyleFolder;    // Setup's styleFolder
    QString MultiPadFolder; // Setup's mpadFolder
    QString TextFolder;     // Setup's textFolder
    QString ProgramDir;     // the program folder, with WorkSt/Style and WorkSt/Mpad
    quint32 ColorStyleWindow = 0xFFD5AE; // 0x00BBGGRR
    // The main window's collapsed layout: the analyser does nothing then.
    bool CompactLayout = false;
    // The main window shows the parts' voices instead of the links (its showsVoices).
    bool VoiceView = false;
};

// Setup's folders and the style window's colour with the program folder; the
// main window's layout and view stay for the caller to set.
AnalyzerSettings analyzerSettingsOf(const foundation::Settings& settings, const QString& programDir);

// Owns the published state of the bank analysed last.
class BankAnalyzer {
public:
    explicit BankAnalyzer(const Catalogues& catalogues);

    // Memory 0 analyses every memory; 1 to 10 lets only that memory add list
    // lines, memory marks, found-flags, part marks and its item-41 tempo
    // text, while every memory's other tables are filled.
    AnalysisRun AnalyzeBankFile(const QString& BankFile, int Memory, const AnalyzerSettings& settings);

    const BankAnalysis& state() const { return m_state; }
    BankAnalysis& state() { return m_state; }

private:
    const Catalogues& m_catalogues;
    BankAnalysis m_state;
};

} // namespace brenkolt::bank
