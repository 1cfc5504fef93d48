#pragma once

#include "storage/s3eFile.h"

#include <cstdint>

// Reads the fields of a binary data file in order until the first one the
// file no longer holds; from then on every read fails and leaves its
// destination as it was. So a short or damaged file gives the values it
// holds and defaults for the rest, never values taken from misplaced bytes,
// and a loop that reads while Int succeeds ends with the file whatever a
// count in it claims.
class FieldReader {
public:
    explicit FieldReader(s3eFile* file) : mFile(file) {}

    bool Int(int32_t* value)
    {
        mOk = mOk && s3eFileReadInt32(value, mFile);
        return mOk;
    }

    bool Byte(uint8_t* value)
    {
        mOk = mOk && s3eFileRead(value, 1, 1, mFile);
        return mOk;
    }

    // A one-byte flag: any byte but 0 is true.
    bool Flag(bool* value)
    {
        uint8_t byte = 0;
        if (!Byte(&byte)) return false;
        *value = byte != 0;
        return true;
    }

    bool Skip(int bytes)
    {
        uint8_t ignored;
        for (int i = 0; i < bytes && Byte(&ignored); ++i) {
        }
        return mOk;
    }

    // A count the file does not hold counts as 0, and so does a negative one.
    int Count()
    {
        int32_t count = 0;
        if (!Int(&count) || count < 0) return 0;
        return count;
    }

    bool Ok() const { return mOk; }

private:
    s3eFile* mFile;
    bool mOk = true;
};
