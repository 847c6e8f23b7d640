#pragma once
// What every window is handed: the configuration, the texts, the message
// service and the platform services, instead of reaching for globals.

#include "foundation/language_texts.h"
#include "foundation/monitor_table.h"
#include "foundation/settings.h"
#include "foundation/instance_names.h"

#include <QString>
#include <QStringList>

namespace brenkolt::platform {
class Clock;
class Desktop;
} // namespace brenkolt::platform

namespace brenkolt::foundation {

class EventPump;
class MessageService;

// Owns the settings value and the language texts; the message service, clock,
// desktop and event pump are owned by whoever builds the context (the program or a test).
class AppContext {
public:
    AppContext(MessageService& messages, platform::Clock& clock, platform::Desktop& desktop, EventPump& pump);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Settings settings;
    LanguageTexts texts;
    MessageService& messages;
    platform::Clock& clock;
    platform::Desktop& desktop;
    // Lets waiting events run during long jobs; answers whether Exit was asked for.
    EventPump& pump;

    QString programDir;        // ends with "/"
    QString executablePath;
    QStringList arguments;     // as QCoreApplication::arguments() gives them
    QString LanguageCode = QStringLiteral("EN");
    InstanceNames instanceNames;
    MonitorRectTable MonitorRects{};

    // The numbered text of a key in the loaded language.
    QString text(const QString& key) const { return texts.text(key); }
};

} // namespace brenkolt::foundation
