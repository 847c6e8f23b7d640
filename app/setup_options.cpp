// The Setup window's option interlocks, model effects and monitor fit.

#include "app/setup_options.h"

namespace brenkolt::app {

namespace {

bool foundation::SetupControls::* checkMember(int number)
{
    switch (number) {
    case 1: return &foundation::SetupControls::CheckBox1;
    case 2: return &foundation::SetupControls::CheckBox2;
    case 3: return &foundation::SetupControls::CheckBox3;
    case 4: return &foundation::SetupControls::CheckBox4;
    case 5: return &foundation::SetupControls::CheckBox5;
    case 6: return &foundation::SetupControls::CheckBox6;
    case 7: return &foundation::SetupControls::CheckBox7;
    case 8: return &foundation::SetupControls::CheckBox8;
    case 9: return &foundation::SetupControls::CheckBox9;
    case 10: return &foundation::SetupControls::CheckBox10;
    case 11: return &foundation::SetupControls::CheckBox11;
    case 12: return &foundation::SetupControls::CheckBox12;
    case 13: return &foundation::SetupControls::CheckBox13;
    case 14: return &foundation::SetupControls::CheckBox14;
    case 15: return &foundation::SetupControls::CheckBox15;
    case 16: return &foundation::SetupControls::CheckBox16;
    case 17: return &foundation::SetupControls::CheckBox17;
    case 18: return &foundation::SetupControls::CheckBox18;
    case 19: return &foundation::SetupControls::CheckBox19;
    case 20: return &foundation::SetupControls::CheckBox20;
    case 21: return &foundation::SetupControls::CheckBox21;
    case 22: return &foundation::SetupControls::CheckBox22;
    case 23: return &foundation::SetupControls::CheckBox23;
    case 24: return &foundation::SetupControls::CheckBox24;
    case 25: return &foundation::SetupControls::CheckBox25;
    default: return nullptr;
    }
}

int foundation::SetupControls::* spinMember(int number)
{
    switch (number) {
    case 1: return &foundation::SetupControls::SpinEdit1;
    case 2: return &foundation::SetupControls::SpinEdit2;
    case 3: return &foundation::SetupControls::SpinEdit3;
    case 4: return &foundation::SetupControls::SpinEdit4;
    case 5: return &foundation::SetupControls::SpinEdit5;
    case 6: return &foundation::SetupControls::SpinEdit6;
    case 7: return &foundation::SetupControls::SpinEdit7;
    case 8: return &foundation::SetupControls::SpinEdit8;
    case 9: return &foundation::SetupControls::SpinEdit9;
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
    bool foundation::SetupControls::*box = checkMember(number);
    if (!box || s.setup.*box == ticked)
        return effects;
    s.setup.*box = ticked;
    foundation::SetupControls& c = s.setup;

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
            c.ComboBox5 = -1;
            s.UseSysEx = QLatin1Char('0');
            s.SysExDriveIndex = -1;
        }
        break;
    case 15:
        if (ticked) {
            merge(effects, setSetupCheckBox(s, 10, false));
            s.UseSysEx = QLatin1Char('1');
        } else {
            c.ComboBox5 = -1;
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
    int foundation::SetupControls::*spin = spinMember(number);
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
    const foundation::SetupControls& c = s.setup;
    if (!c.CheckBox16)
        return {};
    for (int v : {c.SpinEdit2, c.SpinEdit3, c.SpinEdit4, c.SpinEdit5, c.SpinEdit6, c.SpinEdit7}) {
        if (v == 0) {
            alert = foundation::UserMessage::alert(QStringLiteral("1129"));
            return setSetupCheckBox(s, 16, false);
        }
    }
    return setSetupCheckBox(s, 18, true);
}

void clickInternalPlayer(foundation::Settings& s)
{
    s.setup.CheckBox2 = false;
    s.setup.CheckBox1 = true;
}

foundation::UserMessage clickExternalPlayer(foundation::Settings& s)
{
    foundation::UserMessage alert;
    if (unsetEdit(s.setup.Edit9)) {
        if (s.setup.CheckBox2)
            alert = foundation::UserMessage::alert(QStringLiteral("1130"));
        s.setup.CheckBox2 = false;
        s.setup.CheckBox1 = true;
    } else {
        s.setup.CheckBox2 = true;
        s.setup.CheckBox1 = false;
    }
    return alert;
}

foundation::UserMessage clickShowPdf(foundation::Settings& s)
{
    if (!s.setup.CheckBox3 || (!unsetEdit(s.setup.Edit5) && !unsetEdit(s.setup.Edit4)))
        return {};
    setSetupCheckBox(s, 3, false);
    return foundation::UserMessage::alert(QStringLiteral("1131"));
}

foundation::UserMessage clickShowWord(foundation::Settings& s)
{
    if (!unsetEdit(s.setup.Edit12) && !unsetEdit(s.setup.Edit11))
        return {};
    const bool wasTicked = s.setup.CheckBox4;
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
    s.setup.ComboBox1 = index;
    s.setup.ComboBox1Colour = 0xFFFFFF;
    s.KeyboardIsNotPsrS = index > 9;
    s.KeyboardIsGenosOrSX = index > 14;
    if (sysExControlsForModel(index).known && !sysExControlsForModel(index).shown)
        s.setup.ComboBox5 = -1;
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
    s.setup.Edit18 = QLatin1String(foundation::kPlaylistFolderPrompt);
}

void applyDriveLetter(foundation::Settings& s, int index)
{
    const QStringList& letters = foundation::setupDriveLetters();
    if (index < 0 || index >= letters.size())
        return;
    s.setup.ComboBox4 = index;
    s.WorkstationDriveLetter = letters.at(index).at(0);
}

void applySysExDrive(foundation::Settings& s, int index)
{
    s.setup.ComboBox5 = index;
    s.SysExDriveIndex = index;
}

void defaultProgramFolders(foundation::Settings& s, const QString& programDir)
{
    foundation::SetupControls& c = s.setup;
    if (foundation::isUnsetText(c.Edit12))
        c.Edit12 = programDir + QStringLiteral("DOC");
    if (foundation::isUnsetText(c.Edit5))
        c.Edit5 = programDir + QStringLiteral("PDF");
    if (foundation::isUnsetText(c.Edit3))
        c.Edit3 = programDir + QStringLiteral("MfD");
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
