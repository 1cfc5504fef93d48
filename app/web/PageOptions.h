#pragma once

#include <string>

namespace app {

// What the page's address asks of a run, from its query ("?seed=7&fixed-step
// &frames=900&level=e:3&script=runs/menu.txt"): the same switches as the
// desktop's command line, so one script means the same on both.
struct PageOptions {
    bool fixedStep = false;    // fixed-step (or fixed-step=1): 1/60 s steps, whatever the display's rate
    long frames = 0;           // frames=N: the run ends after N frames
    bool hasSeed = false;      // seed=N
    unsigned seed = 0;
    std::string script;        // script=ADDRESS: a script on the page's own site
    int levelDifficulty = -1;  // level=e:N / n:N / x:N
    int level = 0;
    bool packing = true;       // packing=0
    bool batching = true;      // batching=0
};

// Reads a query (with or without its "?"); percent escapes and "+" are
// decoded; unknown names are left alone, for the page's own use. False
// with a message naming the faulty parameter. A script address must stay on
// the page's site: a relative path without "..", not an address of its own.
bool ParsePageQuery(const std::string& query, PageOptions* out, std::string* error);

}  // namespace app
