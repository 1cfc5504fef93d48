/*
 * Empty overrides keep the button's inherited touch handling while its own per-frame work and
 * drawing do nothing.
 */
#include "widgets/InvisibleButton.h"

InvisibleButton::InvisibleButton() = default;

InvisibleButton::InvisibleButton(int id) : AlphaButton(id) {}

InvisibleButton::InvisibleButton(int id, int x, int y, int w, int h) : AlphaButton(id)
{
    setPosition(x, y);
    setSize(w, h);
}

void InvisibleButton::updateF(float) {}

void InvisibleButton::draw(Graphics*) {}
