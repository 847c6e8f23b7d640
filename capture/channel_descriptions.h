#pragma once
// The comments the recorder writes for channel, real-time and meta messages.

#include <QString>
#include <QtGlobal>

namespace brenkolt::capture {

// The controller's name for a control change (Data1, Data2); an unknown
// controller gives "\t;Controller Nummer Change".
QString ControllerText(quint8 Data1, quint8 Data2);

// The name of a meta event by its type; an unknown type gives ";Unknown".
QString MetaText(quint8 Type);

// The comment of one message before the recorder's three leading tabs;
// empty for the system statuses that have no name.
QString ChannelMessageDescription(quint8 Status, quint8 Data1, quint8 Data2);

} // namespace brenkolt::capture
