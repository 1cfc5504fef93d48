// Resolving a redirect's target against the address that was asked, the
// way every browser does it (a reference resolved against its base: an
// absolute address as it stands, "//host/..." on the base's scheme,
// "/path" on its host, "path" beside its last segment, "?query" on its
// path), written once for every port.
#include "platform/HttpClient.h"

#include <strings.h>
#include <cctype>
#include <cstring>

namespace platform {

namespace {

struct Parts {
    std::string scheme, authority, path, query, fragment;
    bool hasScheme = false, hasAuthority = false, hasQuery = false, hasFragment = false;
};

// Splits an address into its five parts (scheme ":" "//" authority path
// "?" query "#" fragment).
Parts Split(const std::string& text)
{
    Parts p;
    std::string rest = text;
    const size_t hash = rest.find('#');
    if (hash != std::string::npos) {
        p.hasFragment = true;
        p.fragment = rest.substr(hash + 1);
        rest.erase(hash);
    }
    const size_t question = rest.find('?');
    if (question != std::string::npos) {
        p.hasQuery = true;
        p.query = rest.substr(question + 1);
        rest.erase(question);
    }
    // A scheme is a letter and then letters, digits, "+", "-" or ".", up to
    // the first ":" that comes before any "/".
    size_t colon = rest.find(':');
    const size_t slash = rest.find('/');
    if (colon != std::string::npos && colon > 0 && (slash == std::string::npos || colon < slash) &&
        std::isalpha(static_cast<unsigned char>(rest[0]))) {
        bool valid = true;
        for (size_t i = 1; i < colon; ++i) {
            const unsigned char c = static_cast<unsigned char>(rest[i]);
            if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') valid = false;
        }
        if (valid) {
            p.hasScheme = true;
            p.scheme = rest.substr(0, colon);
            for (char& c : p.scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            rest.erase(0, colon + 1);
        }
    }
    if (rest.compare(0, 2, "//") == 0) {
        p.hasAuthority = true;
        const size_t end = rest.find('/', 2);
        p.authority = rest.substr(2, end == std::string::npos ? std::string::npos : end - 2);
        rest.erase(0, end == std::string::npos ? rest.size() : end);
    }
    p.path = rest;
    return p;
}

// "a/./b/../c" -> "a/c": the dot segments of a path taken out.
std::string WithoutDotSegments(std::string in)
{
    std::string out;
    while (!in.empty()) {
        if (in.compare(0, 3, "../") == 0)
            in.erase(0, 3);
        else if (in.compare(0, 2, "./") == 0)
            in.erase(0, 2);
        else if (in.compare(0, 3, "/./") == 0)
            in.erase(0, 2);
        else if (in == "/.")
            in = "/";
        else if (in.compare(0, 4, "/../") == 0 || in == "/..") {
            in = in.size() == 3 ? "/" : in.substr(3);
            const size_t last = out.rfind('/');
            out.erase(last == std::string::npos ? 0 : last);
        } else if (in == "." || in == "..") {
            in.clear();
        } else {
            const size_t next = in.find('/', 1);
            out += in.substr(0, next);
            in.erase(0, next == std::string::npos ? in.size() : next);
        }
    }
    return out;
}

// The base's path with its last segment replaced by the reference's path.
std::string Merged(const Parts& base, const std::string& path)
{
    if (base.hasAuthority && base.path.empty()) return "/" + path;
    const size_t last = base.path.rfind('/');
    return (last == std::string::npos ? std::string() : base.path.substr(0, last + 1)) + path;
}

bool IsHttpScheme(const std::string& scheme)
{
    return scheme == "http" || scheme == "https";
}

// No blanks or control characters anywhere, and a host to go to.
bool IsUsable(const Parts& p, const std::string& whole)
{
    for (char c : whole) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::string host = p.authority.substr(p.authority.rfind('@') == std::string::npos ? 0 : p.authority.rfind('@') + 1);
    return IsHttpScheme(p.scheme) && !host.empty() && host[0] != ':';
}

}  // namespace

bool ResolveHttpAddress(const std::string& base, const std::string& reference, std::string* out)
{
    const Parts b = Split(base);
    if (!b.hasScheme || !IsHttpScheme(b.scheme) || !b.hasAuthority) return false;
    const Parts r = Split(reference);

    Parts t;
    if (r.hasScheme) {
        t = r;
        t.path = WithoutDotSegments(r.path);
    } else {
        t.scheme = b.scheme;
        t.hasScheme = true;
        t.hasAuthority = true;
        if (r.hasAuthority) {
            t.authority = r.authority;
            t.path = WithoutDotSegments(r.path);
            t.hasQuery = r.hasQuery;
            t.query = r.query;
        } else {
            t.authority = b.authority;
            if (r.path.empty()) {
                t.path = b.path;
                t.hasQuery = r.hasQuery || b.hasQuery;
                t.query = r.hasQuery ? r.query : b.query;
            } else {
                t.path = WithoutDotSegments(r.path[0] == '/' ? r.path : Merged(b, r.path));
                t.hasQuery = r.hasQuery;
                t.query = r.query;
            }
        }
        t.hasFragment = r.hasFragment;
        t.fragment = r.fragment;
    }
    if (!t.hasAuthority) return false;
    if (t.path.empty()) t.path = "/";

    std::string whole = t.scheme + "://" + t.authority + t.path;
    if (t.hasQuery) whole += "?" + t.query;
    if (t.hasFragment) whole += "#" + t.fragment;
    if (!IsUsable(t, whole)) return false;
    *out = whole;
    return true;
}

bool IsHttpAddress(const std::string& url)
{
    auto startsWith = [&](const char* prefix) { return strncasecmp(url.c_str(), prefix, std::strlen(prefix)) == 0; };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace platform
