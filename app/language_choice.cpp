// Language markers, the "DE" parameter and the caption catalogue.

#include "app/language_choice.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace brenkolt::app {

// Handles the interface language from choice to loaded texts. The choice lives in the presence of
// marker files: switchLanguageMarkers changes them and chooseLanguageCode reads them, so a toggle
// shows at the next reading and not in texts already loaded. The resulting code goes to the two
// install functions, which act only on "DE" and return false otherwise.
QString chooseLanguageCode(const QString& programDir)
{
    if (QFile::exists(programDir + QLatin1String(kLanguageMarkerDe)))
        return QStringLiteral("DE");
    return QStringLiteral("EN");
}

bool commandLineAsksGerman(const QStringList& arguments)
{
    // The size test has to come first, since at(2) requires an existing index. Arguments such as
    // program, x, de give true.
    return arguments.size() > 2 && arguments.at(2).toUpper() == QLatin1String("DE");
}

QString musicFinderGridHintText(bool german)
{
    static const char* const kEnglish[] = {
        "\"CTRL\" and  left mouse click = 1.mark 2.demark & set block start.",
        "\"CTRL-Shift\" and  left mouse click = set end of block for marking.",
        "\"CTRL-Alt\" and  left mouse click = set end of block for demarking.",
        "",
        "Column \"TITLE\"",
        "Right-click on the \"TITLE\" column in the selected row to copy the",
        "name to the clipboard. You can then paste this copy into the \"TITLE\"",
        "editing field with a right click.",
        "",
        "After a title change, you can reset to the original title using the",
        "\"refresh\" button.",
    };
    static const char* const kGerman[] = {
        "\"CTRL\" und linker Mausklick = 1. markieren 2. demarkieren & Blockanfang setzen.",
        "\"CTRL-Shift\" und linker Mausklick = Blockende für Markierung setzen.",
        "\"STRG-Alt\" und linker Mausklick = Blockende zum Entmarkieren setzen.",
        "",
        "Spalte \"TITEL\"",
        "Klicken Sie mit der rechten Maustaste auf die Spalte \"TITEL\" in der ausgewählten Zeile, um den",
        "Namen in die Zwischenablage zu kopieren. Diese Kopie können Sie dann mit einem Rechtsklick in das",
        "Edit- Feld einfügen.",
        "",
        "Nach einer Titeländerung können Sie den ursprünglichen Titel mit dem Schalter",
        "\"refresh\" wieder herstellen.",
    };
    QStringList lines;
    // Both tables must have the same number of lines. Only then are they one array type, and the
    // conditional yields an array the loop can walk; with different lengths they would decay to
    // pointers and the loop would not compile. A line added to one language therefore needs a
    // partner in the other, even an empty one.
    for (const char* line : german ? kGerman : kEnglish)
        lines << QString::fromUtf8(line);
    return lines.join(QStringLiteral("\n\r"));
}

void CreateEmptyFile(const QString& path)
{
    QFile file(path);
    // Opening is enough to create the file; its existence is the whole message, so nothing is
    // written.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
}

QString switchLanguageMarkers(const QString& programDir, bool runningInGerman)
{
    // Both markers go first because chooseLanguageCode lets the German one win: left in place, it
    // would keep the program in German after a switch to English.
    QFile::remove(programDir + QLatin1String(kLanguageMarkerEn));
    QFile::remove(programDir + QLatin1String(kLanguageMarkerDe));
    if (runningInGerman) {
        CreateEmptyFile(programDir + QLatin1String(kLanguageMarkerEn));
        return QStringLiteral("EN");
    }
    CreateEmptyFile(programDir + QLatin1String(kLanguageMarkerDe));
    return QStringLiteral("DE");
}

bool installCaptionTranslator(QCoreApplication& application, QTranslator& translator,
                              const QString& languageCode, const QString& programDir)
{
    if (languageCode != QLatin1String("DE"))
        return false;
    const QString name = QStringLiteral("brenkolt_de");
    // The catalogue built into the program is tried first; the translations folder on disk is
    // consulted only when that load fails.
    const bool loaded = translator.load(name, QStringLiteral(":/translations"))
                        || translator.load(name, programDir + QStringLiteral("translations"));
    if (!loaded)
        return false;
    return application.installTranslator(&translator);
}

bool installQtTranslator(QCoreApplication& application, QTranslator& translator, const QString& languageCode)
{
    if (languageCode != QLatin1String("DE"))
        return false;
    // Looks in the folder where the Qt installation keeps its own catalogues, so the result
    // depends on the system.
    if (!translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return application.installTranslator(&translator);
}

} // namespace brenkolt::app
