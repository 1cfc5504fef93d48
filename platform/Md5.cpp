/*
 * Hashes the bytes in one pass and writes two digits per digest byte; each terminator is
 * overwritten by the next pair except the last.
 */
#include "platform/Md5.h"

#include <cstdio>

#include <md5.h>

namespace platform {

void Md5Hex(const void* data, size_t length, char out[kMd5HexSize])
{
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, static_cast<const unsigned char*>(data), length);
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5Final(digest, &context);
    for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) std::snprintf(out + 2 * i, 3, "%02x", digest[i]);
}

}  // namespace platform
