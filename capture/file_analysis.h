#pragma once
// "Voice/StyleOts/MIDI": turns a voice file, one one-touch setting of a style
// or a MIDI song into a described script table, through the recorder, ready to
// be saved, played or made into a voice set.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brenkolt::script {
class ScriptEditor;
}

namespace brenkolt::capture {

class MidiRecorder;

// The open dialog's four kinds; the third is the style entry.
inline constexpr const char* kAnalysisFileFilter =
    "Voice (*.vce,*.liv,*.nlv,*.clv,*.sar, *.swv,*.sa2,*.mgv,*.org,*.drm,*.ldr,*,sfx,*.lsf,*.env,*.tvn,*.tvd,*.tvi,"
    "*.uvn,*.uvd,*.uvi,*.cvn,*.cvd,*.cwn,*.cwd)|*.sar;*.vce;*.liv;*.nlv;*.clv; *.swv;*.sa2;*.mgv;*.org;*.drm;*.ldr;"
    "*,sfx;*.lsf;*.env;*.tvn;*.tvd;*.tvi;*.uvn;*.uvd;*.uvi;*.cvn;*.cvd;*.cwn;*.cwd|MIDI (*.mid)|*.mid|Style (*.sty,"
    "*.prs,*.bcs,*.sst,*.fps,*.aus;*.pst,*.pcs,*.scp)|*.sty;*.prs;*.bcs;*.sst;*.fps;*.aus;*.pst;*.pcs;*.scp|All file "
    "(*.*)|*.*";
inline constexpr int kStyleFilterEntry = 2;

// The choice of one of four or five captions; the window implements it.
class VoicePartChooser {
public:
    virtual ~VoicePartChooser();
    // Captions holds four or five texts (a fifth empty one counts as none).
    // The result, VoicePartChoice, is 1 to 5; initialChoice when nothing was
    // clicked or the choice could not be shown.
    virtual quint8 ShowVoicePartDialog(quint32 dialogColour, quint32 textColour, quint8 initialChoice,
                                       const QStringList& captions) = 0;
};

// The whole operation over the script editor; the start folder and filter
// entry it remembers live in the editor's state for the program's run.
class FileAnalysis {
public:
    // programDir ends with a separator; YMS/ below it is where the dialog starts.
    FileAnalysis(script::ScriptEditor& editor, MidiRecorder& recorder, VoicePartChooser& chooser, QString programDir);

    void run();

private:
    void showTableAgain();
    void endWithButtonsBack();
    void progressStep();
    void scan(QByteArrayView bytes, bool styleFile, bool midiData, int choice);
    void finish(const QString& fileName, QString header, int choice);

    script::ScriptEditor& m_editor;
    MidiRecorder& m_recorder;
    VoicePartChooser& m_chooser;
    QString m_programDir;
    qint64 m_progress = 0;
};

} // namespace brenkolt::capture
