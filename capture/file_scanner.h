#pragma once
// Finds the MIDI events inside a keyboard file read as plain bytes: voice
// files, the one-touch settings of a style and standard MIDI files carry
// them in different places, so the scan looks only for chunk names, status
// bytes, meta and system exclusive events and the one-touch names, and skips
// everything between.

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>

namespace brenkolt::capture {

// "SFF1" or "SFF2" starting within the first 96 bytes marks a style file.
bool HasStyleSignature(QByteArrayView bytes);
// The bytes equal to 00: the progress bar's maximum of the analysis.
qsizetype CountZeroBytes(QByteArrayView bytes);
// A style file carries MIDI data after "OTS" and at least one further byte,
// any other file after "MThd".
bool HasMidiDataMark(QByteArrayView bytes, bool styleFile);

// The choice for voice and MIDI files, and "Exit" in the one-touch choice.
inline constexpr int kAllSettings = 5;

struct FileScanOptions {
    // A style file: only the chosen one-touch setting's track counts, and
    // notes and meta events are not looked for.
    bool oneTouchMode = false;
    // Without the file's MIDI mark nothing is taken from it.
    bool midiData = false;
    // 1 to 4: the one-touch setting; kAllSettings: every event.
    int choice = kAllSettings;
    // Setup's voice channels (1 to 16) of Left, Right1, Right2, Right3: the
    // channel that polyphonic pressure of setting 1 to 4 is moved to.
    std::array<int, 4> settingChannels{};
};

// Where the scan hands what it finds.
class FileScanSink {
public:
    virtual ~FileScanSink();
    // A channel or system message; a missing data byte is 0.
    virtual void channelMessage(quint8 status, quint8 data1, quint8 data2) = 0;
    // A meta event: its data as " hh" groups after a blank, empty for the
    // end of a track.
    virtual void metaEvent(quint8 type, quint8 length, const QString& data) = 0;
    // A system exclusive message as blank-separated hex text, without the
    // length byte some files carry after F0.
    virtual void sysExMessage(const QString& text) = 0;
    // The name of the chosen one-touch setting.
    virtual void settingName(const QString& name) = 0;
    // Called before each byte the scan takes, for the progress bar.
    virtual void byteTaken() {}
};

// Hands the sink the file's events. A standard MIDI file from its first byte
// on, with whole tracks of well-formed events, is read as one (outside a
// style): every event after its delta time, running status kept; channel
// pressure and pitch bend are not taken. Any other bytes get one pass of the
// byte scan. It never reads past their end: a meta length or an event that
// runs past it ends the scan and the open event is dropped. A data byte of
// 80 or above in the third place of a note or pressure message stops it too.
void ScanFileEvents(QByteArrayView bytes, const FileScanOptions& options, FileScanSink& sink);

} // namespace brenkolt::capture
