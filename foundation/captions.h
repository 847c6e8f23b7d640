#pragma once
// Captions that code sets while the program runs ("Memory off", a message
// window's title) come from the same caption catalogue as the windows' own:
// English exactly as written without a catalogue, German with one.

#include <QCoreApplication>
#include <QString>

namespace brenkolt::foundation {

// The translation context of every caption in the catalogue.
inline constexpr const char* kCaptionContext = "Captions";

inline QString caption(const char* english)
{
    return QCoreApplication::translate(kCaptionContext, english);
}

// A caption that logic keeps as its state (and compares) in English, shown in
// the program's language.
inline QString caption(const QString& english)
{
    return caption(english.toUtf8().constData());
}

} // namespace brenkolt::foundation
