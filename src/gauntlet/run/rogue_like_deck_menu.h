#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/forward.h"
#include "gauntlet/gauntlet_panel.h"
#include "gauntlet/rewards/card_draws.h"
#include "gauntlet/run/hero_status.h"

namespace tarnwick {

class DeckList;
class ExpandedCardCanvas;
class Label;
class RogueLikeRewardCardMenu;
class RogueLikeUpgradeCardMenu;
class SkillRow;
class Template;
struct PlayerClickedCardSlotEvent;
struct PlayerClickedOnCardEvent;
struct RogueLikeSavedProgress;

/// What a tap on a card and the forward arrow do on the run screen.
enum class DeckMenuMode { View, Upgrade, AddCard };

/// The run in memory, and the screen that shows it. The run is read from its record whenever the
/// screen opens, so whoever changes it saves it.
class RogueLikeDeckMenu : public GauntletPanel {
public:
    // The run (deck_menu_run.cpp). Its lists hold card templates, one entry for each copy.
    std::vector<Card*> cardsInDeck;
    std::vector<Card*> skillsEquipped;
    std::vector<Card*> cardChoices;
    int bossesDefeated = 0;
    int currentGold = 0;
    RogueLikeHeroStatus rogueLikeHeroStatus = RogueLikeHeroStatus::Retired;
    /// Its hero is the run's, and carries the life from battle to battle.
    PreconDeck* myDeck = nullptr;
    /// By `HeroClass`.
    std::vector<PreconDeck*> rogueLikeClassesStartingDecks;
    /// Its `startingCards` are the card pool.
    PreconDeck* allRogueLikeCardsDeck = nullptr;
    std::vector<Card*> defaultPlayerStartingCards;

    Hero& GetHero() const;
    bool IsHeroLiving() const { return rogueLikeHeroStatus == RogueLikeHeroStatus::Living; }
    /// The pool's cards of that tier, in its order.
    std::vector<Card*> GetAllCardsForLevel(int level) const;
    CardTiers GetCardTiers() const { return {GetAllCardsForLevel(1), GetAllCardsForLevel(2)}; }
    /// Any card that a run can hold. For another identifier it logs an error and gives null.
    Card* GetCardByID(const std::string& uniqueID) const;
    /// Leaves out the cards that are not found.
    std::vector<Card*> GetCardsByID(const std::vector<std::string>& uniqueIDs) const;
    /// Equips a skill, and puts any other card at the end of the deck. It does not save.
    void AddCard(Card& card);
    void AddGold(int amount);
    void SaveRogueLikeProgress();

    void CharacterCreated(int portrait, const std::string& name);
    void ClassChosen(int heroClass);
    void PlayerDied();

    // The screen
    DeckMenuMode menuMode = DeckMenuMode::View;
    Handle<DeckList> deckList;
    Handle<SkillRow> skillRow;
    Handle<ExpandedCardCanvas> expandedCard;
    Handle<GameObject> heroPanel;
    Handle<RogueLikeUpgradeCardMenu> cardUpgradePanel;
    Handle<RogueLikeRewardCardMenu> cardRewardPanel;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Loads the run and shows it; without a living hero it leads to a new one.
    void ShowMenu();
    void HideMenu() override;
    void DrawScreen();
    void DrawHeroPanel();
    void ShowExpandedCard(Card& card);
    void HideExpandedCard();
    void ShowRewardChoices(RogueLikeRewardType kind);

    // At a campsite (campsite/deck_menu_campsite.cpp)
    int campSiteHealingAmount = 20;

    void ShowCampsite();

private:
    void DescribeRun(Fields& fields);
    /// Tells the player of a damaged record, which starts a new run.
    void LoadRogueLikeProgress();
    void CheckRecord(const RogueLikeSavedProgress& record) const;
    void Restore(const RogueLikeSavedProgress& record);
    void SetHeroLook(int portrait, const std::string& name) const;
    void SetHeroLife(int life, int maxLife) const;
    void StartNewCharacter();
    void AddPreconToMyDeck(const PreconDeck& deck);
    void RetirePlayer();

    void OnStart() override;
    /// Shows the screen in `View` mode with the run as it is in memory.
    void Open();
    void CloseAndShowMap();
    void AskToConfirm(const std::string& question, std::function<void()> onConfirm) const;
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);
    void OnSlotClicked(const PlayerClickedCardSlotEvent& tap);
    void OnOwnCardTapped(Card& card);

    void Rest();
    void BeginUpgradeChoice();
    void HighlightUpgradeableCards();

    Handle<Label> _heroLifeText;
    Handle<Label> _heroNameText;
    Handle<Label> _currentGoldText;
    Handle<Label> _seasonsCompletedText;
    const Template* _upgradeMarkPrefab = nullptr;
};

}  // namespace tarnwick
