#pragma once
// The keyboard's effect reset, which the script window's "Clear Eff." runs:
// the effect-set script WorkSt/EffectSet/ClearEffectChorusAll.yms.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::script {

QString clearEffectsFilePath(const QString& programDir);

// The clearing file to play, or the alert that it is missing.
struct EffectResetOutcome {
    QString fileToPlay;
    foundation::UserMessage message;
};
EffectResetOutcome resetEffects(const QString& programDir);

} // namespace brenkolt::script
