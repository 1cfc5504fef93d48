#pragma once

#include "widgets/AlphaButton.h"

// A button without a picture: a touch zone that hit-tests like any button
// of its size and draws nothing.
class InvisibleButton : public AlphaButton {
public:
    InvisibleButton();
    explicit InvisibleButton(int id);
    InvisibleButton(int id, int x, int y, int w, int h);

    void updateF(float step) override;
    void draw(Graphics* g) override;

    void SetSize(int w, int h) { setSize(w, h); }
};
