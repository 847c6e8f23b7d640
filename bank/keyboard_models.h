#pragma once
// Which keyboard wrote a bank, and which model Setup names: the model-code
// table, Setup's model list, the catalogue columns and the model tests. Each
// test has its own set of models; none stands in for another.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brenkolt::bank {

// Setup's 22 keyboard types, indexed by the stored keyboard type.
const QStringList& SetupKeyboardModels();

// Name from header byte 6 (variant) and byte 7 (model code); "unknown" for an
// unlisted code and the empty name for code 193 with an unlisted variant.
QString KeyboardModelName(quint8 Variant, quint8 Code);

// The model chosen in Setup: "Set in setup!" without a selection (index -1),
// the list's model for 0 to 21, "unknown!" for any other index.
QString GetWorkstationModelName(int keyboardType);
bool IsTyrosWorkstation(const QString& workstationModelName);

// Genos 1 and Genos 2 banks: they hold 10 memories, all others 8.
bool IsGenosBank(quint8 Variant, quint8 Code);
bool IsSXBank(quint8 Variant, quint8 Code);
int MemoriesPerBank(quint8 Variant, quint8 Code);
// The bank analyser's test, on the model name of the bank analysed last.
bool IsGenosOrSXModel(const QString& BankModelName);

// Banks that hold names, link texts and tags in UTF-8 (Genos and PSR-SX).
bool IsNewFormatModel(quint8 Variant, quint8 Model);
// False for an image of 7 bytes or fewer.
bool IsNewFormatBank(const QByteArray& Buffer, quint32 Length);

// Catalogue column 1 to 21 of a model name, 0 when it has none.
quint8 NormalizeModelName(const QString& Name);

} // namespace brenkolt::bank
