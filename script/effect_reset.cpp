// The effect reset's clearing file.

#include "script/effect_reset.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::script {

// Points the effect reset at its script file below the program folder and reports when it is
// missing; programDir must end with a separator, as the path is simply appended.
QString clearEffectsFilePath(const QString& programDir)
{
    return programDir + QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms");
}

EffectResetOutcome resetEffects(const QString& programDir)
{
    const QString path = clearEffectsFilePath(programDir);
    if (!QFileInfo(path).isFile())
        return {{}, foundation::UserMessage::alert(QStringLiteral("7705"), QDir::toNativeSeparators(path))};
    return {path, {}};
}

} // namespace brenkolt::script
