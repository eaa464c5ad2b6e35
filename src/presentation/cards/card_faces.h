#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tarnwick {

class Card;
class Template;

/// What every card face is made from: a layout for each kind of card, and the words to set off.
class CardFaces : public Component {
public:
    const Template& FaceOf(const Card& card) const;
    const Template& Back() const { return *_cardBackPanel; }
    /// In the player's language.
    std::vector<std::string> Keywords() const;

    void Describe(Fields& fields) override;

private:
    const Template* _creaturePanel = nullptr;
    const Template* _spellPanel = nullptr;
    const Template* _equipmentPanel = nullptr;
    const Template* _artifactPanel = nullptr;
    const Template* _weaponPanel = nullptr;
    const Template* _skillPanel = nullptr;
    const Template* _heroPanel = nullptr;
    const Template* _sigilPanel = nullptr;
    const Template* _cardBackPanel = nullptr;
    std::vector<std::string> _keywords;
};

}  // namespace tarnwick
