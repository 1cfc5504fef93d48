/*
 * Keeps the particles in one list whose order is the drawing order, and owns each of them from the
 * moment it is added. update runs or counts down the particles, gathers those that report their
 * end and deletes them after the walk. The two effect methods build groups of particles and put
 * them at the front of the list, beneath what is already there. Particles may add others from
 * inside their own update.
 */
#include "widgets/ParticleManager.h"

#include <cmath>
#include <cstdlib>

#include "base/Math.h"
#include "framework/Board.h"
#include "graphics/PCImage.h"
#include "motion/Spline.h"
#include "storage/TextUtils.h"
#include "widgets/PCParticle.h"
#include "widgets/RMFParticle.h"

namespace {}  // namespace

// Cels are numbered across the whole grid: an image of 4 columns and 2 rows gives 0 to 7.
int RandomCel(PCImage** slot)
{
    if (!slot || !*slot) return 0;
    int cels = (*slot)->GetCols() * (*slot)->GetRows();
    return cels > 0 ? std::rand() % cels : 0;
}

ParticleManager::ParticleManager() = default;

ParticleManager::~ParticleManager()
{
    clear();
}

// Takes ownership: update and clear delete p, so it must come from new and be in the list only
// once.
void ParticleManager::addParticle(PCParticle* p)
{
    mParticles.Append(p);
    if (p->pause() <= 0 && p->getStartSound()) Board::PlaySound(p->getStartSound(), p->getStartSoundVolume(), 0, 1);
}

void ParticleManager::addParticleFirst(PCParticle* p)
{
    mParticles.PushFront(p);
}

void ParticleManager::update(float step)
{
    LinkedList<PCParticle*> dead;
    // Only the particles present when the pass starts: trails prepend what
    // they shed, and anything appended lies past the last of these.
    int present = mParticles.Count();
    // Particles put in front during the pass land before this node, so the walk doesn't meet them.
    ListNode<PCParticle*>* node = mParticles.Head();
    for (int i = 0; i < present && node; ++i, node = node->next) {
        PCParticle* p = node->value;
        if (p->pause() <= 0) {
            // Only noted here, because removing the particle now would free the node the loop
            // still has to step on from.
            if (!p->update(step)) dead.PushFront(p);
        } else if (p->reducePause(step) && p->getStartSound()) {
            // The particle gets its first update in the next pass, not in the one that ends its
            // pause.
            Board::PlaySound(p->getStartSound(), p->getStartSoundVolume(), 0, 1);
        }
    }
    PCParticle* p = nullptr;
    while (dead.PopFirst(&p)) {
        mParticles.Remove(p);
        delete p;
    }
}

void ParticleManager::draw(Graphics* g)
{
    mParticles.ForEach([g](PCParticle* p) {
        if (p->pause() <= 0 || p->showWhilePaused()) p->draw(g);
    });
}

void ParticleManager::clear()
{
    PCParticle* p = nullptr;
    while (mParticles.PopFirst(&p)) delete p;
}

void ParticleManager::addDirectionalEffect(int n, float cx, float cy, float radius2, float strength, float m)
{
    mParticles.ForEach([=](PCParticle* p) { p->addDirectionalEffect(n, cx, cy, radius2, strength, m); });
}

void ParticleManager::addPoffEffect(float x, float y, PCImage** image, int count, float speed, int r, int g, int b,
                                    float driftX, float driftY, float radius, bool rotating, bool additive)
{
    if (count <= 0) return;
    // Each particle gets its own slice of the circle, 45 degrees for a count of 8, and a random
    // angle on top of the slice's start.
    float stepAngle = kTwoPi / count;
    for (int i = 0; i < count; ++i) {
        float theta = i * stepAngle + Rand(stepAngle);
        float distance = radius >= 0 ? radius : -Rand(radius);
        float px = x + std::cos(theta) * distance;
        float py = y + std::sin(theta) * distance;

        MovingFadingParticle* p = rotating ? new RMFParticle(px, py, image, Rand(360.0f), Rand(6.0f) + 2)
                                           : new MovingFadingParticle(px, py, image);
        p->setCel(RandomCel(image));
        p->setColor(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255);
        float v = speed + Rand(speed / 4) - speed / 8;
        p->setSrcVector(v * std::cos(theta) + driftX, v * std::sin(theta) + driftY);
        // The sideways speed blends towards half its value while the vertical speed blends towards
        // 2, which is downwards on screen, so the ring ends in a fall.
        p->setDstVector((speed * std::cos(theta) + driftX) * 0.5f, 2);
        p->setVectorSpd(0.015f);
        p->setSpeed(static_cast<float>(std::rand() % 3 + 3));
        p->setAdditive(additive);
        addParticleFirst(p);
    }
}

void ParticleManager::addCurvePoofEffect(float x, float y, PCImage** image, int count, int pointCount,
                                         float (*points)[2], float scale, float duration, float curveWeight,
                                         float speed, bool additive)
{
    if (count <= 0 || pointCount <= 0 || !points) return;
    // A zero duration would make the speeds infinite; it means "at once".
    if (duration <= 0) duration = 0.01f;
    for (int i = 0; i < count; ++i) {
        float qx = 0;
        float qy = 0;
        // Dividing by count leaves out t = 1, which on a closed curve is the starting point again:
        // 4 particles sit at 0, 0.25, 0.5 and 0.75.
        ccurveEvaluate(&qx, &qy, &points[0][0], pointCount, static_cast<float>(i) / count, true, 0);
        RMFParticle* p = new RMFParticle(x + qx * speed * scale, y + qy * speed * scale, image, 0, 0);
        p->setCel(RandomCel(image));
        p->setAdditive(additive);
        float phi = Rand(kTwoPi);
        // A weight of 0.25 leaves 0.75 for the random direction; 1 or -1 leaves none, and a
        // negative weight turns the curve part round.
        float randomShare = 1 - std::fabs(curveWeight);
        p->setSrcVector((curveWeight * qx * speed + randomShare * std::cos(phi)) * speed,
                        (curveWeight * qy * speed + randomShare * std::sin(phi)) * speed);
        p->setDstVector(0, 0);
        p->setFadeInAndOut(true);
        // Seconds become progress per step: a duration of 2 gives 0.005, or 200 steps of a
        // hundredth of a second.
        p->setCombinedSpeed(0.01f / duration);
        addParticleFirst(p);
    }
}
