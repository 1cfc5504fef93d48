#include "framework/BoardStatics.h"

#include <cstdlib>

#include "framework/Board.h"
#include "platform/FileUtils.h"
#include "services/DeviceBridge.h"

namespace {

StartupOptions sOptions;

}  // namespace

void SetStartupOptions(const StartupOptions& options) { sOptions = options; }

void SetupBoardStatics()
{
    if (sOptions.fixedSeed) std::srand(sOptions.seed);
    else std::srand(static_cast<unsigned int>(Board::GetGlobalTimeMS()));

    const std::string& dataFolder = platform::FileUtils::GetWritablePath();
    Board::SetDataFolder(dataFolder.c_str());
    Board::SetCacheFolder(sOptions.cacheFolder.empty() ? dataFolder.c_str() : sOptions.cacheFolder.c_str());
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
