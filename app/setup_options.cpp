// The Setup window's option interlocks, model effects and monitor fit.

#include "app/setup_options.h"

namespace brenkolt::app {

namespace {

bool foundation::SetupValues::* checkMember(int number)
{
    switch (number) {
    case 1: return &foundation::SetupValues::internalPlayer;
    case 2: return &foundation::SetupValues::externalPlayer;
    case 3: return &foundation::SetupValues::showPdfFile;
    case 4: return &foundation::SetupValues::showWordFile;
    case 5: return &foundation::SetupValues::midiOutput;
    case 6: return &foundation::SetupValues::pdfWordSetup;
    case 7: return &foundation::SetupValues::showEveryone;
    case 8: return &foundation::SetupValues::helpOff;
    case 9: return &foundation::SetupValues::foreign;
    case 10: return &foundation::SetupValues::setFnr;
    case 11: return &foundation::SetupValues::midiInput;
    case 12: return &foundation::SetupValues::musicFinder;
    case 13: return &foundation::SetupValues::beep;
    case 14: return &foundation::SetupValues::checkUpdate;
    case 15: return &foundation::SetupValues::useSysEx;
    case 16: return &foundation::SetupValues::script;
    case 17: return &foundation::SetupValues::showSysExFnr;
    case 18: return &foundation::SetupValues::beatOn;
    case 19: return &foundation::SetupValues::shortcutBarOnTop;
    case 20: return &foundation::SetupValues::checkPedal;
    case 21: return &foundation::SetupValues::showInfo;
    case 22: return &foundation::SetupValues::noFileDisplay;
    case 23: return &foundation::SetupValues::handCursor;
    case 24: return &foundation::SetupValues::flashing;
    case 25: return &foundation::SetupValues::regSequence;
    default: return nullptr;
    }
}

int foundation::SetupValues::* spinMember(int number)
{
    switch (number) {
    case 1: return &foundation::SetupValues::hintDelay;
    case 2: return &foundation::SetupValues::r1Channel;
    case 3: return &foundation::SetupValues::r2Channel;
    case 4: return &foundation::SetupValues::r3Channel;
    case 5: return &foundation::SetupValues::leftChannel;
    case 6: return &foundation::SetupValues::fnrChannel;
    case 7: return &foundation::SetupValues::chordChannel;
    case 8: return &foundation::SetupValues::mfc10Channel;
    case 9: return &foundation::SetupValues::defaultMemory;
    default: return nullptr;
    }
}

void merge(SetupOptionEffects& into, const SetupOptionEffects& more)
{
    into.showMainIoBox |= more.showMainIoBox;
    into.sendShowSysFnr |= more.sendShowSysFnr;
    into.beatOnChanged |= more.beatOnChanged;
    into.closeBeatDisplay |= more.closeBeatDisplay;
    into.pdfWordSetupOff |= more.pdfWordSetupOff;
    into.handCursorChanged |= more.handCursorChanged;
    into.infoSettingChanged |= more.infoSettingChanged;
}

// A program or folder edit that names nothing.
bool unsetEdit(const QString& text)
{
    return text.trimmed().isEmpty() || foundation::isUnsetText(text);
}

} // namespace

SetupOptionEffects setSetupCheckBox(foundation::Settings& s, int number, bool ticked)
{
    SetupOptionEffects effects;
    bool foundation::SetupValues::*box = checkMember(number);
    if (!box || s.setup.*box == ticked)
        return effects;
    s.setup.*box = ticked;
    foundation::SetupValues& c = s.setup;

    switch (number) {
    case 3:
    case 4:
    case 7:
        if (ticked)
            merge(effects, setSetupCheckBox(s, 22, false));
        break;
    case 22:
        if (ticked) {
            for (int n : {3, 4, 7})
                merge(effects, setSetupCheckBox(s, n, false));
        }
        break;
    case 6:
        effects.pdfWordSetupOff = !ticked;
        break;
    case 10:
        if (ticked) {
            merge(effects, setSetupCheckBox(s, 15, false));
            c.sysExDrive = -1;
            s.UseSysEx = QLatin1Char('0');
            s.SysExDriveIndex = -1;
        }
        break;
    case 15:
        if (ticked) {
            merge(effects, setSetupCheckBox(s, 10, false));
            s.UseSysEx = QLatin1Char('1');
        } else {
            c.sysExDrive = -1;
            s.UseSysEx = QLatin1Char('0');
        }
        break;
    case 11:
        effects.showMainIoBox = true;
        break;
    case 17:
        effects.sendShowSysFnr = ticked;
        break;
    case 18:
        if (!ticked) {
            merge(effects, setSetupCheckBox(s, 16, false));
            effects.closeBeatDisplay = true;
        }
        effects.beatOnChanged = true;
        break;
    case 19:
        s.ShortcutBarOnTop = ticked;
        break;
    case 21:
        effects.infoSettingChanged = true;
        break;
    case 23:
        effects.handCursorChanged = true;
        break;
    default:
        break;
    }
    return effects;
}

SetupOptionEffects setSetupSpinEdit(foundation::Settings& s, int number, int value)
{
    SetupOptionEffects effects;
    int foundation::SetupValues::*spin = spinMember(number);
    if (!spin || s.setup.*spin == value)
        return effects;
    s.setup.*spin = value;
    switch (number) {
    case 1:
        s.HintSeconds = value;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
        if (value == 0)
            merge(effects, setSetupCheckBox(s, 16, false));
        break;
    default:
        break;
    }
    return effects;
}

SetupOptionEffects confirmScriptBox(foundation::Settings& s, foundation::UserMessage& alert)
{
    const foundation::SetupValues& c = s.setup;
    if (!c.script)
        return {};
    for (int v : {c.r1Channel, c.r2Channel, c.r3Channel, c.leftChannel, c.fnrChannel, c.chordChannel}) {
        if (v == 0) {
            alert = foundation::UserMessage::alert(QStringLiteral("1129"));
            return setSetupCheckBox(s, 16, false);
        }
    }
    return setSetupCheckBox(s, 18, true);
}

void clickInternalPlayer(foundation::Settings& s)
{
    s.setup.externalPlayer = false;
    s.setup.internalPlayer = true;
}

foundation::UserMessage clickExternalPlayer(foundation::Settings& s)
{
    foundation::UserMessage alert;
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
    setSetupCheckBox(s, 3, false);
    return foundation::UserMessage::alert(QStringLiteral("1131"));
}

foundation::UserMessage clickShowWord(foundation::Settings& s)
{
    if (!unsetEdit(s.setup.docFolder) && !unsetEdit(s.setup.docViewer))
        return {};
    const bool wasTicked = s.setup.showWordFile;
    setSetupCheckBox(s, 4, false);
    return wasTicked ? foundation::UserMessage::alert(QStringLiteral("1132")) : foundation::UserMessage{};
}

PortListEnable portListsForModel(int i)
{
    if (i < 0 || i >= foundation::kSetupModelCount)
        return {};
    const bool withOutput = !(i == 0 || i == 5 || i == 10);
    return {withOutput, true, true};
}

SysExControls sysExControlsForModel(int i)
{
    if (i < 0 || i >= foundation::kSetupModelCount)
        return {};
    return {true, i >= 15};
}

void applyKeyboardTypeChange(foundation::Settings& s, int index, bool configurationChosen)
{
    s.setup.keyboardType = index;
    s.setup.keyboardTypeColour = 0xFFFFFF;
    s.KeyboardIsNotPsrS = index > 9;
    s.KeyboardIsGenosOrSX = index > 14;
    if (sysExControlsForModel(index).known && !sysExControlsForModel(index).shown)
        s.setup.sysExDrive = -1;
    const foundation::KeyboardTypeInfo info = foundation::keyboardTypeInfo(index);
    s.PartAddressingMode = info.PartAddressingMode;
    s.InsertionBlockCount = info.InsertionBlockCount;
    s.ModelSupportsPartChange = info.ModelSupportsPartChange;
    SetPlaylistFolder(s, configurationChosen);
}

void SetPlaylistFolder(foundation::Settings& s, bool configurationChosen)
{
    if (!configurationChosen)
        return;
    s.TemplatePlaylistDir = QLatin1String(foundation::kUnselected);
    s.setup.playlistFolder = QLatin1String(foundation::kPlaylistFolderPrompt);
}

void applyDriveLetter(foundation::Settings& s, int index)
{
    const QStringList& letters = foundation::setupDriveLetters();
    if (index < 0 || index >= letters.size())
        return;
    s.setup.driveLetter = index;
    s.WorkstationDriveLetter = letters.at(index).at(0);
}

void applySysExDrive(foundation::Settings& s, int index)
{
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
    return dot < 0 ? text : text.mid(dot + 1);
}

QString docFolderCaption(const QString& extension)
{
    QString text = extension.trimmed();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + QStringLiteral(" folder");
}

SetupFit FitSetupToMonitor(const QRect& workArea, const QRect& monitorBounds, int windowTop, bool AskIfSmall)
{
    SetupFit fit;
    const int W = workArea.width();
    const int H = workArea.height();
    if (H >= 800) {
        fit.width = 810;
        fit.height = 823;
    } else {
        fit.width = 823;
        fit.height = 650;
        fit.scrollBar = true;
    }
    const int highest = monitorBounds.top() + 10;
    fit.top = windowTop < highest ? highest : windowTop;
    fit.askSmall = AskIfSmall && (H < 720 || W < 1024);
    return fit;
}

QString setupMonitorCaption(int monitor)
{
    return QStringLiteral("Setup        Monitor: ") + QString::number(monitor);
}

} // namespace brenkolt::app
