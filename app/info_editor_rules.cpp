// The info editor's window-free rules.

#include "app/info_editor_rules.h"

#include "foundation/captions.h"
#include "foundation/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace brenkolt::app {

namespace {

// Text and geometry rules of the info editor, each computed from its arguments alone. The panel
// state makes a round trip: storeInfoWindowState writes flag, left, top, width and height, each
// closed by a semicolon, and parseInfoWindowState reads them back in that order. The path helpers
// agree that an empty folder means a bare file name.
constexpr int kFieldLength = 50;

// Pads with blanks on the left to at least four places: 7 takes three blanks, while 12345 keeps
// all its digits.
QString number4(int value)
{
    return QString::number(value).rightJustified(4, QLatin1Char(' '));
}

} // namespace

QString infoTextPath(QString Folder, const QString& Name)
{
    // Dropped so that the join below does not double the separator.
    if (Folder.endsWith(QLatin1Char('\\')) || Folder.endsWith(QLatin1Char('/')))
        Folder.chop(1);
    if (Folder.isEmpty())
        return Name;
    // The file is named with the folder's own separators, never a mixture.
    const QChar separator =
        Folder.contains(QLatin1Char('\\')) && !Folder.contains(QLatin1Char('/')) ? QLatin1Char('\\') : QLatin1Char('/');
    return QDir::toNativeSeparators(Folder + separator + Name);
}

QString ShowInfoStatusText(int Line, int Col, int Total, const QString& Folder, const QString& Name)
{
    return foundation::caption("Line: ") + number4(Line) + foundation::caption(" Col: ") + number4(Col)
           + foundation::caption("       Total Characters: ") + number4(Total) + foundation::caption("    File; ")
           + infoTextPath(Folder, Name) + QStringLiteral("  ");
}

InfoWindowFields parseInfoWindowState(const QString& StateText)
{
    InfoWindowFields fields;
    // "1;10;20;300;200;" splits into six parts, the last one empty. Even an empty text yields one
    // part, so removeLast always has something to remove.
    QStringList parts = StateText.split(QLatin1Char(';'));
    // The text after the last ";" has none following it and does not count.
    parts.removeLast();
    for (QString& part : parts)
        part.truncate(kFieldLength);
    fields.showInfo = foundation::showInfoOf(StateText);
    // The order must match the one storeInfoWindowState writes. Part 0 is the flag, which is why
    // the bounds are read from i + 1.
    std::optional<int>* bounds[] = {&fields.left, &fields.top, &fields.width, &fields.height};
    for (int i = 0; i < 4 && i + 1 < parts.size(); ++i) {
        bool ok = false;
        const int value = parts[i + 1].trimmed().toInt(&ok);
        // A field that is no number leaves its bound unset without shifting the ones after it.
        if (ok)
            *bounds[i] = value;
    }
    return fields;
}

QString storeInfoWindowState(const QString& InfoWindowSetting, bool showInfo, const std::optional<QRect>& bounds)
{
    const QChar flag = showInfo ? QLatin1Char('1') : QLatin1Char('0');
    if (!bounds) {
        // An empty setting has no first character to overwrite, so it starts from a minimal text.
        QString setting = InfoWindowSetting.isEmpty() ? QStringLiteral("0;") : InfoWindowSetting;
        setting[0] = flag;
        return setting;
    }
    const auto field = [](int value) { return QString::number(value).left(10) + QLatin1Char(';'); };
    return QString(flag) + QLatin1Char(';') + field(bounds->left()) + field(bounds->top()) + field(bounds->width())
           + field(bounds->height());
}

QRect panelBoundsFromEditor(const QRect& window, int textHeight)
{
    // A window with top 100 and height 500 and a text height of 400 gives a panel top of 200. Top
    // plus height is used because QRect::bottom() is one less.
    return {window.left(), window.top() + window.height() - textHeight, window.width(), textHeight};
}

InfoTextTarget newTextTarget(const QString& InfoFileName)
{
    InfoTextTarget target;
    QString path = InfoFileName;
    const qsizetype star = path.indexOf(QLatin1Char('*'));
    if (star >= 0)
        path.remove(star, 1);
    const QFileInfo info(path);
    target.path = path;
    target.fileName = info.fileName();
    target.folder = info.path();
    // QFileInfo reports "." for a name without a folder; cleared, it makes infoTextPath return the
    // bare name.
    if (target.folder == QLatin1String("."))
        target.folder.clear();
    return target;
}

} // namespace brenkolt::app
