#pragma once

// Fills the shared statics of Board once the scene exists: the generator's
// seed (the command line's, else the clock), the data and cache folders, and
// the device identity, country and language from the host. The first
// identity ever seen stays in "dot.gif" for good.
void SetupBoardStatics();
