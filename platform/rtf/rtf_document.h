#pragma once
// RTF as info texts use it, read into and written from a QTextDocument: the
// font and colour tables, bold, italic, underline, size, text and background
// colour, paragraphs, tabs and line breaks, Windows-1252 bytes (\'hh) and
// Unicode (\uN). Groups the reader does not know are skipped whole; control
// words it does not know are ignored.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace brenkolt::platform {

// Replaces the document's content with the RTF text. False, with the reason in
// *problem, when the bytes are no RTF; the document is then left as it was.
bool readRtf(const QByteArray& rtf, QTextDocument& document, QString* problem = nullptr);

// The whole document as RTF: 7-bit text with Windows-1252 escapes, and \uN
// for characters outside the code page.
QByteArray writeRtf(const QTextDocument& document);

} // namespace brenkolt::platform
