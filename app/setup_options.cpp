// The Setup window's option interlocks, model effects and monitor fit.

#include "app/setup_options.h"

#include "foundation/captions.h"

namespace brenkolt::app {

namespace {

using Values = foundation::SetupValues;

// Keeps the Setup options consistent with each other and with their mirrors in the settings, and
// works out what a model offers and how the window fits. setSetupOption is the centre: it stores
// one box, calls itself for the boxes that must follow, and returns flags for the work left to the
// caller. This function gathers those flags with OR, so an effect raised by a nested change is
// never lost. setSetupNumber, confirmScriptBox and the PDF and Word click rules go through
// setSetupOption too, while the player clicks write their pair of boxes directly.
void merge(SetupOptionEffects& into, const SetupOptionEffects& more)
{
    into.showMainIoBox |= more.showMainIoBox;
    into.sendShowSysFnr |= more.sendShowSysFnr;
    into.beatOnChanged |= more.beatOnChanged;
    into.closeBeatDisplay |= more.closeBeatDisplay;
    into.pdfWordSetupOff |= more.pdfWordSetupOff;
    into.handCursorChanged |= more.handCursorChanged;
    into.infoSettingChanged |= more.infoSettingChanged;
    into.hintDelayChanged |= more.hintDelayChanged;
}

// A program or folder edit that names nothing.
bool unsetEdit(const QString& text)
{
    // Text of nothing but spaces counts as unset too, whatever isUnsetText makes of it.
    return text.trimmed().isEmpty() || foundation::isUnsetText(text);
}

} // namespace

SetupOptionEffects setSetupOption(foundation::Settings& s, bool Values::*option, bool ticked)
{
    SetupOptionEffects effects;
    // An unchanged box ends the call, so a repeated click raises no effects and nested calls stop
    // as soon as a box already has the wanted state.
    if (!option || s.setup.*option == ticked)
        return effects;
    // Stored before the dependent boxes are handled, so nested calls already see the new state.
    s.setup.*option = ticked;
    foundation::SetupValues& c = s.setup;

    if (option == &Values::showPdfFile || option == &Values::showWordFile || option == &Values::showEveryone) {
        // Only ticking reaches across: with "no file display" on, ticking showPdfFile clears it,
        // and that nested untick changes nothing further. Unticking a show box does not tick
        // noFileDisplay.
        if (ticked)
            merge(effects, setSetupOption(s, &Values::noFileDisplay, false));
    } else if (option == &Values::noFileDisplay) {
        if (ticked) {
            for (bool Values::*show : {&Values::showPdfFile, &Values::showWordFile, &Values::showEveryone})
                merge(effects, setSetupOption(s, show, false));
        }
    } else if (option == &Values::pdfWordSetup) {
        effects.pdfWordSetupOff = !ticked;
    } else if (option == &Values::setFnr) {
        if (ticked) {
            merge(effects, setSetupOption(s, &Values::useSysEx, false));
            // Repeated here because the nested call returns early when useSysEx was already off,
            // which would leave an old drive in place. -1 means no drive.
            c.sysExDrive = -1;
            s.SysExDriveIndex = -1;
        }
    } else if (option == &Values::useSysEx) {
        if (ticked)
            merge(effects, setSetupOption(s, &Values::setFnr, false));
        else
            c.sysExDrive = -1;
    } else if (option == &Values::midiInput) {
        effects.showMainIoBox = true;
    } else if (option == &Values::showSysExFnr) {
        effects.sendShowSysFnr = ticked;
    } else if (option == &Values::beatOn) {
        // The script depends on the beat option, so it goes off with it; confirmScriptBox keeps
        // the same rule from the other side by ticking beatOn.
        if (!ticked) {
            merge(effects, setSetupOption(s, &Values::script, false));
            effects.closeBeatDisplay = true;
        }
        effects.beatOnChanged = true;
    } else if (option == &Values::shortcutBarOnTop) {
        s.ShortcutBarOnTop = ticked;
    } else if (option == &Values::showInfo) {
        effects.infoSettingChanged = true;
    } else if (option == &Values::handCursor) {
        effects.handCursorChanged = true;
    }
    return effects;
}

SetupOptionEffects setSetupNumber(foundation::Settings& s, int Values::*number, int value)
{
    SetupOptionEffects effects;
    if (!number || s.setup.*number == value)
        return effects;
    s.setup.*number = value;
    if (number == &Values::hintDelay) {
        s.HintSeconds = value;
        effects.hintDelayChanged = true;
    } else if (number == &Values::r1Channel || number == &Values::r2Channel || number == &Values::r3Channel
               || number == &Values::leftChannel || number == &Values::chordChannel) {
        // A channel of 0 is unassigned, and confirmScriptBox refuses the script on the same
        // ground.
        if (value == 0)
            merge(effects, setSetupOption(s, &Values::script, false));
    }
    return effects;
}

SetupOptionEffects confirmScriptBox(foundation::Settings& s, foundation::UserMessage& alert)
{
    const foundation::SetupValues& c = s.setup;
    if (!c.script)
        return {};
    // One zero among the six channels is enough to refuse. The alert is written only in that case,
    // so the caller's message is otherwise left untouched.
    for (int v : {c.r1Channel, c.r2Channel, c.r3Channel, c.leftChannel, c.fnrChannel, c.chordChannel}) {
        if (v == 0) {
            alert = foundation::UserMessage::alert(QStringLiteral("1129"));
            return setSetupOption(s, &Values::script, false);
        }
    }
    return setSetupOption(s, &Values::beatOn, true);
}

void clickInternalPlayer(foundation::Settings& s)
{
    // The two player boxes form an exclusive pair, so both are written on each click.
    s.setup.externalPlayer = false;
    s.setup.internalPlayer = true;
}

foundation::UserMessage clickExternalPlayer(foundation::Settings& s)
{
    foundation::UserMessage alert;
    // Without a MIDI player program the choice falls back to the internal player. The alert is
    // given only if the click left the external box ticked; otherwise an empty message is
    // returned.
    if (unsetEdit(s.setup.midiPlayer)) {
        if (s.setup.externalPlayer)
            alert = foundation::UserMessage::alert(QStringLiteral("1130"));
        s.setup.externalPlayer = false;
        s.setup.internalPlayer = true;
    } else {
        s.setup.externalPlayer = true;
        s.setup.internalPlayer = false;
    }
    return alert;
}

foundation::UserMessage clickShowPdf(foundation::Settings& s)
{
    if (!s.setup.showPdfFile || (!unsetEdit(s.setup.pdfFolder) && !unsetEdit(s.setup.pdfViewer)))
        return {};
    // The returned effects can be dropped, since unticking this box raises none.
    setSetupOption(s, &Values::showPdfFile, false);
    return foundation::UserMessage::alert(QStringLiteral("1131"));
}

foundation::UserMessage clickShowWord(foundation::Settings& s)
{
    if (!unsetEdit(s.setup.docFolder) && !unsetEdit(s.setup.docViewer))
        return {};
    // Read before the untick below, because the alert is due only when the box was on. Unlike
    // clickShowPdf, the untick is requested whatever the box state; on a clear box it does
    // nothing.
    const bool wasTicked = s.setup.showWordFile;
    setSetupOption(s, &Values::showWordFile, false);
    return wasTicked ? foundation::UserMessage::alert(QStringLiteral("1132")) : foundation::UserMessage{};
}

PortListEnable portListsForModel(int i)
{
    if (i < 0 || i >= foundation::kSetupModelCount)
        return {};
    // Indexes 0, 5 and 10 have no output list; the other valid indexes offer all three. An index
    // out of range gets none.
    const bool withOutput = !(i == 0 || i == 5 || i == 10);
    return {withOutput, true, true};
}

SysExControls sysExControlsForModel(int i)
{
    if (i < 0 || i >= foundation::kSetupModelCount)
        return {};
    // The controls appear from index 15 on: 14 is known but hidden, 15 is known and shown.
    return {true, i >= 15};
}

bool applyKeyboardTypeChange(foundation::Settings& s, int index, bool configurationChosen)
{
    // The playlist folder belongs to the keyboard it was chosen for: a change
    // to another keyboard asks for it again, while the first type chosen for
    // a configuration "Add USB" just made, or the same type again, keeps the
    // folder the configuration names.
    const bool otherKeyboard = !s.NewConfigurationAwaitsKeyboardType && s.setup.keyboardType != index;
    s.NewConfigurationAwaitsKeyboardType = false;
    s.setup.keyboardType = index;
    s.setup.keyboardTypeColour = 0xFFFFFF;
    // The ranges nest: index 12 sets only the first flag, index 15 sets both.
    s.KeyboardIsNotPsrS = index > 9;
    s.KeyboardIsGenosOrSX = index > 14;
    // An index out of range is not known, so it keeps the drive; index 12 is known without SysEx
    // and loses it.
    if (sysExControlsForModel(index).known && !sysExControlsForModel(index).shown)
        s.setup.sysExDrive = -1;
    const foundation::KeyboardTypeInfo info = foundation::keyboardTypeInfo(index);
    s.PartAddressingMode = info.PartAddressingMode;
    s.InsertionBlockCount = info.InsertionBlockCount;
    s.ModelSupportsPartChange = info.ModelSupportsPartChange;
    // The model values above are refreshed in any case; only the playlist reset depends on this.
    // Going from type 3 to 12 with a configuration chosen resets the folder and returns true,
    // while choosing 3 again returns false.
    if (!otherKeyboard || !configurationChosen)
        return false;
    SetPlaylistFolder(s, configurationChosen);
    return true;
}

QString keyboardTypeNoteKey(bool defaultBankDeleted, bool playlistFolderEmptied)
{
    if (playlistFolderEmptied)
        return QLatin1String(defaultBankDeleted ? "1147" : "1153");
    return QLatin1String(defaultBankDeleted ? "1156" : "1157");
}

void SetPlaylistFolder(foundation::Settings& s, bool configurationChosen)
{
    if (!configurationChosen)
        return;
    // The template folder and the Setup field are reset together, so neither keeps pointing at the
    // previous playlist folder.
    s.TemplatePlaylistDir = QLatin1String(foundation::kUnselected);
    s.setup.playlistFolder = s.playlistFolderPrompt;
}

void applyDriveLetter(foundation::Settings& s, int index)
{
    const QStringList& letters = foundation::setupDriveLetters();
    // An index outside the list leaves both the position and the letter as they were, so the two
    // stay in step.
    if (index < 0 || index >= letters.size())
        return;
    s.setup.driveLetter = index;
    s.WorkstationDriveLetter = letters.at(index).at(0);
}

void applySysExDrive(foundation::Settings& s, int index)
{
    // Both copies are written together without a range check, so -1 passes through as no drive.
    s.setup.sysExDrive = index;
    s.SysExDriveIndex = index;
}

void defaultProgramFolders(foundation::Settings& s, const QString& programDir)
{
    foundation::SetupValues& c = s.setup;
    if (foundation::isUnsetText(c.docFolder))
        c.docFolder = programDir + QStringLiteral("DOC");
    if (foundation::isUnsetText(c.pdfFolder))
        c.pdfFolder = programDir + QStringLiteral("PDF");
    if (foundation::isUnsetText(c.musicFinderFolder))
        c.musicFinderFolder = programDir + QStringLiteral("MfD");
}

QString documentExtensionText(const QString& text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // The cut is at the first dot: "a.b.c" gives "b.c". Text without a dot is returned whole, so a
    // plain "docx" passes unchanged.
    return dot < 0 ? text : text.mid(dot + 1);
}

QString docFolderCaption(const QString& extension)
{
    QString text = extension.trimmed();
    // Indexing the first character of an empty string is not allowed, hence the test; " docx"
    // starts the label as "Docx".
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + foundation::caption(" folder");
}

SetupFit FitSetupToMonitor(const QRect& workArea, const QRect& monitorBounds, int windowTop, bool AskIfSmall)
{
    SetupFit fit;
    const int W = workArea.width();
    const int H = workArea.height();
    // The limit is inclusive: a work area 800 high gets the tall window, 799 gets the lower, wider
    // one with a scroll bar.
    if (H >= 800) {
        fit.width = 810;
        fit.height = 823;
    } else {
        fit.width = 823;
        fit.height = 650;
        fit.scrollBar = true;
    }
    // Keeps the window's top at least 10 below the monitor's own top, which can be negative on a
    // second screen: a top of -1080 gives a limit of -1070.
    const int highest = monitorBounds.top() + 10;
    fit.top = windowTop < highest ? highest : windowTop;
    // Either dimension is enough to ask: 1024 by 720 passes, 1023 by 720 does not.
    fit.askSmall = AskIfSmall && (H < 720 || W < 1024);
    return fit;
}

QString setupMonitorCaption(int monitor)
{
    return QStringLiteral("Setup        Monitor: ") + QString::number(monitor);
}

} // namespace brenkolt::app
