#pragma once

#include "meta/hub/menu.h"

namespace tarnwick {

/// The title screen, the choice of mode behind its play button, and the campaign's save slots.
class MainMenu : public Menu {
public:
    static constexpr int kNoSlot = -1;

    Handle<GameObject> playButton;
    Handle<GameObject> quitButton;
    Handle<GameObject> optionsButton;
    Handle<GameObject> communityButton;
    Handle<GameObject> buttonHighlight;
    Handle<GameObject> titleImage;
    Handle<GameObject> modeSelectPanel;
    Handle<GameObject> saveSlotPanel;
    Handle<GameObject> saveSlotsPlayButton;
    Handle<GameObject> saveSlotsDeleteButton;
    int selectedSlot = kNoSlot;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    /// Shows the title screen.
    void ShowMenu();

private:
    void OnStart() override;
    void ShowModeSelect();
    void QuitGame();
    void ShowTitle(bool shown);

    // The save slots (main_menu_slots.cpp)
    void PlayGame();
    void ResumeGame();
    bool HasHero(int slot) const;
    void DrawSlots();
    /// Selects a slot with a hero, and starts a new hero in an empty one.
    void LoadGame(int slot);
    void PlayGameSelectedSlot();
    void EnterSlot(int slot, bool newHero);
    void DeleteGame();
    void ConfirmDeleteGame(int slot);

    /// Its children stand for the slots, in their order.
    Handle<GameObject> _slotRows;
};

}  // namespace tarnwick
