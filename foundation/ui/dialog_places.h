#pragma once
// Every box and dialog the program opens (a question box, an input question,
// a file or folder picker, a colour picker) opens over the window it belongs
// to, the one the musician works in: never in the screen's corner, where a
// dialog lands that was left to the window manager, or one placed over a
// window that is hidden.

#include <QObject>

class QDialog;
class QWidget;

namespace brenkolt::foundation::ui {

// The window a dialog opens over: its parent's window while that shows, else
// the program's active window; none when neither shows.
QWidget* dialogOwner(const QDialog& dialog);

// Watches every dialog of the application as it shows and centres it over its
// owner (dialogOwner) inside the owner's work area, or, with no owner shown,
// in the middle of the screen. A dialog the program placed itself before
// showing it (the message windows, a window with its remembered place) keeps
// its place.
class DialogsOverTheirOwner : public QObject {
public:
    explicit DialogsOverTheirOwner(QObject* parent = nullptr);
    ~DialogsOverTheirOwner() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace brenkolt::foundation::ui
