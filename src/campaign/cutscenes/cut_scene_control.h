#pragma once

#include <string>

#include "meta/hub/menu.h"

namespace tarnwick {

class CutSceneDialogue;
class Image;
class Label;
class Template;
class TutorialControl;
struct CutSceneStep;

/// Plays one cut-scene at a time. Each tap shows the next step.
class CutSceneControl : public Menu {
public:
    /// The cut-scene being played; empty from its end on.
    Handle<CutSceneDialogue> cutScene;
    /// Step n is translated under this identifier followed by n + 1.
    std::string sceneID;

    static std::string StepKey(const std::string& sceneID, int step) {
        return sceneID + std::to_string(step + 1);
    }
    int currentStep = -1;
    /// The seconds left in which a new player's taps are ignored.
    float advanceTimer = 0;

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void ShowCutScene(CutSceneDialogue& cutScenePrefab, std::string id);
    void AdvanceCutScene();

private:
    void OnUpdate(float seconds) override;
    bool IsLocked() const;
    void ShowNextStep();
    void ShowPicture(const CutSceneStep& step);
    void ShowDialogue(const std::string& dialogueString, const std::string& speakerName);
    std::string SpeakerName(const CutSceneStep& step) const;
    void EndCutScene();

    Handle<GameObject> _cutsceneHolder;
    const Template* _stepPrefab = nullptr;
    /// The backdrop of the step before, over which a step fades in.
    Handle<Image> _lastBackdrop;
    Handle<GameObject> _dialoguePanel;
    Handle<Label> _dialogueText;
    /// Its parent is the name's ribbon.
    Handle<Label> _speakerText;
    Handle<GameObject> _tapHint;
    Handle<TutorialControl> _tutorial;
};

}  // namespace tarnwick
