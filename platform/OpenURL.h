#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens a web or store address outside the game: the system's browser on
// a desktop, a new tab on a page, an intent on a phone. Only web and store
// addresses (http, https, market) are opened, so that a link that came from
// outside cannot open a local file or program. Returns without waiting;
// false when the address was refused or nothing could take it.
// Each port provides it.
bool OpenURL(const char* url);

// Whether OpenURL accepts the address.
bool IsOpenableURL(const char* url);

// The address as a log or a message may show it: its scheme, host and
// path, without what may be private (a user and password, the query, the
// fragment).
std::string AddressForLog(const char* url);

// A link the port took but could not open (no browser) is reported from
// whatever thread learns of it, and delivered to the handler on the main
// thread by the application's next frame.
using OpenURLFailedHandler = std::function<void(const std::string& url)>;
void SetOpenURLFailedHandler(OpenURLFailedHandler handler);
void ReportOpenURLFailed(const std::string& url);
void DeliverOpenURLFailures();

}  // namespace platform
