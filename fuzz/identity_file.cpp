// dot.gif as any bytes: each identity is a single word that fits its field,
// or the fallback when the file holds none; once saved, the same identities
// read back.
#include "fuzz/FuzzSupport.h"

#include <cstring>
#include <string>

namespace {

bool IsOneWord(const char* id)
{
    size_t length = std::strlen(id);
    if (length == 0 || length >= 64) return false;
    for (size_t i = 0; i < length; ++i)
        if (id[i] == ' ' || id[i] == '\t' || id[i] == '\n' || id[i] == '\r') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::Folders& folders = fuzz::Folders::Get();
    folders.Write(folders.Data() + "dot.gif", data, size);

    bool deviceFallback = Board::SetDeviceID("device-fallback");
    bool uniqueFallback = Board::SetUniqueID("unique-fallback");
    const std::string device = Board::GetDeviceID();
    const std::string unique = Board::GetUniqueID();
    fuzz::Check(IsOneWord(device.c_str()) && IsOneWord(unique.c_str()), "an identity is one word that fits");
    fuzz::Check(!deviceFallback || device == "device-fallback", "a missing device id falls back");
    fuzz::Check(!uniqueFallback || unique == "unique-fallback", "a missing unique id falls back");

    Board::SaveID();
    fuzz::Check(!Board::SetDeviceID("other") && !Board::SetUniqueID("other"), "saved identities are found");
    fuzz::Check(device == Board::GetDeviceID() && unique == Board::GetUniqueID(), "saved identities read back");
    return 0;
}
