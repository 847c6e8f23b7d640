// The script window's lists from arbitrary files: the loop slots of Loop.yml
// (which must come back unchanged after a save and a load), the MFC10 command
// list and the vocal-harmony lists.

#include "script/mfc10_commands.h"
#include "script/script_editor.h"
#include "script/vocal_harmony_list.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// One temporary home, made on first use, serves the whole process: the initializer names it in
// BRENKOLT_HOME, and each input then overwrites the list files under it and runs their three
// readers in turn. Only the loop slots are compared after a save and a load; the other two lists
// are held to their sizes.
QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

void write(const QString& path, const QByteArray& bytes)
{
    // The folder outlives one input, so the open below truncates: a short file must not keep the
    // tail of a longer one before it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Set before the first input, so it is in place when the first ScriptEditor is built.
    qputenv("BRENKOLT_HOME", home().path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace brenkolt::script;
    const QByteArray bytes = brenkolt::fuzz::inputBytes(data, size);
    const QString program = home().path() + QLatin1Char('/');

    write(program + QStringLiteral("Loop.yml"), bytes);
    {
        ScriptEditor editor;
        editor.scriptTable.setLines({QStringLiteral("00000: ~ 0 4/4"), QStringLiteral("00001: * 1"),
                                     QStringLiteral("00002: * 5")});
        editor.LoadLoops();
        const QStringList loopSlots = editor.state.LoopSlots;
        for (const QString& slot : loopSlots) {
            // A slot "*1;*5" is looked up as "*1" and as "*5". Without a semicolon indexOf gives
            // -1, mid starts at 0, and the whole slot is looked up twice.
            editor.FindLoopLine(slot.section(QLatin1Char(';'), 0, 0));
            editor.FindLoopLine(slot.mid(slot.indexOf(QLatin1Char(';')) + 1));
        }
        editor.SaveLoops();
        editor.LoadLoops();
        if (editor.state.LoopSlots != loopSlots) {
            std::fprintf(stderr, "a loop slot changed in a save and a load\n");
            std::abort();
        }
    }

    write(mfc10FilePath(program), bytes);
    for (const int keyboardType : {-1, 3, 12, 20}) {
        Mfc10Commands commands;
        commands.addBuiltIns();
        commands.readFile(mfc10FilePath(program), keyboardType);
        // Items and commands must stay equal in number, built-in ones and those from the file
        // together.
        if (commands.items().size() != commands.commands().size())
            std::abort();
    }

    for (const bool genos : {true, false}) {
        const QString path = vocalHarmonyFilePath(program, genos, QStringLiteral("EN"));
        write(path, bytes);
        VocalHarmonyList list;
        list.fill(path, genos);
        if (list.items().size() > kVocalHarmonyTableSize)
            std::abort();
        for (int i = 0; i < list.items().size(); ++i) {
            list.itemName(i);
            vocalHarmonyLines(list, i, genos, -1);
            vocalHarmonyLines(list, i, genos, 3);
        }
    }
    return 0;
}
