// Script lines read once into typed lines: what a run and a step make of each
// kind of line, malformed ones included, and the cache the player reads them
// from.

#include "tests/script/script_runner_fixture.h"

#include "script/parsed_script_table.h"
#include "script/script_line_parser.h"

namespace brenkolt::script::test {
namespace {

QString describe(const PageTurn& turn)
{
    return (turn.forward ? QStringLiteral(">") : QStringLiteral("<")) + QString::number(turn.count);
}

QString describe(const BeatPosition& p)
{
    QStringList turns;
    for (const PageTurn& turn : p.turns)
        turns << describe(turn);
    return QStringLiteral("position '%1' unturned '%2' turns [%3]%4")
        .arg(p.position, p.unturnedPosition, turns.join(' '), p.moves ? QStringLiteral(" moves") : QString());
}

QString describe(const JumpMark& j)
{
    if (!j.passRead)
        return QStringLiteral("jump unread");
    return QStringLiteral("jump %1,%2,%3").arg(j.pass).arg(j.beat).arg(j.line)
        + (j.turn ? QLatin1Char(' ') + describe(*j.turn) : QString());
}

// One readable text per run reading, so that a table row fails legibly.
QString describe(const RunLine& line)
{
    if (std::holds_alternative<NoCode>(line))
        return QStringLiteral("none");
    if (const auto* midi = std::get_if<MidiLine>(&line))
        return QStringLiteral("midi ") + midi->hex
            + (midi->hexWithSize != midi->hex ? QStringLiteral(" sized ") + midi->hexWithSize : QString());
    if (const auto* wait = std::get_if<BarWait>(&line))
        return QStringLiteral("wait %1").arg(wait->bars);
    if (std::holds_alternative<BeatDisplayReset>(line))
        return QStringLiteral("beat size");
    const auto& mark = std::get<MarkLine>(line);
    QString out = QStringLiteral("mark '%1'").arg(mark.text);
    if (mark.jump)
        out += QLatin1Char(' ') + describe(*mark.jump);
    if (std::holds_alternative<PauseMark>(mark.action))
        out += QStringLiteral(" pause");
    else if (const auto* flag = std::get_if<BeatFlagMark>(&mark.action))
        out += QStringLiteral(" flag %1").arg(flag->flag);
    else if (const auto* position = std::get_if<BeatPosition>(&mark.action))
        out += QLatin1Char(' ') + describe(*position);
    else if (const auto* time = std::get_if<TimeMark>(&mark.action))
        out += QStringLiteral(" time %1").arg(time->beat);
    else if (const auto* malformed = std::get_if<MalformedTimeMark>(&mark.action))
        out += malformed->stars ? QStringLiteral(" malformed stars") : QStringLiteral(" malformed");
    return out;
}

TEST(ScriptLineParser, ReadsEachKindOfLineAsTheRunPlaysIt)
{
    struct Case {
        QString line;
        QString run;
    };
    const Case cases[] = {
        // Nothing to play.
        {"", "none"},
        {"      ", "none"},
        {"\t\t", "none"},
        {"00001:", "none"},
        {";only a comment (+) BEEP", "none"},
        {"00002: % 0", "none"},
        {"00002: %x", "none"},
        // Hex texts go to the sender as they stand; its check refuses the bad ones.
        {"00001: 90 30 7F\t\t;note", "midi 90307F"},
        {"00001: 90 30 7", "midi 90307"},
        {"00001: F", "midi F"},
        {"00001: F0 43 10 4C 00 00 7E 00 F7", "midi F043104C00007E00F7 sized F00843104C00007E00F7"},
        {"00001: F0", "midi F0 sized F000"},
        {"00001: AB%", "midi AB"},
        {"00001: 90 3C 7F <2", "midi 903C7F<2"},
        // A pass marker without a comment stays in the text.
        {"00001: -2 90 3C 7F", "midi -2903C7F"},
        // Waits: a short "%" text with a bar count other than 0.
        {"00002: % 2", "wait 2"},
        {"00002: %-1", "wait -1"},
        {"00002: % 100", "midi %100"},
        {"00000: ~ 0 4/4\t\t;Beat size display", "beat size"},
        {"~ * # $", "beat size"},
        // Time marks and what fails to be one.
        {"00003: * 5\t;2,1 4/4", "mark '5' time 5"},
        {"00003: * 65535", "mark '65535' time 65535"},
        {"00003: * 65536", "mark '65536' malformed"},
        {"00003: * 99999999999999999999", "mark '99999999999999999999' malformed"},
        {"00003: * abc", "mark 'abc' malformed"},
        {"00003: * * *", "mark '**' malformed stars"},
        // A lone star still counts as a control line, with nothing in it.
        {"*", "mark ''"},
        {"00004: # %", "mark '#%' pause"},
        {"00005: &2", "mark '&2' flag 2"},
        {"00005: &5", "mark '&5' malformed"},
        // Positions, with page marks taken back first.
        {"00006: # 100,200", "mark '#100,200' position '100,200' unturned '100,200' turns [] moves"},
        {"00006: # 100,200 >2 ;x", "mark '#100,200>2' position '100,200' unturned '100,200 >2' turns [>2] moves"},
        {"00006: # <0", "mark '#<0' position '' unturned '<0' turns [<0]"},
        {"00006: # >x", "mark '#>x' position '' unturned '>x' turns [>1]"},
        {"00006: # >2 <1", "mark '#>2<1' position '' unturned '>2 <1' turns [<1 >2]"},
        {"00006: # <2 >3", "mark '#<2>3' position '' unturned '<2 >3' turns [<1]"},
        {"00006: # 300,200 !! Chorus",
         "mark '#300,200!!Chorus' position '300,200 !! Chorus' unturned '300,200 !! Chorus' turns [] moves"},
        // Jumps; a text that no jump takes falls back on its mark reading.
        {"00007: $ 1,1,1\t;Jump to time line: * 1", "mark '$1,1,1' jump 1,1,1 malformed"},
        {"00007: $ 0,1,1", "mark '$0,1,1' jump 0,1,1 malformed"},
        {"00007: $ 1,1,0 >2", "mark '$1,1,0>2' jump 1,1,0 >2 malformed"},
        {"00007: $ 1,1,0 <0", "mark '$1,1,0<0' jump 1,1,0 <0 malformed"},
        {"00007: $", "mark '$' jump unread malformed"},
        {"00007: $ x,1,1", "mark '$x,1,1' jump unread malformed"},
        {"00007: $ 99999999999,1,1", "mark '$99999999999,1,1' jump unread malformed"},
        {"00007: $ 1,2", "mark '$1,2' jump 1,2,0 malformed"},
        {"00007: # % $ 1,1,1", "mark '#%$1,1,1' jump unread pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const ParsedScriptLine parsed = parseScriptLine(c.line);
        EXPECT_EQ(parsed.source, c.line);
        EXPECT_EQ(describe(parsed.run), c.run);
    }
}

TEST(ScriptLineParser, PassMarkersGiveTheLineItsPassAndItsReadingWithoutTheMarker)
{
    const ParsedScriptLine bound = parseScriptLine("00001: -2 90 3C 7F\t;second pass BEEP");
    EXPECT_TRUE(bound.runPass.present);
    EXPECT_EQ(bound.runPass.pass, 2);
    EXPECT_EQ(bound.runPass.unmarked, "00001:  90 3C 7F;second pass BEEP");
    EXPECT_TRUE(bound.runPass.beep);
    EXPECT_EQ(describe(bound.run), "midi 903C7F");
    EXPECT_TRUE(bound.runPass.skips(1));
    EXPECT_FALSE(bound.runPass.skips(2));
    EXPECT_EQ(bound.step.code, "903C7F");
    EXPECT_TRUE(bound.step.sendable);
    // The quiet walk ignores the marker, and a "-" keeps the line from the sender.
    EXPECT_EQ(bound.quietStep.code, "-2903C7F");
    EXPECT_FALSE(bound.quietStep.sendable);

    // A marker that reads as no pass number plays in every pass.
    for (const char* line : {"00001: -x 90 ;x", "00001: -300 90 ;x", "-0000: ;R1_R2"}) {
        const PassMarker marker = parseScriptLine(line).runPass;
        EXPECT_TRUE(marker.present) << line;
        EXPECT_FALSE(marker.pass) << line;
        EXPECT_FALSE(marker.skips(1)) << line;
    }
    // Without a number or a comment there is no marker.
    EXPECT_FALSE(parseScriptLine("-2 90 3C ;x").runPass.present);
    EXPECT_FALSE(parseScriptLine("00001: -2 90 3C").runPass.present);

    // A run keeps tabs until the blanks are gone, a step drops them first:
    // "2\t90" is no pass number for the run, "290" too big for the step.
    const ParsedScriptLine tabbed = parseScriptLine("00001: -2\t90 3C ;x");
    EXPECT_FALSE(tabbed.runPass.pass);
    EXPECT_FALSE(tabbed.stepPass.pass);
    EXPECT_EQ(tabbed.runPass.unmarked, "00001:  3C;x");
    EXPECT_EQ(tabbed.stepPass.unmarked, "00001:  3C;x");
}

TEST(ScriptLineParser, StepsReadTheirOwnParts)
{
    const ParsedScriptLine mark = parseScriptLine("00002: * 5\t;2,1 4/4");
    EXPECT_EQ(mark.step.code, "*5");
    EXPECT_TRUE(mark.step.timeMark);
    EXPECT_EQ(mark.step.timeMarkNumber, 5);
    EXPECT_EQ(mark.step.timeMarkKey, "*5");
    EXPECT_FALSE(mark.step.sendable);

    const ParsedScriptLine stars = parseScriptLine("00002: * * *");
    EXPECT_FALSE(stars.step.timeMark);
    EXPECT_EQ(stars.step.timeMarkKey, "***");

    const ParsedScriptLine unreadable = parseScriptLine("00002: * abc");
    EXPECT_TRUE(unreadable.step.timeMark);
    EXPECT_FALSE(unreadable.step.timeMarkNumber);

    // No wait in a step: "% 2" is a hex text.
    EXPECT_TRUE(parseScriptLine("00005: % 2").step.sendable);

    const ParsedScriptLine position = parseScriptLine("00003: # 100,200 >1");
    ASSERT_TRUE(position.step.position);
    EXPECT_EQ(describe(*position.step.position), "position '100,200' unturned '100,200 >1' turns [>1] moves");
    EXPECT_EQ(describe(*parseScriptLine("00004: $ 1,1,1").step.jump), "jump 1,1,1");
    EXPECT_EQ(parseScriptLine("00004: &3").step.beatFlag, 3);
    EXPECT_TRUE(parseScriptLine(kBeatLine).step.beatDisplayReset);
}

TEST(ScriptLineParser, ReadsWhatThePlayerTakesFromNeighbouringLines)
{
    const ParsedScriptLine beat = parseScriptLine(kBeatLine);
    EXPECT_EQ(beat.beatsPerBar, 4);
    EXPECT_FALSE(parseScriptLine("00000: ~ 0\t;no signature").beatsPerBar);
    EXPECT_EQ(parseScriptLine("00000: ~ 0 3/4").beatsPerBar, 3);

    const ParsedScriptLine hint = parseScriptLine("00002: # 300,200 !! Chorus\t;x !! y");
    EXPECT_TRUE(hint.hasHash);
    EXPECT_TRUE(hint.isPosition);
    EXPECT_EQ(hint.hint, " 300,200 !! Chorus");
    EXPECT_FALSE(parseScriptLine("00002: # 300,200 ;!!").hint);
    // A "#" in the comment alone makes no position.
    const ParsedScriptLine commentHash = parseScriptLine("00002: 90 30 7F ;#1");
    EXPECT_TRUE(commentHash.hasHash);
    EXPECT_FALSE(commentHash.isPosition);

    EXPECT_EQ(parseScriptLine("00004: $ 12,1,1").jumpPassText, "12");
    EXPECT_EQ(parseScriptLine("00004: $1").jumpPassText, "1");
    EXPECT_FALSE(parseScriptLine("00004: 90").jumpPassText);

    const ParsedScriptLine comment = parseScriptLine("00001: 90 30 7F\t;(+) Chorus beep ;(*)");
    EXPECT_TRUE(comment.commentBeep);
    EXPECT_EQ(comment.titleMarks, QStringList({"  ( + )", "  ( * )"}));
}

// The script sort's quiet walk reads lines through a reading of its own; it
// must say exactly what the whole parse says of the same fields.
TEST(ScriptLineParser, TheQuietReadingAgreesWithTheWholeParse)
{
    const QStringList lines{
        "", "   ", "00001: 90 3C 7F ;Key On", "00001: 90\t3C 7F\t;Key On", "00002: * 5\t;2,1 4/4", "00002: * * *",
        "00002: * 123456789012", "a:b ;c:* 4", "00003: # 100,200 >1", "00003: # <2 >3\t;x", "00004: $ 1,1,1",
        "00004: $\t12 ,3,4 <2", "00005: &3", "00005: % 2", "00001: -2 90 3C 7F\t;second pass BEEP",
        "00001: -2 * 9 ;x", "00006: # % $ 1,1,1", QString(kBeatLine), "00007: F0 43 10 F7 ;SysEx"};
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        const ParsedScriptLine whole = parseScriptLine(line);
        const QuietScriptLine quiet = parseQuietScriptLine(line);
        EXPECT_EQ(quiet.source, whole.source);
        EXPECT_EQ(quiet.hasStar, whole.hasStar);
        EXPECT_EQ(quiet.jumpPassText, whole.jumpPassText);
        EXPECT_EQ(quiet.quietStep, whole.quietStep);
    }
}

class ParsedLines : public RunnerFixture {};

TEST_F(ParsedLines, TheQuietReadingFollowsEditsAndIsTakenFromAWholeParse)
{
    load({kBeatLine, "00001: * 1", "00002: 90 30 7F"});
    ParsedScriptTable& lines = runner().parsedLines();
    const int before = lines.parseCount();
    EXPECT_EQ(lines.quietLine(1)->quietStep.timeMarkKey, "*1");
    EXPECT_EQ(lines.quietLine(2)->quietStep.code, "90307F");
    // The quiet walk parses nothing whole.
    EXPECT_EQ(lines.parseCount(), before);

    editor.scriptTable.setLine(2, "00002: $ 1,1,1");
    EXPECT_EQ(lines.quietLine(2)->jumpPassText, "1");
    EXPECT_TRUE(lines.quietLine(2)->quietStep.jump);
    EXPECT_EQ(lines.quietLine(3)->source, QString());

    // A line that moved keeps its reading, taken from its whole parse.
    const std::shared_ptr<const ParsedScriptLine> whole = lines.line(1);
    editor.scriptTable.insertLine(1, "00001: # 100,200");
    EXPECT_EQ(lines.quietLine(2)->quietStep, whole->quietStep);
    EXPECT_TRUE(lines.quietLine(1)->quietStep.position);
}

TEST_F(ParsedLines, ARepeatedRunParsesEachLineOnceAndAnEditOnlyTheLinesItChanged)
{
    load({kBeatLine, "00001: * 1", "00002: 90 30 7F", "00003: * 5", "00004: $ 0,1,1", "00005: 90 31 7F"});
    const ParsedScriptTable& lines = runner().parsedLines();
    const int before = lines.parseCount();
    // The loop comes back to its time mark on every run.
    for (int run = 0; run < 4; ++run)
        runFrom(editor.state.ScriptResumeLine);
    EXPECT_EQ(takeSent(), QStringList({"90 30 7F", "90 30 7F", "90 30 7F"}));
    editor.state.CurrentTableLine = 0;
    for (int step = 0; step < 8; ++step)
        runner().StepScript(false);
    EXPECT_EQ(takeSent().size(), 2);
    EXPECT_EQ(lines.parseCount() - before, 5);

    editor.scriptTable.setLine(2, "00002: 90 32 7F");
    runFrom(2);
    EXPECT_EQ(takeSent(), QStringList{"90 32 7F"});
    EXPECT_EQ(lines.parseCount() - before, 6);

    // Lines that only moved keep their parse.
    editor.scriptTable.insertLine(1, "00001: 90 33 7F");
    runFrom(1);
    EXPECT_EQ(takeSent(), QStringList{"90 33 7F"});
    runFrom(3);
    EXPECT_EQ(takeSent(), QStringList{"90 32 7F"});
    EXPECT_EQ(lines.parseCount() - before, 7);
}

// The lines the player reached and the ends of its runs, in order.
class RecordingRunObserver : public ScriptRunObserver {
public:
    void lineReached(int line) override { followed << QString::number(line); }
    void runEnded() override { followed << QStringLiteral("ended"); }
    QStringList followed;
};

TEST_F(ParsedLines, AnObserverFollowsThePlayerLineByLine)
{
    RecordingRunObserver observer;
    runner().addObserver(&observer);
    load({kBeatLine, "00001: 90 30 7F", "00002: # 100,200", "00003: * 5", "00004: 90 31 7F"});
    view.visible = true;
    runFrom(1);
    // The time mark is marked on the position before it.
    EXPECT_EQ(observer.followed, QStringList({"1", "2", "2", "ended"}));
    EXPECT_EQ(view.selected, 2);
    observer.followed.clear();
    runFrom(4);
    EXPECT_EQ(observer.followed, QStringList({"4", "ended"}));

    // Steps mark the line they go on to.
    observer.followed.clear();
    editor.state.CurrentTableLine = 0;
    for (int step = 0; step < 3; ++step)
        runner().StepScript(false);
    EXPECT_EQ(observer.followed, QStringList({"1", "2", "3"}));

    // A hidden window follows no lines; the run still ends.
    observer.followed.clear();
    view.visible = false;
    runFrom(1);
    EXPECT_EQ(observer.followed, QStringList{"ended"});

    runner().removeObserver(&observer);
    observer.followed.clear();
    view.visible = true;
    runFrom(1);
    EXPECT_TRUE(observer.followed.isEmpty());
    EXPECT_EQ(view.selected, 2);
}

} // namespace
} // namespace brenkolt::script::test
