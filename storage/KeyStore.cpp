#include "storage/KeyStore.h"

#include "framework/Board.h"
#include "storage/TextUtils.h"
#include "storage/s3eFile.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// ud.bin: a signed 32-bit record count, then the records, 14 bytes each: a
// 10-byte NUL-padded key and a signed 32-bit value, all little-endian.
namespace {

constexpr int kKeySize = 10;
constexpr int kRecordSize = kKeySize + 4;
// Thousands of keys; the game keeps three.
constexpr size_t kLargestStore = 64 * 1024;

struct Record {
    char key[kKeySize];
    int32_t value;
};

std::string StorePath()
{
    return FormatString("%sud.bin", Board::GetDataFolder());
}

// The key as the file holds it: at most 9 characters, zero-padded.
void KeyField(char field[kKeySize], const char* key)
{
    std::memset(field, 0, kKeySize);
    std::strncpy(field, key, kKeySize - 1);
}

// Reads the records the file really holds: a count that is negative or
// larger than the file's records never makes us read or allocate beyond it.
// False when the file is missing or empty.
bool ReadStore(std::vector<Record>& records)
{
    records.clear();
    s3eFile* file = s3eFileOpenRead(StorePath().c_str(), kLargestStore);
    if (!file) return false;

    int32_t count = 0;
    if (s3eFileReadInt32(&count, file)) {
        int32_t present = (s3eFileGetSize(file) - 4) / kRecordSize;
        if (count > present) count = present;
        for (int32_t i = 0; i < count; i++) {
            Record r;
            s3eFileRead(r.key, kKeySize, 1, file);
            s3eFileReadInt32(&r.value, file);
            // A damaged field may lack its terminator; keep it a string.
            r.key[kKeySize - 1] = '\0';
            records.push_back(r);
        }
    }
    s3eFileClose(file);
    return true;
}

// Index of the first record with the key, or -1.
int Find(const std::vector<Record>& records, const char* key)
{
    char field[kKeySize];
    KeyField(field, key);
    for (size_t i = 0; i < records.size(); i++) {
        if (std::strncmp(records[i].key, field, kKeySize) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int UDGetInteger(const char* key)
{
    if (!key) return 0;
    std::vector<Record> records;
    ReadStore(records);
    int index = Find(records, key);
    return index >= 0 ? records[index].value : 0;
}

bool UDKeyExists(const char* key)
{
    if (!key) return false;
    std::vector<Record> records;
    ReadStore(records);
    return Find(records, key) >= 0;
}

bool UDSetInteger(const char* key, int value, bool)
{
    if (!key) return false;
    std::vector<Record> records;
    ReadStore(records);

    int index = Find(records, key);
    if (index >= 0) {
        records[index].value = value;
    } else {
        Record r;
        KeyField(r.key, key);
        r.value = value;
        records.push_back(r);
    }

    s3eFile* file = s3eFileOpenReplacing(StorePath().c_str());
    if (!file) return false;
    bool ok = s3eFileWriteInt32(static_cast<int32_t>(records.size()), file);
    for (const Record& r : records) {
        ok = ok && s3eFileWrite(r.key, kKeySize, 1, file) && s3eFileWriteInt32(r.value, file);
    }
    if (!ok) {
        s3eFileDiscard(file);
        return false;
    }
    return s3eFileCommit(file);
}
