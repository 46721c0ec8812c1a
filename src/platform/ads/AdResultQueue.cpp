/*
 * Hands out results from a swapped-out local list, so a callback's Push cannot invalidate the
 * loop.
 */
#include "platform/ads/AdResultQueue.h"

#include "platform/scene/Guard.h"

namespace to {

void AdResultQueue::Deliver() {
    std::vector<Waiting> now;
    now.swap(waiting);
    for (Waiting& w : now)
        if (w.callback)
            Guard("AdResult", ShowResultName(w.result), w.placement, [&] { w.callback(w.result); });
}

}  // namespace to
