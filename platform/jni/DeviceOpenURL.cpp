// On the device a link becomes an intent: the engine's Java class hands web
// addresses to the browser and store addresses to the store.
#include <cctype>
#include <cstring>

#include "platform/HostBridge.h"
#include "platform/OpenURL.h"
#include "platform/jni/GameEngineClass.h"

namespace platform {

namespace {

constexpr const char* kStoreScheme = "market:";

bool IsStoreAddress(const char* url)
{
    for (size_t i = 0; i < std::strlen(kStoreScheme); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kStoreScheme[i]) return false;
    return true;
}

}  // namespace

bool OpenURL(const char* url)
{
    if (!IsOpenableURL(url)) return false;
    HostValue opened;
    const char* method = IsStoreAddress(url) ? "openStore" : "openURL";
    return CallHost(jni::kGameEngineClass, method, "(Ljava/lang/String;)Z", {HostArg::String(url)}, &opened) &&
           opened.flag;
}

}  // namespace platform
