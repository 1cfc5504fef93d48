// rd.bin as any bytes: the rating prompt's counters load, count on (starts,
// finished levels, answers) without overflowing, and what is saved loads
// back the same.
#include "fuzz/FuzzSupport.h"
#include "services/RateManager.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Choices choices(data, size);
    const uint8_t answer = choices.Byte();
    const std::string path = fuzz::Folders::Get().Data() + "rd.bin";
    fuzz::Folders::Get().Write(path, choices.Rest(), choices.RestSize());

    RateManager::Unload();
    RateManager::LoadData();
    RateManager::OnResume();
    RateManager::OnResume();
    RateManager::IncPlayCount();
    RateManager::TimeForDialog(true);
    RateManager::HasSeenDialog();
    RateManager::ShouldHaveNoButton();
    // Any answer but "Rate it", which would open the store's page.
    if (answer % 3) RateManager::NativeRateDialogCallback(answer % 3 + 1);
    RateManager::OnPause();

    const std::string saved = ReadWhole(path);
    fuzz::Check(saved.size() == 21, "the counters are saved whole");
    RateManager::Unload();
    RateManager::LoadData();
    RateManager::SaveData();
    fuzz::Check(ReadWhole(path) == saved, "saved counters load back the same");
    return 0;
}
