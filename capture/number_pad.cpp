// The number pad's keys, its file and its script list.

#include "capture/number_pad.h"

#include "capture/script_file_player.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace brenkolt::capture {

NumberPad::NumberPad()
{
    for (int key = 0; key < kPadKeyCount; ++key)
        ResetPadKeyCaption(key);
}

QString NumberPad::emptyCaption(int key)
{
    return QString::number(key) + QLatin1Char(':');
}

QString NumberPad::barText(const QString& caption)
{
    // Cuts four characters whatever they are: "Intro.yms" gives "Intro". The lower bound of 0
    // matters for shorter texts, because QString::left returns the whole text for a negative
    // length.
    return caption.left(std::max<qsizetype>(0, caption.size() - 4));
}

void NumberPad::forgetSelection()
{
    m_selected = kNoPadKey;
    m_marked = kNoPadKey;
}

bool NumberPad::clickKey(int key)
{
    // Compared before the mark is moved: the first click on a key only selects it, and a second
    // click on the same key asks for playing.
    const bool play = m_marked == key;
    m_marked = key;
    m_selected = key;
    return play;
}

std::optional<PadBarChange> NumberPad::assignScript(const QString& name)
{
    const QString script = name.trimmed();
    for (int key = kPadKeyCount - 1; key >= 0; --key) {
        // A script may sit on one key only. If its caption is found on any key, nothing changes,
        // even when another key is selected.
        if (caption(key) == QString::number(key) + QStringLiteral(": ") + script)
            return std::nullopt;
    }
    // Must come before the caption is written, because the selected key is used as an index.
    if (m_selected == kNoPadKey)
        return std::nullopt;
    m_captions[size_t(m_selected)] = QString::number(m_selected) + QStringLiteral(": ") + script;
    PadBarChange change;
    change.key = m_selected;
    // The bar shows "3:Intro": no blank, no extension.
    change.sections[size_t(m_selected)] = QString::number(m_selected) + QLatin1Char(':') + barText(script);
    return change;
}

PadBarChange NumberPad::clear()
{
    ResetPadKeyFonts();
    PadBarChange change;
    // Without a selection all ten-key state is cleared at once; with one, only that key is reset
    // and the others keep their scripts.
    if (m_selected == kNoPadKey) {
        for (int key = 0; key < kPadKeyCount; ++key)
            ResetPadKeyCaption(key);
        change.allKeys = true;
    } else {
        ResetPadKeyCaption(m_selected);
        change.key = m_selected;
    }
    return change;
}

QByteArray NumberPad::fileBytes() const
{
    QByteArray bytes;
    // The order of the lines is the key order, and loading relies on it: a line's place decides
    // its key, not the digit in its text.
    for (const QString& caption : m_captions)
        bytes += caption.toLatin1() + "\r\n";
    return bytes;
}

bool NumberPad::LoadNumberPadFile(const QString& FileName)
{
    QFile file(FileName);
    if (!QFileInfo(FileName).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    int key = 0;
    // A file with fewer lines than keys leaves the captions of the remaining keys as they were.
    while (!file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Further lines are read and left alone.
        if (key < kPadKeyCount)
            m_captions[size_t(key++)] = line;
    }
    return true;
}

QString NumberPad::saveNumberPadFile(const QString& FileName) const
{
    return platform::writeWholeFile(FileName, fileBytes());
}

PadBarChange NumberPad::allSections() const
{
    PadBarChange change;
    change.allKeys = true;
    // The caption is used with its number and blank, so "3: Intro.yms" gives "3: Intro"; a bare
    // "3:" is shorter than the cut and gives an empty section.
    for (int key = 0; key < kPadKeyCount; ++key)
        change.sections[size_t(key)] = barText(m_captions[size_t(key)]);
    return change;
}

QStringList numberPadScriptNames(const QString& programDir)
{
    return ymsFileNames(platform::existingAnyCase(programDir + QStringLiteral("YMS/Scripts")));
}

} // namespace brenkolt::capture
