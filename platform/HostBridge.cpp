#include "platform/HostBridge.h"

namespace platform {

namespace {

HostBridge* sHost = nullptr;

}  // namespace

HostBridge* Host() { return sHost; }
void SetHost(HostBridge* host) { sHost = host; }

bool CallHost(const char* className, const char* name, const char* signature, const HostArgs& args,
              HostValue* result)
{
    HostMethod method;
    if (!sHost || !sHost->findStaticMethod(className, name, signature, &method)) return false;
    HostValue value = sHost->callStatic(method, args);
    if (result) *result = value;
    return true;
}

}  // namespace platform
