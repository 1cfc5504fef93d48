// The words the pictures show the player: the game is played with a mouse as
// well as a finger, and a move is one piece moved until another one is, not
// each slide of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "tools/assetgen/PlayerTexts.h"

namespace {

std::vector<std::string> AllWords()
{
    std::vector<std::string> all;
    for (const texts::Balloon& b : texts::kTutorialBalloons) {
        all.push_back(b.text);
        if (b.action) all.push_back(b.action);
    }
    for (const texts::Rule& r : texts::kHelpRules) {
        all.push_back(r.head);
        all.push_back(r.text);
    }
    return all;
}

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool Has(const std::string& text, const char* word)
{
    return std::regex_search(text, std::regex(std::string("\\b") + word + "\\b"));
}

}  // namespace

TEST(PlayerTexts, WordsSuitAMouseAndCountMovesAsTheGameDoes)
{
    for (const std::string& words : AllWords()) {
        const std::string text = Lower(words);
        EXPECT_FALSE(Has(text, "fingers?")) << words;
        EXPECT_FALSE(Has(text, "touch(es)?")) << words;
        if (Has(text, "tap")) {
            EXPECT_TRUE(Has(text, "click")) << words;
        }
        EXPECT_FALSE(Has(text, "each slide")) << words;
        EXPECT_FALSE(Has(text, "slides? (counts as|is) one move")) << words;
    }
}
