// Catalogue parsing and key look-up of the numbered texts.

#include "foundation/language_texts.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using brenkolt::foundation::LanguageTexts;
using brenkolt::foundation::TextCatalogue;
using brenkolt::foundation::UserMessage;

namespace {

// One literal mixes the accepted line shapes: a # comment, an empty line, CR LF and bare LF
// endings, blanks around a key and a last line without a line end. Just the three keyed lines may
// become entries.
TEST(LanguageTextsParse, ReadsKeysSkipsCommentsAndUnescapes)
{
    TextCatalogue catalogue;
    // The parser receives a real tab after each key, but a backslash followed by a letter inside
    // 2315, because those backslashes are doubled in the C++ literal. So the escaped tab in the
    // text cannot be taken for the separator.
    LanguageTexts::parseCatalogue("# comment\r\n"
                                  "\r\n"
                                  "2314\tNo MIDI output port is selected.\r\n"
                                  "2315\tLine one\\nLine two\\t\\\\end\n"
                                  " 2316 \tKäse %%% $$$ ###",
                                  QStringLiteral("a.en.txt"), catalogue);
    EXPECT_TRUE(catalogue.problems.isEmpty()) << catalogue.problems.join('\n').toStdString();
    EXPECT_EQ(catalogue.texts.size(), 3);
    EXPECT_EQ(catalogue.texts.value("2314"), QStringLiteral("No MIDI output port is selected."));
    // An escaped n turns into CR LF, not a lone LF; an escaped t becomes a tab and a doubled
    // backslash a single one.
    EXPECT_EQ(catalogue.texts.value("2315"), QStringLiteral("Line one\r\nLine two\t\\end"));
    // Placeholders pass through the parser untouched; messageText fills them later.
    EXPECT_EQ(catalogue.texts.value("2316"), QStringLiteral("Käse %%% $$$ ###"));
    EXPECT_EQ(catalogue.sources.value("2314"), QStringLiteral("a.en.txt"));
}

// Both calls fill the same catalogue, which is how 2002 in the second file can be seen as a
// duplicate. Problems pile up in the order found: two malformed lines first, then the duplicate.
TEST(LanguageTextsParse, ReportsMalformedLinesAndDuplicatesAcrossFiles)
{
    TextCatalogue catalogue;
    LanguageTexts::parseCatalogue("2002\tfirst\nno tab here\n\tno key\n", "a.en.txt", catalogue);
    LanguageTexts::parseCatalogue("2002\tsecond\n", "b.en.txt", catalogue);
    ASSERT_EQ(catalogue.problems.size(), 3) << catalogue.problems.join('\n').toStdString();
    // Line numbers in the reports count from 1. The line without a tab is the second one, and the
    // line that begins with its tab, leaving the key empty, is the third.
    EXPECT_TRUE(catalogue.problems.at(0).startsWith("a.en.txt:2"));
    EXPECT_TRUE(catalogue.problems.at(1).startsWith("a.en.txt:3"));
    EXPECT_TRUE(catalogue.problems.at(2).contains("duplicate key 2002"));
    // The repeated key stands in b.en.txt, but the report has to name a.en.txt, the file whose
    // text is kept.
    EXPECT_TRUE(catalogue.problems.at(2).contains("a.en.txt"));
    // The first text wins.
    EXPECT_EQ(catalogue.texts.value("2002"), QStringLiteral("first"));
}

TEST(LanguageTexts, EmbeddedCataloguesExistForBothLanguages)
{
    // The language code is accepted in either case, while the file names carry it in lower case.
    EXPECT_FALSE(LanguageTexts::embeddedFiles("EN").isEmpty());
    EXPECT_FALSE(LanguageTexts::embeddedFiles("de").isEmpty());
    for (const QString& file : LanguageTexts::embeddedFiles("DE"))
        EXPECT_TRUE(file.endsWith(".de.txt")) << file.toStdString();
}

TEST(LanguageTexts, MissingKeyShowsItsDigitsAndUnknownLanguageIsEnglish)
{
    LanguageTexts texts;
    texts.load("FR");
    EXPECT_EQ(texts.language(), QStringLiteral("EN"));
    texts.load("de");
    EXPECT_EQ(texts.language(), QStringLiteral("DE"));
    EXPECT_EQ(texts.text("99999"), QStringLiteral("99999"));
    // text() answers a missing key with the key itself, so hasText() is what tells a missing key
    // from a real text.
    EXPECT_FALSE(texts.hasText("99999", "EN"));
    // The digits hold no placeholder, so the argument "x" does not appear. The three blanks at the
    // end come from messageText.
    EXPECT_EQ(texts.messageText(UserMessage::alert("99999", "x")), QStringLiteral("99999   "));
}

TEST(LanguageTexts, MessageTextFillsArgumentsOfKeyOrFixedText)
{
    LanguageTexts texts;
    texts.load("EN");
    // The first field takes a catalogue key or the wording itself. This one is no key, so it is
    // used as it stands and its %%% receives the argument.
    const UserMessage fixed = UserMessage::alert("Cannot open %%%", "A.RGT");
    EXPECT_EQ(texts.messageText(fixed), QStringLiteral("Cannot open A.RGT   "));
    // A key marked with "!" is a key all the same.
    EXPECT_EQ(texts.messageText(UserMessage::note("2441!")).trimmed(), QStringLiteral("How many new banks?"));

    // Any key that both catalogues hold reads its own language's text.
    const TextCatalogue en = LanguageTexts::embeddedCatalogue("EN");
    // An empty map has no first key, and dereferencing keyBegin() below would be undefined.
    if (en.texts.isEmpty())
        GTEST_SKIP() << "no keys in the embedded catalogues yet";
    const QString key = *en.texts.keyBegin();
    EXPECT_EQ(texts.text(key), en.texts.value(key));
    EXPECT_TRUE(texts.hasText(key, "en"));
}

// A count of one reads in the singular in both languages, whichever
// parameter counts; other counts keep the plural.
TEST(LanguageTexts, ACountOfOneReadsInTheSingular)
{
    struct Case {
        const char* language;
        const char* key;
        const char* p1;
        const char* p2;
        const char* shown;
    };
    // In 7853 the second number decides: "1 of 1 bank" but "1 of 4 banks". The 11 in 15206 guards
    // against judging by a single digit, since it starts and ends with a 1 and still needs the
    // plural.
    const Case cases[] = {
        {"EN", "15206", "1", "", "One bank links FNR MIDI files and was set aside; its name is not changed."},
        {"EN", "15206", "3", "", "3 banks link FNR MIDI files and were set aside; their names are not changed."},
        {"DE", "15206", "1", "", "Eine Bank verweist auf FNR-MIDI-Dateien und wurde zurückgestellt; ihr Name bleibt."},
        {"DE", "15206", "11", "", "11 Bänke verweisen auf FNR-MIDI-Dateien und wurden zurückgestellt; ihre Namen bleiben."},
        {"EN", "7853", "1", "1", "The conversion is finished, but 1 of 1 bank could not be written into the target folder."},
        {"EN", "7853", "1", "4", "The conversion is finished, but 1 of 4 banks could not be written into the target folder."},
        {"DE", "7917", "1", "", "Der Lauf ist beendet: ein Link wurde geändert."},
        // Create/edit playlist's count is its second parameter.
        {"EN", "16204", "Live.lst", "1", "The playlist Live.lst now holds one entry."},
        {"DE", "16204", "Live.lst", "1", "Die Playlist Live.lst enthält jetzt einen Eintrag."},
        {"EN", "16204", "Live.lst", "12", "The playlist Live.lst now holds 12 entries."},
        {"EN", "16221", "1", "", "One bank of the folder is not in the playlist yet and is added."},
        {"DE", "3257", "1", "", "Eine Datei wurde nicht kopiert; das Protokoll nennt sie mit ihrem Grund:"},
    };
    for (const Case& c : cases) {
        // Each row loads into a new object, so no row depends on the language left by the one
        // before.
        LanguageTexts texts;
        ASSERT_TRUE(texts.load(QLatin1String(c.language)));
        const UserMessage message{QLatin1String(c.key), QString::fromUtf8(c.p1), QString::fromUtf8(c.p2), {},
                                  UserMessage::Kind::Note};
        EXPECT_EQ(texts.messageText(message).trimmed(), QString::fromUtf8(c.shown)) << c.language << " " << c.key;
    }
}

// A message whose argument came out empty (a model without a name, a file
// name not known yet) must still read as a sentence, in every catalogue text.
TEST(LanguageTexts, NoPlaceholderRemainsWhenArgumentsAreEmpty)
{
    for (const char* language : {"EN", "DE"}) {
        LanguageTexts texts;
        ASSERT_TRUE(texts.load(QLatin1String(language)));
        const TextCatalogue catalogue = LanguageTexts::embeddedCatalogue(QLatin1String(language));
        // With an empty catalogue the loop below would pass without having checked a single text.
        ASSERT_FALSE(catalogue.texts.isEmpty());
        // The keys are read from the catalogue itself, so a text added there later is covered
        // without touching this test.
        for (auto it = catalogue.texts.cbegin(); it != catalogue.texts.cend(); ++it) {
            const QString shown = texts.messageText(UserMessage::alert(it.key()));
            for (const char* placeholder : {"%%%", "$$$", "###"})
                EXPECT_FALSE(shown.contains(QLatin1String(placeholder)))
                    << language << " " << it.key().toStdString() << ": " << shown.toStdString();
        }
    }
    LanguageTexts english;
    english.load("EN");
    EXPECT_EQ(english.messageText(UserMessage::alert("2281")), QStringLiteral("This keyboard model is not supported:   "));
}

} // namespace
