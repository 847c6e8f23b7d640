// Renaming banks and titles in every playlist.

#include "playlist/rename_in_playlists.h"

#include "playlist/playlist_format.h"
#include "playlist/playlist_lists.h"
#include "platform/paths/whole_file.h"

#include <QDir>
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

// Up to this many renames, a playlist is first searched for any of their old
// names; more would cost more than the rewrite they spare.
constexpr qsizetype kQuickLookRenames = 8;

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

// The last folder of a line's FILEPATH folder part ("I:/Bank/Rock/" gives
// "Rock"), where the playlist builders put a bank's sub-folder.
QByteArrayView lastFolderOf(QByteArrayView folder)
{
    while (!folder.isEmpty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.chop(1);
    const qsizetype cut = std::max(folder.lastIndexOf('/'), folder.lastIndexOf('\\')) + 1;
    return folder.sliced(cut);
}

// The renames of one run, each reaching the lines that name its bank: its
// old bank file name (in its sub-folder, and spelled exactly where a twin
// differing in case only lives beside it). Such a line takes the new bank
// file name and, where its title is the old one, the new title; a line of
// another bank keeps its title, however it reads. Each rename works on the
// names the ones before it left, in list order, so a bank renamed by one may
// be renamed again by a later one, as it would in calls one after another.
class PlaylistRenameChain {
public:
    explicit PlaylistRenameChain(const QList<PlaylistRename>& renames)
    {
        for (const PlaylistRename& rename : renames)
            add(rename);
    }
    // What a line turns into; nullptr where a column stays as it is.
    struct LineChange {
        const CaselessKey* bankFile = nullptr;
        const CaselessKey* title = nullptr;
    };
    LineChange apply(QByteArrayView bankFile, QByteArrayView lineFolder, QByteArrayView title) const
    {
        LineChange change;
        int after = -1;
        for (;;) {
            const auto found = m_byKey.constFind(playlistRenameKey(bankFile));
            if (found == m_byKey.cend())
                return change;
            const int next = firstReaching(*found, after, bankFile, lineFolder);
            if (next < 0)
                return change;
            const Rename& r = m_renames[size_t(next)];
            if (r.exactCase ? bankFile != r.newBank.bytes() : !r.newBank.matches(bankFile)) {
                change.bankFile = &r.newBank;
                bankFile = r.newBank.bytes();
            }
            if (r.oldTitle.matches(title) && !r.newTitle.matches(title)) {
                change.title = &r.newTitle;
                title = r.newTitle.bytes();
            }
            after = next;
        }
    }
    // Whether some old bank file name may occur in the content, ignoring case.
    bool mayOccurIn(QByteArrayView content) const
    {
        for (const Rename& r : m_renames)
            if (r.oldBank.mayOccurIn(content))
                return true;
        return false;
    }
    qsizetype size() const { return qsizetype(m_renames.size()); }

private:
    struct Rename {
        CaselessKey oldBank, newBank, oldTitle, newTitle, folder;
        bool anyFolder = true;
        bool exactCase = false;
    };

    void add(const PlaylistRename& rename)
    {
        // The song tables may hold a sub-folder with "\" separators.
        QString folder = rename.SubFolder.trimmed();
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (folder.endsWith(QLatin1Char('/')))
            folder.chop(1);
        if (folder == QLatin1String("."))
            folder.clear();
        m_renames.push_back({CaselessKey(rename.OldBank), CaselessKey(rename.NewBank), CaselessKey(rename.OldTitle),
                             CaselessKey(rename.NewTitle),
                             CaselessKey(folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1)), folder.isEmpty(),
                             rename.exactCase});
        m_byKey[playlistRenameKey(m_renames.back().oldBank.bytes())].append(int(m_renames.size()) - 1);
    }
    bool reaches(const Rename& r, QByteArrayView bankFile, QByteArrayView lineFolder) const
    {
        if (!r.anyFolder && !r.folder.matches(lastFolderOf(lineFolder)))
            return false;
        return r.exactCase ? bankFile == r.oldBank.bytes() : r.oldBank.matches(bankFile);
    }
    int firstReaching(const QList<int>& indices, int after, QByteArrayView bankFile, QByteArrayView lineFolder) const
    {
        for (int index : indices) {
            if (index > after && reaches(m_renames[size_t(index)], bankFile, lineFolder))
                return index;
        }
        return -1;
    }

    std::deque<Rename> m_renames;
    QHash<QByteArray, QList<int>> m_byKey;
};

// One playlist's content after the renames, every line ended as its first
// line is; empty when no line changes.
QByteArray renameContent(const PlaylistRenameChain& chain, const QByteArray& content, bool* changed)
{
    if (changed)
        *changed = false;
    // Most playlists name none of a few banks: find that out without
    // building anything.
    if (chain.size() <= kQuickLookRenames && !chain.mayOccurIn(content))
        return {};
    const QByteArrayView end = lineEndBytes(lineEndOf(content));
    bool anyChange = false;
    QByteArray out;
    out.reserve(content.size() + content.size() / 16);
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line)) {
        // The header is kept as it stands; a list without one may begin
        // with an entry, which takes the renames like every other.
        if (isPlaylistHeaderLine(line, reader.onFirstLine())) {
            out += line;
            out += end;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        const LineColumns c = columnsOf(line);
        const PlaylistRenameChain::LineChange change = chain.apply(c.bankFile, c.folder, c.title);
        if (!change.title && !change.bankFile) {
            out += line;
            out += end;
            continue;
        }
        anyChange = true;
        out += change.title ? change.title->bytes() : c.title;
        out += '\t';
        out += c.folder;
        out += change.bankFile ? change.bankFile->bytes() : c.bankFile;
        out += '\t';
        out += c.regist;
        out += '\t';
        out += c.viewer;
        out += end;
    }
    if (changed)
        *changed = anyChange;
    return anyChange ? out : QByteArray();
}

// Rewrites every playlist of the PList folder that the rename changes. Without
// steps it stops at the first that cannot be written, with alert 2323 or
// 2324; with steps it goes on and returns the names of those not written.
QStringList renameEachPlaylist(const PlaylistContext& context, QStringList& playlistNames,
                               const PlaylistRenameChain& chain, const ReplaceFileFn& replace,
                               const PlaylistRunSteps* steps)
{
    FillPlaylistNames(playlistNames, context);
    const QString folder = context.playlistFolder();
    QStringList unwritten;
    QStringList reached = playlistNames;
    if (steps && steps->reach && !steps->reach(reached))
        return unwritten;
    // Walks with its own variable: the open playlist's name must survive, or
    // a later Exit would write the open list to another file.
    for (const QString& item : std::as_const(reached)) {
        if (item == QLatin1String(kNewListItem) || item == QLatin1String(kCancelItem))
            continue;
        const QString path = playlistPathFor(context, item);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        file.close();
        if (steps && steps->written && steps->written(item, content))
            continue;
        bool changed = false;
        const QByteArray renamed = renameContent(chain, content, &changed);
        if (!changed)
            continue;
        if (steps && steps->replacing && !steps->replacing(item, renamed)) {
            unwritten.append(item);
            continue;
        }
        const ReplaceResult result = replace(path, renamed);
        if (result == ReplaceResult::Ok)
            continue;
        unwritten.append(item);
        if (steps)
            continue;
        tell(context.messages, result == ReplaceResult::CannotCreate
                                   ? foundation::UserMessage::alert(QStringLiteral("2323"), folder)
                                   : foundation::UserMessage::alert(QStringLiteral("2324"), folder, item));
        break;
    }
    return unwritten;
}

// Whether the folder holds another spelling of the old name than the old
// and the new one: a twin told apart from it by case only.
bool hasCaseTwin(const QString& folder, const QString& oldBank, const QString& newBank)
{
    if (folder.trimmed().isEmpty() || oldBank.isEmpty())
        return false;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name != oldBank && name != newBank && name.compare(oldBank, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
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
    return renamePlaylistContent(content, QList<PlaylistRename>{rename}, changed);
}

QByteArray renamePlaylistContent(const QByteArray& content, const QList<PlaylistRename>& renames, bool* changed)
{
    return renameContent(PlaylistRenameChain(renames), content, changed);
}

bool RenameInPlaylists(const PlaylistContext& context, QStringList& playlistNames, const QString& Kind,
                       const QString& OldBank, const QString& OldTitle, const QString& Extra1,
                       const QString& Extra2, const QString& NewBank, const QString& NewTitle,
                       const ReplaceFileFn& replace)
{
    Q_UNUSED(Kind)
    Q_UNUSED(Extra1)
    // A bank's rename, deletion or new title reaches the lines of its own
    // sub-folder only, which its callers pass along; a twin spelled in
    // another case keeps its lines.
    const QString bankFolder = context.bankFolder();
    const bool exactCase = !bankFolder.isEmpty() && hasCaseTwin(joinFolder(bankFolder, Extra2), OldBank, NewBank);
    const PlaylistRename rename{OldBank, OldTitle, NewBank, NewTitle, Extra2, exactCase};
    return RenameInPlaylists(context, playlistNames, {rename}, nullptr, replace).isEmpty();
}

QStringList RenameInPlaylists(const PlaylistContext& context, QStringList& playlistNames,
                              const QList<PlaylistRename>& renames, const PlaylistRunSteps* steps,
                              const ReplaceFileFn& replace)
{
    QList<PlaylistRename> cut = renames;
    for (PlaylistRename& rename : cut) {
        const qsizetype plus = rename.NewTitle.indexOf(QLatin1Char('+'));
        if (plus >= 0)
            rename.NewTitle.truncate(plus);
    }
    return renameEachPlaylist(context, playlistNames, PlaylistRenameChain(cut), replace, steps);
}

} // namespace brenkolt::playlist
