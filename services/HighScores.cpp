/*
 * Keeps the player's name in a small file and builds the service's two addresses as text. A
 * submission is signed by HighScoreSignature first, then its text values go through Encode into
 * buffers of their own, and the pieces are joined last. Both address builders empty dst at the
 * start and again when the joined text does not fit, so a caller that gets false never sees half
 * an address. Names are cut by CopyHighScoreName before they are stored.
 */
#include "services/HighScores.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "BuildSettings.h"
#include "framework/Board.h"
#include "storage/TextUtils.h"
#include "storage/s3eFile.h"

namespace {

constexpr const char* kAppVersion = "1.03";
// A length and at most 15 bytes of name; anything much larger is no name file.
constexpr size_t kLargestNameFile = 4096;

const char* NamePath()
{
    return FormatString("%shname.bin", Board::GetDataFolder());
}

bool IsContinuationByte(unsigned char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx: 0xA9 masks to 0x80 and passes, while the
    // lead byte 0xC3 gives 0xC0 and the letter 'A' (0x41) gives 0x40.
    return (c & 0xC0) == 0x80;
}

// 32 lower-case hexadecimal digits, as the host's MD5 gives them.
bool IsDigest(const char* text)
{
    // A terminator is no digit either, so a shorter text fails here before anything behind its end
    // is read.
    for (int i = 0; i < 32; ++i)
        if (!((text[i] >= '0' && text[i] <= '9') || (text[i] >= 'a' && text[i] <= 'f'))) return false;
    return text[32] == '\0';
}

// The percent-encoded form of text in dst; false when it did not fit.
bool Encode(char* dst, size_t size, const char* text)
{
    const char* encoded = URLEncodedString(text ? text : "");
    // snprintf returns the length the whole text needs without its end, so n equal to size already
    // means that the last character was lost.
    const int n = std::snprintf(dst, size, "%s", encoded);
    return n >= 0 && static_cast<size_t>(n) < size;
}

}  // namespace

void CopyHighScoreName(char (&name)[kHighScoreNameSize], const char* text)
{
    size_t length = text ? std::strlen(text) : 0;
    if (length > kHighScoreNameMax) {
        // With 14 ASCII letters and a two-byte character (16 bytes), length starts at 15, text[15]
        // is a continuation byte, and length drops to 14. text[14] is the lead byte, so the loop
        // stops and the whole character is left out.
        length = kHighScoreNameMax;
        // Back off to the start of the character that would be cut.
        while (length > 0 && IsContinuationByte(static_cast<unsigned char>(text[length]))) length--;
    }
    // Skipped for a null text, which memcpy must not be given even for zero bytes.
    if (length > 0) std::memcpy(name, text, length);
    name[length] = '\0';
}

void LoadHighScoreName(char (&name)[kHighScoreNameSize])
{
    name[0] = '\0';
    s3eFile* f = s3eFileOpenRead(NamePath(), kLargestNameFile);
    if (!f) return;
    int32_t length = 0;
    if (s3eFileReadInt32(&length, f) == 1 && length > 0) {
        // Limited before the read, so that the bytes and the terminator stay inside name whatever
        // length the file claims.
        if (length > kHighScoreNameMax) length = kHighScoreNameMax;
        if (s3eFileRead(name, length, 1, f) == 1) name[length] = '\0';
    }
    s3eFileClose(f);
}

bool SaveHighScoreName(const char* text)
{
    char name[kHighScoreNameSize];
    CopyHighScoreName(name, text);
    const int32_t length = static_cast<int32_t>(std::strlen(name));
    unsigned char bytes[4 + kHighScoreNameMax];
    // Lowest byte first, whatever the machine's own order: a length of 5 becomes 05 00 00 00.
    for (int i = 0; i < 4; i++) bytes[i] = static_cast<unsigned char>(static_cast<uint32_t>(length) >> (8 * i));
    std::memcpy(bytes + 4, name, length);
    // Just the used part of bytes is written; a name of 5 bytes makes a file of 9.
    return s3eFileWriteReplacing(NamePath(), bytes, 4 + length);
}

bool HighScoreSignature(char (&out)[33], const char* uniqueID, int score)
{
    char text[128];
    // The digest depends on this exact order and on the absence of separators; changing either
    // changes the signatures.
    std::snprintf(text, sizeof text, "%s%d%s", uniqueID ? uniqueID : "", score, FACETFALL_SCORE_SECRET);
    Board::MD5(out, text);
    // The shared constant does not linger in memory longer than needed.
    std::memset(text, 0, sizeof text);
    return IsDigest(out);
}

bool HighScoreSubmitURL(char (&dst)[kHighScoreURLSize], const char* uniqueID, int score, const char* name,
                        const char* countryCode)
{
    dst[0] = '\0';
    char signature[33];
    // Signed with the id as it was given, not with its percent-encoded form.
    if (!HighScoreSignature(signature, uniqueID, score)) return false;

    char id[kHighScoreURLSize], encodedName[kHighScoreURLSize], version[32], country[32], r1[128];
    if (!Encode(id, sizeof id, uniqueID) || !Encode(encodedName, sizeof encodedName, name) ||
        !Encode(version, sizeof version, kAppVersion) || !Encode(country, sizeof country, countryCode) ||
        !Encode(r1, sizeof r1, signature))
        return false;

    const int n = std::snprintf(dst, sizeof dst, "%sfacetfall/reg_score2.php?id=%s&score=%d&name=%s&v=%s&c=%s&r1=%s",
                                FACETFALL_SCORES_URL, id, score, encodedName, version, country, r1);
    // n leaves out the terminator, so 511 is the longest address that fits.
    if (n < 0 || n >= kHighScoreURLSize) {
        dst[0] = '\0';
        return false;
    }
    return true;
}

bool HighScoreListURL(char (&dst)[kHighScoreURLSize], const char* uniqueID)
{
    dst[0] = '\0';
    char id[kHighScoreURLSize];
    if (!Encode(id, sizeof id, uniqueID)) return false;
    const int n = std::snprintf(dst, sizeof dst, "%sfacetfall/high_scores2.php?id=%s", FACETFALL_SCORES_URL, id);
    if (n < 0 || n >= kHighScoreURLSize) {
        dst[0] = '\0';
        return false;
    }
    return true;
}
