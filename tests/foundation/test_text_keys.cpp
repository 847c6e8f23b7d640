// Every numbered text key written in the program's sources, marked with a "!"
// or not, must have an English and a German text; otherwise a user would see
// bare digits. And every message handed to the message service is such a key,
// not a fixed English text a German user would read in English.

#include "foundation/language_texts.h"
#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using brenkolt::foundation::LanguageTexts;
using brenkolt::foundation::TextCatalogue;

namespace {

const QStringList kScannedFolders = {"app", "foundation", "perform", "bank", "midi", "batch", "songdb", "playlist",
                                     "script", "capture", "musicfinder", "sync", "platform"};

bool isSourceRoot(const QDir& dir)
{
    return dir.exists(QStringLiteral("foundation/user_message.h"))
        && dir.exists(QStringLiteral("tests/foundation/test_text_keys.cpp"));
}

// This file's own path leads to the source tree; the build tree's CMake cache
// names it as a second way in.
QDir sourceRoot()
{
    QDir fromThisFile = QFileInfo(QStringLiteral(__FILE__)).absoluteDir();
    fromThisFile.cd(QStringLiteral("../.."));
    if (isSourceRoot(fromThisFile))
        return fromThisFile;
    QDir dir(QCoreApplication::applicationDirPath());
    do {
        QFile cache(dir.filePath(QStringLiteral("CMakeCache.txt")));
        if (cache.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : cache.readAll().split('\n')) {
                if (line.startsWith("CMAKE_HOME_DIRECTORY:INTERNAL=")) {
                    const QDir root(QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed()));
                    if (isSourceRoot(root))
                        return root;
                }
            }
        }
    } while (dir.cdUp());
    return {};
}

// Calls visit(path relative to the root, contents) for every source of the
// program's folders.
template<typename Visit>
void forEachSource(const QDir& root, Visit visit)
{
    for (const QString& folder : kScannedFolders) {
        if (!root.exists(folder))
            continue;
        QDirIterator files(root.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                visit(root.relativeFilePath(path), QString::fromUtf8(file.readAll()));
        }
    }
}

// Keys are numbered from 1002 up. A number in quotes that is not a text key
// is marked on its line with this comment, so that no text is asked for it.
const QString kNotAKeyMarker = QStringLiteral("not a text key");

// The contents of the string literals of a C++ source, comments skipped, and
// literals on lines carrying the marker left out.
QStringList stringLiterals(const QString& source)
{
    QStringList out;
    const auto lineHasMarker = [&source](qsizetype at) {
        const qsizetype start = source.lastIndexOf(QLatin1Char('\n'), at) + 1;
        qsizetype end = source.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = source.size();
        return source.mid(start, end - start).contains(kNotAKeyMarker);
    };
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source.at(i);
        if (c == '/' && i + 1 < n && source.at(i + 1) == '/') {
            while (i < n && source.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && source.at(i + 1) == '*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == '\'') {
            // Character literal; also covers digit separators harmlessly.
            ++i;
            while (i < n && source.at(i) != '\'' && source.at(i) != '\n') {
                if (source.at(i) == '\\')
                    ++i;
                ++i;
            }
        } else if (c == '"') {
            const qsizetype begin = i;
            QString literal;
            ++i;
            while (i < n && source.at(i) != '"' && source.at(i) != '\n') {
                if (source.at(i) == '\\' && i + 1 < n) {
                    literal += source.at(i);
                    ++i;
                }
                literal += source.at(i);
                ++i;
            }
            if (!lineHasMarker(begin))
                out << literal;
        }
    }
    return out;
}

// A key may carry a "!" that keeps it apart from another text of the same
// number; it is looked up as written, mark and all.
bool isTextKey(const QString& literal)
{
    static const QRegularExpression keyPattern(QStringLiteral("^[1-9][0-9]{3,4}!?$"));
    return keyPattern.match(literal).hasMatch();
}

// The source with its comments blanked out, string and character literals
// kept, so that a routine named in a comment is not taken for a call.
QString withoutComments(const QString& source)
{
    QString out = source;
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source.at(i);
        if (c == '/' && i + 1 < n && source.at(i + 1) == '/') {
            while (i < n && source.at(i) != '\n')
                out[i++] = QLatin1Char(' ');
        } else if (c == '/' && i + 1 < n && source.at(i + 1) == '*') {
            const qsizetype end = qMin(n, source.indexOf(QStringLiteral("*/"), i + 2) < 0
                                              ? n
                                              : source.indexOf(QStringLiteral("*/"), i + 2) + 2);
            for (; i < end; ++i) {
                if (source.at(i) != '\n')
                    out[i] = QLatin1Char(' ');
            }
            --i;
        } else if (c == '"' || c == '\'') {
            ++i;
            while (i < n && source.at(i) != c && source.at(i) != '\n') {
                if (source.at(i) == '\\')
                    ++i;
                ++i;
            }
        }
    }
    return out;
}

// The argument text of every call that hands a text to the message service:
// its routines, the messages logic returns to a window, and the input boxes'
// captions and prompts.
QStringList messageArguments(const QString& source)
{
    static const QRegularExpression call(QStringLiteral(
        "\\b(?:UserMessage\\s*(?:::\\s*(?:alert|note)\\s*\\(|\\{)|(?:ShowAlert|ShowNote|ShowOkNote|AskYesNo|"
        "ShowTimedNote|ShowTimedNoteQuiet|ShowTimedNoteAt|ShowPersistentNote|askText|getText)\\s*\\()"));
    const QString code = withoutComments(source);
    QStringList out;
    for (auto it = call.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype open = m.capturedEnd() - 1;
        int depth = 0;
        qsizetype i = open;
        for (; i < code.size(); ++i) {
            const QChar c = code.at(i);
            if (c == '"' || c == '\'') {
                ++i;
                while (i < code.size() && code.at(i) != c && code.at(i) != '\n') {
                    if (code.at(i) == '\\')
                        ++i;
                    ++i;
                }
            } else if (c == '(' || c == '{') {
                ++depth;
            } else if ((c == ')' || c == '}') && --depth == 0) {
                break;
            } else if (c == ';') {
                break;
            }
        }
        // The marker lines of the source stay with the argument text.
        const qsizetype lineStart = source.lastIndexOf(QLatin1Char('\n'), open) + 1;
        qsizetype lineEnd = source.indexOf(QLatin1Char('\n'), i);
        if (lineEnd < 0)
            lineEnd = source.size();
        out << source.mid(lineStart, lineEnd - lineStart);
    }
    return out;
}

// The named constants of a source ("kPrompt = QStringLiteral(...)"), each
// with the string literals of its definition: a message handed over by the
// constant's name is read as what the constant holds.
using NamedConstants = std::map<QString, QStringList>;
void collectNamedConstants(const QString& source, NamedConstants& constants)
{
    static const QRegularExpression definition(QStringLiteral("\\b(k[A-Z]\\w*)\\s*=\\s*([^;]*);"));
    const QString code = withoutComments(source);
    for (auto it = definition.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        constants[m.captured(1)] << stringLiterals(m.captured(2));
    }
}

// The literals a message's arguments show: their own and those of the named
// constants they use. A caption handed to the caption catalogue
// (foundation::caption("Question >> ")) is translated there and left out.
QStringList shownLiterals(const QString& arguments, const NamedConstants& constants)
{
    static const QRegularExpression captionCall(
        QStringLiteral("\\bcaption\\s*\\(\\s*(?:QStringLiteral\\s*\\(\\s*)?\"(?:[^\"\\\\]|\\\\.)*\"\\s*\\)?\\s*\\)"));
    static const QRegularExpression name(QStringLiteral("\\bk[A-Z]\\w*"));
    QString own = arguments;
    own.replace(captionCall, QStringLiteral("caption()"));
    QStringList literals = stringLiterals(own);
    for (auto it = name.globalMatch(withoutComments(own)); it.hasNext();) {
        const auto constant = constants.find(it.next().captured());
        if (constant != constants.end())
            literals << constant->second;
    }
    return literals;
}

// English words in a literal: a word and a blank or a sentence's mark. Names
// of files, extensions and fields ("BANK", ".bak", "WriteError") are no prose.
bool isProse(const QString& literal)
{
    static const QRegularExpression prose(QStringLiteral("[A-Za-z]{2}[ !?.:,]|\\s[A-Za-z]{2}"));
    return !isTextKey(literal) && prose.match(literal).hasMatch();
}

// A caption put on a control while the program runs shows as it is written:
// the windows' captions are put into the program's language once, when the
// window set builds them. So a text set later goes through the caption
// catalogue (foundation::caption, a shown caption) or the text keys; a text
// that is no caption (a filter rule, a value the field starts with) is marked
// on its line with the first comment, a caption the README keeps in English
// because the program compares it ("KeyOn") with the second.
const QStringList kFixedTextMarkers = {QStringLiteral("not a caption"), QStringLiteral("kept in English")};

// A routine that builds a window's controls: a constructor, a "build…"
// routine, or one that hands what it built to the caption translation.
bool buildsControls(const QString& name, const QString& body)
{
    const QStringList parts = name.split(QStringLiteral("::"));
    if (parts.size() >= 2 && parts.at(parts.size() - 1) == parts.at(parts.size() - 2))
        return true;
    return parts.constLast().startsWith(QLatin1String("build")) || body.contains(QLatin1String("translateCaptions("));
}

// The routines defined in a source whose comments are blanked: each one's
// name and where its body begins and ends. Namespaces, classes and other
// braces at the top are looked into.
struct Routine {
    QString name;
    qsizetype begin = 0;
    qsizetype end = 0;
};

QList<Routine> routinesOf(const QString& code)
{
    static const QRegularExpression scope(
        QStringLiteral("\\b(?:namespace|class|struct|union|enum)\\b|extern\\s*\"C\""));
    static const QRegularExpression named(QStringLiteral("([A-Za-z_~][\\w:~]*)\\s*\\("));
    QList<Routine> routines;
    int depthInRoutine = 0; // 0: outside every routine
    qsizetype headStart = 0;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        if (c == '"' || c == '\'') {
            for (++i; i < n && code.at(i) != c && code.at(i) != '\n'; ++i) {
                if (code.at(i) == '\\')
                    ++i;
            }
        } else if (c == '{') {
            if (depthInRoutine > 0) {
                ++depthInRoutine;
            } else {
                const QString head = code.mid(headStart, i - headStart);
                const QRegularExpressionMatch name = named.match(head);
                if (!scope.match(head).hasMatch() && name.hasMatch()) {
                    routines.append({name.captured(1), i, n});
                    depthInRoutine = 1;
                }
            }
            headStart = i + 1;
        } else if (c == '}') {
            if (depthInRoutine > 0 && --depthInRoutine == 0)
                routines.last().end = i;
            headStart = i + 1;
        } else if (c == ';') {
            headStart = i + 1;
        }
    }
    return routines;
}

// Each caption a window's code puts on a control outside the routines that
// build it, written as a fixed text in the source: "line: the call".
QStringList captionsSetAsFixedText(const QString& source)
{
    static const QRegularExpression setter(
        QStringLiteral("\\b(?:setText|setTitle|setWindowTitle|setPlaceholderText|setEditText)\\s*\\("));
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2}"));
    static const QRegularExpression translated(QStringLiteral("[Cc]aption\\s*\\("));
    const QString code = withoutComments(source);
    const QList<Routine> routines = routinesOf(code);
    QStringList out;
    for (auto it = setter.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto in = std::find_if(routines.cbegin(), routines.cend(), [&m](const Routine& r) {
            return r.begin < m.capturedStart() && m.capturedStart() < r.end;
        });
        if (in == routines.cend() || buildsControls(in->name, code.mid(in->begin, in->end - in->begin)))
            continue;
        qsizetype close = m.capturedEnd();
        for (int depth = 1; close < code.size() && depth > 0; ++close) {
            const QChar c = code.at(close);
            if (c == '"' || c == '\'') {
                for (++close; close < code.size() && code.at(close) != c && code.at(close) != '\n'; ++close) {
                    if (code.at(close) == '\\')
                        ++close;
                }
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            }
        }
        const QString call = code.mid(m.capturedStart(), close - m.capturedStart());
        const qsizetype lineStart = source.lastIndexOf(QLatin1Char('\n'), m.capturedStart()) + 1;
        qsizetype lineEnd = source.indexOf(QLatin1Char('\n'), close);
        if (lineEnd < 0)
            lineEnd = source.size();
        const QString line = source.mid(lineStart, lineEnd - lineStart);
        const bool marked = std::any_of(kFixedTextMarkers.cbegin(), kFixedTextMarkers.cend(),
                                        [&line](const QString& marker) { return line.contains(marker); });
        if (marked || translated.match(call).hasMatch())
            continue;
        const QStringList literals = stringLiterals(call);
        if (std::any_of(literals.cbegin(), literals.cend(),
                        [](const QString& l) { return !isTextKey(l) && letters.match(l).hasMatch(); }))
            out << QString::number(source.left(m.capturedStart()).count(QLatin1Char('\n')) + 1) + QStringLiteral(": ")
                       + call.simplified();
    }
    return out;
}

TEST(TextKeys, KeysAreNumbersWithOrWithoutTheirMark)
{
    for (const char* key : {"1002", "2441!", "17278"})
        EXPECT_TRUE(isTextKey(QLatin1String(key))) << key;
    for (const char* other : {"999", "2441!!", "!2441", "0123", "123456", "4/4"})
        EXPECT_FALSE(isTextKey(QLatin1String(other))) << other;
}

TEST(TextKeys, StringLiteralScannerSkipsCommentsAndCharacters)
{
    const QString code = QStringLiteral(
        "// \"1111\"\n/* \"2222\" */ auto a = \"3333\"; char q = '\"'; auto b = u\"4444\"_s;"
        " auto c = \"esc\\\"aped\";\n"
        "auto d = \"10000\"; // not a text key\n");
    EXPECT_EQ(stringLiterals(code), (QStringList{"3333", "4444", "esc\\\"aped"}));
}

TEST(TextKeys, CataloguesAreWellFormedAndHoldBothLanguages)
{
    const TextCatalogue en = LanguageTexts::embeddedCatalogue(QStringLiteral("EN"));
    const TextCatalogue de = LanguageTexts::embeddedCatalogue(QStringLiteral("DE"));
    EXPECT_TRUE(en.problems.isEmpty()) << en.problems.join('\n').toStdString();
    EXPECT_TRUE(de.problems.isEmpty()) << de.problems.join('\n').toStdString();

    QStringList onlyOne;
    for (auto it = en.texts.keyBegin(); it != en.texts.keyEnd(); ++it) {
        if (!de.texts.contains(*it))
            onlyOne << *it + QStringLiteral(" (English only, ") + en.sources.value(*it) + ')';
    }
    for (auto it = de.texts.keyBegin(); it != de.texts.keyEnd(); ++it) {
        if (!en.texts.contains(*it))
            onlyOne << *it + QStringLiteral(" (German only, ") + de.sources.value(*it) + ')';
    }
    onlyOne.sort();
    EXPECT_TRUE(onlyOne.isEmpty()) << onlyOne.join('\n').toStdString();
}

// Folders on this machine are written with "/"; a text that names one with
// "\\" sends the musician looking for a folder name with a backslash in it.
TEST(TextKeys, TextsNameFoldersWithSlashes)
{
    static const QRegularExpression backslashPath(QStringLiteral("[A-Za-z>]\\\\[A-Za-z<]"));
    QStringList faults;
    for (const char* language : {"EN", "DE"}) {
        const TextCatalogue catalogue = LanguageTexts::embeddedCatalogue(QLatin1String(language));
        for (auto it = catalogue.texts.cbegin(); it != catalogue.texts.cend(); ++it) {
            if (backslashPath.match(it.value()).hasMatch())
                faults << QLatin1String(language) + QLatin1Char(' ') + it.key() + QStringLiteral(": ") + it.value();
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(TextKeys, EveryKeyUsedInTheSourcesHasBothTexts)
{
    const QDir root = sourceRoot();
    ASSERT_TRUE(isSourceRoot(root)) << "source tree not found";
    const TextCatalogue en = LanguageTexts::embeddedCatalogue(QStringLiteral("EN"));
    const TextCatalogue de = LanguageTexts::embeddedCatalogue(QStringLiteral("DE"));

    std::map<QString, QStringList> missing; // key -> where it is used
    forEachSource(root, [&](const QString& relative, const QString& source) {
        for (const QString& literal : stringLiterals(source)) {
            if (!isTextKey(literal))
                continue;
            QString lacks;
            if (!en.texts.contains(literal))
                lacks += QStringLiteral(" English");
            if (!de.texts.contains(literal))
                lacks += QStringLiteral(" German");
            if (!lacks.isEmpty())
                missing[literal] << relative + QStringLiteral(" (no") + lacks + ')';
        }
    });
    QStringList report;
    for (auto& [key, uses] : missing) {
        uses.removeDuplicates();
        report << key + QStringLiteral(": ") + uses.join(QStringLiteral(", "));
    }
    EXPECT_TRUE(report.isEmpty()) << "Keys without a text:\n" << report.join('\n').toStdString();
}

TEST(TextKeys, MessageArgumentsAreFoundInCallsOnly)
{
    const QString code = QStringLiteral(
        "// ShowAlert(this, \"In a comment.\");\n"
        "messages.ShowAlert(this, QStringLiteral(\"Beat not set\") + name);\n"
        "auto m = UserMessage::alert(QStringLiteral(\"2912\"), QStringLiteral(\"BANK\"));\n"
        "auto n = foundation::UserMessage{QStringLiteral(\"Import Maximum\"), {}, {}, {}, Kind::Note};\n"
        "label->setText(QStringLiteral(\"A caption, not a message.\"));\n"
        "const QString kRefusal = QStringLiteral(\"Only for voice sets.\");\n"
        "const QString kKey = QStringLiteral(\"17296\");\n"
        "view.showMessage(UserMessage::alert(kRefusal));\n"
        "view.showMessage(UserMessage::alert(kKey));\n"
        "view.askText(QStringLiteral(\"Question >> \"), kKey, answer);\n"
        "view.askText(foundation::caption(\"Question >> \") + name, kKey, answer);\n");
    NamedConstants constants;
    collectNamedConstants(code, constants);
    QStringList prose;
    for (const QString& arguments : messageArguments(code)) {
        for (const QString& literal : shownLiterals(arguments, constants)) {
            if (isProse(literal))
                prose << literal;
        }
    }
    EXPECT_EQ(prose, (QStringList{"Beat not set", "Import Maximum", "Only for voice sets.", "Question >> "}));
    for (const char* name : {"BANK", ".bak", "WriteError", "YMS/Bank", "2905"})
        EXPECT_FALSE(isProse(QLatin1String(name))) << name;
}

// A message handed to the message service in fixed English shows in English
// whatever language the player chose: its text belongs in the catalogues
// under a numbered key.
TEST(TextKeys, MessagesAreNumberedKeysNotFixedEnglish)
{
    const QDir root = sourceRoot();
    ASSERT_TRUE(isSourceRoot(root)) << "source tree not found";
    NamedConstants constants;
    forEachSource(root, [&constants](const QString&, const QString& source) { collectNamedConstants(source, constants); });
    QStringList fixed;
    forEachSource(root, [&](const QString& relative, const QString& source) {
        for (const QString& arguments : messageArguments(source)) {
            for (const QString& literal : shownLiterals(arguments, constants)) {
                if (isProse(literal))
                    fixed << relative + QStringLiteral(": \"") + literal + '"';
            }
        }
    });
    fixed.removeDuplicates();
    EXPECT_TRUE(fixed.isEmpty()) << "Messages in fixed English:\n" << fixed.join('\n').toStdString();
}

TEST(TextKeys, CaptionsSetWhileRunningAreFoundOutsideTheBuildingRoutines)
{
    const QString code = QStringLiteral(
        "namespace brenkolt::x {\n"
        "NoteWindow::NoteWindow(QWidget* parent) : QWidget(parent) { titleLine->setText(QStringLiteral(\"Built\")); }\n"
        "void NoteWindow::buildControls() { group->setTitle(QStringLiteral(\"Function\")); }\n"
        "void showChoice() { auto w = make(); w->setWindowTitle(QStringLiteral(\"Select\")); translateCaptions(w); }\n"
        "void NoteWindow::okClicked()\n{\n"
        "    status->setText(QStringLiteral(\"Next file\"));\n"
        "    // hint->setText(QStringLiteral(\"In a comment\"));\n"
        "    tempo->setText(foundation::caption(\"Tempo\"));\n"
        "    percent->setText(QString::number(7) + QStringLiteral(\" %\"));\n"
        "    filter->setText(QStringLiteral(\"XXX,YYY\")); // not a caption\n"
        "    keyOn->setText(QStringLiteral(\"KeyOn\")); // kept in English\n"
        "    line->setText(name + QStringLiteral(\" append to \")\n"
        "                   + other);\n"
        "    notice->setText(m_context.texts.text(QStringLiteral(\"2441\")));\n"
        "    auto f = [this] { setWindowTitle(QStringLiteral(\"Setup\")); };\n"
        "}\n"
        "} // namespace\n");
    EXPECT_EQ(captionsSetAsFixedText(code),
              (QStringList{"7: setText(QStringLiteral(\"Next file\"))",
                           "13: setText(name + QStringLiteral(\" append to \") + other)",
                           "16: setWindowTitle(QStringLiteral(\"Setup\"))"}));
}

// A status line or caption a window sets while it runs, written in fixed
// English, stays English in German: the catalogue's translation of the
// windows' captions has long been done by then.
TEST(TextKeys, CaptionsSetWhileRunningGoThroughTheCatalogue)
{
    const QDir root = sourceRoot();
    ASSERT_TRUE(isSourceRoot(root)) << "source tree not found";
    QStringList fixed;
    forEachSource(root, [&fixed](const QString& relative, const QString& source) {
        if (!relative.contains(QLatin1String("/ui/")))
            return;
        for (const QString& call : captionsSetAsFixedText(source))
            fixed << relative + QLatin1Char(':') + call;
    });
    EXPECT_TRUE(fixed.isEmpty()) << "Captions set while running in fixed English:\n"
                                 << fixed.join('\n').toStdString();
}


// The English sources of the German caption catalogue, as the translator
// looks them up.
QSet<QString> germanCaptionSources(const QDir& root)
{
    QSet<QString> sources;
    QFile file(root.filePath(QStringLiteral("app/translations/brenkolt_de.ts")));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
            sources.insert(xml.readElementText());
    }
    return sources;
}

// The captions a logic class keeps for its window to show, written whole in
// the source: "line: caption". A caption field ("timeStepCaption", a run
// mode's button) is given a fixed text, a constant that holds one, or the
// catalogue's lookup of one.
QStringList captionsKeptByLogic(const QString& source)
{
    static const QRegularExpression constant(
        QStringLiteral("\\b(k\\w+)\\s*=\\s*QStringLiteral\\(\\s*(\"(?:[^\"\\\\]|\\\\.)*\")\\s*\\)"));
    static const QRegularExpression assigned(QStringLiteral("\\b\\w*Caption\\s*(?:=(?!=)|\\{)\\s*([^;]*)"));
    static const QRegularExpression whole(QStringLiteral(
        "^(?:QStringLiteral|QLatin1String|foundation::caption|caption)?\\(?\\s*(\"(?:[^\"\\\\]|\\\\.)*\")\\s*\\)?\\s*\\}?$"));
    static const QRegularExpression name(QStringLiteral("^(k\\w+)\\s*\\}?$"));
    QMap<QString, QString> constants;
    for (auto it = constant.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        constants.insert(m.captured(1), m.captured(2));
    }
    QStringList out;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString code = line.left(line.indexOf(QStringLiteral("//")) < 0 ? line.size() : line.indexOf(QStringLiteral("//")));
        const QRegularExpressionMatch m = assigned.match(code);
        if (!m.hasMatch()
            || std::any_of(kFixedTextMarkers.cbegin(), kFixedTextMarkers.cend(),
                           [&line](const QString& marker) { return line.contains(marker); }))
            continue;
        const QString value = m.captured(1).trimmed();
        QString literal;
        if (const QRegularExpressionMatch w = whole.match(value); w.hasMatch())
            literal = w.captured(1);
        else if (const QRegularExpressionMatch k = name.match(value); k.hasMatch())
            literal = constants.value(k.captured(1));
        if (literal.size() < 2)
            continue;
        literal = literal.mid(1, literal.size() - 2);
        literal.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        out << QString::number(i + 1) + QStringLiteral(": ") + literal;
    }
    return out;
}

TEST(TextKeys, CaptionsKeptByLogicAreFoundWhole)
{
    const QString code = QStringLiteral(
        "const QString kStepOn = QStringLiteral(\"Time step on\");\n"
        "QString timeStepCaption = QStringLiteral(\"Time Step on\");\n"
        "c.timeStepCaption = kStepOn;\n"
        "if (c.timeStepCaption == kStepOn)\n"
        "m_run.audioListCaption = foundation::caption(\"Unsupported\");\n"
        "c.moveCaption = QStringLiteral(\"Move \") + QString::number(3);\n"
        "toggleCaption = QStringLiteral(\"German\"); // kept in English\n");
    EXPECT_EQ(captionsKeptByLogic(code),
              (QStringList{"2: Time Step on", "3: Time step on", "5: Unsupported"}));
}

// A caption a logic class keeps for its window (a run mode's "Step Stop", the
// record buttons' captions, a list's "Unsupported") reaches the window in
// English while the program runs, long after the windows' own captions were
// put into German: the window shows it through the caption catalogue, which
// must hold it, whole or word by word as the window looks it up.
TEST(TextKeys, CaptionsKeptByLogicHaveTheirGermanText)
{
    const QDir root = sourceRoot();
    ASSERT_TRUE(isSourceRoot(root)) << "source tree not found";
    const QSet<QString> german = germanCaptionSources(root);
    ASSERT_FALSE(german.isEmpty());
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z.]+"));
    QStringList missing;
    forEachSource(root, [&](const QString& relative, const QString& source) {
        if (relative.contains(QLatin1String("/ui/")))
            return;
        for (const QString& found : captionsKeptByLogic(source)) {
            const QString caption = found.mid(found.indexOf(QStringLiteral(": ")) + 2);
            if (german.contains(caption) || german.contains(caption.trimmed()))
                continue;
            bool everyWord = word.match(caption).hasMatch();
            for (auto it = word.globalMatch(caption); it.hasNext() && everyWord;)
                everyWord = german.contains(it.next().captured());
            if (!everyWord)
                missing << relative + QLatin1Char(':') + found;
        }
    });
    EXPECT_TRUE(missing.isEmpty()) << "Captions kept by logic without a German text:\n"
                                   << missing.join('\n').toStdString();
}

} // namespace
