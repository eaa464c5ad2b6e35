#pragma once

#include <functional>
#include <string>
#include <vector>

#include "campaign/tutorial/tutorial_sights.h"
#include "campaign/tutorial/tutorial_texts.h"
#include "engine/core/battle_events.h"
#include "engine/core/enums.h"
#include "engine/core/menu_events.h"
#include "engine/core/view_events.h"

namespace tarnwick {

class NotificationMenu;
class TutorialPointer;

// The tutorial's steps. Saves hold them by name.
TARNWICK_ENUM(TutorialMessageType, Welcome, LevelUpWarrior, ChooseCard, ExplainSkillsAndDeck,
              GoToCampaign, FirstQuest, MasterAttack, CounterAttacks, EquipWeapon2,
              AttackAndEndTurn, Healing, FinishCombat, ContinueToExplore, TutorialComplete, Guard,
              LevelUp, SideQuest, HealReminder, ArmorExplained, WeaponEquipped2,
              RecuperateSkillUsed, WeaponExplanation1, WeaponExplanation2, WeaponExplanation3,
              WeaponExplanation4)

/// Leads a new hero from creation to the second level, by prompts and two pointers. It only listens
/// to what the player does, and never holds anything back. A step that is done is "digested".
class TutorialControl : public BaseGameSystem {
public:
    /// The still pointer, and the one that shows a drag.
    Handle<TutorialPointer> tutorialPointer;
    Handle<TutorialPointer> tutorialPointer2;

    void Describe(Fields& fields) override;

    bool TutorialEnabled() const;
    bool IsTutorialComplete() const;
    bool HasDigestedMessageType(TutorialMessageType step) const;
    /// Records the step, also a second time, and saves the slot.
    void DigestMessage(TutorialMessageType step);

private:
    using Step = TutorialMessageType;
    using Text = TutorialText;

    void OnStart() override;
    /// Subscribes a handler that is heard only while the tutorial is enabled.
    template <auto Handler, class Event>
    void ListenWhileEnabled() {
        Listen<&TutorialControl::HandleWhileEnabled<Handler, Event>>();
    }
    template <auto Handler, class Event>
    void HandleWhileEnabled(const Event& event) {
        if (!TutorialEnabled()) return;
        if constexpr (std::is_invocable_v<decltype(Handler), TutorialControl&>) {
            (this->*Handler)();
        } else {
            (this->*Handler)(event);
        }
    }

    /// Whether the loaded slot has steps left, whatever the game mode.
    bool IsUnfinished() const;
    bool IsDone(Step step) const { return HasDigestedMessageType(step); }
    /// Digests the step unless it is done, and tells whether it did.
    bool DigestOnce(Step step);
    /// Translates the text, and shows it clear of its `subjects` and of the pointers.
    void ShowMessage(Text text, std::vector<Sight> subjects = {});
    std::string Say(Text text) const;
    std::vector<Rect> AreasOf(const std::vector<Sight>& subjects) const;
    void HidePointers();
    void OnGameEnded(const GameEndedEvent& result);
    void OnGameExited(const GameExitedEvent& result);

    // In the menus (menu_lessons.cpp)
    void ListenToMenus();
    void OnCharacterCreationOpened();
    void OnHeroMenuOpened();
    void OnCardChoiceOpened();
    void OnDeckBuilderOpened();
    void OnCardPutInDeck();
    void OnCampaignOpened();
    void OnQuestLogChanged();
    void OnSummaryOpened();
    void OnCutSceneEnded();

    // In battle (battle_lessons.cpp)
    void ListenToBattles();
    bool IsPlayersTurn() const;
    void OnTurnReady(const PlayerTurnReadyEvent& turn);
    void RemindOfHealing();
    void OnCharacterDamaged(const CharacterDamagedEvent& hit);
    void OnNotificationHidden(const NotificationHiddenEvent& event);
    void ContinueWeaponExplanation();
    void OnWeaponEquipped();
    void InviteToZoomWeapon();
    void OnPassTurn(const PlayerPassTurnEvent& pass);
    void OnCharacterHealed(const CharacterHealedEvent& heal);
    void OnArmorDamaged(const HeroArmorDamagedEvent& hit);
    void OnCardExpanded(const CardExpandedEvent& zoom);

    Handle<TutorialSights> _sights;
    Handle<NotificationMenu> _notice;
    /// The invitation to zoom, with its pointer, waits until the notice before it is closed.
    bool _zoomInvitationWaits = false;
    bool _lostInCampaign = false;
};

}  // namespace tarnwick
