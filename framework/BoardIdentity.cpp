// The device identity, kept in "dot.gif" in the data folder: two lines, the
// device id and the unique id. The first value ever offered stays for good.
#include <cstdio>
#include <cstring>

#include "framework/Board.h"
#include "storage/TextUtils.h"
#include "storage/s3eFile.h"

namespace {

constexpr int kIdSize = 64;
// Two ids and their line breaks; anything much larger is no identity file.
constexpr size_t kLargestIdentityFile = 4096;

const char* IdentityPath()
{
    return FormatString("%sdot.gif", Board::GetDataFolder());
}

// The first word of the file's line number `line` (0 or 1) into id; false
// when the file is missing or holds no word there.
bool ReadStoredId(int line, char* id)
{
    s3eFile* file = s3eFileOpenRead(IdentityPath(), kLargestIdentityFile);
    if (!file) return false;
    char text[kIdSize] = "";
    bool found = true;
    for (int i = 0; i <= line && found; ++i) found = s3eFileReadString(text, sizeof text, file) == 1;
    s3eFileClose(file);
    char word[kIdSize] = "";
    if (!found || std::sscanf(text, "%63s", word) != 1) return false;
    std::snprintf(id, kIdSize, "%s", word);
    return true;
}

// A file without a usable id counts as absent, so the next save mends it.
bool SetId(int line, char* id, const char* fallback)
{
    if (ReadStoredId(line, id)) return false;
    std::snprintf(id, kIdSize, "%s", fallback ? fallback : "");
    return true;
}

}  // namespace

bool Board::SetDeviceID(const char* fallback)
{
    return SetId(0, sDeviceID, fallback);
}
bool Board::SetUniqueID(const char* fallback)
{
    return SetId(1, sUniqueID, fallback);
}

void Board::SaveID()
{
    s3eFile* file = s3eFileOpenReplacing(IdentityPath());
    if (!file) return;
    char text[2 * kIdSize + 2];
    const int length = std::snprintf(text, sizeof text, "%s\n%s\n", sDeviceID, sUniqueID);
    s3eFileWrite(text, 1, length, file);
    s3eFileCommit(file);
}
