#pragma once
// The English and German texts behind the numbered message keys, read from the
// catalogues embedded in the program.

#include "foundation/user_message.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace brenkolt::foundation {

// One language's key-to-text table, as read from the catalogue files.
struct TextCatalogue {
    QHash<QString, QString> texts;
    QHash<QString, QString> sources; // key -> catalogue file it came from
    QStringList problems; // malformed lines and duplicate keys, one line each
};

// Looks up numbered texts in the loaded language; a key without a text shows
// its digits, as the user would otherwise see nothing at all.
class LanguageTexts {
public:
    // "EN" or "DE" (case-insensitive); anything else loads English. Returns
    // false when no catalogue of that language is embedded.
    bool load(const QString& languageCode);
    QString language() const { return m_language; }

    QString text(const QString& key) const;
    bool hasText(const QString& key, const QString& languageCode) const;

    // The final text of a message: the key's text (or the key itself when it
    // is a fixed text and not a number) with its arguments filled in.
    QString messageText(const UserMessage& message) const;

    // Every embedded catalogue file of a language merged into one table.
    static TextCatalogue embeddedCatalogue(const QString& languageCode);
    // Parses one catalogue file: "key<TAB>text" lines, UTF-8; blank lines and
    // lines starting with "#" are skipped. "\n" in a text stands for a line break.
    static void parseCatalogue(const QByteArray& content, const QString& sourceName,
                               TextCatalogue& into);
    // The resource paths of the embedded catalogue files of a language.
    static QStringList embeddedFiles(const QString& languageCode);

private:
    QString m_language;
    QHash<QString, QString> m_texts;
};

} // namespace brenkolt::foundation
