// The goal at full size. The map beside the board draws a cell in 16 units;
// while the player holds it (or the goal key), the same target shows over
// the board at the size of its cells: the board dims, each cell that asks
// for a colour shows that colour's jewel, faded, and every hint shown so far
// is outlined where its piece is to go.
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "graphics/Graphics.h"

#include <algorithm>

namespace {

constexpr int kMapCell = 16;
// Fade of the goal per step, in and out.
constexpr float kGoalFade = 0.1f;
// How strongly the board dims beneath, and the jewels' opacity, at most.
constexpr float kDimAlpha = 200, kJewelAlpha = 215;
// The hints' outline: its distance from the cell edges and its thickness.
constexpr int kOutlineInset = 4, kOutlineThickness = 5;

// An outline just inside the border of the cells where inside(x, y) holds:
// a strip along each side that faces a cell outside. Where the border goes
// straight on, a strip reaches the cell's edge; where it turns, the upright
// strips cover the corner and the level ones meet them, so that no corner is
// drawn twice (the outline fades in).
template <class Inside>
void Outline(Graphics* g, Inside inside)
{
    const int e = kOutlineInset, t = kOutlineThickness, s = kCellSize;
    // Along a side, towards the cell before it and after it: `along` when
    // that cell is inside too, `turn` when the border turns into it there.
    auto uprightFrom = [&](bool along, bool turn) { return !along ? e : turn ? -(e + t) : 0; };
    auto uprightTo = [&](bool along, bool turn) { return !along ? s - e : turn ? s + e + t : s; };
    auto levelFrom = [&](bool along, bool turn) { return !along ? e + t : turn ? -e : 0; };
    auto levelTo = [&](bool along, bool turn) { return !along ? s - e - t : turn ? s + e : s; };
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (!inside(x, y)) continue;
            const int left = s * x, top = s * y;
            const bool before = inside(x - 1, y), after = inside(x + 1, y);
            const bool above = inside(x, y - 1), below = inside(x, y + 1);
            if (!above) {
                const int x0 = left + levelFrom(before, inside(x - 1, y - 1));
                g->FillRect(x0, top + e, left + levelTo(after, inside(x + 1, y - 1)) - x0, t);
            }
            if (!below) {
                const int x0 = left + levelFrom(before, inside(x - 1, y + 1));
                g->FillRect(x0, top + s - e - t, left + levelTo(after, inside(x + 1, y + 1)) - x0, t);
            }
            if (!before) {
                const int y0 = top + uprightFrom(above, inside(x - 1, y - 1));
                g->FillRect(left + e, y0, t, top + uprightTo(below, inside(x - 1, y + 1)) - y0);
            }
            if (!after) {
                const int y0 = top + uprightFrom(above, inside(x + 1, y - 1));
                g->FillRect(left + s - e - t, y0, t, top + uprightTo(below, inside(x + 1, y + 1)) - y0);
            }
        }
    }
}

}  // namespace

bool GameBoard::OnMap(int x, int y) const
{
    return x >= mMapX && x < mMapX + kMapCell * kGridWidth && y >= mMapY && y < mMapY + kMapCell * kGridHeight;
}

void GameBoard::UpdateGoal(float step)
{
    const bool shown = GoalHeld() && mState <= Solving;
    mGoalAlpha = shown ? Raise(mGoalAlpha, kGoalFade * step) : Lower(mGoalAlpha, kGoalFade * step);
}

void GameBoard::DrawGoal(Graphics* g)
{
    if (mGoalAlpha <= 0 || mState > Solving) return;
    const float a = mGoalAlpha;
    g->PushState();
    g->Translate(kBoardOriginX, kBoardOriginY);
    g->SetColorizeImages(false);
    g->SetColor(4, 2, 20, ClampToByte(kDimAlpha * a));
    g->FillRect(0, 0, kGridWidth * kCellSize, kGridHeight * kCellSize);

    if (IMAGE_JEWELS) {
        g->SetColorizeImages(true);
        g->SetColor(255, 255, 255, ClampToByte(kJewelAlpha * a));
        for (int x = 0; x < kGridWidth; ++x) {
            for (int y = 0; y < kGridHeight; ++y) {
                const int v = mTarget[x][y];
                if (v >= 1 && v <= kJewelColours) g->DrawImageCel(IMAGE_JEWELS, kCellSize * x, kCellSize * y, v - 1);
            }
        }
        g->SetColorizeImages(false);
    }

    g->SetColor(255, 255, 255, ClampToByte(235 * a));
    mRevealedHints.ForEach([&](int32_t hint) {
        Outline(g, [&](int x, int y) { return InsideGrid(x, y) && mSolutionPiece[x][y] == hint; });
    });
    g->SetColor(255, 255, 255, 255);
    g->PopState();
}
