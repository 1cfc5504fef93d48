// The puzzle screen's drawing: the interface column on the right, the
// shadow, the target map, the grid in its states, the lifted piece, and the
// layers of effects on top.
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "puzzle/JewelDrawing.h"
#include "storage/PlayerProfile.h"
#include "widgets/AlphaButton.h"
#include "widgets/AlphaButtonManager.h"
#include "widgets/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Curve = QuadraticBezierCurve1D;

// Takes opacity from 0 to 1 and scales it to a byte, so 0.6 becomes 153. It also leaves colorizing
// switched on, so whoever calls it must switch that off before drawing an image that should not be
// faded.
void SetWhite(Graphics* g, float alpha01)
{
    g->SetColorizeImages(true);
    g->SetColor(255, 255, 255, ClampToByte(255 * alpha01));
}

// Unlike SetWhite, this takes alpha on the 0 to 255 scale and only sets the colour: callers turn
// colorizing on first.
void SetTint(Graphics* g, int colour, float alpha)
{
    jewels::Tint t = jewels::TintOf(colour);
    g->SetColor(static_cast<uint8_t>(t.r), static_cast<uint8_t>(t.g), static_cast<uint8_t>(t.b), ClampToByte(alpha));
}

// A missing font counts as zero width, so layout sums still work when the font has not been
// loaded.
int TextWidth(ImageFont* font, const char* text)
{
    return font ? font->StringWidth(text, false) : 0;
}

// The callers pass align -1 when x is the left edge of the text and 0 when x is its middle.
void Write(Graphics* g, ImageFont* font, const char* text, int x, int y, int align)
{
    if (!font) return;
    g->SetFont(font);
    g->WriteString(text, x, y, 0, align);
}

// The merge lets each new border, inner corner and centre fade in.
struct MergeFades {
    template <class Canvas>
    void Border(Canvas* g, const Cell& c, int d) const
    {
        SetWhite(g, c.linkFade[d]);
    }
    template <class Canvas>
    void Corner(Canvas* g, const Cell& c, int vertical, int horizontal) const
    {
        // An inner corner touches two borders and takes the fainter of them: with links at 0.2 and
        // 0.7 it is drawn at 0.2, so it never shows ahead of a border it joins.
        SetWhite(g, std::min(c.linkFade[vertical], c.linkFade[horizontal]));
    }
    template <class Canvas>
    void Centre(Canvas* g, const Cell& c) const
    {
        SetWhite(g, c.centreFade);
    }
};

}  // namespace

// The order of the calls is the stacking order, back to front: the lifted piece has to come after
// the grid, and the results and tutorial balloons after the piece.
void GameBoard::Draw(Graphics* g)
{
    DrawInterface(g);
    DrawShadow(g);
    if (mTutorial) DrawTutorialMarkings(g);
    DrawSolution(g);
    DrawGrid(g);
    if (mBoardParticles) mBoardParticles->draw(g);
    DrawHintEffect(g);
    if (PieceLifted() || mState == Solving || mState == Undoing || mState == Redoing) DrawPiece(g, true);
    DrawGoal(g);
    DrawKeyCursor(g);
    if (mState == Results || mState == ResultsClosing)
        DrawResults(g);
    else if (mState == Intro)
        DrawKelvane(g);
    if (mResultParticles) mResultParticles->draw(g);
    if (mPieceParticles) {
        // The particles are drawn relative to the piece. No state is pushed here, so the opposite
        // translation below must stay, or everything drawn afterwards would be shifted.
        g->Translate(static_cast<float>(mPieceX), static_cast<float>(mPieceY));
        mPieceParticles->draw(g);
        g->Translate(static_cast<float>(-mPieceX), static_cast<float>(-mPieceY));
    }
    if (mResultButtonsExist) {
        if (mResultButtonRetry) mResultButtonRetry->draw(g);
        if (mResultButtonNext) mResultButtonNext->draw(g);
    }
    if (TutorialRuns()) DrawTutorialBalloons(g);
}

// ---- The interface column ----

void GameBoard::DrawInterface(Graphics* g)
{
    if (IMAGE_GAME_BG) g->DrawImage(IMAGE_GAME_BG, 0, 0);

    if (IMAGE_GAME_TILES) {
        // mTilesAlpha runs to 255 while SetWhite expects 0 to 1, hence the division.
        SetWhite(g, mTilesAlpha / 255.0f);
        for (int x = 0; x < kGridWidth; ++x) {
            for (int y = 0; y < kGridHeight; ++y) {
                int v = mTarget[x][y];
                if (v == 0) continue;
                // Target value 0 means no tile and was skipped above, so value 1 maps to index 0
                // in the tile sheet.
                g->DrawImageCel(IMAGE_GAME_TILES, kCellSize * x + 57, kCellSize * y + 57, mTileVariant[x][y], v - 1);
            }
        }
        g->SetColorizeImages(false);
        // Text is tinted with the colour in force: the panel's numbers must
        // not fade out with the tiles at the results.
        g->SetColor(255, 255, 255, 255);
    }

    if (mButtons) mButtons->Draw(g);
    DrawHintCount(g);
    // The redo button fades on its own alpha, so it is drawn here by itself, and not at all once
    // it has faded to 0.
    if (mRedoButton && mRedoAlpha > 0) {
        mRedoButton->setAlpha(mRedoAlpha);
        mRedoButton->draw(g);
    }

    if (IMAGE_PUZZLE) g->DrawImage(IMAGE_PUZZLE, 881 - IMAGE_PUZZLE->GetWidth() / 2, 14);
    int difficulty = gPlayerProfile.Difficulty();
    PCImage* badge = difficulty == 0 ? IMAGE_EASY : difficulty == 1 ? IMAGE_NORMAL : IMAGE_HARD;
    char text[16];
    // Levels are counted from 0 inside the game and shown from 1.
    snprintf(text, sizeof text, "%d", mLevel + 1);
    int textWidth = TextWidth(FONT_SMALL, text);
    int badgeWidth = badge ? badge->GetWidth() : 0;
    int centre = difficulty >= 2 ? 891 : 893;
    // Number and badge are centred as one group in which the badge overlaps the text by 14 pixels.
    // With text 20 wide, a badge 60 wide and centre 893, the group is 66 wide, so the text starts
    // at 860 and the badge at 866.
    int left = centre - (textWidth + badgeWidth - 14) / 2;
    Write(g, FONT_SMALL, text, left, 66, -1);
    if (badge) g->DrawImage(badge, left + textWidth - 14, 40);

    if (IMAGE_MOVES) g->DrawImage(IMAGE_MOVES, 817, 169);
    snprintf(text, sizeof text, "%d", mShownMoves);
    Write(g, FONT_BIG, text, 886, 228, 0);

    DrawMoveIndicator(g);

    // The profile's record, which a completion has already raised: mRecord
    // keeps the one before for the results panel to compare with.
    if (IMAGE_RECORD) g->DrawImage(IMAGE_RECORD, 813, 264);
    int record = gPlayerProfile.Record(mLevel);
    // A record of 0 means there is none yet, and a dash stands in for it.
    if (record == 0)
        snprintf(text, sizeof text, "-");
    else
        snprintf(text, sizeof text, "%d", record);
    Write(g, FONT_BIG, text, 886, 326, 0);
}

// The star the shown move count still earns, with the threshold that keeps
// it beside it.
void GameBoard::DrawMoveIndicator(Graphics* g)
{
    // Reaching the gold threshold exactly still counts as gold. With thresholds 12 and 15, the
    // 12th move still measures the layout for "12", and the 13th switches to "15".
    bool pastGold = mShownMoves > mGoldThreshold;
    char text[16];
    snprintf(text, sizeof text, "%d", pastGold ? mSilverThreshold : mGoldThreshold);
    int silverWidth = IMAGE_LB_SILVER_STAR ? IMAGE_LB_SILVER_STAR->GetWidth() : 0;
    // Half the width of star, gap and number together, from which the gold and silver stars and
    // the number take their x. The silver star's width serves for both stars, so the layout does
    // not depend on which one is showing.
    int halfWidth = (silverWidth + (pastGold ? 11 : 13) + TextWidth(FONT_SMALL, text)) / 2;

    g->SetColorizeImages(true);
    // Each star has its own alpha and its own test, so two can be on screen together while one
    // fades out and another fades in.
    if (PCImage* star = IMAGE_LB_BRONZE_STAR; star && mBronzeAlpha > 0) {
        SetWhite(g, mBronzeAlpha);
        float cx = 882, cy = 228 + star->GetWidth() / 2.0f;
        if (mBronzeAlpha < 1) {
            // The scale follows the alpha through the curve: where the curve gives 1 the star is
            // at a quarter of its size, where it gives 0 at full size. At full alpha the plain
            // draw below takes over.
            float s = 1 - 0.75f * Curve::oneToZero(mBronzeAlpha);
            g->DrawImageScaledF(star, cx, cy, s, s, 0, 0);
        } else {
            g->DrawImageCenteredF(star, cx, cy);
        }
    }
    if (PCImage* star = IMAGE_LB_SILVER_STAR; star && mSilverAlpha > 0) {
        SetWhite(g, mSilverAlpha);
        if (mSilverAlpha < 1) {
            float s = 1 - 0.75f * Curve::oneToZero(mSilverAlpha);
            // The scaled draw is placed by the star's centre and the plain one by its left edge,
            // so half the star's width is added here to keep both in the same spot.
            g->DrawImageScaledF(star, 883.0f - halfWidth + star->GetWidth() / 2.0f - 0.5f,
                                228 + star->GetWidth() / 2.0f, s, s, 0, 0);
        } else {
            g->DrawImage(star, 883 - halfWidth, 228);
        }
    }
    if (PCImage* star = IMAGE_LB_GOLD_STAR; star && mGoldAlpha > 0) {
        SetWhite(g, mGoldAlpha);
        if (mGoldAlpha < 1) {
            // Gold starts oversized instead: a curve value of 1 gives 3.5 times its size, and 0
            // gives its normal size.
            float s = 1 + 2.5f * Curve::oneToZero(mGoldAlpha);
            g->DrawImageScaledF(star, 881.5f - halfWidth + star->GetWidth() / 2.0f, 228 + star->GetWidth() / 2.0f, s, s,
                                0, 0);
        } else {
            g->DrawImage(star, 882 - halfWidth, 228);
        }
    }
    if (mThresholdAlpha > 0) {
        SetWhite(g, mThresholdAlpha);
        // The buffer is reused for the number on display, which may differ from the threshold
        // measured above. halfWidth is already computed, so the layout is unaffected.
        snprintf(text, sizeof text, "%d", mShownThreshold);
        Write(g, FONT_SMALL, text, 887 - halfWidth + silverWidth - (pastGold ? 4 : 0), 261, -1);
    }
    g->SetColorizeImages(false);
}

// The glow of the lifted piece stays where it was first lifted, pulsing.
void GameBoard::DrawShadow(Graphics* g)
{
    // mShadowImage points to an image slot, so both the pointer and the slot it refers to have to
    // be checked.
    if (!mShadowVisible || !mShadowImage || !*mShadowImage) return;
    g->SetColorizeImages(true);
    g->SetDrawMode(Graphics::kDrawAdditive);
    // The sine moves the alpha between 46 and 82, so the glow pulses but never goes out.
    SetTint(g, mLiftedColour, 64 + static_cast<int>(18 * std::sin(mShadowPhase)));
    g->DrawImage(*mShadowImage, mShadowX, mShadowY);
    g->SetDrawMode(Graphics::kDrawNormal);
    g->SetColorizeImages(false);
}

// ---- The grid ----

void GameBoard::DrawGrid(Graphics* g)
{
    // The pushed state confines the move to the board's origin to this method, and lets the grid
    // drawing count pixels from the top-left cell.
    g->PushState();
    g->Translate(kBoardOriginX, kBoardOriginY);
    g->SetColor(255, 255, 255, 255);
    switch (mState) {
        case Entering:
        case Leaving:
        case SolveFlyOut:
        case SolveFlyIn:
        case RestartFlyOut:
        case RestartFlyIn:
            DrawGridEntering(g);
            break;
        case Merging:
            DrawGridMerging(g);
            break;
        case Gone:
            break;
        // A state not named above gets the ordinary grid, so a new state that moves or hides the
        // cells needs its own case.
        default:
            DrawGridPlaying(g);
            break;
    }
    g->PopState();
}

void GameBoard::DrawGridPlaying(Graphics* g)
{
    // The lookup answers null outside the grid, so asking for a neighbour of an edge cell never
    // reads past mGrid.
    jewels::Draw(
        g, kGridWidth, kGridHeight,
        [this](int x, int y) -> const Cell* { return InsideGrid(x, y) ? &mGrid[x][y] : nullptr; }, 0, 0);
}

void GameBoard::DrawGridMerging(Graphics* g)
{
    auto cellAt = [this](int x, int y) -> const Cell* { return InsideGrid(x, y) ? &mGrid[x][y] : nullptr; };
    jewels::Draw(g, kGridWidth, kGridHeight, cellAt, 0, 0, MergeFades());
    // The fades leave colorizing on through SetWhite, so it is cleared once the jewels are drawn.
    g->SetColorizeImages(false);

    // A glow runs along each joining border and swells and fades with it.
    QuadraticBezierCurve1D swell;
    // The curve begins and ends at 0, so a border's glow is invisible both before its progress
    // starts and after it finishes.
    swell.setStartPoint(0);
    swell.setMidPoint(1);
    swell.setEndPoint(0);
    int hw = IMAGE_JEWELS_BORDER_HORIZ ? IMAGE_JEWELS_BORDER_HORIZ->GetCelWidth(0) / 2 : 0;
    int hh = IMAGE_JEWELS_BORDER_VERT ? IMAGE_JEWELS_BORDER_VERT->GetCelHeight(0) / 2 : 0;
    g->SetColorizeImages(true);
    g->SetDrawMode(Graphics::kDrawAdditive);
    for (int y = kGridHeight - 1; y >= 0; --y) {
        for (int x = kGridWidth - 1; x >= 0; --x) {
            const Cell& c = mGrid[x][y];
            if (c.piece == 0 || c.colour >= kJewelColours) continue;
            int px = kCellSize * x, py = kCellSize * y;
            // Only the left and upper borders are looked at, because a right or lower border is
            // the neighbour's left or upper one. Drawing it from both sides would add the glow
            // twice.
            if (c.link[kLeft] && IMAGE_JEWEL_BORDER_HORIZ_GLOW) {
                SetWhite(g, swell.evaluate(c.linkGlow[kLeft]));
                g->DrawImage(IMAGE_JEWEL_BORDER_HORIZ_GLOW, px - hw - 7, py - 3);
            }
            if (c.link[kUp] && IMAGE_JEWEL_BORDER_VERT_GLOW) {
                SetWhite(g, swell.evaluate(c.linkGlow[kUp]));
                g->DrawImage(IMAGE_JEWEL_BORDER_VERT_GLOW, px - 3, py - hh - 4);
            }
            // The middle glows only where four cells form a fully linked square: this cell right
            // and down, the right neighbour down, the lower neighbour right. The bounds tests come
            // first because the later ones read x + 1 and y + 1.
            if (x < kGridWidth - 1 && y < kGridHeight - 1 && c.link[kRight] && c.link[kDown] &&
                mGrid[x + 1][y].link[kDown] && mGrid[x][y + 1].link[kRight] && IMAGE_JEWEL_MIDDLE_GLOW) {
                SetWhite(g, swell.evaluate(c.centreGlow));
                g->DrawImage(IMAGE_JEWEL_MIDDLE_GLOW, px + 39, py + 39);
            }
        }
    }
    g->SetDrawMode(Graphics::kDrawNormal);
    g->SetColorizeImages(false);
}

void GameBoard::DrawPiece(Graphics* g, bool glow)
{
    g->PushState();
    g->Translate(kBoardOriginX, kBoardOriginY);
    PCImage* glowImage = nullptr;
    // A redo carries the piece as a finger does, with its glow.
    if (glow && (mState == Playing || mState == Redoing) && mLiftedType >= 0 && mLiftedType < kPieceTypeCount &&
        mPieceTypes[mLiftedType].glow)
        glowImage = *mPieceTypes[mLiftedType].glow;
    auto drawGlow = [&](int alpha) {
        if (!glowImage) return;
        g->SetColorizeImages(true);
        g->SetDrawMode(Graphics::kDrawAdditive);
        SetTint(g, mLiftedColour, static_cast<float>(alpha));
        g->DrawImage(glowImage, mPieceX - 6, mPieceY - 6);
        g->SetDrawMode(Graphics::kDrawNormal);
        g->SetColorizeImages(false);
    };
    // The glow is added twice, at 128 beneath the jewels and at 64 over them, so the piece itself
    // brightens as well as its surroundings.
    drawGlow(128);
    jewels::Draw(
        g, kPieceBox, kPieceBox,
        [this](int i, int j) -> const Cell* {
            return i >= 0 && i < kPieceBox && j >= 0 && j < kPieceBox ? &mLifted[i][j] : nullptr;
        },
        mPieceX, mPieceY);
    drawGlow(64);
    g->PopState();
}

// ---- The target map and hints ----

void GameBoard::DrawSolution(Graphics* g)
{
    PCImage* map = IMAGE_MAP_PIECES;
    if (!map) return;
    // Hints revealed during play sit at the front of the list, ahead of those known at the start.
    // With 5 revealed and 2 of them from the start, positions 0 to 2 belong to this play and 3 and
    // 4 to the start.
    int playRevealed = mRevealedHints.Count() - mRevealedAtStart;
    int newest = mRevealedHints.IsEmpty() ? 0 : mRevealedHints.First();
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            int px = mMapX + 16 * x, py = mMapY + 16 * y;
            int v = mTarget[x][y];
            if (v == 0) {
                g->DrawImageCel(map, px, py, 0, 7);
                continue;
            }
            if (v == 7) {
                g->DrawImageCel(map, px + 1, py + 1, 0, 8);
                continue;
            }
            if (mInSolution[x][y])
                g->DrawImageCel(map, px, py, 0, v);
            else
                g->DrawImageCel(map, px, py, 0);

            int s = mSolutionPiece[x][y];
            int position = -1, i = 0;
            // The position in the list matters, not just membership, since it decides below how
            // the piece fades in.
            for (Traverser<int32_t> t(mRevealedHints); t.Valid(); t.Next(), ++i) {
                if (t.Value() == s) {
                    position = i;
                    break;
                }
            }
            if (s <= 0 || position < 0) continue;
            if (position < playRevealed) {
                // Only the newest hint fades in, while its highlight is still below 255. Earlier
                // ones from this play are drawn without a fade.
                if (s == newest && mHintHighlight < 255) SetWhite(g, mHintHighlight / 255.0f);
            } else {
                SetWhite(g, mMapAlpha);
            }
            g->DrawImageCel(map, px, py, 0, v);
            // Map cells are 16 pixels apart, so a copy shifted by 8 covers the seam between two
            // linked cells. The diagonal copy further down fills the middle of a linked square in
            // the same way.
            if (mSolutionLinkRight[x][y]) g->DrawImageCel(map, px + 8, py, 0, v);
            if (mSolutionLinkDown[x][y]) g->DrawImageCel(map, px, py + 8, 0, v);
            if (x < kGridWidth - 1 && y < kGridHeight - 1 && mSolutionLinkRight[x][y] && mSolutionLinkDown[x][y] &&
                mSolutionLinkDown[x + 1][y] && mSolutionLinkRight[x][y + 1])
                g->DrawImageCel(map, px + 8, py + 8, 0, v);
            // Reset for each cell, or the base cel of the next one would be drawn with this hint's
            // fade.
            g->SetColorizeImages(false);
        }
    }
}

// The newest hint flashes on the map: its piece's glow shrinks onto it.
void GameBoard::DrawHintEffect(Graphics* g)
{
    float h = mHintHighlight;
    // Both ends are excluded: at 0 the flash has not begun, and at 255 it is over.
    if (h <= 0 || h >= 255 || mHintType < 0 || mHintType >= kPieceTypeCount) return;
    PCImage** slot = mPieceTypes[mHintType].glow;
    if (!slot || !*slot) return;
    // The doubled progress is capped at 1, so the shrinking is done by the halfway point and the
    // glow then stays at its final size while it fades.
    float s = 2 * Curve::oneToZero(std::min(2 * h / 255, 1.0f)) + 0.18f;
    g->SetColorizeImages(true);
    g->SetDrawMode(Graphics::kDrawAdditive);
    // Alpha climbs to its peak at the middle and falls again: a highlight of 64 gives 128, 128
    // gives 255, and 192 gives 127.
    SetTint(g, mHintColour, h < 128 ? 2 * h : 255 - 2 * (h - 128));
    g->DrawImageScaledF(*slot, mHintX - 1.5f, mHintY - 1.5f, s, s, 0, 0);
    g->SetDrawMode(Graphics::kDrawNormal);
    g->SetColorizeImages(false);
}

// The hints left, on a disc over the hint button's top-right corner; dimmed
// with the button while it cannot be pressed.
void GameBoard::DrawHintCount(Graphics* g)
{
    if (!mHintButton || !IMAGE_HINT_COUNT) return;
    constexpr int kDiscX = 904, kDiscY = 436;
    const float alpha = mHintButton->disabled() ? 0.6f : 1.0f;
    SetWhite(g, alpha);
    g->DrawImage(IMAGE_HINT_COUNT, kDiscX, kDiscY);
    g->SetColorizeImages(false);
    char text[16];
    snprintf(text, sizeof text, "%d", mHints.Count());
    // Text takes the colour in force, so the count is dimmed to match the disc.
    g->SetColor(255, 255, 255, ClampToByte(255 * alpha));
    Write(g, FONT_SMALL, text, kDiscX + IMAGE_HINT_COUNT->GetWidth() / 2, kDiscY + 32, 0);
    // Opaque white is restored because DrawInterface goes on to write the level, moves and record,
    // which would otherwise be dimmed with a disabled button.
    g->SetColor(255, 255, 255, 255);
}
