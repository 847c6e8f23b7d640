// The context handed to the windows.

#include "foundation/app_context.h"

namespace brenkolt::foundation {

AppContext::AppContext(MessageService& messages, platform::Clock& clock, platform::Desktop& desktop, EventPump& pump)
    : messages(messages), clock(clock), desktop(desktop), pump(pump)
{
}

} // namespace brenkolt::foundation
