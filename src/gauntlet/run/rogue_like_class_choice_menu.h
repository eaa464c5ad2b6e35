#pragma once

#include "gauntlet/gauntlet_panel.h"

namespace tarnwick {

class Image;
class Label;
class Template;

/// Where a new hero's class, and with it the starting deck, is chosen.
class RogueLikeClassChoiceMenu : public GauntletPanel {
public:
    /// The number of the `HeroClass` shown.
    int heroClass = 0;
    /// It has a button for each class, named after it.
    Handle<GameObject> classButtonPanel;
    Handle<Label> descriptionText;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowMenu();

private:
    void CreateButtons();
    void SelectClass(int chosen);
    void RenderButtons();
    void ConfirmClass();

    const Template* _classButtonPrefab = nullptr;
    Handle<Image> _classImage;
};

}  // namespace tarnwick
