#pragma once

#include <vector>

#include "widgets/PCParticle.h"

// A particle that records its updates and draws and lives for a given
// number of updates.
class ProbeParticle : public PCParticle {
public:
    ProbeParticle(std::vector<int>* drawn, int id, int lifetime) : mDrawn(drawn), mID(id), mLifetime(lifetime) {}
    bool update(float) override { return ++updates < mLifetime; }
    void draw(Graphics*) override { mDrawn->push_back(mID); }
    int updates = 0;

private:
    std::vector<int>* mDrawn;
    int mID;
    int mLifetime;
};
