// The desktop host's id file as any bytes: what the host reads from it is
// no id at all or one of 32 hexadecimal digits, the one the text holds. (An
// id made afresh, and kept, is the unit tests' business: it writes a file.)
#include "fuzz/FuzzSupport.h"
#include "platform/desktop/DesktopHostInfo.h"

#include <cctype>
#include <string>

namespace {

bool IsId(const std::string& id)
{
    if (id.size() != 32) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = fuzz::Folders::Get().Data();
    fuzz::Folders::Get().Write(folder + "host_id", data, size);

    const std::string read = platform::ReadHostId(folder);
    fuzz::Check(read.empty() || IsId(read), "what is read is no id or an id of 32 hexadecimal digits");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool readable = size <= platform::kLargestHostIdFile;
    fuzz::Check(read == (readable ? platform::StoredHostId(text) : std::string()),
                "the id read is the one the file holds");
    return 0;
}
