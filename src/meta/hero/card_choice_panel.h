#pragma once

#include <optional>
#include <vector>

#include "engine/core/base_game_system.h"
#include "meta/hero/level_up.h"

namespace tarnwick {

class Button;
class CardCanvas;
class Label;

/// Leads the player through a level-up. Nothing is granted or saved before its last step.
class CardChoicePanel : public BaseGameSystem {
public:
    std::vector<Handle<CardCanvas>> cardChoices;
    Handle<Button> confirmCardChoiceButton;
    Handle<Label> cardChoiceText;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Asks first if this would be the hero's first level in an advanced class.
    void BeginLevelling(HeroClass heroClass);
    void MakeCardSelection(Card& card);
    void CancelLevelling();

private:
    void LevelClass(HeroClass heroClass);
    void DrawCardsToChoose();
    void DrawSelection();
    void ConfirmCardSelection();
    void GrantLevel();

    HeroClass _levelingClass = HeroClass::Warrior;
    std::optional<LevelUp> _levelUp;
};

}  // namespace tarnwick
