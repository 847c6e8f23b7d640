// The fixed item list of the script window's time-signature box.

#include "script/script_state.h"

namespace brenkolt::script {

const QStringList& scriptTimeSignatures()
{
    static const QStringList items = {QStringLiteral("2/4"), QStringLiteral("3/4"), QStringLiteral("4/4"),
                                      QStringLiteral("5/4"), QStringLiteral("6/8"), QStringLiteral("7/8"),
                                      QStringLiteral("8/8"), QStringLiteral("9/8"), QStringLiteral("12/8")};
    return items;
}

} // namespace brenkolt::script
