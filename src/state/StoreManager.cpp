#include "state/StoreManager.h"

#include <algorithm>
#include <limits>

#include "platform/prefs/PrefsStore.h"

namespace br {
namespace {

// The balance is a 32-bit int; sums past its range stop at the edge instead of wrapping to the
// opposite sign.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void StoreManager::init() {
    if (!PrefsStore::HasKey(KEY_COINS)) PrefsStore::SetInt(KEY_COINS, 0);
    if (!PrefsStore::HasKey(LEVELS_UNLOCK)) PrefsStore::SetInt(LEVELS_UNLOCK, 1);
    if (!PrefsStore::HasKey(LEVELS_UNLOCK_MULTIPLAYER)) {
        PrefsStore::SetInt(LEVELS_UNLOCK_MULTIPLAYER, 1);
    }
}

std::int32_t StoreManager::GET_COINS() {
    init();
    return PrefsStore::GetInt(KEY_COINS);
}

void StoreManager::SET_COINS(std::int32_t coins) {
    PrefsStore::SetInt(KEY_COINS, coins);
}

void StoreManager::ADDCOINS(std::int32_t coins) {
    SET_COINS(Clamped(std::int64_t{GET_COINS()} + coins));
}

bool StoreManager::CHECK_AND_DEDUCTCOINS(std::int32_t coins) {
    const std::int32_t balance = GET_COINS();
    if (balance < coins) return false;
    SET_COINS(Clamped(std::int64_t{balance} - coins));
    return true;
}

}  // namespace br
