/*
 * Gives show results the lower-case words used in log lines.
 */
#include "platform/ads/VideoAdService.h"

namespace to {

const char* ShowResultName(VideoAdService::ShowResult result) {
    switch (result) {
        case VideoAdService::ShowResult::Finished:
            return "finished";
        case VideoAdService::ShowResult::Skipped:
            return "skipped";
        case VideoAdService::ShowResult::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumeration, which then reads as a failure.
    return "failed";
}

}  // namespace to
