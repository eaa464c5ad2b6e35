/*
 * Plays a cut-scene step by step, fading each picture in over the backdrop of the one before.
 * ShowCutScene resets the state and shows the first step; each accepted tap goes through
 * AdvanceCutScene to ShowNextStep, which draws a step or, past the last, calls EndCutScene.
 * `cutScene` is set only while steps are playing, and the start and the end are both published as
 * events.
 */
#include "campaign/cutscenes/cut_scene_control.h"

#include <utility>

#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "campaign/tutorial/tutorial_control.h"
#include "engine/battle/game_control.h"
#include "engine/cards/card.h"
#include "engine/core/menu_events.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"
#include "platform/base/text.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "presentation/audio/audio_control.h"

namespace tarnwick {
namespace {

// Longer than the picture's fade of 2 seconds and the line's of 0.4 after it, so a new player's
// lock outlasts both.
constexpr float kLockSeconds = 3;
constexpr float kPictureFadeSeconds = 2;
constexpr float kDialogueOutSeconds = 0.3F;
constexpr float kDialogueInSeconds = 0.4F;
constexpr float kClosingSeconds = 0.7F;
constexpr float kClipDelaySeconds = 0.3F;

/// Puts a picture into one of a step's windows and shows that window.
void ShowFigure(GameObject& window, const std::string& picture) {
    window.Get<Image>("Art").SetPicture(picture);
    window.SetActive(true);
}

}  // namespace

void CutSceneControl::Describe(Fields& fields) {
    fields.Required("cutsceneHolder", _cutsceneHolder);
    fields.Required("stepPrefab", _stepPrefab);
    fields.Required("lastBackdrop", _lastBackdrop);
    fields.Required("dialoguePanel", _dialoguePanel);
    fields.Required("dialogueText", _dialogueText);
    fields.Required("speakerText", _speakerText);
    fields.Required("tapHint", _tapHint);
    fields.Required("tutorial", _tutorial);
}

void CutSceneControl::Offer(Operations& operations) {
    operations("AdvanceCutScene", &CutSceneControl::AdvanceCutScene);
}

void CutSceneControl::OnUpdate(float seconds) {
    if (advanceTimer > 0) advanceTimer -= seconds;
    _tapHint->SetActive(!IsLocked());
}

void CutSceneControl::ShowCutScene(CutSceneDialogue& cutScenePrefab, std::string id) {
    // The cut-scene before may still be closing.
    CancelTweens(Object());
    cutScene = &cutScenePrefab;
    sceneID = std::move(id);
    // The closing fade may have left any opacity down to 0.
    Object().opacity = 1;
    Object().SetActive(true);
    // A hidden panel makes ShowDialogue begin at opacity 0, so no line of an earlier cut-scene is
    // seen fading out.
    _dialoguePanel->SetActive(false);
    _speakerText->markup = false;
    // ShowNextStep counts up before it reads, so this leads to step 0.
    currentStep = -1;
    ShowNextStep();
    Publish(CutSceneShownEvent{.cutsceneObj = &cutScenePrefab});
}

// Whoever has finished the tutorial may tap through at any speed.
bool CutSceneControl::IsLocked() const {
    return advanceTimer > 0 && !GC().testMode && !_tutorial->IsTutorialComplete();
}

void CutSceneControl::AdvanceCutScene() {
    // EndCutScene empties `cutScene`, so taps during the closing fade do nothing.
    if (cutScene && !IsLocked()) ShowNextStep();
}

void CutSceneControl::ShowNextStep() {
    // With three steps, the tap on step 2 makes this 3, which ends the cut-scene.
    if (++currentStep >= Count(cutScene->steps)) return EndCutScene();

    const CutSceneStep& step = cutScene->steps[currentStep];
    const std::string key = StepKey(sceneID, currentStep);
    ShowPicture(step);
    ShowDialogue(MS().GetLocalizedString(key, step.text), SpeakerName(step));
    if (step.clip) AudioCon().PlaySoundSharedAfterDelay(*step.clip, kClipDelaySeconds);
    advanceTimer = kLockSeconds;
}

void CutSceneControl::ShowPicture(const CutSceneStep& step) {
    _lastBackdrop->Object().SetActive(currentStep > 0);
    // The old picture moves to the layer behind before the holder is emptied, so something is
    // still there while the new one fades in.
    if (currentStep > 0) _lastBackdrop->picture = cutScene->steps[currentStep - 1].backdrop;

    _cutsceneHolder->DestroyChildren();
    GameObject& picture = _stepPrefab->Clone(*_cutsceneHolder);
    picture.Get<Image>().picture = step.backdrop;
    if (step.playerSpeaks) ShowFigure(picture.At("Player"), MS().GetAvatarSprite());
    if (step.speaker) ShowFigure(picture.At("Speaker"), step.speaker->GetSprite());
    if (step.shows) ShowFigure(picture.At("Subject"), step.shows->GetSprite());
    TweenAppear(picture, kPictureFadeSeconds, {.ease = Ease::InOutSine});
}

// The narrator gets an empty name, for which ShowDialogue hides the ribbon.
std::string CutSceneControl::SpeakerName(const CutSceneStep& step) const {
    if (step.playerSpeaks) return MS().heroMenu->GetHeroName();
    return step.speaker ? step.speaker->GetCardName() : "";
}

// The old line fades out, and the new one waits until its picture has come in.
void CutSceneControl::ShowDialogue(const std::string& dialogueString,
                                   const std::string& speakerName) {
    GameObject& panel = *_dialoguePanel;
    CancelTweens(panel);
    if (!panel.IsActive()) panel.opacity = 0;
    panel.SetActive(!dialogueString.empty());
    TweenFade(panel, 0, kDialogueOutSeconds, {.ease = Ease::InOutSine});
    // The old line is gone at 0.3 seconds, the texts are swapped at that moment, and the new line
    // fades in from 2 to 2.4 seconds.
    TweenFade(panel, 1, kDialogueInSeconds,
              {.ease = Ease::InOutSine, .delay = kPictureFadeSeconds});
    // The strings are captured by value, as the references passed in may no longer be valid when
    // this runs.
    panel.After(kDialogueOutSeconds, [this, dialogueString, speakerName] {
        // Authored lines may hold a backslash and an n as two characters, which become a line
        // break here.
        _dialogueText->SetText(ReplaceAll(dialogueString, "\\n", "\n"));
        _speakerText->SetText(speakerName);
        _speakerText->Object().Parent()->SetActive(!speakerName.empty());
    });
}

void CutSceneControl::EndCutScene() {
    // An empty line switches the panel off at once.
    ShowDialogue("", "");
    // The cue of a cut-scene of one step may ring on.
    const CutSceneStep& last = cutScene->steps.back();
    if (Count(cutScene->steps) > 1 && last.clip) AudioCon().StopPlayingClip(*last.clip);
    _cutsceneHolder->DestroyChildren();
    // With the step's picture destroyed, its backdrop alone is left to fade out with the menu.
    _lastBackdrop->picture = cutScene->steps.back().backdrop;
    _lastBackdrop->Object().SetActive(true);
    TweenFade(Object(), 0, kClosingSeconds, {.ease = Ease::InSine, .then = [this] { HideMenu(); }});
    // `cutScene` is emptied and the fade set up before the event goes out. A listener may thus
    // start another cut-scene, which cancels the fade and is not overwritten here.
    Publish(CutSceneEndedEvent{.cutsceneObj = std::exchange(cutScene, nullptr).Get()});
}

}  // namespace tarnwick
