/*
 * Supplies the shared material for drawing card faces: the panel template that suits a card's
 * kind, the card back, and the keywords to emphasise. The templates and keyword keys are filled in
 * through Describe and only read afterwards.
 */
#include "presentation/cards/card_faces.h"

#include "engine/cards/card.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/services/localisation.h"

namespace tarnwick {

void CardFaces::Describe(Fields& fields) {
    fields.Required("creaturePanel", _creaturePanel);
    fields.Required("spellPanel", _spellPanel);
    fields.Required("equipmentPanel", _equipmentPanel);
    fields.Required("artifactPanel", _artifactPanel);
    fields.Required("weaponPanel", _weaponPanel);
    fields.Required("skillPanel", _skillPanel);
    fields.Required("heroPanel", _heroPanel);
    fields.Required("sigilPanel", _sigilPanel);
    fields.Required("cardBackPanel", _cardBackPanel);
    fields.Required("keywords", _keywords);
}

const Template& CardFaces::FaceOf(const Card& card) const {
    switch (card.Kind()) {
        case CardType::Creature: return *_creaturePanel;
        case CardType::Equipment: return *_equipmentPanel;
        case CardType::Artifact: return *_artifactPanel;
        case CardType::Weapon: return *_weaponPanel;
        case CardType::Skill: return *_skillPanel;
        case CardType::Hero: return *_heroPanel;
        case CardType::Sigil: return *_sigilPanel;
        // Spells end up here, and so does any kind without a case of its own, so the caller gets a
        // panel for every card.
        default: return *_spellPanel;
    }
}

std::vector<std::string> CardFaces::Keywords() const {
    const auto& localisation = GetScene().Service<Localisation>();
    std::vector<std::string> keywords;
    // The stored entries are keys, not words. They are looked up afresh on each call, so a change
    // of language shows at the next draw.
    for (const std::string& keyword : _keywords) keywords.push_back(localisation.Lookup(keyword));
    return keywords;
}

}  // namespace tarnwick
