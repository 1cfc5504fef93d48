/*
 * Registers two sections of the state dump, "screen" and "consent", each a function that returns a
 * JSON object as text. The screen section writes the top board's name and the transition state,
 * then lets TopBoardFields find the board's class and add the fields for it. The text is put
 * together by hand, so the helpers at the top share one rule: a field brings its own leading comma
 * and can't come first in an object.
 */
#include "screens/ScreenStateSection.h"

#include <string>

#include "framework/StateDump.h"
#include "framework/Transition.h"
#include "screens/CreditsBoard.h"
#include "screens/FunStatsBoard.h"
#include "screens/HelpBoard.h"
#include "screens/HighScoresBoard.h"
#include "screens/LevelBoard.h"
#include "screens/MainMenu.h"
#include "screens/OptionsBoard.h"
#include "screens/SettingsBoard.h"
#include "services/UMPManager.h"
#include "widgets/AlphaButton.h"

namespace {

std::string Flag(bool on)
{
    return on ? "true" : "false";
}
std::string Number(int n)
{
    return std::to_string(n);
}

// The value goes in as it is: Field("page", Number(2)) gives , "page": 2. Text has to pass through
// JsonString first, or the result is not valid JSON.
std::string Field(const char* key, const std::string& value)
{
    return ", \"" + std::string(key) + "\": " + value;
}

std::string LevelBoardFields(const LevelBoard* b)
{
    int locked = 0, levels = 0;
    Traverser<AlphaButton*> t;
    // The traverser is valid only if this first call returns true; with no buttons both counts
    // stay 0.
    if (b->mLevelButtons.GetButtonTraverser(t)) do {
            ++levels;
            if (t.Value()->disabled()) ++locked;
        } while (t.Next());
    std::string checked = "[";
    // Gives, say, [true, false, false]; the closing bracket is added where the field is written.
    for (int d = 0; d < 3; ++d) checked += std::string(d ? ", " : "") + Flag(b->mDifficultyButtons[d]->checked());
    // Page, page count and sweep position come from Board's static functions, not from b.
    return Field("page", Number(Board::SweepHPage())) + Field("pages", Number(Board::SweepHPages())) +
           Field("sweep_x", Number(static_cast<int>(Board::SweepX()))) + Field("levels", Number(levels)) +
           Field("locked", Number(locked)) + Field("difficulty_checked", checked + "]") +
           Field("scroll_left_enabled", Flag(!b->mScrollLeft->disabled())) +
           Field("scroll_right_enabled", Flag(!b->mScrollRight->disabled())) +
           Field("buttons_enabled", Flag(b->mFixedButtons.IsEnabled()));
}

// A board of a class not tried here adds nothing, so only its name and the transition are dumped.
std::string TopBoardFields(const Board* top)
{
    if (auto* b = dynamic_cast<const LevelBoard*>(top)) return LevelBoardFields(b);
    if (auto* b = dynamic_cast<const MainMenu*>(top)) return Field("buttons_enabled", Flag(b->mButtons.IsEnabled()));
    if (auto* b = dynamic_cast<const OptionsBoard*>(top))
        return Field("buttons_enabled", Flag(b->mButtons.IsEnabled())) + Field("scores_reset", Flag(b->mScoresReset)) +
               Field("from_main_menu", Flag(b->mFromMainMenu));
    if (auto* b = dynamic_cast<const SettingsBoard*>(top))
        return Field("sounds_checked", Flag(b->mSoundsBox->checked())) +
               Field("shadows_checked", Flag(b->mShadowsBox->checked())) +
               Field("scores_reset", Flag(b->mScoresReset)) + Field("buttons_enabled", Flag(b->mButtons.IsEnabled()));
    // Both lists are told apart by position alone, so a reader of the dump depends on this order.
    if (auto* b = dynamic_cast<const FunStatsBoard*>(top))
        return Field("shown", "[" + Number(b->mMoves) + ", " + Number(b->mSolved) + ", " + Number(b->mTime) + ", " +
                                  Number(b->mHints) + ", " + Number(b->mUndos) + ", " + Number(b->mTotalScore) + "]") +
               Field("stars", "[" + Number(b->mBronze) + ", " + Number(b->mSilver) + ", " + Number(b->mGold) + "]");
    if (auto* b = dynamic_cast<const CreditsBoard*>(top))
        return Field("scroll", Number(static_cast<int>(b->mScroller.ScrollPos()))) +
               Field("dragging", Flag(b->mDragging));
    if (auto* b = dynamic_cast<const HelpBoard*>(top)) return Field("buttons_enabled", Flag(b->mButtons.IsEnabled()));
    if (auto* b = dynamic_cast<const HighScoresBoard*>(top))
        return Field("score", Number(b->mScore)) + Field("shown_score", Number(b->mShownScore)) +
               Field("name", JsonString(b->mName)) + Field("buttons_enabled", Flag(b->mButtons.IsEnabled()));
    return "";
}

}  // namespace

void AddScreenStateSection()
{
    AddStateSection("screen", []() {
        // Looked up inside the function, so each dump describes the board on top at that moment.
        const Board* top = Board::GetTopBoard();
        const Transition* fade = Board::GetTransition();
        std::string json = "{\"board\": " + JsonString(BoardClassName(top));
        json += Field("transition", Number(fade ? fade->mState : 0));
        // Without a top board the object still closes properly, with just the first two fields.
        if (top) json += TopBoardFields(top);
        return json + "}";
    });
    AddStateSection("consent", []() {
        // The first member is written out because Field would put a comma before it.
        return "{\"age\": " + Number(UMPManager::Age()) +
               Field("finished", Flag(UMPManager::ConsentRequestFinished())) + "}";
    });
}
