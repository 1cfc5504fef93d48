#include "framework/BoardStatics.h"

#include <string>

#include "framework/Board.h"
#include "platform/CachePath.h"
#include "platform/FileUtils.h"
#include "platform/LaunchOptions.h"
#include "services/DeviceBridge.h"

void SetupBoardStatics()
{
    platform::SeedRandom(static_cast<unsigned int>(Board::GetGlobalTimeMS()));

    // Downloads go to a cache folder of their own, apart from the player's files.
    Board::SetDataFolder(platform::FileUtils::GetWritablePath().c_str());
    Board::SetCacheFolder(platform::GetCachePath().c_str());
    Board::SetResourceFolder("");

    // The host is asked twice, once for each id; a null answer skips its id.
    std::string id;
    bool isNull = true;
    bool absent = false;
    if (KSinkString("getUniqueID", &id, &isNull) && !isNull) absent = Board::SetDeviceID(id.c_str()) || absent;
    if (KSinkString("getUniqueID", &id, &isNull) && !isNull) absent = Board::SetUniqueID(id.c_str()) || absent;
    if (absent) Board::SaveID();

    std::string code;
    if (KSinkString("getCountryCode", &code, &isNull) && !isNull) Board::SetCountryCode(code.c_str());
    if (KSinkString("getLanguageCode", &code, &isNull) && !isNull) Board::SetLanguageCode(code.c_str());
}
