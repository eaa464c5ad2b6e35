/*
 * Turns a sight into the rectangle it takes up on the screen at this moment. Locate asks Find for
 * the object, and Find tries the fixed parts first, then the two sights that are looked up in the
 * menus, and last the cards of a running battle. No result is kept, so a caller has to ask again
 * once things may have moved. A missing object and a hidden one give the same empty answer.
 */
#include "campaign/tutorial/tutorial_sights.h"

#include "campaign/quests/quest_menu.h"
#include "campaign/world/campaign_menu.h"
#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "meta/deck_builder/deck_builder_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/shared/card_grid.h"
#include "meta/shared/card_slot.h"
#include "platform/screens/screen_fields.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_canvas.h"

namespace tarnwick {
namespace {

// Pairs the field's name in the screen data with its sight. A fixed sight left out here would fall
// through Find to the battle cards and never be located.
constexpr std::pair<const char*, Sight> kFixedSights[] = {
    {"classButtons", Sight::ClassButtons},   {"levelUpButton", Sight::LevelUpButton},
    {"offeredCards", Sight::OfferedCards},   {"skillRow", Sight::SkillRow},
    {"deckList", Sight::DeckList},           {"closeButton", Sight::CloseButton},
    {"questButton", Sight::QuestButton},     {"heroMenuButton", Sight::HeroMenuButton},
    {"rewardCard", Sight::RewardCard},       {"battlefield", Sight::Battlefield},
    {"endTurnButton", Sight::EndTurnButton}, {"manaPool", Sight::ManaPool},
    {"zoomedCard", Sight::ZoomedCard},
};

template <class T>
const Card* FirstOf(const std::vector<T*>& cards) {
    // An empty row gives null, which Find passes on as a sight that is not there.
    return cards.empty() ? nullptr : cards.front();
}

/// Of several copies the last, because that one lies on top.
const Card* CopyInHand(const Player& player, const Card& wanted) {
    const Card* copy = nullptr;
    for (const Card* card : player.cardsInHand) {
        if (card->uniqueID == wanted.uniqueID) copy = card;
    }
    return copy;
}

}  // namespace

void TutorialSights::Describe(Fields& fields) {
    // The index operator creates the map entry, and Find relies on its presence to tell fixed
    // sights from the others.
    for (const auto& [name, sight] : kFixedSights) fields.Required(name, _fixed[sight]);
    fields.Required("covers", _covers);
    fields.Required("spareCard", _spareCard);
    fields.Required("weapon", _weapon);
    fields.Required("potion", _potion);
}

std::optional<Rect> TutorialSights::Locate(Sight sight) const {
    const GameObject* object = Find(sight);
    if (!object || !object->IsShown()) return std::nullopt;
    // Clipped to the screen: on one 1000 pixels wide, an object from 900 to 1100 is reported as
    // 900 to 1000.
    return object->ScreenPlacement().Bounds().Intersection({{}, GetScene().ScreenSize()});
}

bool TutorialSights::IsViewBlocked() const {
    return std::ranges::any_of(_covers, [](const auto& cover) { return cover->IsShown(); });
}

const GameObject* TutorialSights::Find(Sight sight) const {
    if (_fixed.contains(sight)) return _fixed.at(sight).Get();
    if (sight == Sight::SpareCard) return FindSpareCard();
    if (sight == Sight::WayToBattle) return FindWayToBattle();
    const Card* card = FindCardInBattle(sight);
    return card ? CS().FindViewOf(*card) : nullptr;
}

const GameObject* TutorialSights::FindSpareCard() const {
    for (const GameObject* place : MS().heroMenu->deckBuilder->collection->Slots().Children()) {
        const CardSlot& slot = place->Get<CardSlot>();
        // Compares addresses, so this finds the very card named in the field, not a copy of it.
        if (slot.GetCard() == _spareCard) return &slot.view->Object();
    }
    return nullptr;
}

// Before the first battle the log holds one quest, and below it one battle once it is unfolded.
const GameObject* TutorialSights::FindWayToBattle() const {
    const GameObject& rows = *MS().campaignMenu->questMenu->questSlotsPanel;
    // The quest button is a fixed sight, so this call is answered from the map and does not come
    // back here.
    if (!rows.IsShown() || rows.Children().empty()) return Find(Sight::QuestButton);
    return rows.Children().back();
}

const Card* TutorialSights::FindCardInBattle(Sight sight) const {
    // Checked before the players are fetched; outside a running battle these sights do not exist.
    if (GC().GetGameState() != GameState::Playing) return nullptr;
    const Player& player = GC().GetPlayer1();
    const Player& enemy = GC().GetPlayer2();
    switch (sight) {
        case Sight::OwnHero: return &player.GetHero();
        case Sight::OwnSkill: return FirstOf(player.skills);
        case Sight::OwnWeapon: return player.currentWeapon.Get();
        case Sight::Companion: return FirstOf(player.cardsInPlay);
        case Sight::WeaponInHand: return CopyInHand(player, *_weapon);
        case Sight::PotionInHand: return CopyInHand(player, *_potion);
        case Sight::EnemyHero: return &enemy.GetHero();
        case Sight::FirstGuard: return FirstOf(enemy.cardsInPlay);
        // With a single enemy card in play, this is the same card as the first guard.
        case Sight::LastGuard:
            return enemy.cardsInPlay.empty() ? nullptr : enemy.cardsInPlay.back();
        default: return nullptr;
    }
}

}  // namespace tarnwick
