#pragma once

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

}  // namespace platform
