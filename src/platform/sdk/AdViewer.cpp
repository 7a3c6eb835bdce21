/*
 * Converts viewer modes to and from text through one naming function, so a printed name can be
 * read back.
 */
#include "platform/sdk/AdViewer.h"

#include "platform/sdk/AdNames.h"

namespace br {
namespace {

constexpr AdViewer All[] = {AdViewer::ClosesItself, AdViewer::Waits, AdViewer::ClosesEarly};

}  // namespace

std::string_view AdViewerName(AdViewer viewer) {
    switch (viewer) {
        case AdViewer::ClosesItself:
            return "ClosesItself";
        case AdViewer::Waits:
            return "Waits";
        case AdViewer::ClosesEarly:
            return "ClosesEarly";
    }
    // Reached only by a number cast to the enumeration that matches none of its values.
    return "Unknown";
}

std::optional<AdViewer> AdViewerNamed(std::string_view name) {
    return AdNames::Find(std::span<const AdViewer>(All), name, AdViewerName);
}

}  // namespace br
