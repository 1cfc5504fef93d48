#pragma once

#include "framework/MessageNotification.h"
#include "storage/SaveStatus.h"

// The message that tells the player their progress is not being saved, and
// why, or that it is saved again.
MessageNotification* NewSaveTroubleNotification(SaveTrouble trouble);

// From now on, each change of the save status becomes such a message in the
// scene's queue: once when saving stops, once when it works again.
void ShowSaveTroubleNotices();
