#pragma once

// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the object goes. Its path ends in "/" like the
// game's data folder, so a file's path is the folder and the name.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// A file's bytes; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::string bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
    std::fclose(f);
    return bytes;
}

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "facetfall-test")
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / (prefix + "-XXXXXX")).string();
        if (!error && mkdtemp(&pattern[0])) mPath = pattern + "/";
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when no folder could be made.
    bool Ok() const { return !mPath.empty(); }
    const std::string& Path() const { return mPath; }

    // The path of a file in the folder; nothing is made.
    std::string File(const std::string& name) const { return mPath + name; }
    // The same, with the folders the name passes through made.
    std::string FileWithFolders(const std::string& name) const
    {
        const std::string path = File(name);
        const size_t slash = path.rfind('/');
        std::error_code ignored;
        std::filesystem::create_directories(path.substr(0, slash), ignored);
        return path;
    }

    // Writes the bytes into the named file, making its folders; false when
    // it cannot.
    bool Write(const std::string& name, const std::string& bytes) const
    {
        std::FILE* f = std::fopen(FileWithFolders(name).c_str(), "wb");
        if (!f) return false;
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return std::fclose(f) == 0 && written;
    }

    // The named file's bytes; empty when it cannot be read.
    std::string Read(const std::string& name) const { return ReadWholeFile(File(name)); }

    bool Exists(const std::string& name) const
    {
        std::error_code ignored;
        return std::filesystem::exists(File(name), ignored);
    }

private:
    std::string mPath;
};
