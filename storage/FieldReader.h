#pragma once

#include "storage/s3eFile.h"

#include <cstdint>

// Reads the fields of a binary data file in order until the first one the
// file no longer holds; from then on every read fails and leaves its
// destination as it was. So a short or damaged file gives the values it
// holds and defaults for the rest, never values taken from misplaced bytes,
// and no count in it can ask for more than the file holds.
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

    // A count of records of recordBytes each. A count the file does not
    // hold counts as 0; so does a negative one, or one whose records would
    // not fit in the rest of the file, and the file then counts as ending
    // there.
    int Count(int recordBytes)
    {
        int32_t count = 0;
        if (!Int(&count)) return 0;
        if (count < 0 || !Holds(static_cast<int64_t>(count) * recordBytes)) {
            mOk = false;
            return 0;
        }
        return count;
    }

    // Whether the rest of the file holds this many bytes; when it does not,
    // the file counts as ending here.
    bool Holds(int64_t bytes)
    {
        int64_t left = static_cast<int64_t>(s3eFileGetSize(mFile)) - mFile->mPosition;
        mOk = mOk && bytes >= 0 && bytes <= left;
        return mOk;
    }

    bool Ok() const { return mOk; }

private:
    s3eFile* mFile;
    bool mOk = true;
};
