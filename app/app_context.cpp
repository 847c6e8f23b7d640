// The context handed to the windows.

#include "app/app_context.h"

namespace brenkolt::app {

AppContext::AppContext(MessageService& messages, platform::Clock& clock, platform::Desktop& desktop)
    : messages(messages), clock(clock), desktop(desktop)
{
}

} // namespace brenkolt::app
