// The guide's two tables, runs of blanks included; they name this program's
// own menu and tools.

#include "songdb/import_guide.h"

#include "foundation/captions.h"
#include "platform/paths/paths.h"

#include <initializer_list>

namespace brenkolt::songdb {

namespace {

// Builds the guide afresh on every call: one of two 24-entry tables is chosen by language, the
// setup line that does not fit the edition is taken out, and each %%% is filled with the bank
// folder or a sentence in its place. Both tables must keep the same two lines at the top, because
// the edition line is removed by position. The German table asks for captions while it is being
// built, whereas the English one holds its wording as literals. The blanks between a text and its
// button hint are part of the strings.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Entries 0 and 1 are alternatives, and importGuideLines drops one of them; a line inserted ahead
// of them would shift what is removed. The blank counts do not follow from the text length: entry
// 0 has 95 characters plus 53 blanks before its marker, 148 in all, while entry 1 has 34 plus 167,
// or 201. A reworded line therefore needs its own count chosen again.
QStringList englishLines()
{
    return {
        QStringLiteral("Create a new USBX configuration in the setup and then select your keyboard type. (X=USB number)") + blanks(53) + QStringLiteral(">> “Setup” button"),
        QStringLiteral("Select your keyboard in the setup.") + blanks(167) + QStringLiteral(">>  “Setup” button"),
        QStringLiteral("Then copy your registrations to the non-nested subdirectories below to:"),
        QStringLiteral("%%%"),
        QString(),
        QStringLiteral("Use one of the following 3 variants. The functions used are automatically preset with the lower buttons."),
        QString(),
        QStringLiteral("Variant 1:"),
        QStringLiteral(" Use your file manager to copy your registrations to the non-nested subdirectories below:") + blanks(67) + QStringLiteral(">> “Exit” button"),
        QStringLiteral(" %%%"),
        QString(),
        QStringLiteral("Variant 2:"),
        QStringLiteral(" 2.1 Use the “Brenkolt” function “Menu/Batch Processing/Create directories/assign files” to create your directory structure under:") + blanks(29) + QStringLiteral(">> “Create directory and Copy files” button"),
        QStringLiteral(" %%%"),
        QString(),
        QStringLiteral(" 2.2 Then sort your registrations into these directories using the same “Brenkolt” function.") + blanks(69) + QStringLiteral(">> “Create directory and Copy files” button"),
        QString(),
        QStringLiteral("Variant 3:"),
        QStringLiteral(" Synchronize your registrations directly from your USB stick if it is under the registration directory,"),
        QStringLiteral(" only non-nested subdirectories exist. e.g. “\\Bank\\Aa-Az”, “\\Bank\\Ba-Bz”, “\\Bank\\Ca-Cz” etc.") + blanks(62) + QStringLiteral(">>  “Sync Comp.<>Workst.” Button"),
        QString(),
        QStringLiteral("Database:"),
        QStringLiteral(" After your registrations have been inserted, please create a new database with the function “Menu/Create Database”") + blanks(21) + QStringLiteral(">> “Create Database”  Button"),
        QStringLiteral(" Please answer a request to create a standard registration with Yes! Please select a registration with your keyboard settings"),
    };
}

using foundation::caption;

// The German table names the menu entries and buttons as the German windows
// show them, so that the musician finds what the guide points at.
QString menuPath(std::initializer_list<const char*> entries)
{
    QStringList shown;
    for (const char* entry : entries)
        shown << caption(entry);
    // The slash goes only between entries: "Menu" and "Create Database" give their two captions
    // with one slash, and a single entry gives its caption alone.
    return shown.join(QLatin1Char('/'));
}

// Matches englishLines entry for entry, with %%% on entries 3, 9 and 13 in both. The strings given
// to caption and menuPath are what the lookup receives, so changing one changes the caption asked
// for, not just the sentence. Where a caption stands before the blanks, its length also moves the
// marker that follows.
QStringList germanLines()
{
    return {
        QStringLiteral("Erstellen Sie im Setup eine neue USBX Konfiguration und wählen dann Ihren ") + caption("Keyboard Type") + QStringLiteral(".") + blanks(3) + QStringLiteral("(X=USB-Nummer)") + blanks(49) + QStringLiteral(">>  Taster “") + caption("Setup") + QStringLiteral("”"),
        QStringLiteral("Wählen Sie im Setup Ihr Keyboard aus.") + blanks(177) + QStringLiteral(">>  Taster “") + caption("Setup") + QStringLiteral("”"),
        QStringLiteral("Kopieren Sie danach Ihre Registrationen in die darunter liegenden nicht verschachtelten Unterverzeichnisse nach:"),
        QStringLiteral("%%%"),
        QString(),
        QStringLiteral("Verwenden Sie hierzu eine der folgenden 3 Varianten. Mit den unteren Tastern werden die verwendeten Funktionen automatisch voreingestellt."),
        QString(),
        QStringLiteral("Variante 1:"),
        QStringLiteral("  Kopieren Sie Ihre Registrierungen mit Ihrem Dateimanager in die darunter liegenden nicht verschachtelten Unterverzeichnisse nach:") + blanks(10) + QStringLiteral(">>  Taster “") + caption("Exit") + QStringLiteral("”"),
        QStringLiteral("  %%%"),
        QString(),
        QStringLiteral("Variante 2:"),
        QStringLiteral("  2.1  Erstellen Sie mit der \"Brenkolt\" Funktion \"") + menuPath({"Menu", "Batch Processing", "Create directories/assign files"}) + QStringLiteral("\" Ihre Verzeichnisstruktur unter:") + blanks(42) + QStringLiteral(">> Taster \"") + caption("Create directory and Copy files") + QStringLiteral("\""),
        QStringLiteral("  %%%"),
        QString(),
        QStringLiteral("  2.2  Sortieren Sie Ihre Registrierungen mit der gleichen \"Brenkolt\" Funktion anschließend in diese Verzeichnisse.") + blanks(47) + QStringLiteral(">> Taster \"") + caption("Create directory and Copy files") + QStringLiteral("\""),
        QString(),
        QStringLiteral("Variante 3:"),
        QStringLiteral("  Synchronisieren Sie Ihre Registrierungen direkt von Ihrem USB-Stick, wenn es unter dem Registrierung-Verzeichnis."),
        QStringLiteral("  nur nicht verschachtelte Unterverzeichnisse gibt. z.B. \"\\Bank\\Aa-Az\", \"\\Bank\\Ba-Bz\", \"\\Bank\\Ca-Cz\"  usw.") + blanks(56) + QStringLiteral(">>  Taster: \"") + caption("Sync Comp.<>Workst.") + QStringLiteral("\""),
        QString(),
        QStringLiteral("Datenbank:"),
        QStringLiteral(" Nachdem Ihre Registrierungen eingefügt wurden, erstellen Sie bitte eine neue Datenbank mit der Funktion \"") + menuPath({"Menu", "Create Database"}) + QStringLiteral("\"") + blanks(11) + QStringLiteral(">>  Taster: \"") + caption("Create Database") + QStringLiteral("\""),
        QStringLiteral(" Eine Nachfrage zum Erstellen einer Standardregistrierung, beantworten Sie bitte mit Ja! Wählen Sie dafür bitte eine Registrierung mit Ihren standard Einstellungen des Keyboard aus."),
    };
}

} // namespace

QStringList importGuideLines(bool german, bool portableEdition, const QString& bankFolder)
{
    QString folder = bankFolder;
    // The sentence takes the folder's place in the three %%% lines, so the guide keeps its 23
    // lines whether or not the folder is set.
    if (!platform::isFolderSet(bankFolder))
        folder = german ? QStringLiteral("Die Verzeichnisse wurden noch nicht im Setup hinterlegt!")
                        : QStringLiteral("The directories have not yet been stored in the setup!");
    QStringList table = german ? germanLines() : englishLines();
    // The portable edition loses entry 0, the new USBX configuration, and begins with the line on
    // selecting the keyboard; the installed edition loses entry 1 instead.
    table.removeAt(portableEdition ? 0 : 1);
    // Replaces within the string, so the leading blanks of the indented folder lines stay.
    for (QString& line : table)
        line.replace(QStringLiteral("%%%"), folder);
    return table;
}

} // namespace brenkolt::songdb
