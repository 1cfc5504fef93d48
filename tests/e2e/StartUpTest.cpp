#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using e2e::Flag;
using e2e::Int;
using e2e::Raw;
using e2e::Section;
using e2e::Text;

// First start from an empty data folder: the splash fades in from black and
// out again, the main menu comes up under the terms screen, which holds it
// until the terms dialog is answered and the consent request is over.
TEST(StartUp, SplashThenTermsThenAReactingMainMenu)
{
    e2e::ScreenRun run("start_up");
    ASSERT_TRUE(run.Run("at 5 screenshot splash_black.png\n"
                        "at 30 screenshot splash_fading_in.png\n"
                        "at 150 screenshot splash.png\n"
                        "at 150 state splash.json\n"
                        "at 310 state terms.json\n"
                        "at 310 screenshot menu_under_terms.png\n"
                        // A tap on options while the terms dialog is open does nothing.
                        "at 312 tap 755 434\n"
                        "at 318 state still_terms.json\n" +
                        e2e::FirstStart(true) +
                        "at 330 state menu.json\n"
                        "at 380 screenshot menu.png\n"
                        "at 400 quit\n"));

    EXPECT_EQ(Text(run.State("splash.json"), "top_board"), "Loader");
    const std::string terms = run.State("terms.json");
    EXPECT_EQ(Text(terms, "top_board"), "NewConsentBoard");
    EXPECT_EQ(Raw(terms, "stack"), "[\"MainMenu\"]");
    const std::string still = run.State("still_terms.json");
    EXPECT_EQ(Text(still, "top_board"), "NewConsentBoard");
    EXPECT_EQ(Int(Section(still, "screen"), "transition"), 1) << "no fade-out toward the options";
    const std::string menu = run.State("menu.json");
    EXPECT_EQ(Text(menu, "top_board"), "MainMenu");
    EXPECT_EQ(Raw(menu, "stack"), "[]");

    // Black at first, the splash part way through its fade, then in full.
    auto sum = [](e2e::Rgb c) { return c.r + c.g + c.b; };
    const e2e::Rgb full = run.Pixel("splash.png", 480, 320);
    EXPECT_LT(sum(run.Pixel("splash_black.png", 480, 320)), 40);
    EXPECT_GT(sum(full), 60);
    const int part = sum(run.Pixel("splash_fading_in.png", 480, 320));
    EXPECT_GT(part, sum(run.Pixel("splash_black.png", 480, 320)));
    EXPECT_LT(part, sum(full));
}

}  // namespace
