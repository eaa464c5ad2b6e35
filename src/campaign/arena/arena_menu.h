#pragma once

#include <string>
#include <vector>

#include "campaign/arena/arena_run.h"
#include "meta/hub/menu.h"
#include "platform/services/localisation.h"

namespace tarnwick {

class CardCanvas;
class DeckList;
class ExpandedCardCanvas;
class Image;
class Label;
class SkillRow;
struct PlayerClickedCardSlotEvent;
struct PlayerClickedOnCardEvent;

/// The Arena mode: the screen on which a deck is drafted, and from which its fights are started.
/// Every change of the run is saved at once.
class ArenaMenu : public Menu {
public:
    ArenaRun run;
    /// The offer that the confirm button takes.
    Handle<Card> selectedCard;

    /// Rewritten before each fight.
    BattleDefinition* battle = nullptr;
    /// Card texts show the class levels of its hero while this menu is open.
    PreconDeck* myDeck = nullptr;
    /// Its `startingCards` are the pool, which the job board draws from too.
    PreconDeck* allArenaCardsDeck = nullptr;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu();
    void HideMenu() override;
    /// The result of a fight, from the hub.
    void CompleteBattle(bool win, bool surrendered, int lifeDifference);

private:
    // The course of a run (arena_menu.cpp)
    void StartNewArena();
    void ShowInstructions();
    void ConfirmSelection();
    void StartBattle();
    void ResetArena();
    void QuitArena();
    void Notify(const std::string& text);

    // The record (arena_record.cpp)
    void LoadArenaProgress();
    void SaveArenaProgress();
    /// Logs an error and gives null for an identifier that is not in the pool.
    Card* GetCardByID(const std::string& cardID) const;
    Card* FindInPool(const std::string& cardID) const;
    /// The player's portrait, which the battle's own hero wears.
    std::string& Portrait() const;

    // The screen (arena_screen.cpp)
    void OnStart() override;
    void OnUpdate(float seconds) override;
    /// Redraws everything, draws offers when they are due, and saves.
    void DrawCardsToChoose();
    void DrawDeckList();
    void DrawSkillList();
    void DrawOffers();
    void DrawProgress();
    /// The counts of wins and losses, in the language shown.
    void WriteProgress();
    void MakeCardSelection(Card* card);
    void ShowExpandedCard(Card& card);
    void HideExpandedCard();
    void OnSlotClicked(const PlayerClickedCardSlotEvent& tap);
    void OnCardClicked(const PlayerClickedOnCardEvent& tap);

    ArenaPool _pool;
    std::vector<std::string> _instructions;
    LanguageWatch _language;

    /// Its parent is the plate that it stands on.
    Handle<Label> _selectionPromptText;
    Handle<GameObject> _confirmSelectionButton;
    Handle<GameObject> _selectionPanel;
    std::vector<Handle<CardCanvas>> _offerViews;
    Handle<GameObject> _progressPanel;
    Handle<Label> _progressText;
    Handle<Image> _portraitImage;
    /// One for each loss that ends the run.
    std::vector<Handle<GameObject>> _lossMarks;
    Handle<GameObject> _startMatchButton;
    Handle<SkillRow> _skillList;
    Handle<DeckList> _deckList;
    Handle<Label> _deckCardsText;
    Handle<ExpandedCardCanvas> _expandedCard;
};

}  // namespace tarnwick
