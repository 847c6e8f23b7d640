#pragma once
// The script table and the chord list as line models, so that every change,
// typed or made by a tool, reaches the window through one notification.

#include <QObject>
#include <QString>
#include <QStringList>

namespace brenkolt::script {

// What the last changed() was about, so that a view can show an insertion
// without showing the whole table again.
struct ScriptTableChange {
    enum class Kind { Whole, Inserted };
    Kind kind = Kind::Whole;
    int index = 0; // the first inserted line
    int count = 0; // how many lines were inserted
};

// One memo's lines; emits changed() once per change, or once per batch.
class ScriptTable : public QObject {
    Q_OBJECT
public:
    explicit ScriptTable(QObject* parent = nullptr);

    const QStringList& lines() const { return m_lines; }
    int lineCount() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // An index outside the table reads as an empty line.
    QString line(int index) const;
    // The memo's whole text: lines joined by LF, as the search walks it.
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    // Line index of a 0-based character position of text().
    int lineOfPosition(qsizetype position) const;
    // 0-based character position where a line starts in text().
    qsizetype positionOfLine(int index) const;

    void setLines(const QStringList& lines);
    void setText(const QString& text);
    void append(const QString& line);
    void appendLines(const QStringList& lines);
    // Out-of-range indexes are ignored (replace, delete) or clamped (insert).
    void setLine(int index, const QString& text);
    void insertLine(int index, const QString& text);
    void deleteLine(int index);
    void clear();

    // Changes between begin and end notify once, at the end.
    void beginUpdate();
    void endUpdate();

    // Valid while changed() is delivered; a batch of more than one change is
    // Whole unless it only inserted one run of lines.
    const ScriptTableChange& lastChange() const { return m_lastChange; }

signals:
    void changed();

private:
    void notify(ScriptTableChange change = {});
    void notifyInserted(int index, int count);

    QStringList m_lines;
    int m_updateDepth = 0;
    bool m_pending = false;
    ScriptTableChange m_batchChange;
    ScriptTableChange m_lastChange;
};

// Holds a batch open for one scope.
class ScriptTableBatch {
public:
    explicit ScriptTableBatch(ScriptTable& table) : m_table(table) { m_table.beginUpdate(); }
    ~ScriptTableBatch() { m_table.endUpdate(); }
    ScriptTableBatch(const ScriptTableBatch&) = delete;
    ScriptTableBatch& operator=(const ScriptTableBatch&) = delete;

private:
    ScriptTable& m_table;
};

} // namespace brenkolt::script
