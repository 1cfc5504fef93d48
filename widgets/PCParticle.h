#pragma once

class Graphics;
class SoundEffect;

// The base of every particle: a small self-contained sprite that a
// ParticleManager updates each frame until update returns false, and draws.
// Positions and vectors are in screen units; the step is the frame step
// (hundredths of a second). Movements are applied once per update, not
// multiplied by the step, unless a particle says otherwise.
//
// A particle may wait (its pause, in steps) before it starts; its start
// sound plays when it starts. The base particle itself dies at once.
class PCParticle {
public:
    PCParticle();
    PCParticle(float x, float y);
    PCParticle(const PCParticle&) = delete;
    PCParticle& operator=(const PCParticle&) = delete;

    // Virtual operations, in slot order.
    virtual ~PCParticle();
    virtual bool update(float step);
    virtual void draw(Graphics* g);
    // A push away from (cx, cy) for a particle within radius² of it,
    // stronger the nearer it is. The first and last arguments are unused.
    virtual void addDirectionalEffect(int n, float cx, float cy, float radius2, float strength, float m);
    // Moves by the push, which dies away by 0.02 per step.
    virtual void applyEffect(float step);

    float x() const { return mX; }
    float y() const { return mY; }
    void setPosition(float x, float y);

    void setPause(float steps) { mPause = steps; }
    float pause() const { return mPause; }
    // Counts the pause down; true when this brought it to its end.
    bool reducePause(float step);
    void setShowWhilePaused(bool show) { mShowWhilePaused = show; }
    bool showWhilePaused() const { return mShowWhilePaused; }

    // Not owned.
    void setStartSound(SoundEffect* sound, float volume);
    SoundEffect* getStartSound() const { return mStartSound; }
    float getStartSoundVolume() const { return mStartVolume; }

protected:
    float mX, mY;
    float mPause;
    bool mShowWhilePaused;
    float mPushX, mPushY, mPushStrength;
    SoundEffect* mStartSound;
    float mStartVolume;
};

// The velocity of a moving particle: it blends from the source vector to the
// destination vector as t runs from 0 to 1 (a throw outward turning into a
// fall, say).
struct ParticleMotion {
    float srcX = 0, srcY = 0;
    float dstX = 0, dstY = 0;
    float t = 0;
    float speed = 0.01f;

    void setSource(float x, float y);
    float velocityX() const { return srcX * (1 - t) + dstX * t; }
    float velocityY() const { return srcY * (1 - t) + dstY * t; }
    // Moves (x, y) by the velocity, then advances t by speed x step; with
    // clampT, t stops at 1.
    void advance(float* x, float* y, float step, bool clampT);
};
