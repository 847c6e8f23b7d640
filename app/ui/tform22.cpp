// The "Info Editor" window: its controls, both modes, the files and the
// formatting of the selection.

#include "app/ui/tform22.h"

#include "app/info_editor_rules.h"
#include "app/ui/dialog_service.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "foundation/text_params.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/hint_display.h"
#include "platform/paths/whole_file.h"
#include "platform/rtf/rtf_document.h"
#include "songdb/info_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace brenkolt::app::ui {

namespace {

// Runs one window in two ways, chosen by InfoEditMode at each showing: a bare read-only panel for
// a song's text, or an editor with menu, toolbar and status line. A show event leads to FormShow,
// which first settles a text still unsaved, then dresses the window for its mode and loads the
// named file. Edits come back through RichEdit1Change as a saved flag; that flag and the file name
// live in the attached panel when there is one. Closing and Exit both pass through FormCloseQuery,
// which may refuse. Loading raises m_loading so that the editor's own signals are not taken for
// typing.
constexpr const char* kTemplate = "WorkSt/Info/Info.rtf";
constexpr const char* kUntitled = "Untitled.rtf";
constexpr const char* kFilter = "Editor (*.rtf)";
constexpr int kMinimumPanelHeight = 50;
// An info text is a page of notes; anything larger is no info text.
constexpr qint64 kMaxInfoFileSize = 8 * 1024 * 1024;
// The order matters: index 2, "12", is the default picked in FormCreate, FormShow and btnNewClick,
// and InfoFontSizeIndex is a position in this list too. A size inserted ahead of "12" would shift
// the default.
const char* const kSizes[] = {"8", "10", "12", "14", "16", "18", "26", "36", "72"};

QToolButton* toolButton(QWidget* bar, const char* name, const QString& text, bool checkable = false)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setCheckable(checkable);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // The bar needs its layout before the first call, since the button is placed through
    // bar->layout().
    bar->layout()->addWidget(button);
    return button;
}

// A caption and its box side by side on the toolbar.
QFrame* labelled(QWidget* bar, const char* panelName, const char* labelName, const QString& caption,
                 QLabel*& label, QComboBox*& box, const char* boxName)
{
    // The panel is the Qt parent of the label and the box, so it deletes them with itself; the
    // caller gets plain pointers to them through the reference parameters.
    auto* panel = new QFrame(bar);
    panel->setObjectName(QLatin1String(panelName));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 0, 4, 0);
    label = new QLabel(caption, panel);
    label->setObjectName(QLatin1String(labelName));
    box = new QComboBox(panel);
    box->setObjectName(QLatin1String(boxName));
    row->addWidget(label);
    row->addWidget(box);
    bar->layout()->addWidget(panel);
    return panel;
}

} // namespace

// Builds and wires the controls while m_services is still empty, so nothing here may depend on the
// context, the dialogs or the panel. FormCreate comes last because it fills the two boxes made
// here.
TForm22::TForm22(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form22"));
    setWindowTitle(QStringLiteral("Info Editor"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setGeometry(687, 80, 993, 285);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MenuItem1 = MainMenu1->addMenu(QStringLiteral("Menu"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    const struct {
        const char* name;
        const char* caption;
        std::function<void()> handler;
    } items[] = {{"MenuItem2", "New", [this] { btnNewClick(); }},
                 {"MenuItem3", "Open", [this] { btnOpenClick(); }},
                 {"MenuItem4", "Save", [this] { btnSaveClick(); }},
                 {"MenuItem5", "Exit", [this] { ToolButton5Click(); }}};
    for (const auto& item : items) {
        QAction* action = MenuItem1->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.name));
        // connect keeps its own copy of the handler, so the local table may vanish when the
        // constructor ends. The menu entries run the same methods as the toolbar buttons.
        connect(action, &QAction::triggered, this, item.handler);
    }
    column->setMenuBar(MainMenu1);

    // The tool bar goes on in a second row where the window is narrower than
    // it, so that no button is ever out of reach.
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    new foundation::ui::FlowLayout(ToolBar1);
    btnNew = toolButton(ToolBar1, "btnNew", QStringLiteral("New"));
    btnOpen = toolButton(ToolBar1, "btnOpen", QStringLiteral("Open"));
    btnSave = toolButton(ToolBar1, "btnSave", QStringLiteral("Save"));
    Panel1 = labelled(ToolBar1, "Panel1", "Label1", QStringLiteral("Font"), Label1, cboFont, "cboFont");
    Panel2 = labelled(ToolBar1, "Panel2", "Label2", QStringLiteral("Size"), Label2, cboFontSize, "cboFontSize");
    for (const char* size : kSizes)
        cboFontSize->addItem(QLatin1String(size));
    cboFontSize->setEditable(true);
    BtnBold = toolButton(ToolBar1, "BtnBold", QStringLiteral("Bold"), true);
    BtnItalic = toolButton(ToolBar1, "BtnItalic", QStringLiteral("Italic"), true);
    BtnUnderline = toolButton(ToolBar1, "BtnUnderline", QStringLiteral("Underline"), true);
    BtnFontColor = toolButton(ToolBar1, "BtnFontColor", QStringLiteral("FontColor"));
    BtnBgColor = toolButton(ToolBar1, "BtnBgColor", QStringLiteral("BgColor"));
    ToolButton4 = toolButton(ToolBar1, "ToolButton4", QStringLiteral("Set Screen Pos."));
    Insert = toolButton(ToolBar1, "Insert", QStringLiteral("Past clipb."));
    Clipbo = toolButton(ToolBar1, "Clipbo", QStringLiteral("Into clipb,"));
    ToolButton5 = toolButton(ToolBar1, "ToolButton5", QStringLiteral("Exit"));
    // Hidden until FormShow finds the window in edit mode; the panel shows no toolbar.
    ToolBar1->hide();
    column->addWidget(ToolBar1);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The panel may be as low as a line of text.
    RichEdit1->setMinimumSize(1, 1);
    column->addWidget(RichEdit1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    column->addWidget(StatusBar1);

    connect(btnNew, &QToolButton::clicked, this, &TForm22::btnNewClick);
    connect(btnOpen, &QToolButton::clicked, this, &TForm22::btnOpenClick);
    connect(btnSave, &QToolButton::clicked, this, &TForm22::btnSaveClick);
    connect(BtnBold, &QToolButton::clicked, this, &TForm22::BtnBoldClick);
    connect(BtnItalic, &QToolButton::clicked, this, &TForm22::BtnItalicClick);
    connect(BtnUnderline, &QToolButton::clicked, this, &TForm22::BtnUnderlineClick);
    connect(BtnFontColor, &QToolButton::clicked, this, &TForm22::BtnFontColorClick);
    connect(BtnBgColor, &QToolButton::clicked, this, &TForm22::BtnBgColorClick);
    connect(ToolButton4, &QToolButton::clicked, this, &TForm22::ToolButton4Click);
    connect(Insert, &QToolButton::clicked, this, &TForm22::InsertClick);
    connect(Clipbo, &QToolButton::clicked, this, &TForm22::ClipboClick);
    connect(ToolButton5, &QToolButton::clicked, this, &TForm22::ToolButton5Click);
    // activated fires on a user's choice and not on setCurrentIndex, so RichEdit1MouseUp can make
    // the boxes follow the cursor without reformatting the text.
    connect(cboFont, &QComboBox::activated, this, &TForm22::cboFontSelect);
    connect(cboFontSize, &QComboBox::activated, this, &TForm22::cboFontSizeSelect);
    connect(RichEdit1, &QTextEdit::textChanged, this, &TForm22::RichEdit1Change);
    // The signal also comes from the keyboard and from changes made by code, not just from the
    // mouse, hence the m_loading test in the handler.
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, &TForm22::RichEdit1MouseUp);

    FormCreate();
}

void TForm22::setServices(InfoEditorServices services)
{
    m_services = std::move(services);
    // The texts come with the services: the window is made before them.
    const std::pair<QToolButton*, const char*> hints[] = {{Insert, "23004"}, {Clipbo, "23005"}};
    for (const auto& [button, key] : hints)
        foundation::ui::showHint(button, QLatin1String(key),
                                 m_services.context ? m_services.context->text(QLatin1String(key)) : QString());
}

// Returns a reference so that callers can assign through it. With a panel attached the flag is the
// panel's own and both see the same state; otherwise the window's private copy is used.
bool& TForm22::textSaved()
{
    return m_services.panel ? m_services.panel->InfoTextSaved : m_ownSaved;
}

// Chooses its storage as textSaved does. Clearing, trimming or replacing the name through this
// reference changes the panel's name as well.
QString& TForm22::infoFileName()
{
    return m_services.panel ? m_services.panel->InfoFileName : m_ownFileName;
}

QString TForm22::textOf(const char* key, const QString& p1, const QString& p2) const
{
    // Without a context the key itself stands in for the text.
    const QString text = m_services.context ? m_services.context->text(QLatin1String(key)) : QLatin1String(key);
    return foundation::InsertTextParams(text, p1, p2);
}

// Both ways out of a changed text name it by its whole path.
bool TForm22::askSaveChangedText()
{
    return askYesNo(textOf("23201", infoTextPath(InfoEditDir, InfoEditFileName)));
}

bool TForm22::askYesNo(const QString& text)
{
    // With no context nobody can be asked, and the result equals a "No": FormCloseQuery goes on
    // closing and btnNewClick starts a blank text.
    if (!m_services.context)
        return false;
    foundation::AppContext& c = *m_services.context;
    return c.messages.AskYesNo(this, text, c.settings.colours.ColorQuestionBack, 0x000000);
}

void TForm22::say(const QString& text)
{
    if (m_services.context)
        m_services.context->messages.ShowAlert(this, text);
}

void TForm22::FormCreate()
{
    cboFont->clear();
    cboFont->addItems(QFontDatabase::families());
    // The font list may be empty, in which case the box has no entry to select.
    if (cboFont->count() > 0)
        cboFont->setCurrentIndex(0);
    cboFontSize->setCurrentIndex(2);
}

void TForm22::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TForm22::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TForm22::setFlagsKeepingShown(Qt::WindowFlags flags)
{
    if (windowFlags() == flags)
        return;
    // Qt hides a window whose flags change; it was being shown.
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
}

// clear() emits textChanged before it returns. Without m_loading around it, RichEdit1Change could
// mark the emptied text as unsaved.
void TForm22::clearText()
{
    m_loading = true;
    RichEdit1->clear();
    m_loading = false;
}

void TForm22::FormShow()
{
    // Changing the window flags below can call show(), which sends a new show event and leads back
    // here. The inner call returns at once, and the scope guard resets m_showing on each way out,
    // including the early return for an empty name.
    if (m_showing)
        return;
    m_showing = true;
    const auto done = qScopeGuard([this] { m_showing = false; });
    cboFontSize->setCurrentIndex(2);
    // Setting the index from code does not emit activated, so the size has to be applied to the
    // text explicitly.
    applySize();
    if (!textSaved()) {
        // Read before the question is put, because the question's own window may become the active
        // one.
        QWidget* askedFrom = QApplication::activeWindow();
        if (askSaveChangedText()) {
            btnSaveClick();
        } else {
            // After a "No" the text is dropped and the flag raised, as nothing is left to save.
            clearText();
            textSaved() = true;
        }
        // The answer was given while the editor was on its way to the screen:
        // the window manager, handed the focus back by the closing question,
        // maps it under the window it was asked from. It is laid over that
        // window with the focus, as a window shown is.
        if (InfoEditMode)
            m_stacking.lay({askedFrom != this ? askedFrom : nullptr, this}, this);
    }
    infoFileName() = infoFileName().trimmed();
    if (!InfoEditMode) {
        if (infoFileName().isEmpty())
            return;
        // The panel: no caption, menu, toolbar or status line; read-only.
        setFlagsKeepingShown(Qt::Window | Qt::FramelessWindowHint | (windowFlags() & Qt::WindowStaysOnTopHint));
        RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        StatusBar1->hide();
        MainMenu1->hide();
        ToolBar1->hide();
        if (height() < kMinimumPanelHeight)
            resize(width(), kMinimumPanelHeight);
        RichEdit1->setReadOnly(true);
        // Set before loading, because LoadInfoFile leaves the flag alone when the file cannot be
        // read. The read-only panel is then empty and must not raise a save question at the next
        // showing.
        textSaved() = true;
        clearText();
        LoadInfoFile();
        // A new cursor on the document stands at position 0, which brings the panel to the
        // beginning of the text.
        QTextCursor start(RichEdit1->document());
        RichEdit1->setTextCursor(start);
    } else {
        setFlagsKeepingShown(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ToolBar1->show();
        StatusBar1->show();
        MainMenu1->show();
        RichEdit1->setReadOnly(false);
        // LoadInfoFile would open a file dialog for an empty name, so that case is kept out here.
        // The current text then stays as it is, and is named only if it has no name yet.
        if (!infoFileName().isEmpty())
            LoadInfoFile();
        else if (InfoEditFileName.isEmpty())
            nameUntitledText();
    }
}

// Returns true only when the document was filled. Each failure just sets the problem text and
// falls through to the single message at the end. The saved flag and the file names are left to
// the caller.
bool TForm22::loadFile(const QString& path)
{
    const QFileInfo info(path);
    QString problem;
    if (!info.isFile()) {
        // The size is tested before readAll so that an oversized file never reaches memory; a file
        // of exactly 8388608 bytes still passes.
        problem = QStringLiteral("Cannot open file \"%1\". The file does not exist.").arg(QDir::toNativeSeparators(path));
    } else if (info.size() > kMaxInfoFileSize) {
        problem = QStringLiteral("\"%1\" is too large for an info text.").arg(QDir::toNativeSeparators(path));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
        } else {
            // Filling the document changes text and cursor, so both handlers are silenced until it
            // is done.
            m_loading = true;
            const bool read = platform::readRtf(file.readAll(), *RichEdit1->document(), &problem);
            m_loading = false;
            if (read)
                return true;
            problem = QDir::toNativeSeparators(path) + QLatin1Char('\n') + problem;
        }
    }
    say(problem);
    return false;
}

// The name decides the way: one with "*" starts an empty song text, an empty one asks for a file,
// and any other is loaded directly. A file picked in the dialog updates InfoEditFileName and
// InfoEditDir but not infoFileName().
void TForm22::LoadInfoFile()
{
    QString path = infoFileName();
    if (path.contains(QLatin1Char('*'))) {
        // The song has no info text yet ("*" marks the missing file): the
        // editor starts an empty one that is saved as the song's own file.
        startSongText(newTextTarget(path));
        return;
    }
    bool fromDialog = false;
    if (path.isEmpty()) {
        if (!m_services.dialogs)
            return;
        path = m_services.dialogs->chooseOpenFile(this, InfoEditDir, QLatin1String(kFilter));
        // A cancelled dialog gives an empty path; text, names and flag stay as they were.
        if (path.isEmpty())
            return;
        fromDialog = true;
    }
    if (!loadFile(path))
        return;
    if (fromDialog) {
        // Trailing empty lines of an opened file are dropped.
        QTextCursor cursor(RichEdit1->document());
        m_loading = true;
        while (RichEdit1->document()->blockCount() > 1) {
            const QTextBlock last = RichEdit1->document()->lastBlock();
            if (!last.text().trimmed().isEmpty())
                break;
            // A block's length counts its separator, so this is the end of the previous line. For
            // "ab" and an empty line, the last block starts at 3 and the cursor goes to 0 + 3 - 1
            // = 2; selecting to the end and deleting removes the separator and with it the empty
            // line. The loop keeps at least one block.
            cursor.setPosition(last.previous().position() + last.previous().length() - 1);
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        m_loading = false;
    }
    textSaved() = true;
    const QFileInfo info(path);
    InfoEditFileName = info.fileName();
    InfoEditDir = info.path();
    // characterCount() includes the closing paragraph separator, so an empty document counts 1;
    // taking 1 off gives the visible length.
    ShowInfoStatus(0, 0, RichEdit1->document()->characterCount() - 1, InfoEditDir, InfoEditFileName);
}

void TForm22::startSongText(const InfoTextTarget& target)
{
    clearText();
    // An empty start is nothing to save; the flag falls with the first edit that RichEdit1Change
    // counts.
    textSaved() = true;
    InfoEditFileName = target.fileName;
    InfoEditDir = target.folder;
    // The folder of the song's category is made when the text is edited, so
    // that Save finds it and offers it.
    if (InfoEditMode && !InfoEditDir.isEmpty())
        QDir().mkpath(InfoEditDir);
    ShowInfoStatus(0, 0, 0, InfoEditDir, InfoEditFileName);
}

void TForm22::btnNewClick()
{
    clearText();
    // No separator is put between the two parts, so programDir has to end with its own.
    const QString templatePath =
        (m_services.context ? m_services.context->programDir : QString()) + QLatin1String(kTemplate);
    if (askYesNo(textOf("23202", QDir::toNativeSeparators(templatePath)))) {
        if (!QFileInfo(templatePath).isFile())
            return;
        if (!loadFile(templatePath))
            return;
        // The template's text belongs to no file of the user's yet. loadFile suppresses the change
        // signal, so the flag must be lowered by hand for closing to ask about it.
        textSaved() = false;
        if (!infoFileName().isEmpty()) {
            const InfoTextTarget target = newTextTarget(infoFileName());
            // The stored name becomes the path of the new file, in place of one that may carry the
            // "*" mark. The folder is made now so that the save dialog can start in it.
            infoFileName() = target.path;
            InfoEditFileName = target.fileName;
            InfoEditDir = target.folder;
            if (!InfoEditDir.isEmpty())
                QDir().mkpath(InfoEditDir);
        }
        ShowInfoStatus(0, 0, RichEdit1->document()->characterCount() - 1, InfoEditDir, InfoEditFileName);
    } else {
        textSaved() = true;
        if (cboFont->count() > 0)
            cboFont->setCurrentIndex(0);
        cboFontSize->setCurrentIndex(2);
        nameUntitledText();
    }
}

// A text that no file has named yet is a new text: "Untitled.rtf" in Setup's
// info folder, which the questions, the status line and Save offer.
void TForm22::nameUntitledText()
{
    InfoEditFileName = QLatin1String(kUntitled);
    InfoEditDir = m_services.context ? m_services.context->settings.setup.infoFolder : QString();
    ShowInfoStatus(0, 0, RichEdit1->document()->characterCount() - 1, InfoEditDir, InfoEditFileName);
}

void TForm22::btnOpenClick()
{
    // An empty name is what makes LoadInfoFile ask for a file. With a panel attached this clears
    // the panel's name too.
    infoFileName().clear();
    LoadInfoFile();
}

// Returns true only after the file is written. FormCloseQuery relies on false for a missing dialog
// service, a cancelled dialog and a failed write alike.
bool TForm22::btnSaveClick()
{
    if (!m_services.dialogs)
        return false;
    // The folder is kept without a trailing slash: "notes" and "a.rtf" give "notes/a.rtf". With no
    // folder the bare name is offered, as a leading slash would point to the root.
    const QString start = InfoEditDir.isEmpty() ? InfoEditFileName : InfoEditDir + QLatin1Char('/') + InfoEditFileName;
    const QString path = m_services.dialogs->chooseSaveFile(this, start, QLatin1String(kFilter));
    if (path.isEmpty())
        return false;
    // A name typed into a folder that is not there yet gets its folder.
    QDir().mkpath(QFileInfo(path).path());
    // writeWholeFile reports success by an empty text and failure by the reason, which is shown
    // below the path.
    if (const QString reason = platform::writeWholeFile(path, platform::writeRtf(*RichEdit1->document()));
        !reason.isEmpty()) {
        say(QStringLiteral("Directory or file no write access: ") + QDir::toNativeSeparators(path) + QLatin1Char('\n')
            + reason);
        return false;
    }
    textSaved() = true;
    const QFileInfo info(path);
    InfoEditFileName = info.fileName();
    InfoEditDir = info.path();
    ShowInfoStatus(0, 0, RichEdit1->document()->characterCount() - 1, InfoEditDir, InfoEditFileName);
    return true;
}

bool TForm22::FormCloseQuery()
{
    // The bounds are recorded ahead of the question, so the panel gets them even when closing is
    // then refused. Only the editor does this, since mode is checked first.
    if (InfoEditMode && m_services.panel) {
        // Client bounds: closing the panel puts them back with setGeometry.
        const QRect bounds = geometry();
        m_services.panel->InfoPanelLeft = bounds.x();
        m_services.panel->InfoPanelTop = bounds.y();
        m_services.panel->InfoPanelWidth = bounds.width();
        m_services.panel->InfoPanelHeight = bounds.height();
    }
    // A text the user wanted saved stays in the open editor when the save did
    // not happen (cancelled, or refused with its reason said): closing would
    // lose it.
    if (!textSaved() && askSaveChangedText() && !btnSaveClick())
        return false;
    // The next showing is a panel again unless edit mode is set anew.
    InfoEditMode = false;
    return true;
}

void TForm22::ToolButton5Click()
{
    if (!FormCloseQuery())
        return;
    // hide() sends no close event, so closeEvent does not put the question a second time.
    hide();
    ToolBar1->hide();
    InfoEditMode = false;
}

// Takes the format at the cursor, lets the caller alter it and merges the result. textCursor() is
// a copy: merging through it changes the selected text, while the format for text typed next
// belongs to the editor and is set by the last call. With no selection only that last call has an
// effect.
void TForm22::applyToSelection(const std::function<void(QTextCharFormat&)>& change)
{
    QTextCursor cursor = RichEdit1->textCursor();
    QTextCharFormat format = cursor.charFormat();
    change(format);
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    RichEdit1->mergeCurrentCharFormat(format);
}

void TForm22::BtnBoldClick()
{
    // The new state comes from the text at the cursor and not from the button, which has already
    // flipped itself when clicked. setChecked then brings the button into line and emits no
    // clicked signal.
    const bool bold = RichEdit1->textCursor().charFormat().fontWeight() < QFont::Bold;
    applyToSelection([bold](QTextCharFormat& f) { f.setFontWeight(bold ? QFont::Bold : QFont::Normal); });
    BtnBold->setChecked(bold);
}

void TForm22::BtnItalicClick()
{
    const bool italic = !RichEdit1->textCursor().charFormat().fontItalic();
    applyToSelection([italic](QTextCharFormat& f) { f.setFontItalic(italic); });
    BtnItalic->setChecked(italic);
}

void TForm22::BtnUnderlineClick()
{
    const bool underline = !RichEdit1->textCursor().charFormat().fontUnderline();
    applyToSelection([underline](QTextCharFormat& f) { f.setFontUnderline(underline); });
    BtnUnderline->setChecked(underline);
}

void TForm22::BtnFontColorClick()
{
    if (!m_services.dialogs)
        return;
    const QColor colour = m_services.dialogs->chooseColour(this, RichEdit1->textCursor().charFormat().foreground().color());
    // An invalid colour means that none was chosen, and the text keeps its look.
    if (colour.isValid())
        applyToSelection([colour](QTextCharFormat& f) { f.setForeground(colour); });
}

void TForm22::BtnBgColorClick()
{
    if (!m_services.dialogs)
        return;
    const QColor colour = m_services.dialogs->chooseColour(this, RichEdit1->textCursor().charFormat().background().color());
    if (!colour.isValid())
        return;
    // Only the background changes; the rest of the selection's look stays.
    QTextCharFormat background;
    background.setBackground(colour);
    QTextCursor cursor = RichEdit1->textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(background);
    RichEdit1->mergeCurrentCharFormat(background);
}

void TForm22::cboFontSelect()
{
    const QString family = cboFont->currentText();
    applyToSelection([&family](QTextCharFormat& f) { f.setFontFamilies(QStringList{family}); });
    // Applies the size shown in the box along with the new family, remembers its index and gives
    // the focus back to the text.
    cboFontSizeSelect();
}

void TForm22::applySize()
{
    bool ok = false;
    const int size = cboFontSize->currentText().toInt(&ok);
    // The box is editable, so its text may be anything: "abc", "12.5" and "0" all leave the format
    // unchanged.
    if (!ok || size <= 0)
        return;
    applyToSelection([size](QTextCharFormat& f) { f.setFontPointSize(size); });
}

void TForm22::cboFontSizeSelect()
{
    applySize();
    // Remembered for RichEdit1MouseUp, which returns to this size when the cursor reaches the end
    // of the text.
    InfoFontSizeIndex = cboFontSize->currentIndex();
    RichEdit1->setFocus();
}

void TForm22::ClipboClick()
{
    // Emptied first, so that when a text field has nothing selected the clipboard ends up empty
    // and not with older content.
    QApplication::clipboard()->clear();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : RichEdit1;
    // Copying is left to the focused widget, which gets Ctrl+C as if typed. Posted events are
    // delivered after this handler returns and the event queue deletes them, so they must be made
    // with new and not deleted here.
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")));
}

void TForm22::InsertClick()
{
    // Pasting works like the copy above, but the clipboard is left alone as it is the source.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : RichEdit1;
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")));
}

void TForm22::ToolButton4Click()
{
    // Stores the bounds in the settings first; writeSettings then has the new state to write.
    InfoWindowState(QString(), true, true);
    if (m_services.writeSettings)
        m_services.writeSettings();
}

void TForm22::RichEdit1Change()
{
    if (m_loading)
        return;
    if (countsAsChange(RichEdit1->document()->characterCount() - 1))
        textSaved() = false;
}

void TForm22::RichEdit1MouseUp()
{
    if (m_loading || !InfoEditMode)
        return;
    const QTextCursor cursor = RichEdit1->textCursor();
    const int total = RichEdit1->document()->characterCount() - 1;
    // The selection cannot start beyond the text, so the first test holds only at its very end: of
    // 10 characters, start 10 passes and 9 does not. A selection that merely reaches the end does
    // not count.
    if (total <= cursor.selectionStart() && cboFontSize->currentIndex() != InfoFontSizeIndex) {
        // Typing at the end goes on in the size chosen last.
        cboFontSize->setCurrentIndex(InfoFontSizeIndex);
        applySize();
    }
    const QTextCharFormat f = cursor.charFormat();
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty()) {
        const int index = cboFont->findText(families.first());
        // A family missing from the list leaves the box on its last entry.
        if (index >= 0)
            cboFont->setCurrentIndex(index);
    }
    // A format without a point size reports 0, and the box then keeps its text.
    if (f.fontPointSize() > 0)
        cboFontSize->setEditText(QString::number(qRound(f.fontPointSize())));
    BtnBold->setChecked(f.fontWeight() >= QFont::Bold);
    BtnItalic->setChecked(f.fontItalic());
    BtnUnderline->setChecked(f.fontUnderline());
    ShowInfoStatus(cursor.blockNumber() + 1, cursor.positionInBlock() + 1, total, InfoEditDir, InfoEditFileName);
}

void TForm22::ShowInfoStatus(int Line, int Col, int Total, const QString& Folder, const QString& Name)
{
    StatusBar1->showMessage(ShowInfoStatusText(Line, Col, Total, QDir::toNativeSeparators(Folder), Name));
}

// Works in two directions: without Save it applies StateText to the settings and the window, with
// Save it writes the current state into the settings and ignores StateText. Without a context it
// does nothing.
void TForm22::InfoWindowState(const QString& StateText, bool Save, bool WithBounds)
{
    if (!m_services.context)
        return;
    foundation::Settings& settings = m_services.context->settings;
    if (!Save) {
        const InfoWindowFields fields = parseInfoWindowState(StateText);
        settings.setup.showInfo = fields.showInfo;
        // Called after showInfo has changed, so a listener that reads the setting finds the new
        // value.
        if (m_services.showInfoChanged)
            m_services.showInfoChanged();
        // In edit mode the geometry is the editor's, which the panel's stored bounds must not
        // move.
        if (!InfoEditMode) {
            QRect bounds = geometry();
            // A missing field keeps the present value, and moving leaves the size alone. From 687,
            // 80, 993 x 285, a left of 10 and a width of 400 give 10, 80, 400 x 285.
            if (fields.left)
                bounds.moveLeft(*fields.left);
            if (fields.top)
                bounds.moveTop(*fields.top);
            if (fields.width)
                bounds.setWidth(*fields.width);
            if (fields.height)
                bounds.setHeight(*fields.height);
            setGeometry(bounds);
        }
        return;
    }
    // Stays empty unless bounds were asked for, so storeInfoWindowState can tell "no bounds" from
    // real ones.
    std::optional<QRect> bounds;
    if (WithBounds)
        bounds = panelBoundsFromEditor(geometry(), RichEdit1->height());
    settings.InfoWindowSetting = storeInfoWindowState(settings.InfoWindowSetting, settings.setup.showInfo, bounds);
}

} // namespace brenkolt::app::ui
