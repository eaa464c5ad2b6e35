#pragma once

#include <vector>

#include "engine/core/base_game_system.h"
#include "engine/core/enums.h"
#include "platform/services/localisation.h"

// What the hero menu shows of the selected class.

namespace tarnwick {

class Button;
class CardCanvas;
class Image;
class Label;
class Template;

/// What the class's next level gives, and the button that takes it.
class LevelPanel : public BaseGameSystem {
public:
    Handle<Label> levelText;
    Handle<Label> lifeText;
    HeroClass heroClass = HeroClass::Warrior;
    Handle<Button> levelUpButton;
    Handle<GameObject> levelUpButtonHighlight;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Beyond the class's last level the panel is empty and its button is off.
    void RenderLevel(HeroClass shownClass, int level);

private:
    void FillGroup(GameObject& group, const std::vector<Card*>& cards) const;
    void OnClick();

    const Template* _cardPrefab = nullptr;
    // Each has a row "Cards".
    Handle<GameObject> _grantedGroup;
    Handle<GameObject> _firstOfferGroup;
    Handle<GameObject> _secondOfferGroup;
};

/// The tab of one class.
class HeroClassMenu : public BaseGameSystem {
public:
    Handle<Label> titleText;
    Handle<LevelPanel> levelPanel;
    /// Points at the selected class's button.
    Handle<GameObject> leftArrowBox;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void RenderClass(HeroClass heroClass);

private:
    void OnUpdate(float seconds) override;
    void ShowInfo();

    LanguageWatch _language;
};

/// Introduces a class: how it plays, its life at the last level and a few of its cards.
class MaxClassPopupMenu : public BaseGameSystem {
public:
    Handle<Label> classNameText;
    Handle<Label> maxLifeText;
    Handle<Label> descriptionText;
    Handle<Image> classImage;
    std::vector<Handle<CardCanvas>> cardDisplay;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu(HeroClass heroClass);
    void HideMenu();
};

}  // namespace tarnwick
