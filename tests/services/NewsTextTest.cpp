/*
 * Checks how a news text is split into its items, how plain web addresses are made secure, and how
 * the raw text is kept between calls. The parser tells items apart by their order: number, image
 * address, link address, online number, each with a flag that says whether it was found. The
 * provider's text is shared by the whole process, so its test clears what it set.
 */
#include "services/News.h"

#include <gtest/gtest.h>

#include <string>

#include "services/Downloads.h"

namespace {

TEST(NewsText, ItemsBetweenCommentsAndBlankLines)
{
    // The link follows its comment on the same line, and the # inside the address must not open
    // another comment.
    const std::string text =
        "# the news of the week #\n"
        "7\n"
        "\n"
        "http://news.example/pic.png\n"
        "# where a tap leads # https://news.example/read#more\n"
        "\r\n"
        "12\n";
    NewsText news;
    ParseNewsText(text.c_str(), static_cast<int>(text.size()), &news);
    EXPECT_TRUE(news.hasNumber);
    EXPECT_EQ(news.number, 7);
    EXPECT_TRUE(news.hasImage);
    EXPECT_STREQ(news.image, "https://news.example/pic.png");
    EXPECT_TRUE(news.hasLink);
    EXPECT_STREQ(news.link, "https://news.example/read#more");
    EXPECT_TRUE(news.hasOnlineNumber);
    EXPECT_EQ(news.onlineNumber, 12);
}

TEST(NewsText, MissingItemsStayUnset)
{
    struct Case {
        const char* text;
        bool number, image, link, online;
    };
    const Case cases[] = {
        {"", false, false, false, false},
        {"# only a comment #", false, false, false, false},
        {"5\n", true, false, false, false},
        {"5\nhttps://a.example/p.png\n", true, true, false, false},
        {"5\nhttps://a.example/p.png\nhttps://a.example/\n", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NewsText news;
        // The length is 0 in each case, yet items are expected, so it must not be taken to mean an
        // empty text.
        ParseNewsText(c.text, 0, &news);
        EXPECT_EQ(news.hasNumber, c.number);
        EXPECT_EQ(news.hasImage, c.image);
        EXPECT_EQ(news.hasLink, c.link);
        EXPECT_EQ(news.hasOnlineNumber, c.online);
    }
}

TEST(NewsText, PlainAddressesBecomeSecureWithinTheirRoom)
{
    struct Case {
        std::string in, out;
    };
    const std::string longPath(260, 'p');
    const Case cases[] = {
        {"http://a.example/x", "https://a.example/x"},
        {"https://a.example/x", "https://a.example/x"},
        {"HTTP://a.example/x", "https://a.example/x"},
        {"Http://a.example/x", "https://a.example/x"},
        {"ftp://a.example/http://", "ftp://a.example/http://"},
        {"http://" + longPath, ("https://" + longPath).substr(0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        char out[NewsText::kAddressSize];
        SecureNewsAddress(out, c.in.c_str());
        EXPECT_EQ(std::string(out), c.out);
    }
}

TEST(NewsProvider, EmptyUntilFilled)
{
    EXPECT_EQ(GetNewsLen(), 0);
    EXPECT_EQ(GetNewsData(), nullptr);
    SetNewsData("3\nhttp://x\n", 11);
    EXPECT_EQ(GetNewsLen(), 11);
    EXPECT_STREQ(GetNewsData(), "3\nhttp://x\n");
    SetNewsData(nullptr, 0);
    EXPECT_EQ(GetNewsLen(), 0);
    EXPECT_EQ(GetNewsData(), nullptr);
}

}  // namespace
