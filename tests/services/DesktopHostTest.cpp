/*
 * Checks the desktop host from its parts up to its public entry points. The helpers that read a
 * locale, a route table or an id file get their input as arguments, so the results do not depend
 * on the machine. One test goes through SetHost and CallHost with a signature, and the later ones
 * drive a host object directly. Work given to a host with post or postAfterFrames runs only inside
 * poll(), so those tests count polls to fix when it is due. Cases that could block or eat memory
 * run in a child process whose exit code is the verdict.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopHostInfo.h"
#include "tests/common/TempFolder.h"

TEST(DesktopHostInfo, LanguageAndCountryFromTheLocale)
{
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
    };
    // The language ends at '_' and the country at the following '.' or '@': "sr_RS@latin" gives
    // "sr" and "RS". "C" and "POSIX" name no language and count as English without a country,
    // while an empty locale stays empty instead of becoming "en".
    const Case cases[] = {
        {"de_AT.UTF-8", "de", "AT"},
        {"en_US", "en", "US"},
        {"sr_RS@latin", "sr", "RS"},
        {"fr", "fr", ""},
        {"C.UTF-8", "en", ""},
        {"POSIX", "en", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::LanguageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(platform::CountryFromLocale(c.locale), c.country) << c.locale;
    }
}

TEST(DesktopHostInfo, HostAnswersWithTheLocaleOfTheEnvironment)
{
    // A variable set to nothing has to count as absent, or LANG would not get its turn. Setting
    // both also hides whatever the shell that started the tests had in them.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "de_AT.UTF-8", 1);
    platform::DesktopHost host(platform::DesktopHostSettings{true, ""});
    platform::HostValue value;
    // CallHost asks whichever host is registered here, so this has to come before the first
    // question.
    platform::SetHost(&host);
    ASSERT_TRUE(platform::CallHost("com/kelvane/KVKSink", "getCountryCode", "()Ljava/lang/String;", {}, &value));
    EXPECT_EQ(value.text, "AT");
    ASSERT_TRUE(platform::CallHost("com/kelvane/KVKSink", "getLanguageCode", "()Ljava/lang/String;", {}, &value));
    EXPECT_EQ(value.text, "de");
    // LC_ALL wins over LANG.
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    // The same host object answers differently after the change, so the locale has to be read at
    // the question and not kept from construction.
    ASSERT_TRUE(platform::CallHost("com/kelvane/KVKSink", "getCountryCode", "()Ljava/lang/String;", {}, &value));
    EXPECT_EQ(value.text, "BR");
    unsetenv("LC_ALL");
    // The host is a local object; the global pointer must not outlive it.
    platform::SetHost(nullptr);
}

TEST(DesktopHostInfo, ConnectionNeedsARouteBesidesLoopback)
{
    // The first argument has the layout of Linux's /proc/net/route, headed by this line, and the
    // second that of /proc/net/ipv6_route, which has no heading.
    const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    // Destination ::1 with a prefix of hexadecimal 80, that is 128 bits, on device lo.
    const std::string v6lo =
        "00000000000000000000000000000001 80 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n";
    // A link-local route exists on an interface that is merely up, so it must not count as a
    // connection.
    const std::string v6linkLocal =
        "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n";
    // Differs from the link-local line in the destination only, so the destination alone has to
    // decide between the two.
    const std::string v6global =
        "20010db8000000000000000000000000 40 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n";
    EXPECT_FALSE(platform::HasRouteBesidesLoopback("", ""));
    EXPECT_FALSE(platform::HasRouteBesidesLoopback(header, v6lo + v6linkLocal));
    // The IPv4 table writes addresses as byte-reversed hexadecimal, so 0000007F is the loopback
    // network. The row is cut after the flags, which the reader has to accept.
    EXPECT_FALSE(platform::HasRouteBesidesLoopback(header + "lo\t0000007F\t00000000\t0001\n", ""));
    // Destination 00000000 is the default route, here through a gateway on eth0.
    EXPECT_TRUE(platform::HasRouteBesidesLoopback(header + "eth0\t00000000\t0102A8C0\t0003\n", ""));
    EXPECT_TRUE(platform::HasRouteBesidesLoopback(header, v6lo + v6global));
}

TEST(DesktopHostInfo, InstallationIdIsKeptInTheHostsOwnFile)
{
    const TempFolder temp("facetfall-host-id");
    const std::string& folder = temp.Path();
    const std::string first = platform::LoadOrCreateHostId(folder);
    // 32 characters is the length of a whole identifier; the damaged file below fails by having 5.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(platform::LoadOrCreateHostId(folder), first);
    // The file name is appended directly, so a folder has to be passed with its trailing slash.
    EXPECT_TRUE(std::filesystem::exists(folder + "host_id"));

    // A damaged file is replaced by a fresh identifier, kept from then on.
    std::filesystem::resize_file(folder + "host_id", 5);
    const std::string second = platform::LoadOrCreateHostId(folder);
    EXPECT_NE(second, first);
    EXPECT_EQ(platform::LoadOrCreateHostId(folder), second);

    // Without a folder every run gets its own.
    EXPECT_NE(platform::LoadOrCreateHostId(""), platform::LoadOrCreateHostId(""));
}

namespace {

// Body of the child process. It reports through its exit code, since a failed expectation in a
// child would not reach the parent's results.
[[noreturn]] void ExitWithTheHostIdKept(const std::string& folder)
{
    // The default action of SIGALRM ends the process by signal, which ExitedWithCode(0) does not
    // accept.
    alarm(20);
#if !defined(__SANITIZE_ADDRESS__)
    // A reader that reads without end runs out of memory soon (the sanitizer
    // reserves far more address space than this, so there only the alarm).
    const rlimit memory = {256u << 20, 256u << 20};
    setrlimit(RLIMIT_AS, &memory);
#endif
    const std::string id = platform::LoadOrCreateHostId(folder);
    // The second load must return the same identifier, which shows that the first one replaced or
    // accepted what stood there and left it readable.
    const bool kept = id.size() == 32 && platform::LoadOrCreateHostId(folder) == id;
    std::exit(kept ? 0 : 1);
}

}  // namespace

// Whatever stands in the id file's place, the host comes up at once with an
// id it keeps, and what the place pointed to is left alone. Each case runs
// in a child with an alarm, so a reader that waits or reads without end
// fails instead of holding up the tests.
TEST(DesktopHostInfo, AnIdFileThatIsNoFileIsReplacedWithoutBeingRead)
{
    const TempFolder temp("facetfall-host-place");
    // Ends in a slash because the id's file name is appended as it is.
    const std::string folder = temp.File("place/");
    const struct {
        const char* name;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a link to /dev/zero", [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
        {"a link to /dev/urandom", [](const std::string& path) { symlink("/dev/urandom", path.c_str()); }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"a file of 64 MB",
         [](const std::string& path) {
             // Begins with a well-formed 32-character line, and resize_file then fills up to 64 MB
             // with zero bytes. The start looks right, so only the size sets this file apart.
             std::ofstream(path) << "0123456789abcdef0123456789abcdef\n";
             std::filesystem::resize_file(path, 64u << 20);
         }},
    };
    for (const auto& c : cases) {
        // The previous case leaves an id file behind, and symlink and mkfifo both fail when the
        // name is taken. remove_all deletes a link itself and not its target.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.make(folder + "host_id");
        EXPECT_EXIT(ExitWithTheHostIdKept(folder), testing::ExitedWithCode(0), "") << c.name;
        // The child's files are still there for the parent to look at. symlink_status does not
        // follow links, so a link left in place fails even if it leads to a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder + "host_id"))) << c.name;
    }
}

TEST(DesktopHost, SignaturesAndArgumentsMustAgree)
{
    struct Case {
        const char* signature;
        bool valid;
        const char* parameters;
        char result;
    };
    // Each parameter becomes one letter: s for a string, z for a flag, i for an integer; v occurs
    // only as a result. So "(V)V" is refused, as are a missing result, a class other than String,
    // and anything after the result, as in "()VV".
    const Case cases[] = {
        {"()V", true, "", 'v'},
        {"()Z", true, "", 'z'},
        {"(Ljava/lang/String;Z)V", true, "sz", 'v'},
        {"(I)Ljava/lang/String;", true, "i", 's'},
        {"(V)V", false, "", 0},
        {"()", false, "", 0},
        {"(Ljava/lang/Object;)V", false, "", 0},
        {"()VV", false, "", 0},
    };
    for (const Case& c : cases) {
        std::string parameters;
        char result = 0;
        const bool valid = platform::ParseHostSignature(c.signature, &parameters, &result);
        EXPECT_EQ(valid, c.valid) << c.signature;
        // The two outputs mean something only for a valid signature, so a refused one is not
        // compared.
        if (valid) {
            EXPECT_EQ(parameters, c.parameters) << c.signature;
            EXPECT_EQ(result, c.result) << c.signature;
        }
    }

    platform::DesktopHost host(platform::DesktopHostSettings{true, ""});
    platform::HostMethod method;
    // A method is found by name and signature together: md5 exists, but not as "()V".
    EXPECT_FALSE(host.findStaticMethod("com/kelvane/KVKSink", "md5", "()V", &method));
    ASSERT_TRUE(host.findStaticMethod("com/kelvane/KVKSink", "md5", "(Ljava/lang/String;)Ljava/lang/String;", &method));
    // A flag where a text belongs is refused, not misread.
    platform::HostValue value = host.callStatic(method, {platform::HostArg::Bool(true)});
    EXPECT_TRUE(value.failed);
    EXPECT_TRUE(value.isNull);
    value = host.callStatic(method, {platform::HostArg::String("abc")});
    EXPECT_EQ(value.text, "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DesktopHost, AnswersMadeAwayFromTheFrameWaitForPoll)
{
    platform::DesktopHost host(platform::DesktopHostSettings{true, ""});
    int delivered = 0;
    // post() only queues, even when called from the thread that polls; the counter stays at 0
    // until poll() and does not move again on the second one.
    host.post([&delivered]() { ++delivered; });
    EXPECT_EQ(delivered, 0);
    host.poll();
    EXPECT_EQ(delivered, 1);
    host.poll();
    EXPECT_EQ(delivered, 1);
    // Nothing pending: the script's answers are refused.
    EXPECT_FALSE(host.answerDialog(1));
    EXPECT_FALSE(host.answerInput("x"));
    EXPECT_FALSE(host.answerInputCancel());
}

TEST(DesktopHost, WorkPostedForLaterWaitsItsFrames)
{
    platform::DesktopHost host(platform::DesktopHostSettings{true, ""});
    std::vector<std::string> ran;
    // A wait of n frames lets n polls pass and runs on the next. With 2 the work runs on the third
    // poll, with 0 on the first, so "next" overtakes "later" although it was posted second.
    host.postAfterFrames(2, [&ran]() { ran.push_back("later"); });
    host.postAfterFrames(0, [&ran]() { ran.push_back("next"); });
    host.poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"next"}));
    host.poll();
    // The second poll is the last one that "later" has to sit out.
    EXPECT_EQ(ran.size(), 1u);
    host.poll();
    EXPECT_EQ(ran, (std::vector<std::string>{"next", "later"}));
    host.poll();
    EXPECT_EQ(ran.size(), 2u);
}
