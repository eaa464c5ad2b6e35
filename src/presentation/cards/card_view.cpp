/*
 * Holds the drawing and input that card views have in common. A derived view takes a card on with
 * Represent, picks a layout with ShowPanel, and then fills that panel through the Show methods,
 * which look up its parts by name and so need the panel to exist. Pointer events go to the
 * battle's card system or, for a display-only view, out as a menu event. OnUpdate calls Render
 * again after a change of language.
 */
#include "presentation/cards/card_view.h"

#include <utility>

#include "engine/battle/battle_definition.h"
#include "engine/battle/game_control.h"
#include "engine/cards/hero.h"
#include "engine/core/screen_services.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pictures.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/screens/theme.h"
#include "platform/services/localisation.h"
#include "platform/text/label.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {

void CardPanel::Describe(Fields& fields) {
    fields.Required("glow", glow);
    fields.Required("touchSize", touchSize);
}

// The view's template must have these four children; the panel is built under the first, so
// replacing it leaves the glows alone.
void CardView::OnCreate() {
    _panelHolder = &Object().At("Face");
    sourceHighlightEffect = &Object().At("SourceGlow");
    targetHighlightEffect = &Object().At("TargetGlow");
    targetPositiveHighlightEffect = &Object().At("HelpGlow");
}

void CardView::Represent(Card& card) {
    cardRepresented = &card;
    _language.Note(GetScene().Service<Localisation>());
    // The exchange is reached only by a view that is not display-only, so displayOnly has to be
    // set before the first card. Later cards find _listening true and do not subscribe twice.
    if (!displayOnly && !std::exchange(_listening, true)) ListenToBattle();
}

// The card's texts are built in code, so no label of it can follow the language by itself.
void CardView::OnUpdate(float seconds) {
    if (_language.HasChanged(GetScene().Service<Localisation>()) && cardRepresented && _panel) {
        Render();
    }
    OnViewUpdate(seconds);
}

void CardView::ShowPanel(const Template& layout) {
    // Layouts are compared by address. Showing another card of the same kind keeps the panel, so
    // the caller must overwrite whatever the last card left in it.
    if (std::exchange(_layout, &layout) == &layout) return;
    _panelHolder->DestroyChildren();
    _panel = &layout.Clone(*_panelHolder);
    TakeShapeOf(*_panel);
}

void CardView::TakeShapeOf(const GameObject& part) const {
    const CardPanel& shape = part.Get<CardPanel>();
    Object().size = shape.touchSize;
    for (const Handle<GameObject>& glow :
         {sourceHighlightEffect, targetHighlightEffect, targetPositiveHighlightEffect}) {
        glow->Get<Image>().picture = shape.glow;
        glow->size = shape.glow->size;
    }
}

void CardView::ShowArt() const {
    const std::string sprite = cardRepresented->GetSprite();
    Image& art = Panel().Get<Image>("CardImage");
    art.Object().SetActive(!sprite.empty());
    if (!sprite.empty()) art.SetPicture(sprite);
}

Label& CardView::ShowStat(std::string_view badge, int value, int printed) const {
    Label& label = Panel().At(badge).Get<Label>("Text");
    // With a printed value of 3, a 4 is green, a 2 red and a 3 white.
    const char* color = value > printed ? "green" : value < printed ? "red" : "white";
    label.SetNumber(value);
    label.color = GetScene().Service<Theme>().ColorOf(color);
    return label;
}

void CardView::ShowArmour(int value, int printed) const {
    ShowStat("ArmorImage", value, printed);
    Panel().At("ArmorImage").SetActive(value > 0);
}

void CardView::ShowHeroLife(const Hero& hero, bool printed) const {
    // The Gauntlet's heroes carry their wounds from battle to battle.
    if (!printed || GC().gameMode == GameMode::Roguelike) {
        ShowStat("LifeImage", hero.GetCurrentLife(), hero.initialLife);
        return;
    }
    // An enemy is shown with the life that it will have in battle. A battle's copy has it already.
    const int balancing =
        hero.controllingPlayer ? 0 : Required(Central().menus).GetMenuBalancing(hero);
    const int life = Balanced(hero.initialLife, balancing);
    ShowStat("LifeImage", life, life);
}

void CardView::ShowHighlights(const UpdateHighlightingEvent& highlighting) const {
    // A card can be source and target at once. Of the two target glows at most one is lit, chosen
    // by whether the source's effect is positive.
    const bool isTarget = Contains(highlighting.targetCards, cardRepresented.Get());
    const bool isSource = Contains(highlighting.sourceCards, cardRepresented.Get());
    sourceHighlightEffect->SetActive(isSource);
    targetHighlightEffect->SetActive(isTarget && !highlighting.positiveSourceEffect);
    targetPositiveHighlightEffect->SetActive(isTarget && highlighting.positiveSourceEffect);
}

void CardView::OnPointerDown(const PointerEvent& /*event*/) {
    if (!cardRepresented) return;
    if (TakesBattleInput()) CS().PlayerClickedDownOnCard(*cardRepresented);
    if (displayOnly) {
        Publish(
            PlayerPressedMenuCardEvent{.card = &*cardRepresented, .cardCanvas = AsCardCanvas()});
    }
}

void CardView::OnPointerUp(const PointerEvent& /*event*/) {
    if (cardRepresented && TakesBattleInput()) CS().PlayerClickedUpOnCard(*cardRepresented);
}

void CardView::OnPointerEnter(const PointerEvent& /*event*/) {
    if (cardRepresented && TakesBattleInput()) CS().PlayerEnteredCard(*cardRepresented);
}

void CardView::OnPointerExit(const PointerEvent& /*event*/) {
    if (cardRepresented && TakesBattleInput()) CS().PlayerExitedCard();
}

}  // namespace tarnwick
