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
    foundation::SetupValues& c = s.setup;
    s.MidiOutPortName = kNoPort;
    s.MidiIn1PortName = kNoPort;
    s.MidiIn2PortName = kNoPort;
    s.PlayerChoice = QLatin1Char(' ');

    // Every unset field is named at once, so that one alert tells the whole
    // list instead of one field per press of "Exit".
    struct PathCheck {
        const char* name;
        const char* label;
        QString foundation::SetupValues::*edit;
        bool checked;
    };
    const PathCheck paths[] = {
        {"Edit1", "Db folder", &foundation::SetupValues::dbFolder, true},
        {"Edit2", "Bank folder", &foundation::SetupValues::bankFolder, true},
        {"Edit3", "MFD folder", &foundation::SetupValues::musicFinderFolder, true},
        {"Edit4", "PDF viewer", &foundation::SetupValues::pdfViewer, c.showPdfFile},
        {"Edit5", "PDF folder", &foundation::SetupValues::pdfFolder, true},
        {"Edit12", "Doc folder", &foundation::SetupValues::docFolder, true},
        {"Edit18", "PList folder", &foundation::SetupValues::playlistFolder, true},
        {"Edit11", "Doc viewer", &foundation::SetupValues::docViewer, c.showWordFile},
    };
    QStringList unsetControls;
    QStringList unsetLabels;
    for (const PathCheck& p : paths) {
        if (p.checked && foundation::isUnsetText(c.*p.edit)) {
            unsetControls << QLatin1String(p.name);
            unsetLabels << QLatin1String(p.label);
        }
    }
    c.documentExtension = documentExtensionText(c.documentExtension);
    if (foundation::isUnsetText(c.documentExtension) || c.documentExtension.trimmed().isEmpty()) {
        unsetControls << QStringLiteral("Edit13");
        unsetLabels << QStringLiteral("Word.ext?");
    }
    if (!unsetControls.isEmpty())
        return {foundation::UserMessage::alert(QStringLiteral("1121"), unsetLabels.join(QStringLiteral(", "))),
                unsetControls};
    s.DocumentExtension = c.documentExtension;

    if (c.internalPlayer)
        s.PlayerChoice = QLatin1Char('0');
    if (c.externalPlayer)
        s.PlayerChoice = QLatin1Char('1');
    if (s.PlayerChoice == QLatin1Char(' '))
        return fail("1122", {QStringLiteral("CheckBox1"), QStringLiteral("CheckBox2")});

    if (c.useSysEx && ports.useSysExEnabled && c.sysExDrive < 0)
        return fail("1123", {QStringLiteral("ComboBox5"), QStringLiteral("CheckBox15")});

    s.ShowPdfFile = flag(c.showPdfFile);
    s.ShowEveryone = flag(c.showEveryone);
    s.ShowWordFile = flag(c.showWordFile);

    if (!anyTicked(ports.output))
        c.midiOutput = false;
    if (!anyTicked(ports.input1))
        c.midiInput = false;

    s.MidiOutputOn = flag(c.midiOutput);
    s.MidiInputOn = flag(c.midiInput);
    s.HelpOff = flag(c.helpOff);
    s.ForeignOn = flag(c.foreign);
    s.SetFnrOn = flag(c.setFnr);

    storeTickedName(ports.output, s.MidiOutPortName);
    storeTickedName(ports.input1, s.MidiIn1PortName);
    storeTickedName(ports.footSwitch, s.MidiIn2PortName);

    if (c.midiOutput || c.midiInput) {
        if (c.keyboardType < 0)
            return fail("1124", {QStringLiteral("ComboBox1")});
        const PortListEnable enabled = portListsForModel(c.keyboardType);
        if (enabled.output && c.midiOutput && s.MidiOutPortName == kNoPort)
            return fail("1125", {QStringLiteral("lbxOutputDevices")});
        if (enabled.input1 && c.midiInput && s.MidiIn1PortName == kNoPort)
            return fail("1126", {QStringLiteral("lbxInputDevices1")});
    }

    for (QString* edit : {&c.dbFolder, &c.bankFolder, &c.midiFolder, &c.audioFolder, &c.styleFolder, &c.mpadFolder, &c.textFolder, &c.playlistFolder,
                          &c.docFolder, &c.pdfFolder, &c.musicFinderFolder})
        *edit = foundation::NormalizeFolderEdit(*edit);
    return {};
}

QString deriveChannelValues(foundation::Settings& s)
{
    const foundation::SetupValues& c = s.setup;
    s.KeyChannelCcStatus = c.fnrChannel + 0xAF;
    s.KeyChannelPcStatus = c.fnrChannel + 0xBF;
    QString chordCaption;
    if (c.chordChannel > 0) {
        s.ChordChannelHex = QString::number(c.chordChannel - 1, 16).toUpper();
        chordCaption = QStringLiteral("No Chord Ch ") + QString::number(c.chordChannel);
    }
    if (c.mfc10Channel > 0)
        s.Mfc10ChannelHex = QString::number(c.mfc10Channel - 1, 16).toUpper();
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
