/*
 * Gives notifications empty default updating and drawing, and starts them not done.
 */
#include "framework/Notification.h"

Notification::Notification() : mDone(false) {}

Notification::~Notification() = default;

void Notification::UpdateIdleF(float) {}
void Notification::Draw(Graphics*) {}
