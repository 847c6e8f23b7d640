#pragma once
// Checks of a shown window as a musician reads it, for any test that drives the
// real windows: controls painted over each other, and words of a German window
// that are still the English ones.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QRect;
class QTranslator;
class QWidget;

namespace brenkolt::test {

// A control laid over another on purpose (a message area over the group it
// reports on): `over` may cover `under`. Object names; with `parent` set, only
// as children of the control of that name.
struct AllowedOverlay {
    QString over;
    QString under;
    QString parent = {};
};

// A control's object name, or its class where it has none.
QString controlName(const QObject* control);
// The control's place in the window, "<window>/<box>/<button>", unnamed
// steps told apart by their place among their parent's children.
QString controlPath(const QWidget* control, const QWidget* window);
// "(x,y wxh)", as the checks' lines show a rectangle.
QString rectText(const QRect& rect);
// The caption as drawn: "&&" is an ampersand, a single "&" marks the mnemonic.
QString drawnCaption(QString text);
// A caption of a button, box, tab or menu that holds an "&" Qt takes as a
// shortcut mark and does not draw: the program marks no shortcut, so each is
// a character the user does not see.
bool hidesAmpersand(const QString& caption);

// The controls a parent shows: visible, not windows of their own, and not a
// label that draws nothing (a place held for a picture).
QList<QWidget*> shownChildren(const QWidget* parent);

// Controls whose inside is Qt's business (a button, an edit, a list): checks
// do not walk into them.
bool drawnByQt(const QWidget* control);

// One line per pair of shown controls that lie on each other although neither
// holds the other: siblings in any container of the window, compared where
// their parent shows them. A bare container (a plain widget that paints no
// background) counts only where its own controls are, so a list laid over a
// panel names each button of the panel it covers.
QStringList overlappingControls(const QWidget* window, const QList<AllowedOverlay>& allowed = {});

// A message window as the user reads it, one line per fault: its frame off
// the screen, a button or label of it off the screen, a button over a line
// of its text, a line of its text wider than its label.
QStringList messageFaults(const QWidget* message, const QRect& screen);

// One line per read-only field of the window whose text does not show whole:
// the end of a text longer than the field with its start hidden ("andeln in
// Tyros5"), or its start with the end cut.
QStringList fieldsCuttingTheirText(const QWidget* window);

// Every caption and hint the window shows, keyed by where it shows it:
// "<window>/<box>/<label> caption" -> "Title", "<window>/<button> hint" -> "...",
// each step an object name.
// Titles, labels, buttons, group boxes, tabs, menus and their items, the
// placeholders an empty field or list shows, and the hints of shown controls
// and menu items.
using ShownTexts = QMap<QString, QString>;
ShownTexts shownTexts(const QWidget* window);

// The places where the German window shows the very text the English one
// shows there, one line each ("<window>/<button> caption: \"Set Workstations\""),
// except texts without a word (numbers, arrows, single letters) and those
// kept accepts (keptInEnglish below); every hint that shows a text key ("19002")
// instead of its text; and every hint that opens with its control's English
// caption ("Exit: ...") where the German control reads otherwise.
QStringList textsStillEnglish(const ShownTexts& english, const ShownTexts& german,
                              const std::function<bool(const QString& text)>& kept);

// What the README keeps in English in German mode: the captions the program
// compares with its English words and the keys of the on-screen keyboards; and
// what reads the same in German: a caption the German catalogue gives as it is
// ("Playlist", "Setup"), or one made only of such words ("Setup  Monitor: 2").
// For textsStillEnglish, with the installed German catalogue.
bool keptInEnglish(const QTranslator& catalogue, const QString& text);

} // namespace brenkolt::test
