#pragma once

#include <cstddef>

// The online high scores: the player's name in "hname.bin" and the two
// addresses of the high-score service, which the game opens in the browser.

// Room for a name of at most kHighScoreNameMax bytes of UTF-8 and its end.
constexpr int kHighScoreNameMax = 15;
constexpr int kHighScoreNameSize = kHighScoreNameMax + 1;
// Every address of the service stays below this many characters.
constexpr int kHighScoreURLSize = 512;

// The stored name (a 32-bit length, then the bytes); empty when there is
// none. A longer stored name reads as its first 15 bytes.
void LoadHighScoreName(char (&name)[kHighScoreNameSize]);
// Stores the name (at most its first 15 bytes); false when it could not be
// written, which loses only the stored copy.
bool SaveHighScoreName(const char* name);

// The first 15 bytes of text, never cutting a UTF-8 character in two.
void CopyHighScoreName(char (&name)[kHighScoreNameSize], const char* text);

// The submission's signature: the MD5 digest of the unique id, the score
// and the constant shared with the service (33 bytes with its end). False
// when the host gave no digest (out then holds what stands in for one).
bool HighScoreSignature(char (&out)[33], const char* uniqueID, int score);

// The submission and list addresses. Every query value is percent-encoded,
// so no value can add parameters of its own. False (dst empty) when the
// address would not stay below kHighScoreURLSize, and for a submission
// without a signature: a host without the digest submits nothing.
bool HighScoreSubmitURL(char (&dst)[kHighScoreURLSize], const char* uniqueID, int score, const char* name,
                        const char* countryCode);
bool HighScoreListURL(char (&dst)[kHighScoreURLSize], const char* uniqueID);
