// Renaming banks and titles in every playlist.

#include "playlist/rename_in_playlists.h"

#include "playlist/playlist_format.h"
#include "playlist/playlist_lists.h"
#include "platform/paths/whole_file.h"

#include <QFile>
#include <QHash>

#include <array>
#include <deque>

namespace brenkolt::playlist {

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes) {
        if (quint8(c) >= 0x80)
            return false;
    }
    return true;
}

// A name compared ignoring case, with a quick road for plain ASCII names,
// which most bank names and titles are. Non-ASCII letters never equal ASCII
// ones.
class CaselessKey {
public:
    explicit CaselessKey(const QString& text) : m_text(text), m_bytes(text.toUtf8()) { m_ascii = isAscii(m_bytes); }
    bool matches(QByteArrayView value) const
    {
        if (m_ascii) {
            return value.size() == m_bytes.size() && isAscii(value)
                   && qstrnicmp(value.data(), value.size(), m_bytes.data(), m_bytes.size()) == 0;
        }
        return !isAscii(value) && QString::fromUtf8(value).compare(m_text, Qt::CaseInsensitive) == 0;
    }
    QByteArrayView bytes() const { return m_bytes; }
    // Whether the key can match a column of the content: false only when an
    // ASCII key occurs nowhere in it, ignoring case.
    bool mayOccurIn(QByteArrayView content) const { return !m_ascii || containsCaseless(content, m_bytes); }

private:
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }
    static char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
    // Horspool's search with ASCII case folded.
    static bool containsCaseless(QByteArrayView text, QByteArrayView pattern)
    {
        const qsizetype m = pattern.size();
        if (m == 0)
            return true;
        if (text.size() < m)
            return false;
        std::array<qsizetype, 256> skip;
        skip.fill(m);
        for (qsizetype i = 0; i + 1 < m; ++i) {
            const char c = lower(pattern[i]);
            skip[quint8(c)] = skip[quint8(upper(c))] = m - 1 - i;
        }
        const char last = lower(pattern[m - 1]);
        for (qsizetype pos = 0; pos <= text.size() - m; pos += skip[quint8(text[pos + m - 1])]) {
            if (lower(text[pos + m - 1]) == last && qstrnicmp(text.data() + pos, m, pattern.data(), m) == 0)
                return true;
        }
        return false;
    }

    QString m_text;
    QByteArray m_bytes;
    bool m_ascii = true;
};

// The columns of one line as views into it; FILEPATH split into its folder
// part (with the separator) and the bank file name.
struct LineColumns {
    QByteArrayView title, folder, bankFile, regist, viewer;
};

LineColumns columnsOf(QByteArrayView line)
{
    QByteArrayView parts[3];
    qsizetype pos = 0;
    for (QByteArrayView& part : parts) {
        const qsizetype tab = pos < line.size() ? line.indexOf('\t', pos) : -1;
        const qsizetype end = tab < 0 ? line.size() : tab;
        part = line.sliced(pos, end - pos);
        pos = tab < 0 ? line.size() : tab + 1;
    }
    LineColumns c;
    c.title = parts[0];
    const qsizetype cut = std::max(parts[1].lastIndexOf('/'), parts[1].lastIndexOf('\\')) + 1;
    c.folder = parts[1].first(cut);
    c.bankFile = parts[1].sliced(cut);
    c.regist = parts[2];
    c.viewer = line.sliced(pos);
    return c;
}

struct RenameKeys {
    CaselessKey oldBank, newBank, oldTitle, newTitle;

    bool renamesBank(QByteArrayView bankFile) const { return oldBank.matches(bankFile) && !newBank.matches(bankFile); }
    bool renamesTitle(QByteArrayView title) const { return oldTitle.matches(title) && !newTitle.matches(title); }
};

bool isDroppedLine(QByteArrayView line)
{
    return isPlaylistHeaderLine(line) || line.trimmed().isEmpty();
}

// The key a name is looked up by: ASCII folded to lower case, anything else
// case-folded behind a mark, so that it never meets an ASCII key. A hit is
// confirmed with CaselessKey, which decides.
QByteArray playlistRenameKey(QByteArrayView value)
{
    if (isAscii(value)) {
        QByteArray key(value.data(), value.size());
        for (char& c : key)
            if (c >= 'A' && c <= 'Z')
                c = char(c + 32);
        return key;
    }
    return '\x01' + QString::fromUtf8(value).toCaseFolded().toUtf8();
}

// One column (bank file names or titles) of many renames: each rename turns
// its old name into its new one, in list order, so a name renamed by one may
// be renamed again by a later one, as it would in calls one after another.
class PlaylistRenameChain {
public:
    void add(const QString& oldName, const QString& newName)
    {
        const int index = int(m_old.size());
        m_old.emplace_back(oldName);
        m_new.emplace_back(newName);
        m_byKey[playlistRenameKey(m_old.back().bytes())].append(index);
    }
    // The name after every rename that reaches it; nullptr when none does.
    const CaselessKey* apply(QByteArrayView value) const
    {
        const CaselessKey* result = nullptr;
        int after = -1;
        for (;;) {
            const auto found = m_byKey.constFind(playlistRenameKey(value));
            if (found == m_byKey.cend())
                return result;
            const int next = firstRenaming(*found, after, value);
            if (next < 0)
                return result;
            result = &m_new[size_t(next)];
            value = result->bytes();
            after = next;
        }
    }

private:
    int firstRenaming(const QList<int>& indices, int after, QByteArrayView value) const
    {
        for (int index : indices) {
            if (index > after && m_old[size_t(index)].matches(value) && !m_new[size_t(index)].matches(value))
                return index;
        }
        return -1;
    }

    std::deque<CaselessKey> m_old, m_new;
    QHash<QByteArray, QList<int>> m_byKey;
};

// The bank and title chains of one run, built once for all its playlists.
class PlaylistRenameChains {
public:
    explicit PlaylistRenameChains(const QList<PlaylistRename>& renames)
    {
        for (const PlaylistRename& rename : renames) {
            m_banks.add(rename.OldBank, rename.NewBank);
            m_titles.add(rename.OldTitle, rename.NewTitle);
        }
    }
    QByteArray rename(const QByteArray& content, bool* changed) const;

private:
    PlaylistRenameChain m_banks, m_titles;
};

using PlaylistContentRename = std::function<QByteArray(const QByteArray& content, bool* changed)>;

// Rewrites every playlist of the PList folder that the rename changes; stops
// at the first that cannot be written, with alert 2323 or 2324.
bool renameEachPlaylist(const PlaylistContext& context, QStringList& playlistNames, const PlaylistContentRename& rename,
                        const ReplaceFileFn& replace)
{
    FillPlaylistNames(playlistNames, context);
    const QString folder = context.playlistFolder();
    // Walks with its own variable: the open playlist's name must survive, or
    // a later Exit would write the open list to another file.
    for (const QString& item : std::as_const(playlistNames)) {
        if (item == QLatin1String(kNewListItem) || item == QLatin1String(kCancelItem))
            continue;
        const QString path = existingOrSelf(joinFolder(folder, item + QLatin1String(kPlaylistExtension)));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        file.close();
        bool changed = false;
        const QByteArray renamed = rename(content, &changed);
        if (!changed)
            continue;
        switch (replace(path, renamed)) {
        case ReplaceResult::Ok:
            break;
        case ReplaceResult::CannotCreate:
            tell(context.messages, foundation::UserMessage::alert(QStringLiteral("2323"), folder));
            return false;
        case ReplaceResult::CannotReplace:
            tell(context.messages, foundation::UserMessage::alert(QStringLiteral("2324"), folder, item));
            return false;
        }
    }
    return true;
}

} // namespace

ReplaceResult replaceFileContent(const QString& path, const QByteArray& content)
{
    platform::WholeFileWriter file;
    if (!file.open(path))
        return ReplaceResult::CannotCreate;
    return file.write(content) && file.commit() ? ReplaceResult::Ok : ReplaceResult::CannotReplace;
}

QByteArray renamePlaylistContent(const QByteArray& content, const PlaylistRename& rename, bool* changed)
{
    const RenameKeys keys{CaselessKey(rename.OldBank), CaselessKey(rename.NewBank), CaselessKey(rename.OldTitle),
                          CaselessKey(rename.NewTitle)};
    // Most playlists hold neither name: find that out without building anything.
    bool anyChange = false;
    if (keys.oldBank.mayOccurIn(content) || keys.oldTitle.mayOccurIn(content)) {
        PlaylistLineReader reader(content);
        QByteArrayView line;
        reader.next(line);
        while (!anyChange && reader.next(line)) {
            const LineColumns c = columnsOf(line);
            anyChange = (keys.renamesBank(c.bankFile) || keys.renamesTitle(c.title)) && !isDroppedLine(line);
        }
    }
    if (changed)
        *changed = anyChange;
    if (!anyChange)
        return {};

    QByteArray out;
    out.reserve(content.size() + content.size() / 16);
    PlaylistLineReader reader(content);
    QByteArrayView line;
    if (reader.next(line)) {
        out += line;
        out += '\n';
    }
    while (reader.next(line)) {
        if (isDroppedLine(line))
            continue;
        const LineColumns c = columnsOf(line);
        out += keys.renamesTitle(c.title) ? keys.newTitle.bytes() : c.title;
        out += '\t';
        out += c.folder;
        out += keys.renamesBank(c.bankFile) ? keys.newBank.bytes() : c.bankFile;
        out += '\t';
        out += c.regist;
        out += '\t';
        out += c.viewer;
        out += '\n';
    }
    return out;
}

QByteArray renamePlaylistContent(const QByteArray& content, const QList<PlaylistRename>& renames, bool* changed)
{
    return PlaylistRenameChains(renames).rename(content, changed);
}

QByteArray PlaylistRenameChains::rename(const QByteArray& content, bool* changed) const
{
    bool anyChange = false;
    QByteArray out;
    out.reserve(content.size() + content.size() / 16);
    PlaylistLineReader reader(content);
    QByteArrayView line;
    if (reader.next(line)) {
        out += line;
        out += '\n';
    }
    while (reader.next(line)) {
        if (isDroppedLine(line))
            continue;
        const LineColumns c = columnsOf(line);
        const CaselessKey* title = m_titles.apply(c.title);
        const CaselessKey* bank = m_banks.apply(c.bankFile);
        anyChange = anyChange || title || bank;
        out += title ? title->bytes() : c.title;
        out += '\t';
        out += c.folder;
        out += bank ? bank->bytes() : c.bankFile;
        out += '\t';
        out += c.regist;
        out += '\t';
        out += c.viewer;
        out += '\n';
    }
    if (changed)
        *changed = anyChange;
    return anyChange ? out : QByteArray();
}

bool RenameInPlaylists(const PlaylistContext& context, QStringList& playlistNames, const QString& Kind,
                       const QString& OldBank, const QString& OldTitle, const QString& Extra1,
                       const QString& Extra2, const QString& NewBank, const QString& NewTitle,
                       const ReplaceFileFn& replace)
{
    Q_UNUSED(Kind)
    Q_UNUSED(Extra1)
    Q_UNUSED(Extra2)
    const qsizetype plus = NewTitle.indexOf(QLatin1Char('+'));
    const PlaylistRename rename{OldBank, OldTitle, NewBank, plus >= 0 ? NewTitle.left(plus) : NewTitle};

    return renameEachPlaylist(
        context, playlistNames,
        [&rename](const QByteArray& content, bool* changed) { return renamePlaylistContent(content, rename, changed); },
        replace);
}

bool RenameInPlaylists(const PlaylistContext& context, QStringList& playlistNames,
                       const QList<PlaylistRename>& renames, const ReplaceFileFn& replace)
{
    QList<PlaylistRename> cut = renames;
    for (PlaylistRename& rename : cut) {
        const qsizetype plus = rename.NewTitle.indexOf(QLatin1Char('+'));
        if (plus >= 0)
            rename.NewTitle.truncate(plus);
    }
    const PlaylistRenameChains chains(cut);
    return renameEachPlaylist(
        context, playlistNames,
        [&chains](const QByteArray& content, bool* changed) { return chains.rename(content, changed); }, replace);
}

} // namespace brenkolt::playlist
