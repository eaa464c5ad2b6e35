#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/folders.h"
#include "engine/content/rule_classes.h"
#include "meta/analytics/analytics_back_end.h"
#include "platform/audio/audio.h"
#include "platform/base/developer_switches.h"
#include "platform/content/content_files.h"
#include "platform/graphics/pictures.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"
#include "platform/screens/scene_loader.h"
#include "platform/screens/screens.h"
#include "platform/screens/theme.h"
#include "platform/services/browser.h"
#include "platform/services/data_folder.h"
#include "platform/services/localisation.h"
#include "platform/services/preferences.h"

namespace tarnwick {

struct GameSettings {
    /// Without one, nothing is read from the disk or written to it.
    std::optional<std::filesystem::path> dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    DeveloperSwitches switches;
    std::uint64_t seed = 0;
};

/// The whole game but for its window: the one place where the parts are wired together. It begins
/// in the start-up scene. A fault in the content throws a `ContentError`, here or from a frame.
class Game final : public SceneLoader {
public:
    Game(GameSettings settings, Browser& browser, AudioOutput& audioOutput, Log& log);
    ~Game() override;

    Scene& GetScene() { return _scene; }
    /// The classes of cards, abilities and adjustments that no content is made of.
    const std::vector<std::string>& UnusedClasses() const { return _unusedClasses; }
    bool IsStartingUp() const { return _sceneName.empty(); }
    bool HasQuit() const { return _hasQuit; }

    /// One frame of game time, and then the change of scene and the save that it asked for.
    void RunFrame(Ticks elapsed);

    float Progress() const override;
    void LoadScene(const std::string& name) override { _nextScene = name; }
    void ReloadScene() override { _nextScene = _sceneName; }
    void Quit() override { _hasQuit = true; }

private:
    void ProvideServices(Browser& browser);
    void ClearScene();
    void BuildStartUpScene();
    void BuildScene(const std::string& name);
    void LoadTemplates();
    void AddCardTexts();
    void ReadSomeContent();

    GameSettings _settings;
    std::unique_ptr<DataFolderLock> _lock;
    std::unique_ptr<Preferences> _preferences;
    AnalyticsBackEnds _analytics;
    ContentFiles _content;
    Localisation _localisation;
    Pictures _pictures;
    SoundLibrary _sounds;
    Audio _audio;
    Theme _theme;
    ComponentTypes _componentTypes;
    RuleClasses _ruleClasses;
    std::optional<Screens> _screens;
    Catalog _catalog;
    Keyboard _keyboard;
    /// After all that its objects use, so that it is gone first.
    Scene _scene;
    Pointer _pointer;

    std::vector<std::filesystem::path> _contentFiles;
    int _filesRead = 0;
    std::vector<std::string> _unusedClasses;
    std::string _sceneName;
    std::optional<std::string> _nextScene;
    bool _hasQuit = false;
};

}  // namespace tarnwick
