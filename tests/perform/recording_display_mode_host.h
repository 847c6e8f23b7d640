#pragma once
// The windows around display mode as plain values, recording each call as one
// line ("ShowScriptWindow", "SetRunScript(1)"); and recording stand-ins of the
// ways out and of the shortcut bar's texts.

#include "perform/display_mode_host.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace brenkolt::test {

class RecordingDisplayModeHost final : public perform::DisplayModeHost {
public:
    RecordingDisplayModeHost() { sections.fill(QString(), perform::kShortcutSectionCount); }

    // Shortcut bar.
    bool ShortcutBarVisible() const override { return barVisible; }
    QRect ShortcutBarBounds() const override { return barBounds; }
    void ShowShortcutBar() override {
        record(QStringLiteral("ShowShortcutBar"));
        barVisible = true;
    }
    void HideShortcutBar() override {
        record(QStringLiteral("HideShortcutBar"));
        barVisible = false;
    }
    void BringShortcutBarToFront() override { record(QStringLiteral("BringShortcutBarToFront")); }
    void SetShortcutBarHeight(int height) override
    {
        record(QStringLiteral("SetShortcutBarHeight(%1)").arg(height));
        barBounds.setHeight(height);
    }
    void SetShortcutHeaderEnabled(bool enabled) override
    {
        record(QStringLiteral("SetShortcutHeaderEnabled(%1)").arg(int(enabled)));
        headerEnabled = enabled;
    }
    QString ShortcutSectionText(int section) const override { return sections.value(section); }
    void SetShortcutSectionText(int section, const QString& text) override
    {
        if (section >= 0 && section < sections.size())
            sections[section] = text;
    }
    void PlaceShortcutBar(int monitor) override { record(QStringLiteral("PlaceShortcutBar(%1)").arg(monitor)); }
    void HideShortcutEditMode() override { record(QStringLiteral("HideShortcutEditMode")); }
    bool ShortcutEditButtonVisible() const override { return editButtonVisible; }
    void PutLabel2AtButton1() override { record(QStringLiteral("PutLabel2AtButton1")); }
    void OpenShortcutEditMode() override
    {
        record(QStringLiteral("OpenShortcutEditMode"));
        editButtonVisible = true;
    }
    void TForm17FormActivate() override { record(QStringLiteral("TForm17FormActivate")); }
    void TForm17Button1Click() override { record(QStringLiteral("TForm17Button1Click")); }

    // Script window.
    bool ScriptWindowVisible() const override { return scriptVisible; }
    void ShowScriptWindow() override {
        record(QStringLiteral("ShowScriptWindow"));
        scriptVisible = true;
    }
    void HideScriptWindow() override {
        record(QStringLiteral("HideScriptWindow"));
        scriptVisible = false;
    }
    void SetScriptWindowStayOnTop(bool onTop) override
    {
        record(QStringLiteral("SetScriptWindowStayOnTop(%1)").arg(int(onTop)));
        scriptOnTop = onTop;
    }
    void BringScriptWindowToFront() override { record(QStringLiteral("BringScriptWindowToFront")); }
    QRect ScriptWindowBounds() const override { return scriptBounds; }
    QSize ScriptButton1Size() const override { return scriptButton1; }
    void SetScriptButton19Enabled(bool enabled) override
    {
        record(QStringLiteral("SetScriptButton19Enabled(%1)").arg(int(enabled)));
        button19Enabled = enabled;
    }
    QString ScriptExitCaption() const override { return exitCaption; }
    void SetScriptExitCaption(const QString& caption) override
    {
        record(QStringLiteral("SetScriptExitCaption(%1)").arg(caption));
        exitCaption = caption;
    }
    bool RecordOn() const override { return recordOn; }
    void SetRecordOn(bool down) override
    {
        record(QStringLiteral("SetRecordOn(%1)").arg(int(down)));
        recordOn = down;
    }
    bool RunScript() const override { return runScript; }
    void SetRunScript(bool checked) override
    {
        record(QStringLiteral("SetRunScript(%1)").arg(int(checked)));
        runScript = checked;
    }
    bool TimeMarker() const override { return timeMarker; }
    void SetTimeMarker(bool checked) override
    {
        record(QStringLiteral("SetTimeMarker(%1)").arg(int(checked)));
        timeMarker = checked;
    }
    int ScriptTimeSignatureIndex() const override { return scriptTimeSignature; }
    void SetScriptTimeSignatureIndex(int index) override
    {
        record(QStringLiteral("SetScriptTimeSignatureIndex(%1)").arg(index));
        scriptTimeSignature = index;
    }
    void SetScriptBarField(int bar) override { record(QStringLiteral("SetScriptBarField(%1)").arg(bar)); }
    void SetScriptBeatField(int beat) override { record(QStringLiteral("SetScriptBeatField(%1)").arg(beat)); }
    int ScriptTableLineCount() const override { return static_cast<int>(table.size()); }
    QString ScriptTableLine(int index) const override { return table.value(index); }
    void SetScriptTableLine(int index, const QString& line) override
    {
        record(QStringLiteral("SetScriptTableLine(%1,%2)").arg(index).arg(line));
        if (index >= 0 && index < table.size())
            table[index] = line;
    }
    void DeleteScriptTableLine(int index) override
    {
        record(QStringLiteral("DeleteScriptTableLine(%1)").arg(index));
        if (index >= 0 && index < table.size())
            table.removeAt(index);
    }
    void ClearScriptTable() override {
        record(QStringLiteral("ClearScriptTable"));
        table.clear();
    }
    void SetScriptTableEditable(bool editable) override
    {
        record(QStringLiteral("SetScriptTableEditable(%1)").arg(int(editable)));
    }
    void SetScriptTableEnabled(bool enabled) override
    {
        record(QStringLiteral("SetScriptTableEnabled(%1)").arg(int(enabled)));
    }
    void ClearScriptModified() override { record(QStringLiteral("ClearScriptModified")); }
    void SetScriptSortEnabled(bool enabled) override
    {
        record(QStringLiteral("SetScriptSortEnabled(%1)").arg(int(enabled)));
    }
    void SaveScriptAs(const QString& FileName) override { record(QStringLiteral("SaveScriptAs(%1)").arg(FileName)); }

    // Script player.
    void ResetScriptToStart() override { record(QStringLiteral("ResetScriptToStart")); }
    void SelectScriptLine(int LineIndex) override { record(QStringLiteral("SelectScriptLine(%1)").arg(LineIndex)); }
    void InsertTimeMark(QChar Mode) override { record(QStringLiteral("InsertTimeMark(%1)").arg(Mode)); }
    void UpdateBeatSizeLine(QChar Mode) override
    {
        record(QStringLiteral("UpdateBeatSizeLine(%1)").arg(Mode));
        // The player rebuilds line 0 ("~") and keeps what follows.
        if (table.isEmpty())
            table.append(QStringLiteral("~"));
        else
            table[0] = QStringLiteral("~");
        table.append(beatSizeExtraLines);
    }
    bool ApplyAutoBeatDisplay() override
    {
        record(QStringLiteral("ApplyAutoBeatDisplay"));
        return autoBeatDisplayWorks;
    }
    void MoveBeatDisplay(const QString& XY) override { record(QStringLiteral("MoveBeatDisplay(%1)").arg(XY)); }
    int GetBeatsPerBar() const override { return beatsPerBar; }
    void CloseOverlayText() override { record(QStringLiteral("CloseOverlayText")); }
    int CurrentTableLine() const override { return currentTableLine; }
    int FirstTimeMarkBar() const override { return firstTimeMarkBar; }
    int BeatDisplayWidth() const override { return beatDisplayWidth; }
    void SetBeatDisplayHead(bool on) override { record(QStringLiteral("SetBeatDisplayHead(%1)").arg(int(on))); }
    void SetTimeLineResetRequest(bool on) override
    {
        record(QStringLiteral("SetTimeLineResetRequest(%1)").arg(int(on)));
    }
    void SetScriptBeatSize(int size) override { record(QStringLiteral("SetScriptBeatSize(%1)").arg(size)); }
    void SetScriptTargetBeat(int beat) override { record(QStringLiteral("SetScriptTargetBeat(%1)").arg(beat)); }
    void ClearBankScriptActive() override { record(QStringLiteral("ClearBankScriptActive")); }
    void MarkScriptRunStarted() override { record(QStringLiteral("MarkScriptRunStarted")); }
    bool ScriptPageTurnActive() const override { return scriptPageTurn; }

    // Beat display and clock.
    bool BeatDisplayExists() const override { return beatDisplayExists; }
    QPoint BeatDisplayPosition() const override { return beatDisplayPosition; }
    void MoveBeatDisplayTo(QPoint topLeft) override
    {
        record(QStringLiteral("MoveBeatDisplayTo(%1,%2)").arg(topLeft.x()).arg(topLeft.y()));
        beatDisplayPosition = topLeft;
    }
    void SetBeatDisplaySizeable() override { record(QStringLiteral("SetBeatDisplaySizeable")); }
    void ShowBeatDisplay(int Left, int Top, int Code, int Width) override
    {
        record(QStringLiteral("ShowBeatDisplay(%1,%2,%3,%4)").arg(Left).arg(Top).arg(Code).arg(Width));
        beatDisplayExists = true;
    }
    void CloseBeatDisplay() override {
        record(QStringLiteral("CloseBeatDisplay"));
        beatDisplayExists = false;
    }
    int BeatCounter() const override { return beatCounter; }
    int BeatSignatureCode() const override { return beatSignatureCode; }
    void SetBeatSignatureCode(int code) override
    {
        record(QStringLiteral("SetBeatSignatureCode(%1)").arg(code));
        beatSignatureCode = code;
    }
    bool MidiStartReceived() const override { return midiStartReceived; }
    void ClearMidiStartReceived() override
    {
        record(QStringLiteral("ClearMidiStartReceived"));
        midiStartReceived = false;
    }

    // Main window.
    QRect MainWindowBounds() const override { return mainBounds; }
    int MainTimeSignatureIndex() const override { return mainTimeSignature; }
    bool ScriptControl() const override { return scriptControl; }
    void SetScriptControl(bool checked) override
    {
        record(QStringLiteral("SetScriptControl(%1)").arg(int(checked)));
        scriptControl = checked;
    }
    void SetStatusLabel(const QString& text) override { record(QStringLiteral("SetStatusLabel(%1)").arg(text)); }
    void StartTimer1() override
    {
        record(QStringLiteral("StartTimer1"));
        if (onTimer1)
            onTimer1();
    }
    void StartTimer4(int ms) override { record(QStringLiteral("StartTimer4(%1)").arg(ms)); }
    void MoveMouseTo(int X, int Y) override { record(QStringLiteral("MoveMouseTo(%1,%2)").arg(X).arg(Y)); }
    void ProcessMessages() override
    {
        record(QStringLiteral("ProcessMessages"));
        if (onProcessMessages) {
            // Delivered once, as a message loop would deliver what was queued.
            auto pending = std::move(onProcessMessages);
            onProcessMessages = nullptr;
            pending();
        }
    }
    QString ActiveFunctionName() const override { return activeFunctionName; }
    void ShowTimedNote(const foundation::UserMessage& message, int ms) override
    {
        record(QStringLiteral("ShowTimedNote(%1,%2)").arg(message.key).arg(ms));
        notes.append(message.key);
    }
    bool CallPagesActive() const override { return callPagesActive; }
    bool CallPagesWindowExists() const override { return callPagesWindow; }
    QString CurrentBankFilePath() const override { return currentBankFilePath; }
    void ShowRegistrationSequence(const QString& Path) override
    {
        record(QStringLiteral("ShowRegistrationSequence(%1)").arg(Path));
    }

    // Playlists.
    bool AddToPlaylistListEmpty() const override { return addToPlaylistListEmpty; }
    void FillPlaylistNames() override
    {
        record(QStringLiteral("FillPlaylistNames"));
        addToPlaylistListEmpty = false;
    }
    QRect AddToPlaylistBounds() const override { return addToPlaylistBounds; }
    void MoveAddToPlaylist(QPoint topLeft) override
    {
        record(QStringLiteral("MoveAddToPlaylist(%1,%2)").arg(topLeft.x()).arg(topLeft.y()));
        addToPlaylistBounds.moveTopLeft(topLeft);
    }
    void ShowAddToPlaylist() override { record(QStringLiteral("ShowAddToPlaylist")); }
    void TForm4BitBtn3Click() override { record(QStringLiteral("TForm4BitBtn3Click")); }

    // Number-pad scripts.
    void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) override
    {
        record(QStringLiteral("SendYmsScriptFile(%1,%2)").arg(FileName, SubFolder));
    }
    QString NumberPadFileName() const override { return numberPadFileName; }
    void SetNumberPadFileName(const QString& name) override { numberPadFileName = name; }

    // Music Finder.
    void HideFormsAndHookInput() override
    {
        record(QStringLiteral("HideFormsAndHookInput"));
        if (onHideFormsAndHookInput)
            onHideFormsAndHookInput();
    }
    bool IsCursorOutsideMusicFinder() const override { return cursorOutsideMusicFinder; }
    bool MusicFinderVisible() const override { return musicFinderVisible; }
    QRect MusicFinderBounds() const override { return musicFinderBounds; }
    void SetMusicFinderBounds(const QRect& bounds) override
    {
        record(QStringLiteral("SetMusicFinderBounds(%1,%2,%3,%4)")
                   .arg(bounds.left())
                   .arg(bounds.top())
                   .arg(bounds.width())
                   .arg(bounds.height()));
        musicFinderBounds = bounds;
    }
    void SetMusicFinderFromDisplayMode(bool on) override
    {
        record(QStringLiteral("SetMusicFinderFromDisplayMode(%1)").arg(int(on)));
    }
    void SetMusicFinderAutoHide(bool on) override { record(QStringLiteral("SetMusicFinderAutoHide(%1)").arg(int(on))); }
    void SetMusicFinderToolsEnabled(bool enabled) override
    {
        record(QStringLiteral("SetMusicFinderToolsEnabled(%1)").arg(int(enabled)));
    }
    void BringMusicFinderToFront() override { record(QStringLiteral("BringMusicFinderToFront")); }

    // Whether a call was made, and how often.
    bool called(const QString& call) const { return calls.contains(call); }
    int count(const QString& call) const { return static_cast<int>(calls.count(call)); }

    bool barVisible = true;
    QRect barBounds{100, 0, 600, 35};
    bool headerEnabled = true;
    QStringList sections;
    bool editButtonVisible = false;

    bool scriptVisible = false;
    bool scriptOnTop = false;
    QRect scriptBounds{200, 100, 400, 300};
    QSize scriptButton1{80, 30};
    bool button19Enabled = true;
    QString exitCaption = QStringLiteral("Exit");
    bool recordOn = false;
    bool runScript = false;
    bool timeMarker = false;
    int scriptTimeSignature = -1;
    QStringList table;
    QStringList beatSizeExtraLines; // lines the rebuilt "~" line leaves behind it
    bool autoBeatDisplayWorks = true;
    int beatsPerBar = 4;
    int currentTableLine = 0;
    int firstTimeMarkBar = 1;
    int beatDisplayWidth = 300;
    bool scriptPageTurn = false;

    bool beatDisplayExists = false;
    QPoint beatDisplayPosition{0, 0};
    int beatCounter = 0;
    int beatSignatureCode = 0;
    bool midiStartReceived = false;

    QRect mainBounds{0, 0, 1000, 600};
    int mainTimeSignature = 0;
    bool scriptControl = false;
    QString activeFunctionName;
    bool callPagesActive = false;
    bool callPagesWindow = false;
    QString currentBankFilePath;

    bool addToPlaylistListEmpty = true;
    QRect addToPlaylistBounds{0, 0, 300, 200};
    QString numberPadFileName;

    bool cursorOutsideMusicFinder = false;
    bool musicFinderVisible = false;
    QRect musicFinderBounds{50, 50, 800, 500};

    QStringList calls;
    QStringList notes;
    std::function<void()> onTimer1;
    std::function<void()> onProcessMessages;
    std::function<void()> onHideFormsAndHookInput;

private:
    void record(const QString& call) { calls << call; }
};

class RecordingDisplayExits final : public perform::DisplayExits {
public:
    void LeaveDisplayModeByKey() override { record(QStringLiteral("LeaveDisplayModeByKey")); }
    void NextSongFromDisplay() override { record(QStringLiteral("NextSongFromDisplay")); }
    void SwitchToMusicFinder() override { record(QStringLiteral("SwitchToMusicFinder")); }
    void LeaveDisplayModeByMouse() override { record(QStringLiteral("LeaveDisplayModeByMouse")); }
    void SideButtonNextTitle() override { record(QStringLiteral("SideButtonNextTitle")); }

    QStringList calls;
    // Runs after each call is recorded, with its name.
    std::function<void(const QString&)> onCall;

private:
    void record(const QString& call)
    {
        calls << call;
        if (onCall)
            onCall(call);
    }
};

class RecordingShortcutBarTexts final : public perform::ShortcutBarTexts {
public:
    explicit RecordingShortcutBarTexts(QStringList& log) : m_log(log) {}
    void SetMonitorStatus(QChar Code) override { m_log << QStringLiteral("SetMonitorStatus(%1)").arg(Code); }
    void ShowMonitorFunctions() override { m_log << QStringLiteral("ShowMonitorFunctions"); }
    void LoadShortcutBarCaptions(const QString& BankFile) override
    {
        m_log << QStringLiteral("LoadShortcutBarCaptions(%1)").arg(BankFile);
    }

private:
    QStringList& m_log;
};

} // namespace brenkolt::test
