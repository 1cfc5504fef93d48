/*
 * Owns a temporary directory for the lifetime of one object and offers whole-file reads and writes
 * by plain name inside it. The constructor creates the directory and the destructor deletes it
 * with its contents, so a test that ends early leaves nothing behind.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder under /tmp for one test, removed with its files afterwards.
// Its path ends in "/" like the game's data folder.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/facetfall-test-XXXXXX";
        if (mkdtemp(pattern)) mPath = std::string(pattern) + "/";
    }
    ~TempFolder()
    {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }
    std::string File(const std::string& name) const { return mPath + name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::FILE* f = std::fopen(File(name).c_str(), "wb");
        if (!f) return;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    std::string Read(const std::string& name) const
    {
        std::string bytes;
        std::FILE* f = std::fopen(File(name).c_str(), "rb");
        // A missing file reads as an empty string, just like an empty one; Exists tells them
        // apart.
        if (!f) return bytes;
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
        std::fclose(f);
        return bytes;
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

private:
    std::string mPath;
};
