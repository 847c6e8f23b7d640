// Setup's "Exit" checks and the values derived from the channels.

#include "app/setup_exit.h"

#include "foundation/device_config.h"
#include "app/setup_options.h"

namespace brenkolt::app {

namespace {

// Turns the Setup values and port ticks into plain settings values, or stops with an alert and the
// fields to mark. checkSetupOnExit blanks the port names and player choice, then alternates checks
// with copies and tidies the folders last, so an early return leaves the later values as they
// were. It leans on documentExtensionText and portListsForModel from the option rules.
// deriveChannelValues and fnrChannelNotes handle the channel numbers apart from those checks. The
// single space here stands for "no port", and the port checks compare against it.
const QString kNoPort = QStringLiteral(" ");

QChar flag(bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); }

SetupExitCheck fail(const char* key, QList<SetupField> fields)
{
    return {foundation::UserMessage::alert(QLatin1String(key)), std::move(fields)};
}

// The name of the ticked device with the lowest position, cut to the stored
// length; the blank "none" when nothing is ticked or the list is not in use.
void storeTickedName(const SetupPortListState& list, QString& name)
{
    if (list.items.isEmpty() || !list.enabled)
        return;
    // Walking down from the end lets the lowest ticked position write last and win: with ticks at
    // 1 and 2, item 2 is stored first and then replaced by item 1. The size test covers a tick
    // list shorter than the item list.
    for (qsizetype i = list.items.size() - 1; i >= 0; --i) {
        if (i < list.ticked.size() && list.ticked[i])
            name = foundation::keptPortName(list.items[i]);
    }
}

bool anyTicked(const SetupPortListState& list) { return list.ticked.contains(true); }

} // namespace

SetupExitCheck checkSetupOnExit(foundation::Settings& s, const SetupExitPorts& ports)
{
    foundation::SetupValues& c = s.setup;
    // These blanks must come first: storeTickedName leaves its target alone when it finds no tick,
    // and the checks below read a blank as nothing chosen.
    s.MidiOutPortName = kNoPort;
    s.MidiIn1PortName = kNoPort;
    s.MidiIn2PortName = kNoPort;
    s.PlayerChoice = QLatin1Char(' ');

    // Every unset field is named at once, so that one alert tells the whole
    // list instead of one field per press of "Exit".
    struct PathCheck {
        SetupField field;
        const char* label;
        QString foundation::SetupValues::*path;
        // Ties a viewer to its show option, so an unset PDF viewer does not block the exit while
        // PDF files are not shown.
        bool checked;
    };
    const PathCheck paths[] = {
        {SetupField::dbFolder, "Db folder", &foundation::SetupValues::dbFolder, true},
        {SetupField::bankFolder, "Bank folder", &foundation::SetupValues::bankFolder, true},
        {SetupField::musicFinderFolder, "MFD folder", &foundation::SetupValues::musicFinderFolder, true},
        {SetupField::pdfViewer, "PDF viewer", &foundation::SetupValues::pdfViewer, c.showPdfFile},
        {SetupField::pdfFolder, "PDF folder", &foundation::SetupValues::pdfFolder, true},
        {SetupField::docFolder, "Doc folder", &foundation::SetupValues::docFolder, true},
        {SetupField::playlistFolder, "PList folder", &foundation::SetupValues::playlistFolder, true},
        {SetupField::docViewer, "Doc viewer", &foundation::SetupValues::docViewer, c.showWordFile},
    };
    QList<SetupField> unsetFields;
    QStringList unsetLabels;
    for (const PathCheck& p : paths) {
        if (p.checked && foundation::isUnsetText(c.*p.path)) {
            unsetFields << p.field;
            unsetLabels << QLatin1String(p.label);
        }
    }
    // Cut before it is tested: "Word.docx" becomes "docx", while "Word." becomes empty and is
    // reported together with the unset paths.
    c.documentExtension = documentExtensionText(c.documentExtension);
    if (foundation::isUnsetText(c.documentExtension) || c.documentExtension.trimmed().isEmpty()) {
        unsetFields << SetupField::documentExtension;
        unsetLabels << QStringLiteral("Word.ext?");
    }
    if (!unsetFields.isEmpty())
        return {foundation::UserMessage::alert(QStringLiteral("1121"), unsetLabels.join(QStringLiteral(", "))),
                unsetFields};
    s.DocumentExtension = c.documentExtension;

    if (c.internalPlayer)
        s.PlayerChoice = QLatin1Char('0');
    // Tested after the internal player, so the external one wins if both are set.
    if (c.externalPlayer)
        s.PlayerChoice = QLatin1Char('1');
    if (s.PlayerChoice == QLatin1Char(' '))
        return fail("1122", {SetupField::internalPlayer, SetupField::externalPlayer});

    if (c.useSysEx && ports.useSysExEnabled && c.sysExDrive < 0)
        return fail("1123", {SetupField::sysExDrive, SetupField::useSysEx});

    s.ShowPdfFile = flag(c.showPdfFile);
    s.ShowEveryone = flag(c.showEveryone);
    s.ShowWordFile = flag(c.showWordFile);

    // Has to precede the flag mirrors and the port checks: a direction without a ticked port is
    // switched off here instead of being refused there. Foot switch ticks do not keep the input
    // on.
    if (!anyTicked(ports.output))
        c.midiOutput = false;
    if (!anyTicked(ports.input1))
        c.midiInput = false;

    s.MidiOutputOn = flag(c.midiOutput);
    s.HelpOff = flag(c.helpOff);
    s.ForeignOn = flag(c.foreign);
    s.SetFnrOn = flag(c.setFnr);

    storeTickedName(ports.output, s.MidiOutPortName);
    storeTickedName(ports.input1, s.MidiIn1PortName);
    storeTickedName(ports.footSwitch, s.MidiIn2PortName);

    if (c.midiOutput || c.midiInput) {
        // A negative type has to be caught before portListsForModel, which offers no lists for it
        // and would let both port checks below pass.
        if (c.keyboardType < 0)
            return fail("1124", {SetupField::keyboardType});
        const PortListEnable enabled = portListsForModel(c.keyboardType);
        // A model without an output list, such as index 5, is not asked for an output port.
        if (enabled.output && c.midiOutput && s.MidiOutPortName == kNoPort)
            return fail("1125", {SetupField::outputPorts});
        if (enabled.input1 && c.midiInput && s.MidiIn1PortName == kNoPort)
            return fail("1126", {SetupField::keyboardInputPorts});
    }

    // The list holds pointers so that the settings themselves are rewritten. This step is reached
    // only when no check has failed.
    for (QString* folder : {&c.dbFolder, &c.bankFolder, &c.midiFolder, &c.audioFolder, &c.styleFolder, &c.mpadFolder, &c.textFolder, &c.playlistFolder,
                            &c.docFolder, &c.pdfFolder, &c.musicFinderFolder})
        *folder = foundation::NormalizeFolderPath(*folder);
    return {};
}

QString deriveChannelValues(foundation::Settings& s)
{
    const foundation::SetupValues& c = s.setup;
    // Channels count from 1 while a MIDI status byte carries 0 to 15 in its low digit: channel 1
    // gives 0xB0 (control change) and 0xC0 (program change), channel 16 gives 0xBF and 0xCF.
    s.KeyChannelCcStatus = c.fnrChannel + 0xAF;
    s.KeyChannelPcStatus = c.fnrChannel + 0xBF;
    QString chordCaption;
    // Channel 0 means none and would become -1 below. Channel 11 is stored as the digit "A", while
    // the caption keeps the decimal 11.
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
    // The channel is padded to two digits, so 3 reads "CH03".
    return {foundation::UserMessage::note(QStringLiteral("1113")),
            foundation::UserMessage::note(QStringLiteral("1114"),
                              QStringLiteral("CH") + QStringLiteral("%1").arg(channelNow, 2, 10, QLatin1Char('0')))};
}

} // namespace brenkolt::app
