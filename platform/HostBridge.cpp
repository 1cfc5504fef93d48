/*
 * Holds the pointer to the host, sends static calls through it and turns JNI-style signatures into
 * kind letters. CallHost looks the method up on each call and folds a missing host, a missing
 * method and a failed call into one false. ParseHostSignature steps through a signature with
 * TypeAt, and its letters are what HostArgsFit checks arguments against.
 */
#include "platform/HostBridge.h"

#include <cstring>

namespace platform {

namespace {

HostBridge* sHost = nullptr;

constexpr const char* kStringType = "Ljava/lang/String;";

// One type of a signature at q, moved past it: 'z', 'i', 'v' or 's'.
bool TypeAt(const char*& q, char* kind)
{
    switch (*q) {
        case 'Z':
            *kind = 'z';
            ++q;
            return true;
        case 'I':
            *kind = 'i';
            ++q;
            return true;
        case 'V':
            *kind = 'v';
            ++q;
            return true;
        default:
            break;
    }
    const size_t length = std::strlen(kStringType);
    if (std::strncmp(q, kStringType, length) != 0) return false;
    *kind = 's';
    q += length;
    return true;
}

}  // namespace

HostBridge* Host()
{
    return sHost;
}
void SetHost(HostBridge* host)
{
    sHost = host;
}

bool CallHost(const char* className, const char* name, const char* signature, const HostArgs& args, HostValue* result)
{
    HostMethod method;
    if (!sHost || !sHost->findStaticMethod(className, name, signature, &method)) return false;
    HostValue value = sHost->callStatic(method, args);
    // Returning before the assignment leaves the caller's *result as it was.
    if (value.failed) return false;
    if (result) *result = value;
    return true;
}

bool ParseHostSignature(const char* signature, std::string* parameters, char* result)
{
    if (!signature || *signature != '(') return false;
    parameters->clear();
    const char* p = signature + 1;
    while (*p && *p != ')') {
        char kind;
        // "(Ljava/lang/String;Z)V" yields "sz" and then 'v' as the result; void is refused as a
        // parameter.
        if (!TypeAt(p, &kind) || kind == 'v') return false;
        parameters->push_back(kind);
    }
    if (*p != ')') return false;
    ++p;
    char kind;
    // The signature must end right after the result type, so "()VZ" is refused.
    if (!TypeAt(p, &kind) || *p != '\0') return false;
    *result = kind;
    return true;
}

bool HostArgsFit(const std::string& parameters, const HostArgs& args)
{
    if (parameters.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        // HostArg has no integer kind, so an 'i' parameter fits no argument.
        const bool fits = (parameters[i] == 's' && args[i].kind == HostArg::kString) ||
                          (parameters[i] == 'z' && args[i].kind == HostArg::kBool);
        if (!fits) return false;
    }
    return true;
}

}  // namespace platform
