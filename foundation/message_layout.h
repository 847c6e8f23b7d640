#pragma once
// Text padding and window geometry of the message windows, kept apart from the
// widgets so that the numbers can be checked without a display.

#include "foundation/message_service.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::foundation {

// Question text: framed with two blanks, centred to 61/62 characters when the
// framed text is shorter than 60, else three blanks appended.
QString prepareQuestionText(const QString& text);
// OK and timed notes: trimmed, framed with three blanks, centred to 25/26
// characters when shorter than 25.
QString prepareNoteText(const QString& text);
// ShowTimedNoteAt and the persistent note: six blanks in front, not trimmed.
QString prepareOffsetText(const QString& text);
QString prepareMessageText(MessageWindowKind kind, const QString& text);

// The part of an OK note's prepared text that decides its width: with a
// carriage return, the longer of the two lines (each plus two blanks).
QString okNoteMeasureText(const QString& prepared);

// MeasureMessageText over a per-character size: "*" appended, width from 1,
// height the tallest character.
QSize measureMessageText(const QString& text, const std::function<QSize(QChar)>& charSize);

// Where the parts of a message window go. The owner rectangle is the owner's
// screen position with its client size; the window rectangle likewise.
struct MessageGeometry {
    QRect window;
    QRect label;
    QPoint yesButton; // top-left, question only
    QPoint noButton;  // question only
    QPoint okButton;  // OK note only
    // The owner client point the pointer is moved to (question and OK note).
    QPoint pointerClient;
    bool hasPointerMove = false;
};

// extraHeight: what the text needs below its first line (a wrapped text);
// the window grows by it and the buttons stay below the text.
MessageGeometry messageGeometry(MessageWindowKind kind, const QRect& owner, QSize textSize,
                                QSize buttonSize, int extraHeight = 0);

// A message text broken into lines no wider than maxWidth (at blanks, and
// inside a word that alone is wider), with at most maxLines lines: a longer
// text keeps its first lines and ends with moreLine(the number left out).
// The number counts the text's own lines left out whole (the entries of a
// list, however many screen lines one takes), so that it is the real rest;
// a text of one long line counts the screen lines.
QStringList fitMessageLines(const QString& text, int maxWidth, int maxLines,
                            const std::function<int(const QString&)>& widthOf,
                            const std::function<QString(int hidden)>& moreLine);

} // namespace brenkolt::foundation
