#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/forward.h"
#include "meta/hero/hero_cards.h"
#include "meta/hub/menu.h"
#include "meta/saving/slot_records.h"

namespace tarnwick {

class Button;
class CardChoicePanel;
class CharacterPanel;
class DeckBuilderMenu;
class ExpandedCardCanvas;
class MaxClassPopupMenu;
struct PlayerClickedOnCardEvent;

/// Owns the campaign hero of the loaded slot, and is the screen with the hero's two pages: the
/// classes and the deck builder. Every grant and every setter saves the slot at once.
class HeroMenu : public Menu {
public:
    /// Absent until a slot is loaded. Its card lists are brought up to date only by a save.
    std::optional<HeroSavedProgress> heroSavedProgress;
    HeroCards cards;
    bool hardMode = false;
    /// By how many percent enemy heroes are tougher than printed.
    int balancingPercentage = 0;

    /// A new hero has its `startingCards` in the deck, and owns its `choiceOfCards1` besides.
    PreconDeck* startingDeck = nullptr;
    /// The catalogue: its `startingCards` are all the cards that a player can own.
    PreconDeck* allPlayerCardsDeck = nullptr;
    /// The names of the portraits that a player can choose.
    std::vector<std::string> avatarSprites;
    /// Entry k is the experience needed for total level k + 2.
    std::vector<int> XPRequirements = {300, 900, 2700, 6500, 14000, 23000, 34000, 48000};

    Handle<CharacterPanel> characterPanel;
    Handle<DeckBuilderMenu> deckBuilder;
    Handle<CardChoicePanel> chooseCardsPanel;
    Handle<MaxClassPopupMenu> maxClassPopupMenu;
    Handle<ExpandedCardCanvas> expandedCard;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    // The record (hero_record.cpp). The readers need a loaded slot.
    /// Throws a `DamagedRecord` if the record does not fit the game's content.
    void CheckRecord(const HeroSavedProgress& record) const;
    void LoadHeroProgress();
    /// Does nothing while no slot is loaded.
    void SaveHeroProgress();
    /// Logs an error and gives null for an identifier that is not in the catalogue.
    Card* GetCardByID(const std::string& cardID) const;
    /// The same for a list; the unknown ones are left out.
    std::vector<Card*> GetCardsByID(const std::vector<std::string>& cardIDs) const;
    void AddCards(const std::vector<Card*>& newCards, bool addToDeck);
    void AddXP(int xp);
    /// Negative to spend; the caller checks that there is enough.
    void AddGold(int gold);
    void SetHeroName(const std::string& name);
    void SetAvatarImageInt(int avatarImageInt);
    const std::string& GetHeroName() const { return heroSavedProgress.value().heroName; }
    int GetCurrentGold() const { return heroSavedProgress.value().gold; }
    int GetAvatarImageInt() const { return heroSavedProgress.value().avatarImageInt; }
    int GetLevelForClass(HeroClass heroClass) const;
    /// The hero and its deck as they stand, without the skills. Each call rewrites the same deck.
    PreconDeck& GetHeroDeck();
    Hero& GetHeroCard();
    bool IsOwnHero(const Hero& hero) const;
    /// Makes enemies tougher after a win and weaker after a loss, except in hard mode. The caller
    /// saves.
    void AdjustBalancing(bool won);

    // Levels and life (hero_levels.cpp)
    /// The levels already spent on classes.
    int GetRecordedHeroTotalLevel() const { return heroSavedProgress.value().TotalLevel(); }
    /// The levels earned.
    int GetTotalLevelFromXP() const;
    bool IsLevelWaiting() const;
    int XPForLevel(int totalLevel) const;
    int XPPastCurrentLevel() const;
    int XPForNextLevel() const;
    /// The life that a class gives at `level`, or with `incremental` what that level adds.
    static int GetHPForLevel(HeroClass heroClass, int level, bool incremental);
    int GetHeroHP() const;
    /// Raises the class by a level, and puts that level's cards into the deck.
    void GainLevel(HeroClass heroClass, const std::vector<Card*>& rewards);

    // The screen (hero_menu.cpp)
    void ShowHeroMenu();
    void ShowDeckBuilder();
    void HideMenu() override;
    void ShowExpandedCard(Card& card);
    void HideExpandedCard();

private:
    void OnCreate() override;
    void OnStart() override;
    HeroSavedProgress NewHeroRecord() const;
    void ShowPage(bool deckPage);
    void OnClickedOnCard(const PlayerClickedOnCardEvent& tap);

    PreconDeck* _heroDeck = nullptr;
    Handle<Button> _heroTab;
    Handle<Button> _deckTab;
};

/// The identifier of each card, as saved records hold them.
std::vector<std::string> IDsOf(const std::vector<Card*>& cards);

}  // namespace tarnwick
