#pragma once

#include "base/LinkedList.h"

class Graphics;
class PCImage;

// A sequence of cels of one image, each shown for a duration. The caller
// advances it once per frame update and draws it; it keeps no clock of its
// own. Durations are in the caller's step units times the speed, so with the
// frame step (hundredths of a second) a duration of 6 lasts 60 ms.
class KVAnimation {
public:
    struct AnimationFrame {
        AnimationFrame() = default;
        AnimationFrame(int col, int row, int duration, float ox, float oy)
            : row(row), column(col), duration(duration), offsetX(ox), offsetY(oy)
        {}
        int row = 0;
        int column = 0;
        int duration = 100;
        float offsetX = 0;
        float offsetY = 0;
    };
    using FrameList = LinkedList<AnimationFrame*>;

    KVAnimation();
    explicit KVAnimation(PCImage** image);
    ~KVAnimation();
    KVAnimation(const KVAnimation&) = delete;
    KVAnimation& operator=(const KVAnimation&) = delete;

    // Takes over other's settings and playing state, sharing its frames: the
    // copy never deletes them, so other must outlive it.
    void copyFrom(const KVAnimation& other);

    void setImage(PCImage** image) { mImage = image; }
    void setLooped(bool looped) { mLooped = looped; }
    void setSpeed(float speed) { mSpeed = speed; }
    float speed() const { return mSpeed; }
    void setBaseRow(int row) { mBaseRow = row; }
    void setOwnsFrames(bool owns) { mOwnsFrames = owns; }
    void setPosition(int x, int y);

    void addFrame(int col, int row, int duration, float ox, float oy);
    void addFrame(int col, int duration, float ox, float oy);

    // Starts playing from the first frame. Without frames the animation is
    // over at once.
    void init();
    // Advances by speed x step; true while the animation runs. At most one
    // frame ends per update: the excess time carries into the next frame.
    bool updateF(float step);
    bool update() { return updateF(1); }
    // Drops every frame and resets the timing; frames must be added and init
    // called again before the next update.
    void clear();

    bool done() const { return mDone; }
    PCImage* image() const { return mImage ? *mImage : nullptr; }
    PCImage** imageSlot() const { return mImage; }
    int frames() const { return mFrames ? mFrames->Count() : 0; }
    int index() const { return mIndex; }
    // The current frame's values; 0 when there is no current frame.
    int row() const;
    int col() const;
    float offsetX() const;
    float offsetY() const;
    // Frame changes since init or the last restart of a loop.
    int frame() const { return mFrameCounter; }
    // True once each time the frame counter reaches n.
    bool getFrame(int n);
    // The column of the frame just entered, then -1 until the next change.
    int getNewCol();
    void draw(Graphics* g);

private:
    void deleteFrames();

    FrameList* mFrames;
    ListNode<AnimationFrame*>* mFirst;
    ListNode<AnimationFrame*>* mCurrent;
    int mIndex;
    bool mLooped;
    float mSpeed;
    float mElapsed;
    int mBaseRow;
    PCImage** mImage;
    bool mOwnsFrames;
    int mFrameCounter;
    bool mFrameReported;
    int mX, mY;
    int mNewCol;
    bool mDone;
};
