#pragma once

// The steps of the guided first game and of the free-hint balloon, as the
// puzzle board keeps them and the state dump writes them ("tutorial_step").
//
//   step                  shows                         goes on when
//   kStepWelcome          welcome balloon               it is tapped
//   kStepWatch            "watch" balloon               it is tapped: two solution steps are shown
//   kStepDemonstration    the demonstration runs        it ends
//   kStepYourTurn         "your turn" balloon           any touch; only the lesson's piece can be lifted
//   kStepPlacePiece       that piece is to go home      its corner rests on the lesson's cell
//   kStepHint             hint balloon                  it is tapped: a hint is shown
//   kStepHintFlashes      the hint flashes on the map   the flashing ends
//   kStepLast             last balloon                  it is tapped: the player finishes the level
//   kStepFreeHint         the free-hint balloon         it is tapped (any level but the lesson's)
enum TutorialStep {
    kStepWelcome = 0,
    kStepWatch = 1,
    kStepDemonstration = 2,
    kStepYourTurn = 3,
    kStepPlacePiece = 4,
    kStepHint = 5,
    kStepHintFlashes = 6,
    kStepLast = 7,
    kStepFreeHint = 8,
};

// Where the balloon of the step is in its fade. kBalloonSteady: fully shown,
// or no balloon at all.
enum BalloonState { kBalloonFadingIn = 0, kBalloonFadingOut = 9, kBalloonSteady = 14 };

// The lesson's piece, and the cell its corner is to reach.
constexpr int kLessonPiece = 2;
constexpr int kLessonCellX = 4, kLessonCellY = 3;
