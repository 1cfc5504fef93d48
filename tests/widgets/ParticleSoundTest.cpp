/*
 * Counts the sounds playing to check when a ParticleManager starts a particle's own sound. A
 * paused particle sounds once, in the update that ends its pause; an unpaused one sounds as
 * addParticle takes it, while addParticleFirst starts nothing, then or in a later update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sound/SoundEffect.h"
#include "tests/sound/SoundFixture.h"
#include "tests/widgets/ProbeParticle.h"
#include "widgets/ParticleManager.h"

namespace {

using ParticleSound = SoundFixture;

TEST_F(ParticleSound, StartSoundPlaysInTheUpdateThePauseRunsOut)
{
    // Declared before the manager, so it outlives the particles that point to it.
    SoundEffect effect("long");
    ParticleManager m;
    std::vector<int> drawn;
    ProbeParticle* waiting = new ProbeParticle(&drawn, 1, 100);
    waiting->setPause(20);
    waiting->setStartSound(&effect, 1);
    m.addParticle(waiting);
    EXPECT_EQ(Playing(), 0);
    for (int i = 0; i < 11; ++i) {
        m.update(1.67f);
        ASSERT_EQ(Playing(), 0) << "update " << i + 1;
    }
    // 12 * 1.67 = 20.04 passes the 20 steps.
    m.update(1.67f);
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(waiting->updates, 0);
    m.update(1.67f);
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(waiting->updates, 1);
}

TEST_F(ParticleSound, UnpausedParticleSoundsWhenAddedLastOnly)
{
    SoundEffect effect("long");
    ParticleManager m;
    std::vector<int> drawn;
    ProbeParticle* beneath = new ProbeParticle(&drawn, 1, 100);
    beneath->setStartSound(&effect, 1);
    m.addParticleFirst(beneath);
    EXPECT_EQ(Playing(), 0);
    ProbeParticle* above = new ProbeParticle(&drawn, 2, 100);
    above->setStartSound(&effect, 0.5f);
    m.addParticle(above);
    EXPECT_EQ(Playing(), 1);
    m.update(1);
    EXPECT_EQ(Playing(), 1);
}

}  // namespace
