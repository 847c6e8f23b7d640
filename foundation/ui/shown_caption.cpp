// Captions kept in English and shown in the program's language.

#include "foundation/ui/shown_caption.h"

#include "foundation/captions.h"

#include <QAbstractButton>
#include <QVariant>

namespace brenkolt::foundation::ui {

namespace {
// Keeps a button's English caption in a dynamic property beside the translated text; reading back
// translates it again and returns the English only if the result matches what the button shows.
constexpr const char* kEnglishCaption = "englishCaption";
}

QString captionShownAsWritten(QString text)
{
    // "Rock & Roll" becomes "Rock && Roll"; apply it once, as a second pass would double each "&"
    // again.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void setShownCaption(QAbstractButton* button, const QString& english)
{
    button->setProperty(kEnglishCaption, english);
    button->setText(caption(english));
}

QString shownCaptionOf(const QAbstractButton* button)
{
    const QString english = button->property(kEnglishCaption).toString();
    const QString text = button->text();
    return !english.isEmpty() && text == caption(english) ? english : text;
}

} // namespace brenkolt::foundation::ui
