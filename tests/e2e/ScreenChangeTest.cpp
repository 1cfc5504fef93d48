#include <gtest/gtest.h>

#include "GameBinary.h"

namespace {

// The first screen fades in from black; a tap fades it out to black and the
// next screen, in another colour, fades in.
TEST(ScreenChange, TapFadesOutToTheNextScreenWhichFadesIn)
{
    e2e::GameBinary game;
    const std::string script =
        "at 10 screenshot fading-in.png\n"
        "at 40 screenshot first.png\n"
        "at 45 tap 480 320\n"
        "at 58 screenshot fading-out.png\n"
        "at 90 screenshot next-fading-in.png\n"
        "at 120 screenshot next.png\n"
        "at 121 quit\n";
    std::string withFolder;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const size_t shot = line.find("screenshot ");
        if (shot != std::string::npos) line.insert(shot + 11, game.Folder());
        withFolder += line + "\n";
    }
    ASSERT_EQ(game.Run(withFolder, {"--frames", "200", "--state-out", game.File("state.json")}), 0)
        << game.Errors();

    // A point of the plain background of each page.
    auto at = [&game](const char* shot) { return game.Pixel(shot, 700, 100); };
    const e2e::Rgb first = at("first.png"), next = at("next.png");
    EXPECT_NEAR(first.r, 40, 3);
    EXPECT_NEAR(first.g, 110, 3);
    EXPECT_NEAR(first.b, 200, 3);
    EXPECT_NEAR(next.r, 220, 3);
    EXPECT_NEAR(next.g, 140, 3);
    EXPECT_NEAR(next.b, 30, 3);

    // Part way, each page shows through a black cover: darker, same hue.
    struct Fade {
        const char* shot;
        e2e::Rgb page;
    };
    auto sum = [](e2e::Rgb c) { return c.r + c.g + c.b; };
    for (const Fade& f : {Fade{"fading-in.png", first}, Fade{"fading-out.png", first},
                          Fade{"next-fading-in.png", next}}) {
        const e2e::Rgb p = at(f.shot);
        EXPECT_GT(sum(p), 30) << f.shot;
        EXPECT_LT(sum(p), sum(f.page) - 60) << f.shot;
        EXPECT_EQ(p.b > p.r, f.page.b > f.page.r) << f.shot;
    }

    EXPECT_NE(game.Read("state.json").find("\"top_board\": \"FadeDemoBoard\""), std::string::npos);
}

}  // namespace
