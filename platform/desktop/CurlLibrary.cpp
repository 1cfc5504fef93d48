// The desktop loads libcurl, with the TLS, compression and name libraries
// it brings, when the first request is made instead of when the game
// starts: most runs make none, and mapping those libraries costs the
// start-up milliseconds and the game megabytes. The HTTP client
// (platform/curl/) calls libcurl's functions as ever; these stand in for
// the ones it uses and call the library's own. Without the library every
// call fails as libcurl's would, and the client answers its requests as
// failures.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

#include "platform/Log.h"

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_free) free = nullptr;
};

template <typename F>
bool Find(void* library, const char* name, F* out)
{
    *out = reinterpret_cast<F>(dlsym(library, name));
    return *out != nullptr;
}

Curl Load()
{
    Curl c;
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        platform::Log("HTTP: cannot load %s: %s", kLibrary, dlerror());
        return c;
    }
    const bool all =
        Find(library, "curl_global_init", &c.global_init) && Find(library, "curl_global_cleanup", &c.global_cleanup) &&
        Find(library, "curl_easy_init", &c.easy_init) && Find(library, "curl_easy_cleanup", &c.easy_cleanup) &&
        Find(library, "curl_easy_setopt", &c.easy_setopt) && Find(library, "curl_easy_getinfo", &c.easy_getinfo) &&
        Find(library, "curl_easy_strerror", &c.easy_strerror) && Find(library, "curl_multi_init", &c.multi_init) &&
        Find(library, "curl_multi_cleanup", &c.multi_cleanup) &&
        Find(library, "curl_multi_add_handle", &c.multi_add_handle) &&
        Find(library, "curl_multi_remove_handle", &c.multi_remove_handle) &&
        Find(library, "curl_multi_perform", &c.multi_perform) && Find(library, "curl_multi_poll", &c.multi_poll) &&
        Find(library, "curl_multi_info_read", &c.multi_info_read) && Find(library, "curl_url", &c.url) &&
        Find(library, "curl_url_cleanup", &c.url_cleanup) && Find(library, "curl_url_set", &c.url_set) &&
        Find(library, "curl_url_get", &c.url_get) && Find(library, "curl_free", &c.free);
    // The chain above stops at the first name not found and leaves the later pointers null.
    // Returning an empty table instead of that half-filled one keeps a request from starting and
    // then meeting a missing function.
    if (!all) {
        platform::Log("HTTP: %s lacks a function the game calls", kLibrary);
        return Curl();
    }
    // The library stays loaded for the rest of the run.
    return c;
}

// Loaded on the first call, once.
const Curl& Library()
{
    // The language runs this initialisation once, even when several threads call. A failed load is
    // kept as well: it is logged once and not tried again.
    static const Curl library = Load();
    return library;
}

}  // namespace

extern "C" {

// Without the library, this failure makes StartCurl() return null, so the client refuses the
// request before it asks for any handle.
CURLcode curl_global_init(long flags)
{
    return Library().global_init ? Library().global_init(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup(void)
{
    if (Library().global_cleanup) Library().global_cleanup();
}

CURL* curl_easy_init(void)
{
    return Library().easy_init ? Library().easy_init() : nullptr;
}

void curl_easy_cleanup(CURL* handle)
{
    if (Library().easy_cleanup) Library().easy_cleanup(handle);
}

// Variable arguments cannot be handed on unread, so the value is taken out with its exact type and
// passed to the library's function anew.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    if (!Library().easy_setopt) return CURLE_FAILED_INIT;
    // The value's type follows from the option's number, as libcurl reads it.
    va_list values;
    va_start(values, option);
    CURLcode result;
    // Option numbers are grouped by value type in steps of 10000, and the tests climb through the
    // groups: CURLOPT_HTTPGET (80) takes a long, CURLOPT_URL (10002) an object pointer,
    // CURLOPT_WRITEFUNCTION (20011) a function pointer and CURLOPT_MAXFILESIZE_LARGE (30117) a
    // curl_off_t. Callers must pass that very type, 1L and not 1, because va_arg does not convert.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = Library().easy_setopt(handle, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = Library().easy_setopt(handle, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = Library().easy_setopt(handle, option, va_arg(values, void (*)(void)));
    else if (option < CURLOPTTYPE_BLOB)
        result = Library().easy_setopt(handle, option, va_arg(values, curl_off_t));
    else
        result = Library().easy_setopt(handle, option, va_arg(values, void*));
    va_end(values);
    return result;
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...)
{
    if (!Library().easy_getinfo) return CURLE_FAILED_INIT;
    // Every answer is written through a pointer.
    va_list values;
    va_start(values, info);
    // Only the address is passed on, so void* serves for long*, char** and the others; the library
    // tells from info what to write there.
    const CURLcode result = Library().easy_getinfo(handle, info, va_arg(values, void*));
    va_end(values);
    return result;
}

const char* curl_easy_strerror(CURLcode code)
{
    return Library().easy_strerror ? Library().easy_strerror(code) : "libcurl is not there";
}

CURLM* curl_multi_init(void)
{
    return Library().multi_init ? Library().multi_init() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi)
{
    return Library().multi_cleanup ? Library().multi_cleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle)
{
    return Library().multi_add_handle ? Library().multi_add_handle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle)
{
    return Library().multi_remove_handle ? Library().multi_remove_handle(multi, handle) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running)
{
    return Library().multi_perform ? Library().multi_perform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs, int* ready)
{
    return Library().multi_poll ? Library().multi_poll(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

// Null is also what an empty message queue gives, so a loop like the one in deliverFinished()
// simply ends.
CURLMsg* curl_multi_info_read(CURLM* multi, int* left)
{
    return Library().multi_info_read ? Library().multi_info_read(multi, left) : nullptr;
}

CURLU* curl_url(void)
{
    return Library().url ? Library().url() : nullptr;
}

void curl_url_cleanup(CURLU* url)
{
    if (Library().url_cleanup) Library().url_cleanup(url);
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* text, unsigned int flags)
{
    return Library().url_set ? Library().url_set(url, part, text, flags) : CURLUE_BAD_HANDLE;
}

// On success the library allocates the string stored in *text, and the caller releases it with
// curl_free().
CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** text, unsigned int flags)
{
    return Library().url_get ? Library().url_get(url, part, text, flags) : CURLUE_BAD_HANDLE;
}

// The memory came from the library's allocator, so it has to go back through the library's own
// function.
void curl_free(void* p)
{
    if (Library().free) Library().free(p);
}

}  // extern "C"
