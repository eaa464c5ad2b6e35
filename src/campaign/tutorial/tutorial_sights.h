#pragma once

#include <map>
#include <optional>

#include "engine/core/base_game_system.h"
#include "platform/geometry/rect.h"

namespace tarnwick {

/// Something on the screen that the tutorial talks about or points at.
enum class Sight {
    // Fixed parts of the screens
    ClassButtons,
    LevelUpButton,
    OfferedCards,
    SkillRow,
    DeckList,
    CloseButton,
    QuestButton,
    HeroMenuButton,
    RewardCard,
    Battlefield,
    EndTurnButton,
    ManaPool,
    ZoomedCard,
    // Whatever plays the part just now
    SpareCard,
    /// The quest button, the quest's row or its battle's row: whichever is to be tapped next.
    WayToBattle,
    OwnHero,
    OwnSkill,
    OwnWeapon,
    Companion,
    WeaponInHand,
    PotionInHand,
    EnemyHero,
    FirstGuard,
    LastGuard,
};

/// Finds the sights, which lie elsewhere in every shape of window and with every hand of cards.
class TutorialSights : public BaseGameSystem {
public:
    void Describe(Fields& fields) override;

    /// In pixels of the screen; nothing while the sight is not shown.
    std::optional<Rect> Locate(Sight sight) const;
    /// Whether a panel or a zoomed card lies over the screen.
    bool IsViewBlocked() const;

private:
    const GameObject* Find(Sight sight) const;
    const GameObject* FindSpareCard() const;
    const GameObject* FindWayToBattle() const;
    const Card* FindCardInBattle(Sight sight) const;

    std::map<Sight, Handle<GameObject>> _fixed;
    std::vector<Handle<GameObject>> _covers;
    // The cards that the prompts name.
    Card* _spareCard = nullptr;
    Card* _weapon = nullptr;
    Card* _potion = nullptr;
};

}  // namespace tarnwick
