#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The engine's file utilities: where the player's files go (the writable
// path), where the packaged resources are found (the search path), and
// whole-file reads. Paths are plain strings; folders always end in "/" so a
// file's path is the folder followed directly by its name.
class FileUtils {
public:
    // The data folder, absolute and ending in "/". Until SetWritablePath is
    // called it is $XDG_DATA_HOME/facetfall/ (or ~/.local/share/facetfall/),
    // created on first use.
    static const std::string& GetWritablePath();
    // Points the data folder elsewhere (--data-dir, tests). A relative folder
    // is made absolute against the working directory, a missing one is
    // created, and a final "/" is added when absent.
    static void SetWritablePath(const std::string& folder);
    static std::string DefaultWritablePath();

    // A folder as these utilities keep them: made absolute against the
    // working directory, ending in "/".
    static std::string AbsoluteFolder(const std::string& folder);
    // The game's own folder under the base directory an XDG variable names
    // ($VARIABLE/facetfall/), else under the home folder (~/HOME_FOLDER/facetfall/),
    // else `lastResort` in the working directory.
    static std::string UserFolder(const char* variable, const char* homeFolder, const char* lastResort);

    // The one folder relative names are looked up in (the resources folder).
    // Empty until set, and then no relative name is found: resources come
    // from their folder only, never from the working directory. Ends in "/"
    // once set.
    static const std::string& GetSearchPath();
    static void SetSearchPath(const std::string& folder);

    // An absolute name is returned as it stands; a relative name is looked up
    // along the search path. Empty when the name is empty or no such file is
    // found there.
    static std::string FullPathForFilename(const std::string& name);
    // Where a name is, or would be, whether or not a file is there: an
    // absolute name as it stands, a relative one in the search path. Empty
    // for an empty name, or a relative one while no search path is set.
    static std::string PathForFilename(const std::string& name);

    // True when the name (resolved as above) is an existing regular file.
    static bool IsFileExist(const std::string& name);

    // What a whole-file read found.
    enum class ReadResult {
        kRead,        // out holds the file
        kMissing,     // nothing is there
        kNotAFile,    // a folder, a device, a pipe or a socket: never read
        kUnreadable,  // a file that cannot be opened or read
        kTooLarge,    // a file larger than the reader allows
    };
    // More than any file of the game rightly holds; readers that know their
    // file's size pass a smaller bound.
    static constexpr size_t kLargestFile = 32u << 20;

    // Reads the regular file at fullPath whole into out, never more than
    // `largest` bytes of it: a link to a device or a pipe put in a file's
    // place is refused without waiting and without reading. out is empty
    // unless the result is kRead.
    static ReadResult ReadFile(const std::string& fullPath, size_t largest, std::vector<unsigned char>& out);
    // ReadFile with kLargestFile; true for kRead.
    static bool GetFileData(const std::string& fullPath, std::vector<unsigned char>& out);

    // The game builds a file's path from its folder and its name in buffers
    // of kPathSize bytes. A folder fits when the longest name the game gives
    // a file in it (a damaged copy's temporary file is the longest) still
    // leaves room; a longer folder would cut paths short.
    static constexpr size_t kPathSize = 512;
    static constexpr size_t kLongestFileName = 32;
    static constexpr size_t kLongestFolder = kPathSize - 1 - kLongestFileName;
    static bool FolderFits(const std::string& folder) { return folder.size() <= kLongestFolder; }

    // The names of the regular files in a folder, in no set order; empty
    // when it cannot be read.
    static std::vector<std::string> FileNamesIn(const std::string& folder);

    // Creates the folder and any missing parents; true when it exists after.
    static bool CreateDirectories(const std::string& folder);

    // Safe saves, the one way every file of the game is written: the new
    // contents go to a temporary file beside the target (path + ".tmp") and
    // are renamed over it once they are whole on the disk, so an interrupted
    // save leaves the old file as it was.
    //
    // OpenTemporary creates that temporary file new, for this save alone: a
    // file or link left in its place (by an interrupted save, or planted) is
    // removed first, never followed, and a file that appears in between
    // makes the save fail. Null (errno set) when it cannot be made.
    static std::FILE* OpenTemporary(const std::string& path);
    static std::string TemporaryPath(const std::string& path);
    // Pushes the stream's data to the disk, closes it and renames the
    // temporary over path; on any failure the temporary is removed, the old
    // file stays, and errno tells why.
    static bool CommitTemporary(std::FILE* stream, const std::string& path);
    // Closes the stream and removes the temporary.
    static void DiscardTemporary(std::FILE* stream, const std::string& path);
    // A whole save in one call.
    static bool WriteFileSafely(const std::string& path, const void* data, size_t size);

    // The last steps of a safe save: FlushToDisk pushes a stream's data
    // through to the disk; ReplaceFile renames from over to (atomic within one
    // folder; a link at `to` is replaced, not followed) and makes the rename
    // itself durable.
    static bool FlushToDisk(std::FILE* stream);
    static bool ReplaceFile(const std::string& from, const std::string& to);

    // For a port whose files are not kept on a disk by themselves (a page's
    // live in memory): the saved hook hears of every file ReplaceFile has put
    // in place, with its path, so that the port can keep it where it lasts.
    using SavedHook = void (*)(const std::string& path);
    static void SetSavedHook(SavedHook hook);
    // The resource source is asked for a file of the search path that is not
    // there (yet), with its full path; true when it has put it there. A port
    // whose resources are all at hand sets none.
    using ResourceSource = bool (*)(const std::string& fullPath);
    static void SetResourceSource(ResourceSource source);
};

}  // namespace platform
