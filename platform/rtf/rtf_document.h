#pragma once
// RTF as info texts use it, read into and written from a QTextDocument: the
// font and colour tables, bold, italic, underline, size, text and background
// colour, paragraphs, tabs and line breaks, Windows-1252 bytes (\'hh) and
// Unicode (\uN). Groups the reader does not know are skipped whole; control
// words it does not know are ignored.
//
// Reading is two steps: parseRtf turns the bytes into plain parts in one pass,
// buildDocument puts them into a document. readRtf does both.

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <optional>
#include <vector>

class QTextDocument;

namespace brenkolt::platform {

// How a run of text is drawn.
struct RtfLook {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family;      // empty: the document's own
    int halfPoints = 0;  // 0: the document's own size
    QColor foreground;   // invalid: automatic
    QColor background;   // invalid: none

    bool operator==(const RtfLook&) const = default;
};

// Where the look changes. A run ends where the next begins.
struct RtfRun {
    qsizetype start = 0;
    int look = -1; // index into RtfText::looks; -1 before the first text of the file
};

struct RtfText {
    // Every character shown, with a paragraph separator (U+2029) where a
    // paragraph ends. A separator takes the look of the text before it.
    QString text;
    std::vector<RtfLook> looks;
    std::vector<RtfRun> runs; // never empty; the first starts at 0
};

// The bytes as text and looks. Nothing when they are no RTF, with the reason
// in *problem.
std::optional<RtfText> parseRtf(QByteArrayView rtf, QString* problem = nullptr);

// Replaces the document's content with the text. The document keeps no undo
// steps for it.
void buildDocument(const RtfText& text, QTextDocument& document);

// Replaces the document's content with the RTF text. False, with the reason in
// *problem, when the bytes are no RTF; the document is then left as it was.
bool readRtf(const QByteArray& rtf, QTextDocument& document, QString* problem = nullptr);

// The whole document as RTF: 7-bit text with Windows-1252 escapes, and \uN
// for characters outside the code page.
QByteArray writeRtf(const QTextDocument& document);

} // namespace brenkolt::platform
