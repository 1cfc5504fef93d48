#pragma once

#include <string>

#include "app/RunOptions.h"

namespace app {

// What the page's address asks of a run, from its query ("?seed=7&fixed-step
// &frames=900&level=e:3&script=runs/menu.txt"): the same switches as the
// desktop's command line, so one script means the same on both: fixed-step
// (or fixed-step=1), frames=N, seed=N, script=ADDRESS (a script on the
// page's own site), level=e:N / n:N / x:N, batching=0, packing=0.
struct PageOptions : RunOptions {
    bool batching = true;  // batching=0
};

// Reads a query (with or without its "?"); percent escapes and "+" are
// decoded; unknown names are left alone, for the page's own use. False
// with a message naming the faulty parameter. A script address must stay on
// the page's site: a relative path without "..", not an address of its own.
bool ParsePageQuery(const std::string& query, PageOptions* out, std::string* error);

}  // namespace app
