// The note window: shown over its owner, closed only through its "Ok" action.

#include "app/ui/tform20.h"

#include "foundation/captions.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace brenkolt::app::ui {

// Builds a small stay-on-top window with a text box over one button. ShowNoteWindow replaces the
// text, places the window over its owner and returns without waiting for an answer. The button and
// the title bar's close box both end in Button1Click, which empties the text and hides the window,
// so the same object can be shown again.
TForm20::TForm20(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Info"));
    resize(480, 320);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);

    connect(Button1, &QPushButton::clicked, this, &TForm20::Button1Click);
}

void TForm20::ShowNoteWindow(QWidget* Owner, const QString& Text)
{
    if (Owner) {
        QWidget* owner = Owner->window();
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, owner->palette().color(QPalette::Window));
        setPalette(palette);
        setAutoFillBackground(true);
        // Centres on the owner's top-level window: with the owner at x 100 and 1000 wide, this 480
        // wide window goes to 100 + 500 - 240 = 360.
        move(owner->x() + int(owner->width() * 0.5) - int(width() * 0.5),
             owner->y() + int(owner->height() * 0.5) - int(height() * 0.5));
    }
    setWindowTitle(foundation::caption("Note"));
    Memo1->clear();
    Memo1->appendPlainText(Text);
    show();
}

void TForm20::Button1Click()
{
    Memo1->clear();
    hide();
}

void TForm20::FormCloseQuery(bool& CanClose)
{
    // The close event is refused in either case; the window goes away through Button1Click hiding
    // it, and stays up while the button is disabled.
    CanClose = false;
    if (Button1->isEnabled())
        Button1Click();
}

void TForm20::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

} // namespace brenkolt::app::ui
