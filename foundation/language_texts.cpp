// Reading the embedded text catalogues and looking keys up in them.

#include "foundation/language_texts.h"

#include "foundation/text_params.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::foundation {

namespace {

const QString kResourceFolder = QStringLiteral(":/brenkolt/texts");

QString normalisedLanguage(const QString& languageCode)
{
    return languageCode.trimmed().compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("DE")
        : QStringLiteral("EN");
}

// A line break in a catalogue text becomes CR LF, which the OK note looks for
// when it measures a two-line message.
QString unescape(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != QLatin1Char('\\') || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw.at(++i);
        if (next == QLatin1Char('n'))
            out += QStringLiteral("\r\n");
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            out += QLatin1Char('\\') + next;
    }
    return out;
}

const TextCatalogue& cachedCatalogue(const QString& language)
{
    // The embedded catalogues never change while the program runs.
    static const TextCatalogue english = LanguageTexts::embeddedCatalogue(QStringLiteral("EN"));
    static const TextCatalogue german = LanguageTexts::embeddedCatalogue(QStringLiteral("DE"));
    return language == QLatin1String("DE") ? german : english;
}

} // namespace

QStringList LanguageTexts::embeddedFiles(const QString& languageCode)
{
    const QString suffix = normalisedLanguage(languageCode).toLower();
    const QDir folder(kResourceFolder);
    QStringList files;
    const QStringList names = folder.entryList({QStringLiteral("*.") + suffix + QStringLiteral(".txt")},
                                               QDir::Files, QDir::Name);
    for (const QString& name : names)
        files << folder.filePath(name);
    return files;
}

void LanguageTexts::parseCatalogue(const QByteArray& content, const QString& sourceName,
                                   TextCatalogue& into)
{
    const QString all = QString::fromUtf8(content);
    const QStringList lines = all.split(QLatin1Char('\n'));
    for (int number = 0; number < lines.size(); ++number) {
        QString line = lines.at(number);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = sourceName + QLatin1Char(':') + QString::number(number + 1);
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) {
            into.problems << where + QStringLiteral(": no key<TAB>text");
            continue;
        }
        const QString key = line.left(tab).trimmed();
        if (key.isEmpty()) {
            into.problems << where + QStringLiteral(": empty key");
            continue;
        }
        if (into.texts.contains(key)) {
            into.problems << where + QStringLiteral(": duplicate key ") + key
                    + QStringLiteral(" (also in ") + into.sources.value(key)
                    + QLatin1Char(')');
            continue;
        }
        into.texts.insert(key, unescape(line.mid(tab + 1)));
        into.sources.insert(key, sourceName);
    }
}

TextCatalogue LanguageTexts::embeddedCatalogue(const QString& languageCode)
{
    TextCatalogue catalogue;
    for (const QString& path : embeddedFiles(languageCode)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            catalogue.problems << path + QStringLiteral(": cannot be read");
            continue;
        }
        parseCatalogue(file.readAll(), QFileInfo(path).fileName(), catalogue);
    }
    return catalogue;
}

bool LanguageTexts::load(const QString& languageCode)
{
    m_language = normalisedLanguage(languageCode);
    m_texts = cachedCatalogue(m_language).texts;
    return !m_texts.isEmpty();
}

QString LanguageTexts::text(const QString& key) const
{
    return m_texts.value(key, key);
}

bool LanguageTexts::hasText(const QString& key, const QString& languageCode) const
{
    return cachedCatalogue(normalisedLanguage(languageCode)).texts.contains(key);
}

QString LanguageTexts::messageText(const UserMessage& message) const
{
    // Keys are looked up as written, also those marked with a "!" to keep them
    // apart from another text of the same number; a text that is no key
    // stands for itself.
    // A text that counts has its wording for a count of one under the key
    // followed by "." and the number of the parameter that counts ("15206.1"
    // when "%%%" is 1): "1 bank", not "1 banks".
    QString key = message.key;
    const QString params[] = {message.p1, message.p2, message.p3};
    for (int i = 0; i < 3; ++i) {
        const QString singular = message.key + QLatin1Char('.') + QString::number(i + 1);
        if (params[i].trimmed() == QLatin1String("1") && m_texts.contains(singular)) {
            key = singular;
            break;
        }
    }
    return InsertTextParams(text(key), message.p1, message.p2, message.p3);
}

} // namespace brenkolt::foundation
