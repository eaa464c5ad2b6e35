#pragma once

#include "engine/cards/card.h"
#include "meta/hero/hero_menu.h"
#include "meta/saving/save_control.h"
#include "meta/shared/card_slot.h"
#include "platform/base/text.h"
#include "platform/text/label.h"
#include "rig/play/collection.h"
#include "rig/play/hero.h"
#include "rig/play/menus.h"
#include "support/played_game.h"

namespace tarnwick {

/// A hero with no cards who is past the tutorial, in a game that also knows the creatures "A" to
/// "J" (of cost 1, except "A" of cost 2), the weapon "W" and the skills "S" to "V".
class Collector : public PlayedGame {
protected:
    using Names = std::vector<std::string>;

    Collector() {
        std::string yaml;
        const auto add = [&](char letter, const std::string& fields) {
            const std::string id(1, letter);
            yaml += "- {uniqueID: " + id + ", name: " + id + ", " + fields + "}\n";
        };
        add('A', "kind: Creature, life: 1, manaCost: 2");
        for (char id = 'B'; id <= 'J'; ++id) add(id, "kind: Creature, life: 1, manaCost: 1");
        for (char id = 'S'; id <= 'V'; ++id) {
            add(id,
                "kind: Skill, manaCost: 3, activeAbility: true,"
                " abilities: [Heal: {requiresTarget: true}]");
        }
        add('W', "kind: Weapon, attack: 1, durability: 1, manaCost: 4");
        UseOwnContent();
        content.Write("cards/letters.yaml", yaml);
    }

    void StartCollecting() {
        Restart();
        Cards() = {};
        player->Central().sc->tutorialProgress.tutorialMessageIDsShown = {"TutorialComplete"};
    }
    /// Quits, and loads the slot from the disk.
    void Restart(int slot = 0) {
        Start();
        player->Central().sc->LoadSlot(slot);
    }

    HeroCards& Cards() { return HeroOf(*player).cards; }
    Card& The(const std::string& id) { return *player->Service<Catalog>().Find<Card>(id); }
    /// One card for each letter.
    std::vector<Card*> Each(std::string_view letters) {
        std::vector<Card*> cards;
        for (const char letter : letters) cards.push_back(&The({letter}));
        return cards;
    }
    static std::string Letters(const std::vector<Card*>& cards) {
        std::string letters;
        for (const Card* card : cards) letters += card->uniqueID;
        return letters;
    }

    std::string TextAt(std::string_view path) { return player->At(path).Get<Label>().Text(); }
    /// Closes the notice and gives its text; empty when none comes.
    std::string ReadNotice() {
        player->Wait(1);
        if (!player->Find("NotificationMenu")) return "";
        std::string text = TextAt("NotificationMenu/Panel/Text");
        DismissNotice(*player);
        return text;
    }

    /// What the shown slots hold, such as "Ax2 Bx1 -"; a dash is an empty slot.
    static std::string Shown(const GameObject& slots) {
        Names shown;
        for (const GameObject* slot : slots.Children()) {
            if (!slot->IsActive()) continue;
            const Card* card = slot->Get<CardSlot>().GetCard();
            shown.push_back(card ? card->uniqueID + slot->Get<Label>("Image/Text").Text() : "-");
        }
        return Join(shown, " ");
    }

    void DragTo(const GameObject& view, std::string_view area) {
        player->Drag(player->Reach(view), player->At(area).ScreenPlacement().Bounds().Center());
        player->Wait(1);
    }
};

}  // namespace tarnwick
