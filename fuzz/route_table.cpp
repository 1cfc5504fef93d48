// Any bytes as the machine's two routing tables (the first byte tells where
// the IPv4 text ends and the IPv6 text begins): the answer does not change
// when a loopback route is added, and is yes once a real route is.
#include "fuzz/FuzzSupport.h"
#include "platform/desktop/DesktopHostInfo.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Choices choices(data, size);
    const size_t split = choices.Byte() * choices.RestSize() / 256;
    const std::string rest(reinterpret_cast<const char*>(choices.Rest()), choices.RestSize());
    const std::string v4 = rest.substr(0, split), v6 = rest.substr(split);

    const bool answer = platform::HasRouteBesidesLoopback(v4, v6);
    const std::string v4Loopback = "\nlo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n";
    const std::string v6Loopback =
        "\n00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000000 00000001 00000000 80200001 lo\n";
    fuzz::Check(platform::HasRouteBesidesLoopback(v4 + v4Loopback, v6) == answer,
                "an IPv4 loopback route changes nothing");
    fuzz::Check(platform::HasRouteBesidesLoopback(v4, v6 + v6Loopback) == answer,
                "an IPv6 loopback route changes nothing");
    fuzz::Check(platform::HasRouteBesidesLoopback(v4 + "\neth0\t00000000\t0102A8C0\t0003\n", v6),
                "a real IPv4 route is a route");
    fuzz::Check(platform::HasRouteBesidesLoopback(
                    v4, v6 + "\n20010db8000000000000000000000000 20 00000000000000000000000000000000 00 "
                             "00000000000000000000000000000000 00000100 00000001 00000000 00000001 eth0\n"),
                "a real IPv6 route is a route");
    return 0;
}
