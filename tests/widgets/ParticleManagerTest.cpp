/*
 * Steps particles and emitters by hand and checks what a ParticleManager holds, updates and draws.
 * The first tests use ProbeParticle, which writes its number to a shared list when drawn and
 * counts its updates, so order and timing can be read off. The later ones run trails, curve bursts
 * and emitters that shed into the fixture's manager, with the frame rate set through a BoardScene.
 * Steps are hundredths of a second, so delays and lives given in seconds are multiplied by 100.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/Board.h"
#include "framework/BoardScene.h"
#include "tests/widgets/ProbeParticle.h"
#include "widgets/CurvePoofParticle.h"
#include "widgets/Emitters.h"
#include "widgets/FadingParticle.h"
#include "widgets/ParticleManager.h"
#include "widgets/RMFParticle.h"
#include "widgets/TailParticle.h"

namespace {

// Particles take the address of an image pointer; with null in it they run without an image.
PCImage* gNoImage = nullptr;

using Probe = ProbeParticle;

// A particle that adds two more to its manager in every update.
class Spawner : public Probe {
public:
    Spawner(ParticleManager* m, std::vector<int>* drawn) : Probe(drawn, 0, 1000), mManager(m), mDrawn(drawn) {}
    bool update(float step) override
    {
        // One goes to each end of the list, so a pass that walked into new entries from either
        // side would update them at once.
        mManager->addParticle(new Probe(mDrawn, 1, 1000));
        mManager->addParticleFirst(new Probe(mDrawn, 2, 1000));
        return Probe::update(step);
    }

private:
    ParticleManager* mManager;
    std::vector<int>* mDrawn;
};

TEST(ParticleManager, DrawsFirstAddedBeneathAndAppendedOnTop)
{
    ParticleManager m;
    std::vector<int> drawn;
    m.addParticle(new Probe(&drawn, 1, 100));
    m.addParticle(new Probe(&drawn, 2, 100));
    m.addParticleFirst(new Probe(&drawn, 3, 100));
    // Drawing runs from the front of the list, where addParticleFirst inserts, so 3 comes before 1
    // and lies beneath it.
    m.draw(nullptr);
    EXPECT_EQ(drawn, (std::vector<int>{3, 1, 2}));
}

TEST(ParticleManager, PausedParticleWaitsUnlessShownWhilePaused)
{
    ParticleManager m;
    std::vector<int> drawn;
    Probe* waiting = new Probe(&drawn, 1, 100);
    waiting->setPause(20);
    Probe* shown = new Probe(&drawn, 2, 100);
    shown->setPause(20);
    shown->setShowWhilePaused(true);
    m.addParticle(waiting);
    m.addParticle(shown);

    for (int i = 0; i < 11; ++i) m.update(1.67f);  // 18.4 of the 20 steps
    m.draw(nullptr);
    EXPECT_EQ(waiting->updates, 0);
    EXPECT_EQ(drawn, (std::vector<int>{2}));

    m.update(1.67f);  // the pause runs out here, without an update
    EXPECT_EQ(waiting->updates, 0);
    m.update(1.67f);
    EXPECT_EQ(waiting->updates, 1);
    drawn.clear();
    m.draw(nullptr);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
}

TEST(ParticleManager, ParticleDyingOnItsFirstUpdateIsNeverDrawn)
{
    ParticleManager m;
    std::vector<int> drawn;
    m.addParticle(new Probe(&drawn, 1, 1));
    m.addParticle(new Probe(&drawn, 2, 3));
    // Probe 1 has a life of one step and dies here; probe 2 lasts until its third update.
    m.update(1);
    EXPECT_EQ(m.count(), 1);
    m.draw(nullptr);
    EXPECT_EQ(drawn, (std::vector<int>{2}));
    m.update(1);
    m.update(1);
    EXPECT_EQ(m.count(), 0);
}

TEST(ParticleManager, ParticlesAddedDuringAPassWaitForTheNext)
{
    ParticleManager m;
    std::vector<int> drawn;
    Spawner* spawner = new Spawner(&m, &drawn);
    m.addParticle(spawner);
    m.update(1);
    ASSERT_EQ(m.count(), 3);
    for (Traverser<PCParticle*> t(m.particles()); t.Valid(); t.Next())
        EXPECT_EQ(static_cast<Probe*>(t.Value())->updates, t.Value() == spawner ? 1 : 0);
    m.update(1);
    EXPECT_EQ(m.count(), 5);
}

TEST(ParticleManager, ClearEmptiesItForTheNextFrame)
{
    ParticleManager m;
    std::vector<int> drawn;
    m.addParticle(new Probe(&drawn, 1, 100));
    m.addParticleFirst(new Probe(&drawn, 2, 100));
    m.update(1);
    m.clear();
    // Emptying takes effect at once; the update and draw that follow show that nothing was left to
    // touch.
    EXPECT_EQ(m.count(), 0);
    m.update(1);
    m.draw(nullptr);
    EXPECT_TRUE(drawn.empty());
}

TEST(ParticleManager, RingBurstStartsOnItsCircleAndFliesOutward)
{
    std::srand(3);
    ParticleManager m;
    m.addPoffEffect(100, 200, &gNoImage, 12, 4, 10, 20, 30, 0, 0, 25, false, false);
    ASSERT_EQ(m.count(), 12);
    for (Traverser<PCParticle*> t(m.particles()); t.Valid(); t.Next())
        EXPECT_NEAR(std::hypot(t.Value()->x() - 100, t.Value()->y() - 200), 25, 1e-3);
    m.update(1);
    for (Traverser<PCParticle*> t(m.particles()); t.Valid(); t.Next())
        EXPECT_GT(std::hypot(t.Value()->x() - 100, t.Value()->y() - 200), 25);

    ParticleManager scattered;
    // With -25 and both flags set the particles start anywhere within 25 of the centre and are
    // RMFParticles; 25.001 leaves room for rounding.
    scattered.addPoffEffect(0, 0, &gNoImage, 30, 4, 255, 255, 255, 0, 0, -25, true, true);
    for (Traverser<PCParticle*> t(scattered.particles()); t.Valid(); t.Next()) {
        EXPECT_LE(std::hypot(t.Value()->x(), t.Value()->y()), 25.001);
        EXPECT_NE(dynamic_cast<RMFParticle*>(t.Value()), nullptr);
    }
}

TEST(ParticleManager, CurveLayoutPlacesParticlesAlongTheCurve)
{
    float square[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    ParticleManager m;
    // Eight particles on a closed curve of four sides give two to a side, one on the corner and
    // one half-way.
    m.addCurvePoofEffect(300, 300, &gNoImage, 8, 4, square, 2, 0.5f, 1, 10, true);
    ASSERT_EQ(m.count(), 8);
    // Prepended: the last in the list is the first laid out, on point 0.
    PCParticle* first = *m.particles().At(7);
    EXPECT_NEAR(first->x(), 300 - 20, 1e-3);
    EXPECT_NEAR(first->y(), 300 - 20, 1e-3);
    // Half-way between points 0 and 1 lies the second one (tension 0).
    PCParticle* second = *m.particles().At(6);
    EXPECT_NEAR(second->x(), 300, 1e-3);
    EXPECT_NEAR(second->y(), 280, 1e-3);
    // They fade in first, and all take duration's 50 steps to blend.
    RMFParticle* r = static_cast<RMFParticle*>(first);
    EXPECT_EQ(r->alphaLevel(), 0.0f);
    // One blend over 50 steps is 0.02 a step, and 255 / 50 gives a fade of 5.1.
    EXPECT_FLOAT_EQ(r->motion().speed, 0.02f);
    EXPECT_FLOAT_EQ(r->fadeSpeed(), 5.1f);
}

// Steps p one at a time while it lives, up to `limit` steps in all, the
// first `lived` of them already taken; the steps it lived.
int StepsLived(PCParticle* p, int lived, int limit)
{
    while (p->update(1) && lived < limit) ++lived;
    // The update that kills the particle is not counted: death on the 100th update gives 99. A
    // particle that reaches the limit has had one update more than the result says.
    return lived;
}

// The trail sheds into its own manager; the frame rate comes from a scene
// that has counted frames at a chosen pace.
class Trail : public ::testing::Test {
protected:
    void SetUp() override { Board::SetBoardScene(&scene); }
    // Detaches the scene before the fixture destroys it, so Board keeps no pointer to a dead
    // scene.
    void TearDown() override { Board::SetBoardScene(nullptr); }

    // Three frames to start a measurement, three more at the pace.
    void MeasureFrameRate(int framesPerSecond)
    {
        mNow += 1000;
        for (int i = 0; i < 3; ++i) scene.countFrame(mNow);
        // Whole milliseconds: at 60 this is 50, and 3 frames in 50 ms make 60 again; at 35 it is
        // 85, which gives 35.3 and is read as 35.
        mNow += 3000 / framesPerSecond;
        for (int i = 0; i < 3; ++i) scene.countFrame(mNow);
        ASSERT_EQ(Board::GetFPS(), framesPerSecond);
    }

    // Shed particles after each of the frames.
    std::vector<int> ShedPerFrame(TailParticle* trail, int frames, float step)
    {
        // The tests here do not update shed, so nothing in it moves or dies and the counts are
        // running totals.
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            trail->update(step);
            counts.push_back(shed.count());
        }
        return counts;
    }

    BoardScene scene;
    ParticleManager shed;
    int64_t mNow = 1000000;
};

// Runs along x from 0 to 100 in 10 seconds, 0.1 a step. It joins no manager, so the test that asks
// for it deletes it.
TailParticle* StraightTrail(ParticleManager* into, float delay)
{
    TailParticle* trail = new TailParticle(2, into, &gNoImage, 10, delay, false);
    trail->setPoint(0, 0, 0);
    trail->setPoint(1, 100, 0);
    return trail;
}

TEST_F(Trail, ShedsEveryThirdFrameAtSixtyFramesASecond)
{
    MeasureFrameRate(60);
    TailParticle* trail = StraightTrail(&shed, 0.05f);
    // A delay of 0.05 is 5 steps; three frames of 1.67 make 5.01, so the third frame is the first
    // to shed.
    EXPECT_EQ(ShedPerFrame(trail, 9, 1.67f), (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    delete trail;
}

TEST_F(Trail, ShedsHalfAsOftenBelowFortyFramesASecond)
{
    MeasureFrameRate(35);
    TailParticle* trail = StraightTrail(&shed, 0.05f);
    // Doubled from 5 steps; with frames of 5 steps every second one sheds.
    EXPECT_FLOAT_EQ(trail->effectiveShedDelay(), 10);
    EXPECT_EQ(ShedPerFrame(trail, 6, 5), (std::vector<int>{0, 1, 1, 2, 2, 3}));
    delete trail;

    MeasureFrameRate(45);
    TailParticle* slowish = StraightTrail(&shed, 0.05f);
    // At 45 frames a second the delay is stretched less: 5 * 1.25 = 6.25.
    EXPECT_FLOAT_EQ(slowish->effectiveShedDelay(), 6.25f);
    delete slowish;
}

TEST_F(Trail, ShedParticlesLeaveBackwardsAndTheTrailDiesPastItsEnd)
{
    TailParticle* trail = StraightTrail(&shed, 0.01f);
    // Without randomness they leave straight back along the curve; speed and fade still vary by a
    // tenth.
    trail->setRandomness(0);
    trail->setParticleSpeed(3);
    trail->setGravity(0.5f);
    trail->setColor(10, 20, 30, 40, 50, 60);
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(trail->update(1));
    float x, y;
    trail->evaluate(&x, &y);
    EXPECT_NEAR(x, 50, 0.01f);
    EXPECT_EQ(shed.count(), 500);
    MovingFadingParticle* last = static_cast<MovingFadingParticle*>(shed.particles().First());
    EXPECT_NEAR(last->motion().srcX, -3, 0.31f);  // speed 3, jittered by a tenth
    EXPECT_NEAR(last->motion().srcY, 0, 1e-4);
    EXPECT_FLOAT_EQ(last->motion().dstX, 0);  // multiplied by 0
    EXPECT_FLOAT_EQ(last->motion().dstY, 0.5f);
    EXPECT_NEAR(last->fadeSpeed(), 0.016f * 255, 0.1f * 0.016f * 255 + 1e-3);
    // Motion blend and fade end together.
    EXPECT_NEAR(last->motion().speed * 255, last->fadeSpeed(), 1e-3);

    // Ten seconds are 1000 steps.
    const int alive = StepsLived(trail, 500, 2000);
    // Adding up a thousand float steps may end the life one update early, hence the range.
    EXPECT_GE(alive, 999);
    EXPECT_LE(alive, 1000);
    delete trail;
}

TEST_F(Trail, DistanceAlphaSpreadsAcrossTheCurveWithoutMotion)
{
    TailParticle* trail = StraightTrail(&shed, 0.01f);
    trail->setSpread(20);
    trail->setUseDistanceAlpha(true);
    trail->setAngleSpeed(8);
    for (int i = 0; i < 50; ++i) trail->update(1);
    for (Traverser<PCParticle*> t(shed.particles()); t.Valid(); t.Next()) {
        RMFParticle* p = dynamic_cast<RMFParticle*>(t.Value());
        ASSERT_NE(p, nullptr);
        // Across a curve running along x: only y is scattered.
        EXPECT_LE(std::fabs(p->y()), 10);
        EXPECT_EQ(p->motion().srcX, 0);
        // Fade grows from 0.4 of the base speed on the curve to all of it at the edge: 5 away
        // gives 0.4 + 0.3 = 0.7.
        float across = std::fabs(p->y()) / 10;
        EXPECT_NEAR(p->fadeSpeed(), (0.4f + 0.6f * across) * 0.016f * 255, 1e-3);
    }
    delete trail;
}

TEST_F(Trail, CurveBurstGrowsTurnsAndEnds)
{
    CurvePoofParticle* poof = new CurvePoofParticle(4, &shed, &gNoImage, 1, 0.1f);
    const float points[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) poof->setPoint(i, points[i][0], points[i][1]);
    poof->setClosedCurve(true);
    poof->setPosition(500, 300);
    poof->setCurveScale(10, 10);
    poof->setCurveRotationSpeed(2);
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(poof->update(1));
    EXPECT_EQ(shed.count(), 5);
    EXPECT_NEAR(poof->curveAngle(), 100 * 3.14159265f / 180, 1e-3);
    for (Traverser<PCParticle*> t(shed.particles()); t.Valid(); t.Next()) {
        // On the (turned) curve, ten times its size; without an image a
        // plain particle needs no centring shift.
        float distance = std::hypot(t.Value()->x() - 500, t.Value()->y() - 300);
        // Turning leaves the distance from the centre alone, so one range fits every particle,
        // whatever the angle it was shed at.
        EXPECT_GE(distance, 9.5f);
        EXPECT_LE(distance, 10.2f);
    }
    const int alive = StepsLived(poof, 50, 1000);
    EXPECT_GE(alive, 99);
    EXPECT_LE(alive, 100);
    delete poof;
}

TEST_F(Trail, EmittersEmitEveryDelayAndTheSpiralEnds)
{
    BasicEmitter* fountain = new BasicEmitter(&shed, &gNoImage, 40, 40);
    fountain->setParticleDelay(0.1f);
    fountain->setSpread(5);
    fountain->setRandomness(0);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(fountain->update(1));
    // One every 10 steps; with no randomness each starts exactly the spread of 5 from the emitter.
    EXPECT_EQ(shed.count(), 10);
    for (Traverser<PCParticle*> t(shed.particles()); t.Valid(); t.Next())
        EXPECT_NEAR(std::hypot(t.Value()->x() - 40, t.Value()->y() - 40), 5, 1e-3);
    delete fountain;

    SpiroEmitter* spiral = new SpiroEmitter(&shed, &gNoImage, 0, 0);
    const int lived = StepsLived(spiral, 0, 1000);
    EXPECT_GE(lived, 399);
    EXPECT_LE(lived, 401);
    // The spiral moves 1 outward an update, and the one that ended it moved it too, hence lived +
    // 1.
    EXPECT_NEAR(std::hypot(spiral->x(), spiral->y()), lived + 1, 1e-2);
    delete spiral;
}

}  // namespace
