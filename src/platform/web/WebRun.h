// A run of the game in a browser page: the same steps as on the desktop, then the frames handed
// to the browser. When a run that was given an end ends, the page is told, so that it can
// show the report.
#pragma once

#include "platform/app/AppDelegate.h"
#include "platform/app/AppOptions.h"

namespace to {

// Returns only when a step before the first frame fails, with its exit code.
int RunInPage(AppDelegate& game, const GameInfo& info, const AppOptions& options);

}  // namespace to
