#include "puzzle/GameBoard.h"

#include "framework/Resources.h"
#include "storage/PlayerProfile.h"

namespace {

struct HintCandidate {
    int piece;
    int size;
    bool operator==(const HintCandidate& o) const { return piece == o.piece; }
};

}  // namespace

// Hints come largest piece first; among pieces of one size, the one whose
// first cell comes later in reading order comes first. Solution pieces of
// one cell get no hint.
void GameBoard::CreateHints()
{
    mHints.Clear();
    mRevealedHints.Clear();
    mHintHighlight = 0;

    LinkedList<HintCandidate> candidates;
    LinkedList<int> collected;
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            int s = mSolutionPiece[x][y];
            if (s <= 0 || collected.Contains(s)) continue;
            collected.PushFront(s);
            int size = 0;
            for (int cx = 0; cx < kGridWidth; ++cx)
                for (int cy = 0; cy < kGridHeight; ++cy) size += mSolutionPiece[cx][cy] == s;
            if (size >= 2) candidates.PushFront(HintCandidate{s, size});
        }
    }
    while (!candidates.IsEmpty()) {
        HintCandidate best = candidates.First();
        candidates.ForEach([&](const HintCandidate& c) {
            if (c.size > best.size) best = c;
        });
        mHints.Append(best.piece);
        candidates.Remove(best);
    }
}

// A hint is in place when every cell of its solution area holds one and the
// same piece and that piece covers nothing outside the area. Colours are not
// compared.
bool GameBoard::HintInPlace(int solutionPiece)
{
    int piece = 0;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (mSolutionPiece[x][y] != solutionPiece) continue;
            int here = mGrid[x][y].piece;
            if (here == 0 || (piece != 0 && here != piece)) return false;
            piece = here;
        }
    }
    if (piece == 0) return false;
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y)
            if (mGrid[x][y].piece == piece && mSolutionPiece[x][y] != solutionPiece) return false;
    return true;
}

void GameBoard::ShowHint()
{
    if (mHints.IsEmpty()) return;
    PlayEffect(SOUND_HINT_1, 0.25f);
    gPlayerProfile.IncTotalHints();

    // The first hint whose piece is not already in place; the last one is
    // given whatever its piece does.
    int s = mHints.Last();
    for (Traverser<int32_t> t(mHints); t.Valid(); t.Next()) {
        if (!HintInPlace(t.Value())) {
            s = t.Value();
            break;
        }
    }

    mHintType = 0;
    mHintColour = 0;
    bool typeFound = false, colourFound = false;
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            if (!typeFound && mGrid[x][y].piece == s) {
                mHintType = mGrid[x][y].type;
                typeFound = true;
            }
            if (!colourFound && mSolutionPiece[x][y] == s) {
                mHintColour = mTarget[x][y] - 1;
                colourFound = true;
            }
        }
    }
    GetHintPosition(s, &mHintX, &mHintY);

    mRevealedHints.PushFront(s);
    mHints.Remove(s);
    mHintHighlight = 0;
    mHintsUsed += 1;
    if (mHints.IsEmpty()) SetHintButtonEnabled(false);
}

void GameBoard::GetHintPosition(int piece, int* x, int* y)
{
    int minX = kGridWidth, maxX = 0, minY = kGridHeight, maxY = 0;
    for (int cx = 0; cx < kGridWidth; ++cx) {
        for (int cy = 0; cy < kGridHeight; ++cy) {
            if (mSolutionPiece[cx][cy] != piece) continue;
            if (cx < minX) minX = cx;
            if (cx > maxX) maxX = cx;
            if (cy < minY) minY = cy;
            if (cy > maxY) maxY = cy;
        }
    }
    *x = mMapX + 8 * (minX + maxX) + 8;
    *y = mMapY + 8 * (minY + maxY) + 8;
}
