// ud.bin as any bytes: the key store reads what is there, and a set keeps
// every other key's value and reads back its own.
#include "fuzz/FuzzSupport.h"
#include "storage/KeyStore.h"

#include <string>

namespace {

const char* const kKeys[] = {"bignews", "olnews", "tos_age", "", "123456789", "toolongkey1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Folders& folders = fuzz::Folders::Get();
    const std::string path = folders.Data() + "ud.bin";
    folders.Write(path, data, size);

    int before[std::size(kKeys)];
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        before[i] = UDGetInteger(kKeys[i]);
        fuzz::Check(UDKeyExists(kKeys[i]) || before[i] == 0, "an absent key reads as 0");
    }

    fuzz::Check(UDSetInteger("tos_age", 12345, true), "a set writes the file");
    fuzz::Check(UDGetInteger("tos_age") == 12345, "a set reads back");
    for (size_t i = 0; i < std::size(kKeys); ++i) {
        if (std::string(kKeys[i]) == "tos_age") continue;
        fuzz::Check(UDGetInteger(kKeys[i]) == before[i], "a set keeps the other keys");
    }
    return 0;
}
