/*
 * Converts show results to and from text; the search by name uses the same naming function, so
 * both directions share one spelling.
 */
#include "platform/sdk/AdShowResult.h"

#include "platform/sdk/AdNames.h"

namespace br {
namespace {

// A result left out of this list would have a name but could not be found by it.
constexpr AdShowResult All[] = {AdShowResult::Failed, AdShowResult::Skipped,
                                AdShowResult::Finished};

}  // namespace

std::string_view AdShowResultName(AdShowResult result) {
    switch (result) {
        case AdShowResult::Failed:
            return "Failed";
        case AdShowResult::Skipped:
            return "Skipped";
        case AdShowResult::Finished:
            return "Finished";
    }
    return "Unknown";
}

std::optional<AdShowResult> AdShowResultNamed(std::string_view name) {
    return AdNames::Find(std::span<const AdShowResult>(All), name, AdShowResultName);
}

}  // namespace br
