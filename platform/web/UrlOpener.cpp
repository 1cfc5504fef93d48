// Links open in a new tab of their own: without an opener, so the page they
// show cannot reach back into the game's, and without a referrer.
#include <emscripten.h>

#include "platform/Log.h"
#include "platform/OpenURL.h"

namespace platform {

namespace {

// clang-format off
EM_JS(void, ff_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on

}  // namespace

bool OpenURL(const char* url)
{
    if (!IsOpenableURL(url)) {
        Log("APP: refused to open %s", url ? url : "(none)");
        return false;
    }
    ff_open_tab(url);
    return true;
}

}  // namespace platform
