// Each argument of a message has a placeholder of its own, in both languages:
// a text that names "%%%" twice shows the first argument twice and loses the
// second, as the linked-file alerts once showed the folder and never the file.

#include "foundation/language_texts.h"
#include "tests/support/qt_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using brenkolt::foundation::LanguageTexts;
using brenkolt::foundation::TextCatalogue;
using brenkolt::foundation::UserMessage;

namespace {

const QStringList kPlaceholders = {QStringLiteral("%%%"), QStringLiteral("$$$"), QStringLiteral("###")};

int placeholderCount(const QString& text)
{
    int n = 0;
    for (const QString& p : kPlaceholders)
        n += static_cast<int>(text.count(p));
    return n;
}

// The placeholders a text uses, in argument order ("%%%", "$$$", "###").
QStringList placeholdersUsed(const QString& text)
{
    QStringList used;
    for (const QString& p : kPlaceholders) {
        if (text.contains(p))
            used << p;
    }
    return used;
}

TEST(TextPlaceholders, EveryTextWithSeveralArgumentsGivesEachItsOwnPlaceholderInBothLanguages)
{
    const TextCatalogue english = LanguageTexts::embeddedCatalogue(QStringLiteral("EN"));
    const TextCatalogue german = LanguageTexts::embeddedCatalogue(QStringLiteral("DE"));
    QStringList keys = english.texts.keys() + german.texts.keys();
    keys.removeDuplicates();
    int checked = 0;
    for (const QString& key : std::as_const(keys)) {
        const QString en = english.texts.value(key);
        const QString de = german.texts.value(key);
        if (placeholderCount(en) < 2 && placeholderCount(de) < 2)
            continue;
        ++checked;
        SCOPED_TRACE(key.toStdString());
        for (const auto& [language, text] : {std::pair{"EN", en}, std::pair{"DE", de}}) {
            for (const QString& p : kPlaceholders)
                EXPECT_LE(text.count(p), 1) << language << " " << text.toStdString();
            // Callers pass the arguments by position, so a text using "$$$"
            // also uses "%%%", and one using "###" uses both.
            const QStringList used = placeholdersUsed(text);
            EXPECT_EQ(used, kPlaceholders.mid(0, used.size())) << language << " " << text.toStdString();
        }
        EXPECT_EQ(placeholdersUsed(en), placeholdersUsed(de)) << en.toStdString() << " / " << de.toStdString();
    }
    EXPECT_GT(checked, 0);
}

struct ArgumentCase {
    const char* key;
    const char* p1;
    const char* p2;
    const char* p3;
};

class LinkedFileAlertArguments : public ::testing::TestWithParam<ArgumentCase> {};

// The texts of the linked-file and media alerts, filled as their callers fill
// them: every argument shows once, in English and in German.
TEST_P(LinkedFileAlertArguments, ShowEveryArgumentOnce)
{
    const ArgumentCase& c = GetParam();
    const UserMessage message = UserMessage::alert(QLatin1String(c.key), QString::fromUtf8(c.p1),
                                                   QString::fromUtf8(c.p2), QString::fromUtf8(c.p3));
    for (const char* language : {"EN", "DE"}) {
        LanguageTexts texts;
        ASSERT_TRUE(texts.load(QLatin1String(language)));
        const QString shown = texts.messageText(message);
        SCOPED_TRACE(std::string(language) + ": " + shown.toStdString());
        static const QRegularExpression anyPlaceholder(QStringLiteral("%%%|\\$\\$\\$|###"));
        EXPECT_FALSE(shown.contains(anyPlaceholder));
        for (const char* arg : {c.p1, c.p2, c.p3}) {
            if (*arg) {
                EXPECT_EQ(shown.count(QString::fromUtf8(arg)), 1) << arg;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    MediaAlerts, LinkedFileAlertArguments,
    ::testing::Values(ArgumentCase{"6202", "/home/me/Brenkolt/Audio", "Über & Co.mp3", ""},
                      ArgumentCase{"2367", "/media/stick/Mädchen & Co.mid", "/tmp/brk", ""},
                      ArgumentCase{"2242", "/home/me/Audio", "Pop & Rock", "Süß.wav"},
                      ArgumentCase{"2372", "/opt/brenkolt", "Jazz Ballad.sty", ""},
                      ArgumentCase{"2373", "/home/me/Style", "Grüne Wiese.sty", ""},
                      ArgumentCase{"2241", "/opt/brenkolt", "Pad & Drums.pad", ""}));

// The refusals of an FNR link name the bank and files they are about.
INSTANTIATE_TEST_SUITE_P(
    FnrLinkAlerts, LinkedFileAlertArguments,
    ::testing::Values(ArgumentCase{"2346", "Grüne Wiese+3.S917.RGT\"", "", ""},
                      ArgumentCase{"2344", "/home/me/Bank", "Pop & Rock", "Grüne Wiese@1.S835.mid"},
                      ArgumentCase{"2338", "/home/me/Bank/Pop/Süß@2.S835.mid", "/opt/brenkolt/MidiPagePool", "42"},
                      ArgumentCase{"2348", "/opt/brenkolt/MidiPagePool/7.S835.mid", "/home/me/Bank/Pop/Süß@0.S835.mid", ""}));

} // namespace
