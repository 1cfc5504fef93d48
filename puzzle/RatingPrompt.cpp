#include "puzzle/RatingPrompt.h"

// The rating manager is not part of this build yet: no level counts and the
// question never comes.
namespace rating {

void CountFinishedLevel() {}
bool Due() { return false; }
void Ask() {}

}  // namespace rating
