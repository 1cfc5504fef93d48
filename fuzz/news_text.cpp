// The news provider's text as any bytes, beside any stored news numbers:
// the items parse into their fields, the addresses become https and fit,
// and the news screen reads it, stores the news number and closes when it
// cannot show anything.
#include "fuzz/FuzzSupport.h"
#include "screens/BigNewsBoard.h"
#include "services/Downloads.h"
#include "services/News.h"
#include "storage/KeyStore.h"

#include <cstring>
#include <string>

namespace {

int32_t Int32(fuzz::Choices& choices)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(choices.Byte()) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)fuzz::Folders::Get();
    fuzz::Choices choices(data, size);
    UDSetInteger("bignews", Int32(choices), true);
    UDSetInteger("olnews", Int32(choices), true);
    const char* text = reinterpret_cast<const char*>(choices.Rest());
    const int length = static_cast<int>(choices.RestSize());

    NewsText news;
    ParseNewsText(length > 0 ? text : "", length, &news);
    for (const char* address : {news.image, news.link}) {
        fuzz::Check(std::strlen(address) < NewsText::kAddressSize, "an address fits its field");
        fuzz::Check(std::strncmp(address, "http://", 7) != 0, "no address stays plain http");
    }
    fuzz::Check(!news.hasImage || news.hasNumber, "items come in order");
    fuzz::Check(!news.hasOnlineNumber || news.hasLink, "items come in order");

    SetNewsData(text, length);
    BigNewsBoard::AnythingNew();
    BigNewsBoard::NewsOnline();
    BigNewsBoard::SynchWithNewsOnline();
    {
        // Without a connection the picture is never asked for.
        BigNewsBoard board;
    }
    SetNewsData(nullptr, 0);
    return 0;
}
