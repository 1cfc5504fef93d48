#pragma once

#include "framework/Board.h"

// A small message in the scene host's queue. Only the first one is updated
// (UpdateIdleF) and drawn; once it reports done it is deleted and the next
// one follows.
class Notification : public Board {
public:
    Notification();
    ~Notification() override;

    void Done() { mDone = true; }
    bool IsDone() const { return mDone; }

    void UpdateIdleF(float step) override;
    void Draw(Graphics* g) override;

    bool mDone;
};
