#pragma once

// The rating prompt as the results panel uses it: a finished level counts
// towards it, and the next button asks when it is due.
namespace rating {

void CountFinishedLevel();
bool Due();
// Shows the question; the player presses next again to go on.
void Ask();

}  // namespace rating
