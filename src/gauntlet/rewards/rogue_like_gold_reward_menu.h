#pragma once

#include "gauntlet/gauntlet_panel.h"

namespace tarnwick {

class Label;

/// A popup that counts newly won gold into the run's purse, and fades away.
class RogueLikeGoldRewardMenu : public GauntletPanel {
public:
    void Describe(Fields& fields) override;

    /// The run's gold already holds `goldRewarded`.
    void ShowMenu(int goldRewarded);
    void HideMenu() override;

private:
    Handle<Label> _goldText;
};

}  // namespace tarnwick
