#pragma once

// What the scripted runs of the menu screens share: when the start-up is
// over, and where each screen's buttons are (their centres, virtual units).

#include "GameRun.h"

namespace e2e {

// The splash hands over to the main menu and the terms screen at about
// frame 182 (300 steps); the terms are answered at kTermsAnswer and the menu
// reacts from kMenuReady on.
constexpr int kTermsAnswer = 200;
constexpr int kMenuReady = 240;
// Frames a fade takes (50 steps), with a little to spare.
constexpr int kFade = 34;

struct Point {
    int x, y;
};

namespace menu {
constexpr Point kPlay{480, 309}, kMoreGames{205, 434}, kOptions{755, 434};
}
namespace levels {
constexpr Point kEasy{267, 54}, kNormal{475, 54}, kHard{681, 54};
constexpr Point kScrollLeft{26, 308}, kScrollRight{934, 308}, kMainMenu{480, 590};
// Level n (1-based) on its page, for a difficulty of more than 15 levels.
inline Point Level(int n)
{
    const int j = (n - 1) % 8;
    return Point{180 + 200 * (j % 4), 135 + 93 + 170 * (j / 4)};
}
}  // namespace levels
namespace options {
constexpr Point kSettings{310, 178}, kHelp{648, 178}, kStatistics{240, 291}, kCredits{718, 291};
constexpr Point kHighScores{310, 405}, kNews{648, 405}, kBack{474, 531};
}  // namespace options
namespace settings {
constexpr Point kSounds{202, 221}, kShadows{202, 291}, kReset{284, 407}, kPrivacy{302, 536}, kBack{678, 528};
constexpr Point kDialogReset{314, 432}, kDialogCancel{645, 432};
}  // namespace settings
namespace sub {
// The back button of statistics and credits, and help's two.
constexpr Point kBack{474, 529}, kHelpTutorial{311, 529}, kHelpBack{649, 529};
}  // namespace sub
namespace game {
// The puzzle board's buttons.
constexpr Point kMenuButton{886, 580}, kUndo{886, 386}, kRedo{934, 369}, kHint{886, 483}, kMap{880, 120};
// The in-game menu.
constexpr Point kOptions{487, 233}, kLevels{184, 355}, kResume{790, 355}, kRestart{487, 355}, kSolve{487, 479};
// The question before a solve that throws moves away, and the results.
constexpr Point kQuestionSolve{314, 432}, kQuestionCancel{645, 432}, kRetry{247, 493}, kNext{590, 493};
}  // namespace game

inline Script& Tap(Script& s, int frame, Point p)
{
    return s.Tap(frame, p.x, p.y);
}

// The first start: the terms answered with the age box ticked or not.
inline Script& AnswerTerms(Script& s, bool ticked = true)
{
    return s.At(kTermsAnswer, std::string("answer-terms ") + (ticked ? "1" : "0"));
}

// The run's own folder (its data folder's parent), ending in "/".
inline std::string RunFolder(const GameRun& run)
{
    const std::string data = run.DataFile("");
    return data.substr(0, data.size() - std::string("data/").size());
}

// An empty script for a further run over the same data folder.
inline void NewScript(GameRun& run)
{
    run.script = Script();
    run.script.SetFolder(RunFolder(run));
}

// The profile the run starts with (after UsePack): a player who has played
// the guided game, with the change applied.
template <class Change>
void PreparePlayer(GameRun& run, Change change)
{
    run.PrepareProfile([&](PlayerProfile& p) {
        p.SetHasSeenTutorial(true);
        change(p);
    });
}

}  // namespace e2e
