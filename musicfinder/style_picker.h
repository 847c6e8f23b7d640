#pragma once
// The style picker's lists: the models it offers and, for the model chosen,
// the catalogue's styles that model has.

#include "bank/style_catalogue.h"
#include "musicfinder/style_finder.h"

#include <QStringList>

namespace brenkolt::musicfinder {

// Every catalogue style the model has, in catalogue order, as
// "name  (group)   [model]", the group being the style's group on that model.
// Unknown gives no line. A search text keeps only the styles whose name holds
// it, in capitals.
QStringList pickerStyleLines(const bank::StyleCatalogue& catalogue, ModelCode model, const QString& modelText,
                             const QString& nameContains = {});

// The models the style picker offers, in the order it lists them.
const QStringList& pickerModelNames();

} // namespace brenkolt::musicfinder
