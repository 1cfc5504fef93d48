/*
 * Updates single particles directly, with no manager, and reads their state after each stretch.
 * update takes a step and returns false once the particle is dead, which the helper turns into the
 * number of the fatal update. The fading kinds die when their alpha would fall below 0,
 * AnimationParticle with its animation; the moving kinds blend a source velocity into a
 * destination one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "widgets/AnimationParticle.h"
#include "widgets/FadingParticle.h"
#include "widgets/RMFParticle.h"

namespace {

PCImage* gNoImage = nullptr;

// The update on which the particle dies; 0 if it outlives the limit.
int UpdatesUntilDeath(PCParticle* p, float step, int limit = 10000)
{
    for (int i = 1; i <= limit; ++i)
        if (!p->update(step)) return i;
    return 0;
}

TEST(FadingParticle, FadeSpeedFiveDiesOnTheFiftySecondUpdate)
{
    FadingParticle p(0, 0, &gNoImage);
    p.setSpeed(5);
    // 255 / 5 brings the alpha to exactly 0 on update 51, which is still alive; the next one would
    // go below and ends it.
    EXPECT_EQ(UpdatesUntilDeath(&p, 1), 52);
    EXPECT_EQ(p.alphaLevel(), 0.0f);
}

TEST(FadingParticle, FadePauseHoldsTheAlphaFirst)
{
    FadingParticle p(0, 0, &gNoImage);
    p.setFadePause(30);
    // 18 * 1.67 = 30.06, so even the update that uses up the pause leaves the alpha alone.
    for (int i = 1; i <= 18; ++i) {
        ASSERT_TRUE(p.update(1.67f));
        EXPECT_EQ(p.alphaLevel(), 255.0f) << "update " << i;
    }
    EXPECT_TRUE(p.update(1.67f));
    EXPECT_LT(p.alphaLevel(), 255.0f);
}

TEST(FadingParticle, PulseStartsBelowFullAndSwingsWithinItsAmplitude)
{
    FadingParticle p(0, 0, &gNoImage);
    p.setPulse(40, 10);
    EXPECT_EQ(p.alphaLevel(), 215.0f);
    float lowest = 0;
    float highest = 0;
    bool turnedDown = false;
    // At 10 a step the offset needs 4 updates to one end and 8 to the other, so 20 cover both ends
    // and the turn.
    for (int i = 0; i < 20; ++i) {
        float before = p.pulseOffset();
        ASSERT_TRUE(p.update(1));
        lowest = std::fmin(lowest, p.pulseOffset());
        highest = std::fmax(highest, p.pulseOffset());
        if (before == 40 && p.pulseOffset() < 40) turnedDown = true;
    }
    EXPECT_EQ(highest, 40.0f);
    EXPECT_EQ(lowest, -40.0f);
    EXPECT_TRUE(turnedDown);
    // 215 less 1 for each of 20 updates; the pulse offset is kept apart from the level.
    EXPECT_FLOAT_EQ(p.alphaLevel(), 195.0f);  // the level itself keeps falling
}

TEST(FadingParticle, FadeInAndOutRisesAtTwiceItsSpeed)
{
    FadingParticle p(0, 0, &gNoImage);
    p.setSpeed(5);
    p.setFadeInAndOut(true);
    EXPECT_EQ(p.alphaLevel(), 0.0f);
    int risingUpdates = 0;
    while (p.alphaLevel() < 255) {
        ASSERT_TRUE(p.update(1));
        ++risingUpdates;
    }
    EXPECT_EQ(risingUpdates, 26);  // 10 a step: 250 after 25, held at 255 on the 26th
    EXPECT_TRUE(p.update(1));
    EXPECT_EQ(p.alphaLevel(), 250.0f);
    // 50 updates of 5 take 250 to 0, and the 51st is fatal.
    EXPECT_EQ(UpdatesUntilDeath(&p, 1), 51);
}

TEST(MovingFadingParticle, CombinedSpeedEndsBlendAndFadeTogether)
{
    MovingFadingParticle p(0, 0, &gNoImage);
    p.setCombinedSpeed(0.02f);
    for (int i = 0; i < 49; ++i) ASSERT_TRUE(p.update(1));
    EXPECT_NEAR(p.motion().t, 0.98f, 1e-4);
    EXPECT_NEAR(p.alphaLevel(), 5.1f, 1e-2);
    // The result is not checked: rounding can leave the alpha a hair to either side of 0, and so
    // the particle alive or dead.
    p.update(1);
    EXPECT_NEAR(p.motion().t, 1.0f, 1e-4);
    EXPECT_NEAR(p.alphaLevel(), 0.0f, 1e-2);
}

TEST(MovingParticles, VelocityBlendsFromSourceToDestination)
{
    // Source (2, 0), destination (0, 2), half the blend per update: moves of
    // (2, 0), (1, 1), (0, 2), then either held at the destination or carried
    // beyond it.
    struct Case {
        const char* kind;
        PCParticle* particle;
        float x4, y4;
    };
    MovingFadingParticle extrapolating(0, 0, &gNoImage);
    RMFParticle held(0, 0, &gNoImage, 0, 0);
    MovingAnimationParticle animated(0, 0);
    KVAnimation looped(&gNoImage);
    looped.addFrame(0, 10, 0, 0);
    // A loop has no end, so the animation cannot end the particle during the moves.
    looped.setLooped(true);
    animated.setAnimation(&looped);
    for (MovingFadingParticle* p :
         {static_cast<MovingFadingParticle*>(&extrapolating), static_cast<MovingFadingParticle*>(&held)}) {
        p->setSrcVector(2, 0);
        p->setDstVector(0, 2);
        p->setVectorSpd(0.5f);
    }
    animated.setSrcVector(2, 0);
    animated.setDstVector(0, 2);
    animated.setVectorSpd(0.5f);

    Case cases[] = {
        {"moving fading", &extrapolating, 2, 6},  // fourth move (-1, 3)
        {"spinning", &held, 3, 5},                // fourth move (0, 2)
        {"moving animation", &animated, 3, 5},
    };
    for (Case& c : cases) {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.particle->update(1)) << c.kind;
        EXPECT_FLOAT_EQ(c.particle->x(), 3) << c.kind;
        EXPECT_FLOAT_EQ(c.particle->y(), 3) << c.kind;
        // The blend stands at 1.5 unless held: (2, 0) + 1.5 * (-2, 2) = (-1, 3); held at 1 it is
        // (0, 2).
        c.particle->update(1);
        EXPECT_FLOAT_EQ(c.particle->x(), c.x4) << c.kind;
        EXPECT_FLOAT_EQ(c.particle->y(), c.y4) << c.kind;
    }
}

TEST(RMFParticle, SpinsByItsAngleSpeedEachUpdate)
{
    RMFParticle p(0, 0, &gNoImage, 10, 3);
    p.update(4);  // per update, not per step
    p.update(0.5f);
    EXPECT_FLOAT_EQ(p.angle(), 16);
    EXPECT_FLOAT_EQ(p.drawAngle(), 16);
}

TEST(RMFParticle, DirectionRotationFollowsTheVelocity)
{
    struct Case {
        float dx, dy, angle;
    } cases[] = {
        {1, 0, 360},   // right: unrotated
        {0, 1, 270},   // down the screen
        {0, -1, 90},   // up
        {-1, 0, 180},  // left
        {1, -1, 45},
    };
    for (const Case& c : cases) {
        RMFParticle p(0, 0, &gNoImage, 33, 0);
        p.setDirot(true);
        p.setSrcVector(c.dx, c.dy);
        EXPECT_NEAR(p.drawAngle(), c.angle, 1e-3) << c.dx << "," << c.dy;
    }
    RMFParticle still(0, 0, &gNoImage, 33, 0);
    still.setDirot(true);
    EXPECT_FLOAT_EQ(still.drawAngle(), 33);  // no velocity: its own angle
}

TEST(AnimationParticle, LivesAsLongAsItsAnimation)
{
    KVAnimation looped(&gNoImage);
    looped.addFrame(0, 6, 0, 0);
    looped.addFrame(1, 6, 0, 0);
    looped.setLooped(true);
    AnimationParticle forever(100, 100, &looped);
    EXPECT_EQ(UpdatesUntilDeath(&forever, 4, 2000), 0);

    KVAnimation once(&gNoImage);
    once.addFrame(0, 6, 0, 0);
    once.addFrame(1, 6, 0, 0);
    AnimationParticle brief(100, 100, &once);
    // Two frames of 6 are 12 steps, used up by 4 updates of 3.
    EXPECT_EQ(UpdatesUntilDeath(&brief, 3), 4);
    // Without an image the position stays as given.
    EXPECT_EQ(brief.x(), 100);

    FadingAnimationParticle fading(0, 0, &once);
    fading.setSpeed(100);
    EXPECT_EQ(UpdatesUntilDeath(&fading, 1), 3);  // the fade decides, not the animation
}

TEST(PCParticle, DirectionalPushDiesAway)
{
    PCParticle p(10, 0);
    p.addDirectionalEffect(0, 0, 0, 400, 4, 0);  // q = 100: push 0.75 * 4 / 10 = 0.3 per unit
    p.applyEffect(10);
    EXPECT_FLOAT_EQ(p.x(), 13);
    p.applyEffect(10);  // strength 0.8
    // The push stays as worked out at x = 10: 3 * 0.8 = 2.4 more, although the particle now stands
    // at 13.
    EXPECT_FLOAT_EQ(p.x(), 15.4f);
    for (int i = 0; i < 10; ++i) p.applyEffect(10);
    const float settled = p.x();
    p.applyEffect(10);
    EXPECT_FLOAT_EQ(p.x(), settled);
    EXPECT_FLOAT_EQ(p.y(), 0);

    // At 30 the squared distance is 900, beyond the 400 that bounds the push.
    PCParticle far(30, 0);
    far.addDirectionalEffect(0, 0, 0, 400, 4, 0);
    far.applyEffect(1);
    EXPECT_FLOAT_EQ(far.x(), 30);
    // On the centre there is no direction to be pushed in, so it stays.
    PCParticle centred(0, 0);
    centred.addDirectionalEffect(0, 0, 0, 400, 4, 0);
    centred.applyEffect(1);
    EXPECT_FLOAT_EQ(centred.x(), 0);

    // A plain particle has no life of its own and ends on its first update.
    EXPECT_FALSE(PCParticle(1, 1).update(1));
}

}  // namespace
