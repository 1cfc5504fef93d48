/*
 * Runs the title screen up to the choice of the next board. Play and Options only start a fade-out
 * that carries the button's id; the next board is made when the fade reports back to
 * FadeOutCompleted, after the menu's pictures are dropped. Options leaves the menu on the board
 * stack, and Popped then undoes the departure: pictures loaded again, fade-in, buttons enabled.
 * Meanwhile UpdateF advances the buttons, the sparkles and the glow angle that Draw turns into an
 * opacity.
 */
#include "screens/MainMenu.h"

#include <cmath>
#include <cstdlib>

#include "BuildSettings.h"
#include "base/Math.h"
#include "framework/ResourceSets.h"
#include "framework/Resources.h"
#include "framework/ScreenLinks.h"
#include "framework/Transition.h"
#include "framework/VirtualScreen.h"
#include "graphics/Graphics.h"
#include "platform/Log.h"
#include "screens/LevelBoard.h"
#include "screens/OptionsBoard.h"
#include "services/DeviceBridge.h"
#include "storage/BoardFile.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/AnimationParticle.h"
#include "widgets/ButtonMakers.h"

namespace {

// The layout, in virtual units. Play in the middle under the logo, More
// games and Options below it on either side, symmetric about the middle; the
// logo's glow laid over the title picture.
constexpr int kPlayX = 301, kPlayY = 251;
constexpr int kSideButtonWidth = 280;  // main_menu_more_games.png and main_menu_options.png
constexpr int kMoreGamesX = 65, kOptionsX = kVirtualWidth - kMoreGamesX - kSideButtonWidth;
constexpr int kSideButtonsY = 384;
constexpr int kGlowX = 48, kGlowY = 47;
// The glow pulses by this many radians a step; a sparkle appears on one
// frame in this many.
constexpr float kGlowPerStep = 0.025f;
constexpr int kSparkleOneIn = 20;

constexpr int kGlintFrames = 9;
constexpr int kGlintFrameSteps = 6;

// Both glint sheets get the same nine cels at six steps each, 54 steps for one pass.
void AddGlintFrames(KVAnimation* animation)
{
    for (int col = 0; col < kGlintFrames; ++col) animation->addFrame(col, kGlintFrameSteps, 0, 0);
}

}  // namespace

// The order matters: MaybeAddSparkle splits the table at kFirstOffLogoGlint, so a new place over
// the logo goes in before that index and moves it up by one.
const int MainMenu::sGlints[kGlintCount][2] = {
    // Over the logo.
    {96, 151},
    {75, 230},
    {118, 250},
    {146, 160},
    {174, 190},
    {186, 230},
    {240, 192},
    {274, 185},
    {245, 129},
    {314, 119},
    {333, 154},
    {329, 197},
    {354, 193},
    {397, 189},
    {384, 108},
    {507, 88},
    {550, 132},
    {545, 184},
    {505, 132},
    {594, 112},
    {592, 195},
    {621, 198},
    {661, 124},
    {652, 177},
    {697, 145},
    {734, 197},
    {783, 160},
    {800, 208},
    {807, 245},
    {873, 171},
    {842, 252},
    // Elsewhere on the screen.
    {158, 74},
    {792, 85},
    {157, 307},
    {692, 285},
    {416, 510},
    {111, 429},
    {160, 514},
    {223, 482},
    {375, 299},
    {556, 411},
    {402, 335},
    {444, 289},
    {666, 460},
    {805, 419},
    {818, 502},
    {717, 496},
};

MainMenu::MainMenu() : mGlint(&IMAGE_GLINT), mSmallGlint(&IMAGE_SMALL_GLINT), mGlowAngle(0)
{
    // The animations and buttons hold the address of each picture pointer, not the picture, so
    // they stay valid when the pictures are deleted on leaving and loaded again in Popped.
    LoadMainMenuResources(false);
    mButtons.AddButton(
        MakeSwapButton(kPlayButton, &IMAGE_MM_PLAY_BUTTON, &IMAGE_MM_PLAY_BUTTON_PRESSED, kPlayX, kPlayY));
    mButtons.AddButton(MakeSwapButton(kMoreGamesButton, &IMAGE_MM_MORE_GAMES_BUTTON,
                                      &IMAGE_MM_MORE_GAMES_BUTTON_PRESSED, kMoreGamesX, kSideButtonsY));
    mButtons.AddButton(MakeSwapButton(kOptionsButton, &IMAGE_MM_OPTIONS_BUTTON, &IMAGE_MM_OPTIONS_BUTTON_PRESSED,
                                      kOptionsX, kSideButtonsY));
    AddGlintFrames(&mGlint);
    AddGlintFrames(&mSmallGlint);
    // No target: the menu hears nothing when the picture is clear.
    if (Transition* t = GetTransition()) t->FadeIn(nullptr, 0);
    platform::Log(isTablet() ? "MAINMENU is tablet" : "MAINMENU is not tablet");
}

MainMenu::~MainMenu() = default;

Board* MainMenu::UpdateF(float step)
{
    mButtons.UpdateF(step);
    mParticles.update(step);
    // Wrapped at a full turn so that the float stays small and keeps its precision; one pulse
    // takes about 251 steps (6.283 / 0.025).
    mGlowAngle = std::fmod(mGlowAngle + kGlowPerStep * step, kTwoPi);
    // Drawn once per call, not scaled by the step, so the number of sparkles follows the frame
    // rate.
    MaybeAddSparkle();
    return nullptr;
}

// One frame in twenty a sparkle appears; two in three of them away from the
// logo.
void MainMenu::MaybeAddSparkle()
{
    if (std::rand() % kSparkleOneIn != 0) return;
    const int a = std::rand();
    const int b = std::rand();
    // The first number picks the group, the second the place in it: a = 4, b = 20 gives 20 % 16 +
    // 31 = 35, off the logo; a = 3, b = 40 gives 40 % 31 = 9, on it. The 16 is kGlintCount less
    // kFirstOffLogoGlint and must follow them, or the index runs past the table.
    const int index = a % 3 != 0 ? b % 16 + kFirstOffLogoGlint : b % kFirstOffLogoGlint;
    const int c = std::rand();
    KVAnimation* animation = c % 2 != 0 ? &mSmallGlint : &mGlint;
    AnimationParticle* sparkle =
        new AnimationParticle(static_cast<float>(sGlints[index][0]), static_cast<float>(sGlints[index][1]), animation);
    sparkle->setAdditive(true);
    mParticles.addParticleFirst(sparkle);
}

void MainMenu::Draw(Graphics* g)
{
    g->DrawImage(IMAGE_MAIN_MENU, 0, 0);
    g->SetColorizeImages(true);
    g->SetDrawMode(Graphics::kDrawAdditive);
    // The sine swings the opacity between 0 and 254, starting from 127 at angle 0.
    g->SetColor(255, 255, 255, static_cast<uint8_t>(static_cast<int>(std::sin(mGlowAngle) * 127) + 127));
    g->DrawImage(IMAGE_MM_FACETFALL_GLOW, kGlowX, kGlowY);
    // Back to plain drawing before the buttons, which would otherwise be drawn additively with the
    // glow's opacity.
    g->SetDrawMode(Graphics::kDrawNormal);
    g->SetColorizeImages(false);
    g->SetColor(255, 255, 255, 255);
    mButtons.Draw(g);
    mParticles.draw(g);
}

void MainMenu::ButtonReleased(int id)
{
    if (id == kMoreGamesButton) {
        OpenURL(FACETFALL_MAKER_URL);
    } else if (id == kPlayButton || id == kOptionsButton) {
        PlaySound(SOUND_BUTTON_DOWN, 0.4f, 0, 1);
        if (Transition* t = GetTransition()) t->FadeOut(this, id, 0);
        // No second press can start another fade while this one runs; Popped enables the buttons
        // again.
        mButtons.SetDisabled(true);
    }
}

void MainMenu::BackButtonPressed()
{
    ShowDialog(CloseApp_wrap, "Quit Facetfall", "Do you really want to quit playing Facetfall?", "Quit", "Cancel",
               nullptr);
}

void CloseApp_wrap(int button)
{
    if (button == 1) Board::CloseApp();
}

void MainMenu::FadeOutCompleted(int message)
{
    DeleteMainMenuResources(false);
    if (message == kOptionsButton) {
        // The menu is pushed first so that it lies beneath the options and gets Popped when they
        // close.
        PushBoard();
        SetBoard(new OptionsBoard(true), false);
    } else if (message == kPlayButton) {
        Board* next = nullptr;
        // The tutorial comes before everything else. After it, a negative level from the board
        // file means there is no game to go on with, so the player chooses a level.
        if (!gPlayerProfile.HasSeenTutorial())
            next = NewGameBoard(false, false, false);
        else if (BoardFileLevel() < 0)
            next = new LevelBoard();
        else
            next = NewGameBoard(false, true, false);
        SetBoard(next, true);
    }
}

void MainMenu::FadeInCompleted(int) {}

void MainMenu::Popped(int)
{
    LoadMainMenuResources(false);
    if (Transition* t = GetTransition()) t->FadeIn(nullptr, 0);
    mButtons.SetDisabled(false);
}

void MainMenu::WillTerminate()
{
    gPlayerProfile.Save();
}

void MainMenu::DidReceiveDataFromURL(const char*, int length)
{
    platform::Log("MAINMENU DidReceiveDataFromURL %d", length);
}

void MainMenu::DidNotReceiveDataFromURL()
{
    platform::Log("MAINMENU DidNotReceiveDataFromURL");
}
