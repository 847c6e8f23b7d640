// Setup's "Exit" checks and the values derived from the channels.

#include "app/setup_exit.h"

#include "foundation/device_config.h"
#include "app/setup_options.h"

namespace brenkolt::app {

namespace {

const QString kNoPort = QStringLiteral(" ");

QChar flag(bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); }

SetupExitCheck fail(const char* key, QStringList controls)
{
    return {foundation::UserMessage::alert(QLatin1String(key)), std::move(controls)};
}

// The name of the ticked device with the lowest position, cut to the stored
// length; the blank "none" when nothing is ticked or the list is not in use.
void storeTickedName(const SetupPortListState& list, QString& name)
{
    if (list.items.isEmpty() || !list.enabled)
        return;
    for (qsizetype i = list.items.size() - 1; i >= 0; --i) {
        if (i < list.ticked.size() && list.ticked[i])
            name = list.items[i].left(foundation::kPortNameMaxLength);
    }
}

bool anyTicked(const SetupPortListState& list) { return list.ticked.contains(true); }

} // namespace

SetupExitCheck checkSetupOnExit(foundation::Settings& s, const SetupExitPorts& ports)
{
    foundation::SetupControls& c = s.setup;
    s.MidiOutPortName = kNoPort;
    s.MidiIn1PortName = kNoPort;
    s.MidiIn2PortName = kNoPort;
    s.PlayerChoice = QLatin1Char(' ');

    // Every unset field is named at once, so that one alert tells the whole
    // list instead of one field per press of "Exit".
    struct PathCheck {
        const char* name;
        const char* label;
        QString foundation::SetupControls::*edit;
        bool checked;
    };
    const PathCheck paths[] = {
        {"Edit1", "Db folder", &foundation::SetupControls::Edit1, true},
        {"Edit2", "Bank folder", &foundation::SetupControls::Edit2, true},
        {"Edit3", "MFD folder", &foundation::SetupControls::Edit3, true},
        {"Edit4", "PDF viewer", &foundation::SetupControls::Edit4, c.CheckBox3},
        {"Edit5", "PDF folder", &foundation::SetupControls::Edit5, true},
        {"Edit12", "Doc folder", &foundation::SetupControls::Edit12, true},
        {"Edit18", "PList folder", &foundation::SetupControls::Edit18, true},
        {"Edit11", "Doc viewer", &foundation::SetupControls::Edit11, c.CheckBox4},
    };
    QStringList unsetControls;
    QStringList unsetLabels;
    for (const PathCheck& p : paths) {
        if (p.checked && foundation::isUnsetText(c.*p.edit)) {
            unsetControls << QLatin1String(p.name);
            unsetLabels << QLatin1String(p.label);
        }
    }
    c.Edit13 = documentExtensionText(c.Edit13);
    if (foundation::isUnsetText(c.Edit13) || c.Edit13.trimmed().isEmpty()) {
        unsetControls << QStringLiteral("Edit13");
        unsetLabels << QStringLiteral("Word.ext?");
    }
    if (!unsetControls.isEmpty())
        return {foundation::UserMessage::alert(QStringLiteral("1121"), unsetLabels.join(QStringLiteral(", "))),
                unsetControls};
    s.DocumentExtension = c.Edit13;

    if (c.CheckBox1)
        s.PlayerChoice = QLatin1Char('0');
    if (c.CheckBox2)
        s.PlayerChoice = QLatin1Char('1');
    if (s.PlayerChoice == QLatin1Char(' '))
        return fail("1122", {QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2")});

    if (c.CheckBox15 && ports.useSysExEnabled && c.ComboBox5 < 0)
        return fail("1123", {QStringLiteral("ComboBox5"), QStringLiteral("CheckBox15")});

    s.ShowPdfFile = flag(c.CheckBox3);
    s.ShowEveryone = flag(c.CheckBox7);
    s.ShowWordFile = flag(c.CheckBox4);

    if (!anyTicked(ports.output))
        c.CheckBox5 = false;
    if (!anyTicked(ports.input1))
        c.CheckBox11 = false;

    s.MidiOutputOn = flag(c.CheckBox5);
    s.MidiInputOn = flag(c.CheckBox11);
    s.HelpOff = flag(c.CheckBox8);
    s.ForeignOn = flag(c.CheckBox9);
    s.SetFnrOn = flag(c.CheckBox10);

    storeTickedName(ports.output, s.MidiOutPortName);
    storeTickedName(ports.input1, s.MidiIn1PortName);
    storeTickedName(ports.footSwitch, s.MidiIn2PortName);

    if (c.CheckBox5 || c.CheckBox11) {
        if (c.ComboBox1 < 0)
            return fail("1124", {QStringLiteral("ComboBox1")});
        const PortListEnable enabled = portListsForModel(c.ComboBox1);
        if (enabled.output && c.CheckBox5 && s.MidiOutPortName == kNoPort)
            return fail("1125", {QStringLiteral("lbxOutputDevices")});
        if (enabled.input1 && c.CheckBox11 && s.MidiIn1PortName == kNoPort)
            return fail("1126", {QStringLiteral("lbxInputDevices1")});
    }

    for (QString* edit : {&c.Edit1, &c.Edit2, &c.Edit6, &c.Edit7, &c.Edit8, &c.Edit14, &c.Edit15, &c.Edit18,
                          &c.Edit12, &c.Edit5, &c.Edit3})
        *edit = foundation::NormalizeFolderEdit(*edit);
    return {};
}

QString deriveChannelValues(foundation::Settings& s)
{
    const foundation::SetupControls& c = s.setup;
    s.KeyChannelCcStatus = c.SpinEdit6 + 0xAF;
    s.KeyChannelPcStatus = c.SpinEdit6 + 0xBF;
    QString chordCaption;
    if (c.SpinEdit7 > 0) {
        s.ChordChannelHex = QString::number(c.SpinEdit7 - 1, 16).toUpper();
        chordCaption = QStringLiteral("No Chord Ch ") + QString::number(c.SpinEdit7);
    }
    if (c.SpinEdit8 > 0)
        s.Mfc10ChannelHex = QString::number(c.SpinEdit8 - 1, 16).toUpper();
    return chordCaption;
}

QList<foundation::UserMessage> fnrChannelNotes(int channelNow, int channelAtOpen)
{
    if (channelNow == channelAtOpen)
        return {};
    return {foundation::UserMessage::note(QStringLiteral("1113")),
            foundation::UserMessage::note(QStringLiteral("1114"),
                              QStringLiteral("CH") + QStringLiteral("%1").arg(channelNow, 2, 10, QLatin1Char('0')))};
}

} // namespace brenkolt::app
