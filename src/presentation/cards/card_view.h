#pragma once

#include <string_view>

#include "engine/cards/card.h"
#include "engine/core/base_game_system.h"
#include "engine/core/view_events.h"
#include "platform/input/pointer_listener.h"
#include "platform/scene/game_object.h"
#include "platform/services/localisation.h"

namespace tarnwick {

class Label;
class Template;
struct Picture;

/// What the full card face and the board piece share: the card, the three glows, the pointer, and
/// a panel for the card's kind that is built only when a card of that kind is shown.
class CardView : public BaseGameSystem, public PointerListener {
public:
    Handle<Card> cardRepresented;
    /// The view takes no part in a battle. A press on it publishes `PlayerPressedMenuCardEvent`.
    bool displayOnly = false;
    /// The glow of a card that may be used now; menus mark their selection with it.
    Handle<GameObject> sourceHighlightEffect;
    Handle<GameObject> targetHighlightEffect;
    Handle<GameObject> targetPositiveHighlightEffect;

    /// The layout of the card's kind. Throws before a card has been drawn.
    GameObject& Panel() const { return *_panel; }

    /// Draws the card again as it is now.
    virtual void Render() = 0;

protected:
    /// Takes the card on. The first card of a battle view makes it listen to the battle, so the
    /// many views of a menu cost the event bus nothing.
    void Represent(Card& card);
    virtual void ListenToBattle() = 0;
    /// Whether an event about `card` is this view's concern.
    bool Follows(const Card* card) const { return !displayOnly && cardRepresented == card; }
    /// Whether the pointer on this view goes to the battle's input rules.
    virtual bool TakesBattleInput() const { return !displayOnly; }
    virtual CardCanvas* AsCardCanvas() { return nullptr; }

    /// Makes a copy of `layout` the panel, unless it is one already.
    void ShowPanel(const Template& layout);
    /// Fits the glows and the area to touch to the `CardPanel` on `part`.
    void TakeShapeOf(const GameObject& part) const;
    void ShowArt() const;
    /// Writes `value` on a badge: green above the printed value and red below it.
    Label& ShowStat(std::string_view badge, int value, int printed) const;
    void ShowArmour(int value, int printed) const;
    /// A hero's life, on a card face and on a piece alike.
    void ShowHeroLife(const Hero& hero, bool printed) const;
    void ShowHighlights(const UpdateHighlightingEvent& highlighting) const;
    /// Every frame while shown, after the view has caught up with a change of language.
    virtual void OnViewUpdate(float /*seconds*/) {}

private:
    void OnCreate() override;
    void OnUpdate(float seconds) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Handle<GameObject> _panelHolder;
    Handle<GameObject> _panel;
    const Template* _layout = nullptr;
    bool _listening = false;
    LanguageWatch _language;
};

/// What a panel tells the view that shows it: its outline for the glows, and its size to touch.
class CardPanel : public Component {
public:
    const Picture* glow = nullptr;
    Vec2 touchSize;

    void Describe(Fields& fields) override;
};

}  // namespace tarnwick
