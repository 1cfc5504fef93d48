#pragma once

// The news text of the news provider: the news number, the address of its
// picture, the address it links to, and the online-news number, parsed with
// the comment-aware parser (comments between '#' and blank lines may stand
// between the items). Addresses beginning with "http://" (in any case)
// become "https://".
struct NewsText {
    static constexpr int kAddressSize = 256;

    bool hasNumber = false;
    int number = 0;
    bool hasImage = false;
    char image[kAddressSize] = "";
    bool hasLink = false;
    char link[kAddressSize] = "";
    bool hasOnlineNumber = false;
    int onlineNumber = 0;
};

// Parses length bytes of text (0: up to its end) into *out; every item
// missing from the text is left unset, as are the ones after it.
void ParseNewsText(const char* text, int length, NewsText* out);

// dst (kAddressSize bytes) gets src with a leading "http://", in any case,
// turned into "https://", cut to 255 characters.
void SecureNewsAddress(char* dst, const char* src);
