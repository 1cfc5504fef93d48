// The puzzle board's decorations: pieces flying in and out, glints on the
// jewels and the maker's logo over a new level.
#include "puzzle/GameBoard.h"

#include "base/Math.h"
#include "framework/Resources.h"
#include "graphics/BufferedGraphics.h"
#include "graphics/Graphics.h"
#include "graphics/PCImage.h"
#include "motion/QuadraticBezierCurve.h"
#include "puzzle/JewelDrawing.h"
#include "storage/TextUtils.h"
#include "widgets/AnimationParticle.h"
#include "widgets/ParticleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Curve = QuadraticBezierCurve1D;

constexpr float kHalfPi = kPi / 2;
// Room around a piece's cells in its picture for the borders that reach
// past them.
constexpr int kPictureMargin = 26;

// Where the logo's sparkles appear, from its top-left corner.
constexpr int kLogoSparkles[12][2] = {{11, 12},  {33, 68},  {67, 30},  {74, 59},  {112, 53}, {119, 34},
                                      {157, 72}, {151, 23}, {208, 11}, {231, 70}, {226, 55}, {300, 56}};
// The logo's centre. UpdateKelvane takes half the picture's size off it to reach the corner that
// the sparkle table counts from.
constexpr float kLogoX = 431, kLogoY = 280;

void PlayWhoosh(float x, int width)
{
    SoundEffect* sound = rand() % 2 == 0 ? SOUND_PIECE_MOVE_1 : SOUND_PIECE_MOVE_2;
    // The third argument is 0 for a picture centred on x = 384, -1 at 0 and 1 at 768. A picture
    // 192 wide at x = 192 has its centre at 288 and gives -0.25.
    Board::PlaySound(sound, 1.0f, (x + width / 2.0f - 384) / 384, 1.0f);
}

// How fast the pieces fly, per step: the more there are, the faster.
float FlyPace(int effects)
{
    // Four effects give 0.03; from eleven on (0.0825) the cap of 0.08 holds. The callers put a
    // lower bound under the result, so a few pieces do not crawl.
    return std::min(0.0075f * effects, 0.08f);
}

// One step of every fly effect: one that waits counts its delay down
// (whenDue runs as it ends); one that still has to go (stillToGo) takes its
// step (move). True while any waits or moves.
template <typename StillToGo, typename WhenDue, typename Move>
bool StepFlyEffects(LinkedList<PieceEffect>& effects, float step, float speed, StillToGo stillToGo, WhenDue whenDue,
                    Move move)
{
    bool moving = false;
    for (Traverser<PieceEffect> t(effects); t.Valid(); t.Next()) {
        PieceEffect& e = t.Value();
        // An effect whose delay runs out here first moves on the next call. One that starts with
        // no delay never gets whenDue.
        if (e.delay > 0) {
            moving = true;
            e.delay -= speed * step;
            if (e.delay > 0) continue;
            // The overshoot is dropped because DrawGridEntering skips every effect whose delay is
            // not exactly 0.
            e.delay = 0;
            whenDue(e);
        } else if (stillToGo(e)) {
            moving = true;
            move(e);
        }
    }
    return moving;
}

// Scales what follows about a point given in the current translation.
void ScaleAbout(Graphics* g, float s, float x, float y)
{
    g->SetScale(s, s, x + g->GetTranslateX(), y + g->GetTranslateY());
}

}  // namespace

// ---- Fly effects ----

void GameBoard::FreeFlyEffects()
{
    // The list owns the pictures, so they go before the entries that point to them. Obstacles
    // carry a null image, which delete ignores.
    mFlyEffects.ForEach([](const PieceEffect& e) { delete e.image; });
    mFlyEffects.Clear();
    mEffectCount = 0;
}

// Builds the list that AdvanceFlyIn or AdvanceFlyOut then steps through. Progress is 0 for a piece
// in its place and 1 for one fully away, so flying out starts at 0 and flying in at 1.
void GameBoard::GenerateFlyEffect(bool out)
{
    FreeFlyEffects();
    int count = 0;
    // AddFlyEffect is asked for every cell and refuses a piece it already has, so the count goes
    // up once per piece. It adds at the front, so the pieces found last start first.
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x)
            if (mGrid[x][y].piece >= 1 && AddFlyEffect(mGrid[x][y].piece, out)) ++count;
    // Obstacles get one effect per cell, without a picture, and are appended so that they start
    // after the jewel pieces.
    for (int y = 0; y < kGridHeight; ++y) {
        for (int x = 0; x < kGridWidth; ++x) {
            const Cell& c = mGrid[x][y];
            if (c.piece <= 0 || c.colour != kObstacleColour) continue;
            ++count;
            mFlyEffects.Append(
                PieceEffect{c.piece, 0, out ? 0.0f : 1.0f, kCellSize * x, kCellSize * y, false, nullptr});
        }
    }
    if (count > 0) {
        float t = out ? 0.0f : 100.0f;
        for (Traverser<PieceEffect> e(mFlyEffects); e.Valid(); e.Next()) {
            e.Value().delay = t;
            e.Value().soundDone = false;
            // The gap is 160 / count: 8 effects start 20 apart, 16 start 10 apart. The starts
            // therefore spread over just under 160 however many there are.
            t += 40 / (0.25f * count);
        }
    }
    mEffectCount = count;
    mEffectTimer = 0;
}

// Returns false, adding nothing, for a piece that is already listed, is an obstacle or is not in
// the grid. Otherwise it renders the piece once into its own picture, overwriting mBigPiece on the
// way.
bool GameBoard::AddFlyEffect(int piece, bool out)
{
    for (Traverser<PieceEffect> e(mFlyEffects); e.Valid(); e.Next())
        if (e.Value().piece == piece) return false;
    // The bounds start inside out, so a maxX still at -1 means that no cell held the piece.
    int minX = kGridWidth, maxX = -1, minY = kGridHeight, maxY = -1;
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            const Cell& c = mGrid[x][y];
            if (c.piece != piece) continue;
            if (c.colour == kObstacleColour) return false;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return false;

    // A piece over columns 2 to 4 gets a width of three cells plus the margin.
    PCImage* image = new PCImage((maxX - minX) * kCellSize + kCellSize + kPictureMargin,
                                 (maxY - minY) * kCellSize + kCellSize + kPictureMargin);
    BufferedGraphics* g = image->GetGraphics();
    PickUpPiece(piece);
    // DrawBigPiece draws at mPieceX, mPieceY. They are zeroed so that the piece starts at the
    // picture's own corner, and put back afterwards because they also place the lifted piece.
    int savedX = mPieceX, savedY = mPieceY;
    mPieceX = mPieceY = 0;
    if (g) {
        g->BeginDraw();
        DrawBigPiece(g);
        g->EndDraw();
    }
    mPieceX = savedX;
    mPieceY = savedY;
    delete g;

    // The picture now belongs to the list, until FreeFlyEffects deletes it.
    mFlyEffects.PushFront(PieceEffect{piece, 0, out ? 0.0f : 1.0f, kCellSize * minX, kCellSize * minY, false, image});
    return true;
}

// Copies a piece into mBigPiece, shifted by its corner, and leaves it in the grid. For a piece
// that is not there, mBigPiece stays empty.
void GameBoard::PickUpPiece(int piece)
{
    for (int x = 0; x < kGridWidth; ++x)
        for (int y = 0; y < kGridHeight; ++y) mBigPiece[x][y].Reset();
    int firstX = -1, firstY = -1;
    for (int y = 0; y < kGridHeight && firstX < 0; ++y)
        for (int x = 0; x < kGridWidth && firstX < 0; ++x)
            if (mGrid[x][y].piece == piece) firstX = x, firstY = y;
    if (firstX < 0) return;
    int cornerX, cornerY;
    MarkPieceAt(firstX, firstY, &cornerX, &cornerY);
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            if (!mGrid[x][y].mark) continue;
            mBigPiece[x - cornerX][y - cornerY] = mGrid[x][y];
            // The mark only selects the cells to copy, so it is cleared in the copy as well as in
            // the grid.
            mBigPiece[x - cornerX][y - cornerY].mark = 0;
            mGrid[x][y].mark = 0;
        }
    }
}

void GameBoard::DrawBigPiece(BufferedGraphics* g)
{
    jewels::Draw(
        g, kGridWidth, kGridHeight,
        [this](int x, int y) -> const Cell* { return InsideGrid(x, y) ? &mBigPiece[x][y] : nullptr; }, mPieceX,
        mPieceY);
}

// Moves progress from 1 down to 0. Once this returns false, UpdateGrid frees the effects and
// changes the state.
bool GameBoard::AdvanceFlyIn(float step, float speed)
{
    mEffectTimer += step;
    const float pace = FlyPace(mEffectCount);
    return StepFlyEffects(
        mFlyEffects, step, speed, [](const PieceEffect& e) { return e.progress > 0; },
        [this](const PieceEffect& e) {
            // Sounds once, for the first jewel piece whose delay ends while a level enters;
            // obstacles have no picture and do not count.
            if (e.image && mState == Entering && !mFlySoundPlayed) {
                Board::PlaySound(SOUND_FLYING_PIECES_GLINT, 0.3f, 0, 1.0f);
                mFlySoundPlayed = true;
            }
        },
        [&](PieceEffect& e) {
            // With step and speed 1, four effects would give 0.03 and so move by 0.04, while ten
            // move by 0.075. Stopping at exactly 0 matters, since that value marks a piece as
            // landed.
            e.progress = std::max(e.progress - speed * std::max(pace * step, 0.04f), 0.0f);
            if (e.progress <= 0.75f && !e.soundDone) {
                // Set even if MaybeWhoosh stays silent, so each piece has one chance, a quarter of
                // the way in.
                e.soundDone = true;
                MaybeWhoosh(e);
            }
        });
}

// The reverse of AdvanceFlyIn: progress climbs to 1, and the whoosh comes as a delay ends. The
// first effect has no delay and so leaves without one.
bool GameBoard::AdvanceFlyOut(float step, float speed)
{
    mEffectTimer += step;
    const float pace = FlyPace(mEffectCount);
    return StepFlyEffects(
        mFlyEffects, step, speed, [](const PieceEffect& e) { return e.progress < 1; },
        [this](const PieceEffect& e) { MaybeWhoosh(e); },
        [&](PieceEffect& e) { e.progress = std::min(e.progress + speed * std::max(pace * step, 0.06f), 1.0f); });
}

// A whoosh for a piece on its way, unless one sounded a moment ago.
void GameBoard::MaybeWhoosh(const PieceEffect& e)
{
    // The timer counts steps since the last whoosh, or since the effects were made, so pieces
    // leaving close together share one sound.
    if (!e.image || mEffectTimer <= 5) return;
    mEffectTimer = 0;
    PlayWhoosh(static_cast<float>(e.x), e.image->GetWidth());
}

void GameBoard::DrawGridEntering(Graphics* g)
{
    // Pieces that have landed, or not yet left, lie on the grid as in play.
    auto settled = [this](int piece) {
        // While pieces fly in, one still waiting has progress 1, so neither pass draws it. While
        // they fly out, a waiting one has progress 0 and is drawn here.
        for (Traverser<PieceEffect> t(mFlyEffects); t.Valid(); t.Next())
            if (t.Value().piece == piece) return t.Value().progress == 0;
        // A piece without an effect counts as settled, so an empty list draws the whole grid.
        return true;
    };
    jewels::Draw(
        g, kGridWidth, kGridHeight,
        [&](int x, int y) -> const Cell* {
            if (!InsideGrid(x, y) || mGrid[x][y].piece == 0 || !settled(mGrid[x][y].piece)) return nullptr;
            return &mGrid[x][y];
        },
        0, 0);

    g->SetColorizeImages(true);
    for (Traverser<PieceEffect> t(mFlyEffects); t.Valid(); t.Next()) {
        const PieceEffect& e = t.Value();
        float p = e.progress;
        if (e.delay != 0 || p <= 0) continue;
        g->SetColor(255, 255, 255, static_cast<uint8_t>(255 * (1 - p)));
        if (e.image) {
            // All jewel pieces scale about the same point, so they spread outwards from it as they
            // grow: at p = 0.5 they are 1.9 times their size.
            ScaleAbout(g, 1 + 1.8f * p, 400, 304);
            g->DrawImage(e.image, e.x, e.y);
        } else if (IMAGE_OBSTACLE) {
            // An obstacle shrinks about a point of its own instead, down to a tenth at p = 1.
            ScaleAbout(g, 1 - 0.9f * p, e.x + 55.0f, e.y + 55.0f);
            g->DrawImage(IMAGE_OBSTACLE, e.x + 9, e.y + 9);
        }
    }
    g->ResetScale();
    g->SetColorizeImages(false);
}

// ---- Glints ----

void GameBoard::MaybeAddRandomGlint()
{
    if (!mBoardParticles) return;
    int x = Rand(kGridWidth), y = Rand(kGridHeight);
    const Cell& c = mGrid[x][y];
    // A cell without a jewel is not replaced by another pick, so an emptier board glints less
    // often. The range check also keeps TintOf to valid jewel colours.
    if (c.piece == 0 || c.colour < 0 || c.colour >= kJewelColours) return;
    // A quarter turn keeps both offsets from going negative: angle 0 and distance 40 put the glint
    // at 90, 50 within the cell.
    float a = Rand(kHalfPi), d = Rand(48.0f);
    KVAnimation* animation = rand() % 2 ? mSmallGlint : mGlint;
    auto* glint =
        new AnimationParticle(kCellSize * x + 50 + d * std::cos(a), kCellSize * y + 50 + d * std::sin(a), animation);
    glint->setAdditive(true);
    jewels::Tint tint = jewels::TintOf(c.colour);
    glint->setColor(static_cast<uint8_t>(tint.r), static_cast<uint8_t>(tint.g), static_cast<uint8_t>(tint.b), 255);
    mBoardParticles->addParticleFirst(glint);
}

void GameBoard::MaybeAddPieceRandomGlint()
{
    if (!mPieceParticles) return;
    // These cells, and the glint's position, count from the lifted piece's box and not from the
    // board. Empty cells of the box give no glint.
    int i = Rand(kPieceBox), j = Rand(kPieceBox);
    if (mLifted[i][j].piece <= 0) return;
    float a = Rand(kHalfPi), d = Rand(48.0f);
    KVAnimation* animation = rand() % 2 ? mSmallGlint : mGlint;
    auto* glint =
        new AnimationParticle(kCellSize * i + 50 + d * std::cos(a), kCellSize * j + 50 + d * std::sin(a), animation);
    glint->setAdditive(true);
    mPieceParticles->addParticleFirst(glint);
}

// ---- The logo over a new level ----

void GameBoard::UpdateKelvane(float step)
{
    // The phase rises to 1 as the logo appears, rests there until the timer reaches 100, then runs
    // on to 2 as it goes. Each change takes about 50 steps.
    mLogoTimer += step;
    if (mLogoTimer < 100) {
        mLogoPhase = Raise(mLogoPhase, 0.02f * step);
        if (mLogoTimer < 50 && mLogoPhase == 1 && rand() % 5 == 0 && mResultParticles && IMAGE_KELVANE) {
            const int* s = kLogoSparkles[rand() % 12];
            float x = kLogoX - IMAGE_KELVANE->GetWidth() / 2.0f + s[0];
            float y = kLogoY - IMAGE_KELVANE->GetHeight() / 2.0f + s[1];
            auto* sparkle = new AnimationParticle(x, y, mGlint);
            sparkle->setAdditive(true);
            mResultParticles->addParticleFirst(sparkle);
        }
        return;
    }
    if (mLogoPhase < 2) {
        // Capped at exactly 2; the next call then finds the logo gone and starts play.
        mLogoPhase = std::min(mLogoPhase + 0.02f * step, 2.0f);
        return;
    }
    mState = Playing;
    mRetrying = false;
}

void GameBoard::DrawKelvane(Graphics* g)
{
    if (!IMAGE_KELVANE) return;
    // At rest the logo is drawn plainly, without tint or scaling.
    if (mLogoPhase == 1) {
        g->DrawImageCenteredF(IMAGE_KELVANE, kLogoX, kLogoY);
        return;
    }
    g->SetColorizeImages(true);
    float alpha, scale;
    if (mLogoPhase < 1) {
        alpha = Curve::zeroToOne(mLogoPhase);
        // The logo shrinks from three times its size to its own while it fades in.
        scale = 1 + 2 * Curve::oneToZero(mLogoPhase);
    } else {
        // The second half of the phase is brought back to 0 to 1 for the curves: 1.5 becomes 0.5.
        // The logo fades while shrinking to half its size.
        alpha = Curve::oneToZero(mLogoPhase - 1);
        scale = 1 - 0.5f * Curve::zeroToOne(mLogoPhase - 1);
    }
    g->SetColor(255, 255, 255, static_cast<uint8_t>(255 * alpha));
    g->DrawImageScaledF(IMAGE_KELVANE, kLogoX, kLogoY, scale, scale, 0, 0);
    g->SetColorizeImages(false);
}
