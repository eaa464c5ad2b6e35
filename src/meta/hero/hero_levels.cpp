// What experience earns the campaign hero, and the life that its class levels give.

#include "meta/hero/hero_menu.h"

namespace tarnwick {
namespace {

struct ClassLife {
    int base;
    int increment;
};

// Classes other than Warrior and Mage share the default, so a class added to the enum gets 8 and 5
// without any warning.
ClassLife LifeOf(HeroClass heroClass) {
    switch (heroClass) {
        case HeroClass::Warrior: return {.base = 10, .increment = 6};
        case HeroClass::Mage: return {.base = 6, .increment = 4};
        default: return {.base = 8, .increment = 5};
    }
}

}  // namespace

// The table's last entry is only the target that is shown at the highest level.
int HeroMenu::GetTotalLevelFromXP() const {
    int level = 1;
    // The bound keeps the lookup inside the table. With the default table, 1000 experience passes
    // 300 and 900 but not 2700, which gives level 3.
    while (level < Count(XPRequirements) && heroSavedProgress.value().xp >= XPForLevel(level + 1)) {
        ++level;
    }
    return level;
}

bool HeroMenu::IsLevelWaiting() const {
    return GetRecordedHeroTotalLevel() < GetTotalLevelFromXP();
}

int HeroMenu::XPForLevel(int totalLevel) const {
    return totalLevel <= 1 ? 0 : XPRequirements.at(totalLevel - 2);
}

// Counts from the levels spent, so it can exceed `XPForNextLevel` while a level is waiting.
int HeroMenu::XPPastCurrentLevel() const {
    return heroSavedProgress.value().xp - XPForLevel(GetRecordedHeroTotalLevel());
}

int HeroMenu::XPForNextLevel() const {
    const int level = GetRecordedHeroTotalLevel();
    return std::max(0, XPForLevel(level + 1) - XPForLevel(level));
}

int HeroMenu::GetHPForLevel(HeroClass heroClass, int level, bool incremental) {
    // An untrained class adds no life to the sum in `GetHeroHP`.
    if (level < 1) return 0;
    const ClassLife life = LifeOf(heroClass);
    if (incremental) return level == 1 ? life.base : life.increment;
    // The first level gives the base alone: a Mage at level 3 has 6 + 4 * 2 = 14.
    return life.base + life.increment * (level - 1);
}

int HeroMenu::GetHeroHP() const {
    int life = 0;
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        life += GetHPForLevel(heroClass, GetLevelForClass(heroClass), /*incremental=*/false);
    }
    return life;
}

void HeroMenu::GainLevel(HeroClass heroClass, const std::vector<Card*>& rewards) {
    // Raised before `AddCards`, which saves, so that the level and its cards reach the record in
    // the same save.
    ++heroSavedProgress.value().classLevels.at(static_cast<int>(heroClass));
    AddCards(rewards, /*addToDeck=*/true);
}

}  // namespace tarnwick
