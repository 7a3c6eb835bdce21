/*
 * Keeps the lowest time of each level in PrefsStore as a positive count of hundredths. Offer
 * compares through Get, so a stored value of 0 or less counts as no best and the next valid time
 * replaces it.
 */
#include "state/BestTimes.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/prefs/PrefsStore.h"

namespace br {

std::string BestTimes::Key(int level) {
    return "BestTime_" + std::to_string(level);
}

std::optional<int> BestTimes::Get(int level) {
    const std::string key = Key(level);
    if (!PrefsStore::HasKey(key)) return std::nullopt;
    const int stored = PrefsStore::GetInt(key, 0);
    if (stored <= 0) return std::nullopt;
    return stored;
}

bool BestTimes::Offer(int level, int hundredths) {
    if (hundredths <= 0) return false;
    const std::optional<int> best = Get(level);
    if (best && *best <= hundredths) return false;
    PrefsStore::SetInt(Key(level), hundredths);
    return true;
}

int BestTimes::ToHundredths(double seconds) {
    // Negated so that NaN, which fails every comparison, also yields 0, the value Offer rejects.
    if (!(seconds > 0.0)) return 0;
    const double hundredths = std::round(seconds * 100.0);
    // Past the stored integer's range a run is no time worth keeping.
    if (hundredths >= static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(hundredths);
}

std::string BestTimes::Format(int hundredths) {
    if (hundredths < 0) hundredths = 0;
    const int seconds = hundredths / 100;
    // 6543 hundredths are 65 whole seconds, shown as "01:05.43".
    return fmt::format("{:02}:{:02}.{:02}", seconds / 60, seconds % 60, hundredths % 100);
}

}  // namespace br
