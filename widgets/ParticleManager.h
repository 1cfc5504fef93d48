#pragma once

#include "base/LinkedList.h"

class Graphics;
class PCImage;
class PCParticle;

// Owns a screen's particles in drawing order, updates them each frame,
// deletes the ones that die and draws the rest. There is no limit on their
// number; every particle is its own heap object.
class ParticleManager {
public:
    ParticleManager();
    ~ParticleManager();
    ParticleManager(const ParticleManager&) = delete;
    ParticleManager& operator=(const ParticleManager&) = delete;

    // Drawn last, on top. A particle without a pause plays its start sound now.
    void addParticle(PCParticle* p);
    // Drawn first, beneath the others. No sound.
    void addParticleFirst(PCParticle* p);

    // Updates every particle whose pause is over and counts down the pauses
    // of the others (their start sound plays as the pause runs out). Dead
    // particles are deleted at the end of the pass; particles added during
    // the pass wait for the next one.
    void update(float step);
    void draw(Graphics* g);
    void clear();

    int count() const { return mParticles.Count(); }
    const LinkedList<PCParticle*>& particles() const { return mParticles; }

    void addDirectionalEffect(int n, float cx, float cy, float radius2, float strength, float m);

    // A ring of count particles thrown outward from (x, y) at about speed,
    // drifting by (driftX, driftY), starting on a circle of the radius (or
    // scattered inside it when the radius is negative).
    void addPoffEffect(float x, float y, PCImage** image, int count, float speed, int r, int g, int b, float driftX,
                       float driftY, float radius, bool rotating, bool additive);
    // count particles laid out along the closed curve through the points
    // (scaled by speed x scale about (x, y)), each moving along the curve's
    // direction by curveWeight and randomly by the rest, fading in and out
    // over duration seconds.
    void addCurvePoofEffect(float x, float y, PCImage** image, int count, int pointCount, float (*points)[2],
                            float scale, float duration, float curveWeight, float speed, bool additive);

private:
    LinkedList<PCParticle*> mParticles;
};

// A random cel of the image in the slot: 0 while nothing is loaded.
int RandomCel(PCImage** slot);
