#pragma once

#include <vector>

#include "engine/core/base_game_system.h"
#include "engine/core/forward.h"

namespace tarnwick {

class CardCanvas;
class CardOnBoardCanvas;
class ExpandedCardCanvas;
struct PlayerClickedOnCardEvent;

/// What can be learnt of an enemy before a battle: its hero, its skills and one notable card. A
/// tap on any of them zooms it.
class EnemyInfoPanel : public BaseGameSystem {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void Show(const BattleDefinition& battle);
    void CloseBattleInfo();

private:
    void OnStart() override;
    void OnCardClicked(const PlayerClickedOnCardEvent& click);

    Handle<CardOnBoardCanvas> _heroView;
    std::vector<Handle<CardOnBoardCanvas>> _skillViews;
    /// One for each skill view, seen where that shows no skill.
    std::vector<Handle<GameObject>> _skillPlaceholders;
    Handle<CardCanvas> _notableCardView;
    Handle<ExpandedCardCanvas> _expandedCard;
};

}  // namespace tarnwick
