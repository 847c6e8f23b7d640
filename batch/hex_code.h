#pragma once
// "Set Hex Code": lists, in one bank or in every bank below a folder, the
// places where one chosen byte differs from what is wanted, and then sets that
// byte, sets or clears one of its bits, or strips the search-tag block of
// Genos-format banks. The result list is the only state between the scan and
// the write run, so the same list can be written again.

#include "foundation/user_message.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace brenkolt::batch {

enum class HexCodeMode { Scan, Write, Clear };

// The nine parameter fields as typed (hexadecimal text with or without "$";
// the bits 0 to 8, 0 = not given), the bank file and folder, the mode and the
// result list.
struct HexCodeFields {
    QString kbTyp;    // "KbTyp"
    QString block;    // "Block"
    QString gpm;      // "$Gpm"
    QString size;     // "Size"
    QString offset;   // "$Offset"
    QString ifValue;  // "$If !=Data"
    QString dataSoll; // "$DataSoll"
    int setBit = 0;   // "Set Bit1-8"
    int resBit = 0;   // "Res Bit1-8"
    QString bankFile;   // one bank, used when it holds ".RGT" in any case
    QString bankFolder; // every bank below it, used when it is an existing absolute folder
    HexCodeMode mode = HexCodeMode::Scan;
    QStringList results;
};

// The fields as numbers; -1 = not given (bits: 0).
struct HexCodeValues {
    int kbTyp = -1;
    int block = -1;
    int gpm = -1;
    int size = -1;
    int offset = -1;
    int ifValue = -1;
    int dataSoll = -1;
    int setBit = 0;
    int resBit = 0;
};

// The numbers of the fields, or the caption of the first field that is not
// hexadecimal ("KbTyp", "Block", "$Gpm" …).
struct HexCodeParse {
    HexCodeValues values;
    QString badField;
    bool ok() const { return badField.isEmpty(); }
};

// Hexadecimal text, "$" optional; empty gives -1. False for anything else.
bool parseHexField(const QString& text, int& value);
HexCodeParse parseHexCodeFields(const HexCodeFields& fields);

// What a field keeps when its editing ends: exactly two hexadecimal digits,
// else nothing.
QString validateHexField(const QString& text);

// Bits 8 to 5, a blank, bits 4 to 1: $7F gives "0111 1111".
QString FormatBits8(quint8 value);

// Appends the bank line and the lines of the places to change of one bank
// (header mode when KbTyp is given, else item mode); a bank with nothing to
// change leaves no line.
void ScanGpmBytes(const QString& bankPath, const HexCodeValues& values, QStringList& lines);
// Appends a block line for each "BHd" 02 block at byte 64 or 70.
void ScanBhd02Blocks(const QString& bankPath, QStringList& lines);

// Why a listed place was not written; Written when it was.
enum class HexPatch {
    Written,
    NoBlock,      // no "BHd" 02 block, or no "FEnd" after it: nothing to remove
    NotRead,      // the bank does not open
    TooLarge,     // the bank fills the whole image, beyond a bank's size
    NoEndMarker,  // the bank holds no "FEnd"
    BeyondEnd,    // the position lies at or beyond the bank's last byte
    WriteFailed,
};

// Sets bit SetBit, clears bit ResBit and then, when given, writes DataSoll
// into the byte at DataPos, and rewrites the bank with its length.
HexPatch PatchBankByte(const QString& bankPath, qint64 dataPos, int setBit, int resBit, int dataSoll);
// Cuts the 518-byte "BHd" 02 block (at 70, else 64) out of the bank and
// rewrites it with its new length in the header.
HexPatch RemoveBhd02Block(const QString& bankPath);

// A bank of the write run that was skipped, with the reason.
struct HexSkippedBank {
    QString path;
    HexPatch reason = HexPatch::NotRead;
};

// The line the write run adds to the result list for a skipped place; the
// write run itself passes over such lines.
QString skippedLine(const HexSkippedBank& skipped);

// The write run over the result lines: the field values at the time of the
// write run, nothing tested again. `progress` is told the number of the line
// in work. Returns the places not written.
QList<HexSkippedBank> RunHexWrite(const QStringList& lines, const QString& blockField, const HexCodeValues& values,
                                  const std::function<void(int line, int total)>& progress = {});

// One preset: its whole text in the list, and the nine field values.
struct HexCodePreset {
    QString text;
    std::array<QString, 9> values; // KbTyp … "Res Bit1-8"
};

// The presets of the preset list, in list order.
const QStringList& SetHexCodePresets();
// Splits a preset's text: the caption up to the first ";", then nine values
// each closed by ";" (missing ones are empty).
HexCodePreset parseHexCodePreset(const QString& text);
// Fills the nine fields from a preset; no validator runs on them, and an
// empty bit is 0.
void applyHexCodePreset(const HexCodePreset& preset, HexCodeFields& fields);

// What Execute needs of whoever shows it: the window, or "Change entries"
// with the window hidden.
class HexCodeRunView {
public:
    virtual ~HexCodeRunView() = default;
    virtual void showProgress(int position, int maximum) = 0;
    virtual void processPendingEvents() = 0;
    virtual void setLongJobRunning(bool running) = 0;
    virtual bool windowShown() const = 0;
    // The plain message box: the text of key "10202", or "Finished!".
    virtual void tell(const foundation::UserMessage& message) = 0;
    // A message through the message service (banks not written, a field that
    // is not hexadecimal).
    virtual void report(const foundation::UserMessage& message) = 0;
};

// The fields and the result list, kept as long as the program runs, and
// Execute over them.
class HexCodePatcher {
public:
    HexCodeFields& fields() { return m_fields; }
    const HexCodeFields& fields() const { return m_fields; }

    // Scans, writes or (in "Clear" mode) only marks the run, by the mode.
    void Execute(HexCodeRunView& view);

private:
    bool convert(HexCodeRunView& view, HexCodeValues& values);
    void scanBank(const QString& path, const HexCodeValues& values);

    HexCodeFields m_fields;
};

} // namespace brenkolt::batch
