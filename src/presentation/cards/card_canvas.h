#pragma once

#include <optional>

#include "engine/core/battle_events.h"
#include "presentation/cards/card_faces.h"
#include "presentation/cards/card_view.h"
#include "presentation/cards/layout.h"

namespace tarnwick {

/// The full card face. In a battle it shows live values and may be dragged; in a menu it shows the
/// card as it was printed. Its template is `CardCanvas`.
class CardCanvas : public CardView {
public:
    /// Shows printed values.
    bool menuCard = false;
    bool isBeingDragged = false;
    /// For a card that the player may not see. Set it before drawing.
    const Picture* cardBackSprite = nullptr;

    /// Shows the view, and the card in it.
    void RenderCard(Card& card);
    /// The usual way for a menu to show a card. The view stays a menu card from then on.
    void RenderMenuCard(Card& card);

    /// Moves to a pose in the world, in place of whatever the view was doing.
    void AnimateTo(const Pose& pose, float seconds);
    /// Moves to the card's place in the fan around `anchor`, whose scale magnifies the whole fan.
    void AnimateToHandPosition(bool smallHandSize, const GameObject& anchor);

    void Describe(Fields& fields) override;

private:
    void ListenToBattle() override;
    bool TakesBattleInput() const override { return !displayOnly && !_showcase; }
    CardCanvas* AsCardCanvas() override { return this; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnViewUpdate(float seconds) override;

    void OnDragBegun(const BeginDraggingCardEvent& drag);
    void OnDragEnded(const EndDraggingCardEvent& drag);
    void OnHighlightsUpdated(const UpdateHighlightingEvent& highlighting);
    void OnCardStatusChanged(const CardStatusChangedEvent& change);
    void FollowPointer();

    bool IsFaceDown() const;
    void Render() override;
    void ShowTexts();
    void ShowKind(Label& ribbon);
    void ShowNumbers() const;
    void ShowCost() const;
    void ShowCharacter(const Character& character) const;
    void ShowWeapon(const Weapon& weapon) const;
    void ShowSkill(const Skill& skill) const;
    void ShowSigil(const Sigil& sigil) const;

    Handle<CardFaces> _faces;
    /// A second view of a battle's card, there to be read: always face up, and never played from.
    bool _showcase = false;

    bool _faceDown = false;
    /// The word on the ribbon of the kind shown, as its layout names it.
    std::string _kindKey;
    /// Where on the screen the drag began, until the card has been pulled clear of that place.
    std::optional<Vec2> _pickedUpAt;
};

}  // namespace tarnwick
