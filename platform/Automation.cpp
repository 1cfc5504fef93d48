/*
 * Keeps one shared set of hooks, built on first use.
 */
#include "platform/Automation.h"

namespace platform {

AutomationHooks& Automation()
{
    static AutomationHooks hooks;
    return hooks;
}

}  // namespace platform
