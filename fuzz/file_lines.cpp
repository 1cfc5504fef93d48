// The file layer's readers over any bytes: lines into buffers of every size,
// whitespace-separated integers, single characters, blocks and moves of the
// position, in an order the input chooses.
#include "fuzz/FuzzSupport.h"
#include "storage/s3eFile.h"

#include <cstring>

// Drives one memory handle through a repeating cycle of eight plan bytes taken off the front of
// the input, the rest being the file. Each step picks a reader with one plan byte and its argument
// with another, then checks the outcome against the position before the call. It ends at the end
// of the file or after 2000 steps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Choices choices(data, size);
    uint8_t plan[8];
    for (uint8_t& step : plan) step = choices.Byte();
    if (choices.RestSize() > 1u << 20) return 0;

    // A memory handle reads the fuzzer's own buffer, so any read past the
    // end is caught.
    s3eFile* file = s3eFileOpen(reinterpret_cast<const char*>(choices.Rest()), static_cast<int>(choices.RestSize()));
    if (!file) return 0;
    const int32_t fileSize = s3eFileGetSize(file);

    char line[300];
    unsigned char block[64];
    // Steps back and unreads can keep the end out of reach, so the count bounds the run.
    for (int step = 0; step < 2000 && !s3eFileEOF(file); ++step) {
        const uint8_t op = plan[step % 8];
        const uint8_t arg = plan[(step + 3) % 8];
        const int32_t before = file->mPosition;
        switch (op % 6) {
            case 0: {
                int len = arg % 258;
                // The fill has no zero byte, so a terminator found was written by this call, not
                // left by an earlier line.
                std::memset(line, 'x', sizeof line);
                int read = s3eFileReadString(line, len, file);
                if (read) fuzz::Check(len > 0 && std::memchr(line, '\0', len) != nullptr, "a line fits its buffer");
                fuzz::Check(read || file->mPosition == before, "a failed line read leaves the position");
                break;
            }
            case 1: {
                int value = 0;
                s3eFileReadInt(&value, file);
                break;
            }
            case 2: {
                int c = s3eFileReadChar(file);
                // -1024 lies outside the signed byte range, so no byte value can pass for the end.
                fuzz::Check((c == -1024) == (before >= fileSize), "-1024 only at the end");
                fuzz::Check(c == -1024 || (c >= -128 && c <= 127), "a byte is signed");
                break;
            }
            case 3: {
                // Counts run from 0 to 64, the whole block; an arg of 65 wraps to 0.
                int count = arg % (sizeof block + 1);
                int read = s3eFileRead(block, 1, count, file);
                fuzz::Check(read ? file->mPosition == before + count : file->mPosition == before,
                            "a block read is all or nothing");
                break;
            }
            case 4:
                // Values from 128 up move backwards: 200 becomes -56.
                file->Step(static_cast<int8_t>(arg));
                break;
            default:
                s3eFileUnreadChar(file);
                break;
        }
        fuzz::Check(file->mPosition >= 0 && file->mPosition <= fileSize, "the position stays within the file");
    }
    s3eFileClose(file);
    return 0;
}
