#pragma once

#include "engine/core/base_game_system.h"
#include "platform/graphics/color.h"

// The rows of the quest log. Each takes the identifier of what it shows as its object's name.

namespace tarnwick {

class Encounter;
class Image;
class Label;
class QuestDefinition;

class QuestEntry : public BaseGameSystem {
public:
    void RenderQuest(QuestDefinition& quest, bool expanded);

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnTap();

    Handle<Label> _label;
    Handle<GameObject> _openIndicator;
    Handle<GameObject> _sideQuestImage;
    QuestDefinition* _quest = nullptr;
    bool _expanded = false;
};

class EncounterEntry : public BaseGameSystem {
public:
    void Render(Encounter& battle);

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void OnTap();

    Handle<Label> _label;
    Handle<Label> _placeText;
    Handle<Image> _portrait;
    Handle<Image> _bgImage;
    Color _wonColor;
    Handle<GameObject> _wonMark;
    Encounter* _battle = nullptr;
};

}  // namespace tarnwick
