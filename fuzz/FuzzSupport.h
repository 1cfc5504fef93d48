#pragma once

#include "framework/Board.h"
#include "platform/FileUtils.h"

#include <sanitizer/common_interface_defs.h>

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Scratch folders for the harnesses whose readers take a file: a data folder
// and a resource folder of this process, in memory-backed /dev/shm when there
// is one, set up as the game's folders and removed at exit. Resource files
// are written under Resources() and opened by their relative names.
namespace fuzz {

class Folders {
public:
    static Folders& Get()
    {
        static Folders folders;
        return folders;
    }

    const std::string& Data() const { return mData; }
    const std::string& Resources() const { return mResources; }

    // Writes the input as a whole file; the folder part of name is created.
    void Write(const std::string& path, const uint8_t* data, size_t size) const
    {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) std::abort();  // the harness itself is broken, not the reader
        if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
        std::fclose(f);
    }
    void Write(const std::string& path, const std::string& text) const
    {
        Write(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

private:
    Folders()
    {
        mRoot = ScratchRoot();
        mData = mRoot + "/data/";
        mResources = mRoot + "/resources/";
        std::filesystem::create_directories(mData);
        std::filesystem::create_directories(mResources);
        // As in the game: resources are found along the search path, and the
        // screen base's resource prefix stays empty.
        Board::SetDataFolder(mData.c_str());
        Board::SetCacheFolder(mData.c_str());
        platform::FileUtils::SetSearchPath(mResources);
    }
    // A repeatable run names the folder (FACETFALL_FUZZ_SCRATCH), since the
    // search also follows the bytes of the paths the readers compare.
    static std::string ScratchRoot()
    {
        if (const char* fixed = std::getenv("FACETFALL_FUZZ_SCRATCH"); fixed && *fixed) {
            std::error_code ignored;
            std::filesystem::remove_all(fixed, ignored);
            std::filesystem::create_directories(fixed, ignored);
            return fixed;
        }
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/facetfall-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
    ~Folders()
    {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }

    std::string mRoot, mData, mResources;
};

// Takes small choices off the front of an input and leaves the rest as the
// file's bytes.
class Choices {
public:
    Choices(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

    uint8_t Byte()
    {
        if (mSize == 0) return 0;
        --mSize;
        return *mData++;
    }
    const uint8_t* Rest() const { return mData; }
    size_t RestSize() const { return mSize; }

private:
    const uint8_t* mData;
    size_t mSize;
};

// The text parsers' input: eight choices of call off the front, the rest the
// text. The text is the fuzzer's own buffer, without a terminator, so that
// a read past its length is caught; an empty one is a C string "".
struct ParserPlan {
    uint8_t plan[8];
    const char* text;
    uint64_t length;

    ParserPlan(const uint8_t* data, size_t size)
    {
        Choices choices(data, size);
        for (uint8_t& step : plan) step = choices.Byte();
        text = reinterpret_cast<const char*>(choices.Rest());
        length = choices.RestSize();
        if (length == 0) text = "";
    }

    // The call of a step, and the buffer it copies into (1..40 bytes, exactly
    // sized, so that an overrun is caught).
    uint8_t Call(int step) const { return plan[step % 8]; }
    std::vector<char> Buffer(int step) const { return std::vector<char>(1 + plan[(step + 5) % 8] % 40, 'x'); }
};

// A promise of a reader that an input broke: reported like a crash, so that
// libFuzzer keeps the input.
inline void Check(bool ok, const char* promise)
{
    if (ok) return;
    __sanitizer_report_error_summary(promise);
    std::abort();
}

}  // namespace fuzz
