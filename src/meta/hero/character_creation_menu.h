#pragma once

#include "meta/hub/menu.h"

namespace tarnwick {

class Image;
class Label;
class TextField;

/// Where the player names a hero and chooses its portrait and, once there is a first hero, the
/// difficulty.
class CharacterCreationMenu : public Menu {
public:
    Handle<Image> avatarImage;
    Handle<TextField> nameField;
    int currentAvatarImageInt = 0;
    bool hardMode = false;
    Handle<GameObject> hardModeToggleButton;
    Handle<Label> hardModeText;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// In the campaign the slot must be loaded.
    void ShowMenu();

private:
    void StepAvatar(int step);
    void DrawPage();
    void SetHardMode(bool hard);
    void Confirm();
    void CreateCampaignHero();
};

}  // namespace tarnwick
