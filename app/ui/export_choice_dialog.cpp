// The export choice window, placed from the measured size of its text.

#include "app/ui/export_choice_dialog.h"
#include "foundation/captions.h"

#include "app/ui/caption_translation.h"
#include "app/ui/message_windows.h"
#include "app/ui/tform2.h"
#include "foundation/app_context.h"
#include "foundation/message_layout.h"
#include "musicfinder/export_choice.h"
#include "platform/desktop/desktop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace brenkolt::app::ui {

namespace {

// Gives the size of a text in pixels. When the messages object is a MessageWindows, its own
// measuring is used; any other implementation falls back to the main window's font, handing over
// the advance and line height of each character.
QSize measured(foundation::AppContext& context, const QWidget& main, const QString& text)
{
    if (auto* windows = dynamic_cast<MessageWindows*>(&context.messages))
        return windows->MeasureMessageText(text);
    const QFontMetrics metrics(main.font());
    return foundation::measureMessageText(
        text, [&metrics](QChar c) { return QSize(metrics.horizontalAdvance(c), metrics.height()); });
}

// Sets the text colour under three palette roles, because labels, lists and buttons read different
// ones. A setting that gives an invalid colour leaves the widget's palette untouched.
void colourText(QWidget* widget, quint32 textColour)
{
    const QColor colour = colourFromSetting(textColour);
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

void ShowExportChoiceDialog(foundation::AppContext& context, TForm2& main, quint32 WindowColour,
                            quint32 TextColour, QWidget* Reference)
{
    // The slot is shared through the messages object, so a window opened by an earlier call that
    // still runs its event loop is seen here. The refusal beeps only when the beep setting is on.
    foundation::SelectionWindowSlot& slot = context.messages.selectionWindow();
    const bool beep = context.settings.setup.beep;
    if (slot.CheckBoxDialogForm()) {
        if (beep)
            context.desktop.beep();
        return;
    }
    auto window = std::make_unique<QDialog>(&main);
    window->setObjectName(QStringLiteral("CheckBoxDialogForm"));
    // The window is entered in the slot before exec() starts, since clicks handled during that
    // loop may lead back into this function.
    slot.tryOpen(window.get());

    // Wide enough for its longest caption in the program's language.
    QSize size = measured(context, main, QStringLiteral("             Select checkbox for export!          "));
    // Each caption is measured in its translated form with five spaces in front. expandedTo takes
    // the larger width and the larger height separately: 200 x 16 and 230 x 15 give 230 x 16.
    for (const char* text : {"Export all bank files", "Export for missing \"PDF\" link",
                             "Export for missing \"Word\" link", "Export Bank to BrenkoltExport.csv",
                             "Export Bank File Contents"})
        size = size.expandedTo(measured(context, main, QStringLiteral("     ") + foundation::caption(text)));
    const int W = size.width();
    const int H = size.height();

    auto* label = new QLabel(QStringLiteral("Select checkbox for export !"), window.get());
    auto* execute = new QPushButton(QStringLiteral(" Execute "), window.get());
    execute->setObjectName(QStringLiteral("MessageButton1"));
    auto* cancel = new QPushButton(QStringLiteral(" Cancel "), window.get());
    cancel->setObjectName(QStringLiteral("MessageButton2"));
    // Builds a box owned by the dialog. The object name is set for finding the widget, and the
    // caption is still English here; translateCaptions replaces it further down.
    auto box = [&](const char* name, const QString& caption) {
        auto* check = new QCheckBox(caption, window.get());
        check->setObjectName(QLatin1String(name));
        return check;
    };
    QCheckBox* all = box("CheckBoxA", QStringLiteral("Export all bank files"));
    QCheckBox* pdf = box("CheckBoxP", QStringLiteral("Export for missing \"PDF\" link"));
    QCheckBox* word = box("CheckBoxW", QStringLiteral("Export for missing \"Word\" link"));
    QCheckBox* finder = box("CheckBoxC", QStringLiteral("Export Bank to BrenkoltExport.csv"));
    auto* kinds = new QComboBox(window.get());
    kinds->setObjectName(QStringLiteral("ComboBoxF"));
    // The kinds are the keyboard's words and name the files; only "Cancel" is
    // shown in the program's language. Each item keeps its English word.
    for (const QString& kind : musicfinder::exportContentKinds())
        kinds->addItem(kind == QLatin1String("Cancel") ? foundation::caption("Cancel") : kind, kind);
    // A combo box selects its first entry as soon as one is added, so the index is cleared after
    // the filling. The placeholder shows only while no entry is chosen.
    kinds->setCurrentIndex(-1);
    kinds->setPlaceholderText(QStringLiteral("Export Bank File Contents"));

    const std::pair<QWidget*, int> places[] = {{label, 10}, {all, 30}, {pdf, 50}, {word, 70}, {finder, 90},
                                               {kinds, 115}};
    // All rows share one width and height, and only the top differs. The buttons are later aligned
    // to the geometry given to the combo box here.
    for (const auto& [widget, top] : places) {
        widget->setGeometry(10, top, W, H);
        colourText(widget, TextColour);
    }

    // The main window is the context object of the connections, and the handlers get the widget
    // that was used. clicked and activated come from the user's action, not from values set in
    // code; activated also comes when the entry already chosen is picked again.
    QObject::connect(all, &QCheckBox::clicked, &main, [&main, all] { main.MessageACheckb(all); });
    QObject::connect(pdf, &QCheckBox::clicked, &main, [&main, pdf] { main.MessagePCheckb(pdf); });
    QObject::connect(word, &QCheckBox::clicked, &main, [&main, word] { main.MessageWCheckb(word); });
    QObject::connect(finder, &QCheckBox::clicked, &main, [&main, finder] { main.MessageCCheckb(finder); });
    QObject::connect(kinds, &QComboBox::activated, &main, [&main, kinds] { main.MessageFComboBox(kinds); });
    QObject::connect(execute, &QPushButton::clicked, &main, [&main] { main.MessageButton1Click(); });
    QObject::connect(cancel, &QPushButton::clicked, &main, [&main] { main.MessageButton2Click(); });

    const QColor background = colourFromSetting(WindowColour);
    if (background.isValid()) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, background);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    window->setWindowTitle(QStringLiteral("Select for export"));
    // This has to follow the setting of title and captions and precede the sizeHint() calls, so
    // that the buttons get the width of their translated words.
    translateCaptions(window.get());
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    QWidget* reference = Reference ? Reference : &main;
    const QRect area = reference->frameGeometry();
    // The corner is the middle of the reference's frame: a frame at left 100 that is 800 wide puts
    // it at 500. The 30 extra pixels are the 10 left of the rows and 20 to their right.
    window->setGeometry(area.left() + area.width() / 2, area.top() + area.height() / 2, W + 30, 190);
    window->setFixedSize(W + 30, 190);
    const QSize button = execute->sizeHint();
    // The buttons end 10 pixels above the lower edge: with a height of 24 they start at 190 - 24 -
    // 10 = 156. Execute ends flush with the combo box's right edge, Cancel starts at its left
    // edge.
    const int buttonTop = 190 - button.height() - 10;
    execute->setGeometry(kinds->x() + kinds->width() - button.width(), buttonTop, button.width(), button.height());
    cancel->setGeometry(kinds->x(), buttonTop, cancel->sizeHint().width(), button.height());
    execute->show();
    cancel->show();

    if (beep)
        context.desktop.beep();
    // exec() returns only when the dialog has closed. The reset then deletes it with its child
    // widgets, which also ends their connections to the main window.
    window->exec();
    window.reset();
    slot.close();
}

} // namespace brenkolt::app::ui
