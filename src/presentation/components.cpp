/*
 * Registers the presentation layer's component classes with a `ComponentTypes`, each under a
 * string that repeats its class name. The strings are the contract with the screens, which know
 * components by them: when a class is renamed, its string may change only together with the
 * screens that use it.
 */
#include "presentation/components.h"

#include "platform/screens/component_types.h"
#include "presentation/audio/audio_control.h"
#include "presentation/audio/music_bundle.h"
#include "presentation/battle/arrow_control.h"
#include "presentation/battle/battle_versus_intro.h"
#include "presentation/battle/tap_effects.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_on_board_canvas.h"
#include "presentation/cards/card_slot_panel.h"
#include "presentation/cards/expanded_card_canvas.h"
#include "presentation/hud/card_log.h"
#include "presentation/hud/cast_animation.h"
#include "presentation/hud/game_ui_system.h"

namespace tarnwick {

void AddPresentationComponents(ComponentTypes& types) {
    // This class is declared next to `CastAnimation` in cast_animation.h, so it has no include of
    // its own above.
    types.Add<AnimationEffect>("AnimationEffect");
    types.Add<ArrowControl>("ArrowControl");
    types.Add<AudioControl>("AudioControl");
    types.Add<BattleVersusIntro>("BattleVersusIntro");
    types.Add<CardCanvas>("CardCanvas");
    types.Add<CardFaces>("CardFaces");
    types.Add<CardLog>("CardLog");
    types.Add<CardOnBoardCanvas>("CardOnBoardCanvas");
    types.Add<CardPanel>("CardPanel");
    types.Add<CardSlotPanel>("CardSlotPanel");
    types.Add<CastAnimation>("CastAnimation");
    types.Add<ExpandedCardCanvas>("ExpandedCardCanvas");
    types.Add<GameUISystem>("GameUISystem");
    types.Add<MusicBundle>("MusicBundle");
    types.Add<TapEffects>("TapEffects");
    types.Add<VisualCardSystem>("VisualCardSystem");
}

}  // namespace tarnwick
