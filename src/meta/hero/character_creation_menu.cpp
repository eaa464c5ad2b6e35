/*
 * Collects a portrait, a name and a difficulty, and passes them to the campaign or the Gauntlet.
 * ShowMenu sets the starting values, from the loaded hero in the campaign and from defaults
 * elsewhere, and the buttons then change the menu's own copies. Confirm checks the name before
 * anything is handed on, and the game mode decides who receives it.
 */
#include "meta/hero/character_creation_menu.h"

#include "engine/battle/game_control.h"
#include "engine/core/menu_events.h"
#include "gauntlet/rogue_like_menu.h"
#include "gauntlet/run/rogue_like_deck_menu.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "meta/saving/save_control.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"
#include "platform/widgets/text_field.h"

namespace tarnwick {
namespace {

constexpr int kShortestName = 3;
// The hard mode text names 35% in its own words, so a change here needs one in SetHardMode too.
constexpr int kHardModeBalancing = 35;

int Utf16Length(std::string_view text) {
    int length = 0;
    // Characters above 0xFFFF take two units in UTF-16. A letter followed by an emoji from that
    // range therefore counts 1 + 2 = 3 and is long enough as a name.
    for (const char32_t character : DecodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace

void CharacterCreationMenu::Describe(Fields& fields) {
    fields.Required("avatarImage", avatarImage);
    fields.Required("nameField", nameField);
    fields.Required("hardModeToggleButton", hardModeToggleButton);
    fields.Required("hardModeText", hardModeText);
}

void CharacterCreationMenu::Offer(Operations& operations) {
    operations("NextAvatar", [this] { StepAvatar(1); });
    operations("PrevAvatar", [this] { StepAvatar(-1); });
    operations("ToggleDifficulty", [this] { SetHardMode(!hardMode); });
    operations("Confirm", &CharacterCreationMenu::Confirm);
}

void CharacterCreationMenu::ShowMenu() {
    Object().SetActive(true);
    const bool inCampaign = GC().gameMode == GameMode::Campaign;
    currentAvatarImageInt = inCampaign ? MS().heroMenu->GetAvatarImageInt() : 0;
    nameField->SetText(inCampaign ? MS().heroMenu->GetHeroName() : "");
    // The difficulty can be chosen in the campaign alone, and not while all save slots are empty.
    // The reset below keeps an earlier choice of hard mode from carrying over unseen.
    hardModeToggleButton->SetActive(inCampaign && !SC().AllSlotsEmpty());
    SetHardMode(false);
    DrawPage();
    nameField->Focus();
    Publish(CharacterCreationMenuOpenedEvent{});
}

void CharacterCreationMenu::StepAvatar(int step) {
    const int portraits = Count(MS().heroMenu->avatarSprites);
    // The count is added because the remainder of a negative number is negative in C++. With 5
    // portraits, stepping back from 0 gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 10 %
    // 5 = 0. There must be at least one portrait.
    currentAvatarImageInt = (currentAvatarImageInt + step + portraits) % portraits;
    DrawPage();
}

void CharacterCreationMenu::DrawPage() {
    avatarImage->SetPicture(MS().heroMenu->avatarSprites.at(currentAvatarImageInt));
}

void CharacterCreationMenu::SetHardMode(bool hard) {
    hardMode = hard;
    hardModeToggleButton->Get<Label>("Text").SetKey(hard ? "Hard" : "Normal");
    hardModeText->SetKey(hard ? "Enemies are 35% tougher" : "Regular Enemies");
}

void CharacterCreationMenu::Confirm() {
    // A name of 2 units is refused and one of 3 passes. On refusal the menu stays open with the
    // entered name, so that it can be corrected.
    if (Utf16Length(nameField->Text()) < kShortestName) {
        Publish(NotificationShownEvent{.notificationText = MS().GetLocalizedString(
                                           "Please enter a name with more than 2 characters.")});
        return;
    }
    // Only the campaign and the Gauntlet make heroes here.
    if (GC().gameMode == GameMode::Campaign) {
        // Hidden before the hero is created, since that ends by showing the intro. The name and
        // the portrait are still read from this menu afterwards.
        HideMenu();
        CreateCampaignHero();
    } else if (GC().gameMode == GameMode::Roguelike) {
        HideMenu();
        MS().rogueLikeMenu->rogueLikeDeckMenu->CharacterCreated(currentAvatarImageInt,
                                                                nameField->Text());
    }
}

void CharacterCreationMenu::CreateCampaignHero() {
    HeroMenu& hero = *MS().heroMenu;
    hero.SetHeroName(nameField->Text());
    hero.SetAvatarImageInt(currentAvatarImageInt);
    // Written for both difficulties, while the balancing is touched for hard mode alone and
    // otherwise keeps the value the hero has.
    hero.hardMode = hardMode;
    if (hardMode) hero.balancingPercentage = kHardModeBalancing;
    // Comes after all the fields are set, so that one save holds the name, the portrait and the
    // difficulty.
    hero.SaveHeroProgress();
    MS().ShowIntroCutScene();
}

}  // namespace tarnwick
