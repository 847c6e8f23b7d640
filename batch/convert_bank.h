#pragma once
// The converter's own bank image and the item operations on it: loading and
// saving, indexing a memory's items, removing, inserting, moving, growing and
// shrinking items, header length changes, and deleting or appending memories.

#include "batch/bank_buffer.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace brenkolt::batch {

// One bank at a time in a 400,001-byte image filled with 0, with the shared
// used length `BankSize` and the item index of the memory indexed last.
class ConvertBank {
public:
    ConvertBank();

    // False when the file is missing (22201), does not open, or is larger than
    // a bank may be (2491); the image is then empty.
    bool LoadBankFile(const QString& FileName);
    // Writes the used length into the header and the used bytes to the file.
    // False when nothing was written: no "FEnd" (22202) or a failed write. The
    // system's reason of a failed write goes into *writeFailure when it is
    // given, else into the bank's messages.
    bool SaveConvertedBank(const QString& FileName, QString* writeFailure = nullptr);

    bool IndexRegistrationGroups(int m, bool detectLinks);
    bool RemoveParamGroup(int m, quint8 id, bool apply);
    // Payload as hex text ("0A1B..."); does nothing when the memory already
    // holds the id. True when the item was inserted and the image saved.
    bool InsertParamGroup(const QString& FileName, int m, quint8 id, const QString& payloadHex);
    // Moves the whole item, whatever its length; refuses when the memory
    // already holds the new id, so no item is lost.
    bool MoveParamGroup(const QString& FileName, int m, quint8 oldId, quint8 newId);
    bool GrowParamGroup(const QString& FileName, int m, quint8 id, int newLength);
    // The same three edits without a save: the image changes exactly as above
    // (the file length field included), and no file is written. The results
    // tell whether the item was inserted, moved or grown.
    bool InsertParamGroup(int m, quint8 id, const QString& payloadHex);
    bool MoveParamGroup(int m, quint8 oldId, quint8 newId);
    bool GrowParamGroup(int m, quint8 id, int newLength);
    bool ShrinkParamGroup(int m, quint8 id, int newLength);
    void SetParamByte(int m, quint8 id, int offset, quint8 value, quint8 repeat);
    void RecodeRegistrationText(int m, quint8 id, bool toUtf8);
    void ShrinkBankHeader(int currentLength, int newLength);
    void GrowBankHeader(int newLength);
    // The header payload as the layout shows it: the bytes between the six
    // magic bytes ("RGST01") and the first block; -1 when no block follows.
    // Keyboards write text into bytes 4 and 5, so they hold no length.
    int headerPayloadLength() const;
    // Cuts the header payload down to newLength, or extends it with zero
    // bytes, leaving the magic bytes as they are. False when nothing changed.
    bool setHeaderPayloadLength(int newLength);
    void DeleteRegistration(int m);
    void AppendEmptyRegistration();
    // Re-indexes memory m, then recomputes its length field.
    void FixRegistrationLength(int m, int memoryCount);
    void RemoveExtendedBankHeader();
    void InsertExtendedBankHeader();

    QByteArray& ConvertBankBuffer() { return m_buffer; }
    const QByteArray& ConvertBankBuffer() const { return m_buffer; }
    quint32 BankSize() const { return m_bankSize; }
    // The source-type field of the window: the model name of the loaded bank.
    const QString& sourceTypeName() const { return m_sourceTypeName; }

    std::array<quint32, 256> ParamGroupPos{};
    std::array<quint16, 256> ParamGroupLen{};
    QString SongLinkKinds = QStringLiteral("  ");
    quint8 AudioLinkItem = 0;
    quint8 MidiLinkItem = 0;

    BankDiagnostics& diagnostics() { return m_diagnostics; }
    // Messages gathered since the last call, for the window to show.
    QList<foundation::UserMessage> takeMessages();

private:
    struct ItemRef {
        qint64 pos = -1;
        qint64 length = 0;
    };
    ItemRef findItem(int m, quint8 id) const;
    void writeFileLength();
    void changeMemoryLength(qint64 memoryStart, qint64 delta);
    void refuse();
    // Saves to *file when it is given; else only writes the file length into
    // the image, which is all a save changes there.
    bool finishEdit(const QString* file);
    bool insertItem(const QString* file, int m, quint8 id, const QString& payloadHex);
    bool moveItem(const QString* file, int m, quint8 oldId, quint8 newId);
    bool growItem(const QString* file, int m, quint8 id, int newLength);

    QByteArray m_buffer;
    quint32 m_bankSize = 0;
    // Bytes read from the file. Beyond them and beyond the used length the
    // image holds only the fill bytes that every move leaves behind.
    qint64 m_loaded = 0;
    QString m_sourceTypeName;
    BankDiagnostics m_diagnostics;
};

} // namespace brenkolt::batch
