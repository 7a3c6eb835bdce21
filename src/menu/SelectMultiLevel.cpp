/*
 * The three mode methods pass their own fee to PayFee, which takes the coins, moves on to the
 * garage through MenuManager and records the fee as BetAmount. MultiPlayerPage later shows that
 * amount as each side's stake.
 */
#include "menu/SelectMultiLevel.h"

#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "platform/core/GameObject.h"
#include "state/StoreManager.h"

namespace br {

void SelectMultiLevel::Reflect(FieldVisitor& v) {
    v.Visit("BronzeAmount", BronzeAmount);
    v.Visit("SilverAmount", SilverAmount);
    v.Visit("GoldAmount", GoldAmount);
}

const OperationTable& SelectMultiLevel::Operations() const {
    static const OperationTable table = OperationTable::Of<SelectMultiLevel>({
        {"Open", &SelectMultiLevel::Open},
        {"Close", &SelectMultiLevel::Close},
        {"BronzeMode", &SelectMultiLevel::BronzeMode},
        {"SilverMode", &SelectMultiLevel::SilverMode},
        {"GoldMode", &SelectMultiLevel::GoldMode},
        {"Back", &SelectMultiLevel::Back},
        {"WatchVideo", &SelectMultiLevel::WatchVideo},
    });
    return table;
}

void SelectMultiLevel::Open() {
    gameObject()->SetActive(true);
    // Set here as well as in Menu, so the multiplayer mode holds however the page was opened.
    Menu::isSinglePlayer = false;
}

void SelectMultiLevel::Close() {
    gameObject()->SetActive(false);
}

void SelectMultiLevel::BronzeMode() {
    PayFee(BronzeAmount);
}

void SelectMultiLevel::SilverMode() {
    PayFee(SilverAmount);
}

void SelectMultiLevel::GoldMode() {
    PayFee(GoldAmount);
}

void SelectMultiLevel::PayFee(int amount) {
    // When the deduction fails nothing else happens: the page stays open and BetAmount keeps its
    // value.
    if (!StoreManager::CHECK_AND_DEDUCTCOINS(amount)) return;
    Close();
    if (MenuManager* manager = MenuManager::Obj.Get()) manager->ShowUpgrade();
    BetAmount = amount;
}

void SelectMultiLevel::Back() {
    if (MenuManager* manager = MenuManager::Obj.Get()) manager->ShowMenu();
}

}  // namespace br
