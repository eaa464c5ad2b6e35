/*
 * Owns the platform services, the content and the one live scene, and drives them frame by frame.
 * The constructor offers the services to the scene and builds the start-up screen, and RunFrame
 * then reads the content files a few at a time. A change of scene is just a stored name until the
 * scene's own frame is over. Then the objects and the catalogue are dropped and built anew, so no
 * pointer to either may be kept across the change.
 */
#include "app/game.h"

#include <utility>

#include "app/main_scene.h"
#include "campaign/arena/arena_run.h"
#include "campaign/components.h"
#include "campaign/cutscenes/cut_scene_dialogue.h"
#include "campaign/jobs/job_board.h"
#include "campaign/puzzles/puzzle.h"
#include "campaign/quests/quest_definition.h"
#include "campaign/world/place.h"
#include "engine/cards/card.h"
#include "engine/content/rules_loader.h"
#include "gauntlet/components.h"
#include "gauntlet/events/rogue_like_event.h"
#include "meta/components.h"
#include "meta/crafting/crafting_recipe.h"
#include "meta/hero/class_definition.h"
#include "meta/shops/shop_definition.h"
#include "platform/base/memory.h"
#include "platform/time/time_controller.h"
#include "presentation/components.h"
#include "scripts/scripts.h"

namespace tarnwick {
namespace {

/// Reading is spread over this many frames, so that the loading screen keeps moving.
constexpr int kReadingFrames = 12;

ComponentTypes AllComponentTypes() {
    ComponentTypes types;
    AddPlatformComponents(types);
    AddServiceComponents(types);
    AddPresentationComponents(types);
    AddMetaComponents(types);
    AddCampaignComponents(types);
    AddGauntletComponents(types);
    return types;
}

}  // namespace

// Members are initialised in the order of their declaration, so _settings comes first and the
// others read it instead of the parameter, which has been moved from.
Game::Game(GameSettings settings, Browser& browser, AudioOutput& audioOutput, Log& log)
    : _settings(std::move(settings)),
      _content(_settings.contentFolder),
      _localisation(_content, AssetFolder()),
      _pictures(AssetFolder()),
      _sounds(AssetFolder()),
      _audio(audioOutput, _sounds),
      _componentTypes(AllComponentTypes()),
      _ruleClasses(AllRuleClasses()),
      _scene(log, _settings.seed),
      _pointer(_scene),
      _contentFiles(YamlFilesIn(_settings.contentFolder)) {
    // The lock is taken before the preferences are opened. Without a folder there is no lock, and
    // _analytics stays as it was constructed.
    if (_settings.dataFolder) {
        _lock = std::make_unique<DataFolderLock>(*_settings.dataFolder, log);
        _preferences = std::make_unique<Preferences>(*_settings.dataFolder, log);
        _analytics = LocalAnalytics(*_settings.dataFolder);
    } else {
        _preferences = std::make_unique<Preferences>();
    }
    ProvideServices(browser);
    BuildStartUpScene();
}

Game::~Game() {
    _preferences->Commit();
}

void Game::ProvideServices(Browser& browser) {
    // The type is spelled out so that the scene knows this object as SceneLoader, the name by
    // which the menus ask for it, and not as Game.
    _scene.Provide<SceneLoader>(*this);
    _scene.Provide(_settings.switches);
    _scene.Provide(*_preferences);
    _scene.Provide(_analytics);
    _scene.Provide(browser);
    _scene.Provide(_content);
    _scene.Provide(_catalog);
    _scene.Provide(_localisation);
    _scene.Provide(_pictures);
    _scene.Provide(_audio);
    _scene.Provide(_theme);
    _scene.Provide(_keyboard);
    _scene.Provide(_pointer);
}

void Game::RunFrame(Ticks elapsed) {
    _scene.RunFrame(elapsed);
    _pointer.EndFrame();
    // The request is emptied before the build starts, so one that is made during the build is kept
    // for the next frame. Building here, after the scene's frame, keeps an object that called
    // LoadScene alive until its call has returned.
    if (_nextScene) BuildScene(*std::exchange(_nextScene, std::nullopt));
    _preferences->EndFrame();
    _audio.Output().EndFrame();
    ReadSomeContent();
}

void Game::ClearScene() {
    _scene.Clear();
    _audio.Output().StopAll();
    _catalog = {};
    // The fresh catalogue has lost its origin along with its entries, so it is set again after
    // each clearing.
    _catalog.origin = &_scene.Root();
}

// Reads just the one screen file, so that something shows before the rest is read. _sceneName
// stays empty, which is how IsStartingUp knows this scene.
void Game::BuildStartUpScene() {
    ClearScene();
    _theme.Load(_content.File("theme.yaml"), _catalog);
    const Screens startUp({&_content.File("screens/bootup.yaml")}, _componentTypes);
    startUp.AddTemplates(_scene, _catalog);
    startUp.BuildScene("Bootup", _scene, _catalog);
    _scene.StartPending();
}

void Game::BuildScene(const std::string& name) {
    // The screens are read at the first real scene and kept, so a reload only builds from them
    // again.
    if (!_screens) _screens.emplace(_content.FilesIn("screens"), _componentTypes);
    ClearScene();
    _sceneName = name;
    LoadTemplates();
    _screens->BuildScene(name, _scene, _catalog);

    if (_settings.switches.testMode) _scene.Root().AddComponent<TimeController>();
    _scene.StartPending();
    // The scene that went before leaves much memory free.
    ReclaimMemory();
}

// Screens and the other content may name each other, so all is entered before any is read.
void Game::LoadTemplates() {
    RulesLoader rules(_scene, _catalog, _ruleClasses);
    rules.AddAll(_content);
    AddHeroClasses(_scene, _catalog, _content);
    AddArenaBattle(rules, _content);
    AddPuzzles(rules, _content);
    AddQuests(_scene, _catalog, rules, _content);
    AddPlaces(_scene, _catalog, _content);
    AddJobBoard(_scene, _catalog, rules, _content);
    AddCutScenes(_scene, _catalog, _content);
    AddShops(_scene, _catalog, _content);
    AddRecipes(_scene, _catalog, _content);
    AddRogueLikeEvents(_scene, _catalog, _content);
    _screens->AddTemplates(_scene, _catalog);
    _catalog.FinishLoading();
    // Asked for last, when all the content that could use a class has gone through the loader.
    _unusedClasses = rules.UnusedClasses();
    AddCardTexts();
}

// The cards' own words are their English, so a card is written once. A translation file for
// English would take their place, and the test mode's check would report each that differs.
void Game::AddCardTexts() {
    for (const Card* card : _catalog.All<Card>()) {
        // A card that improves another adds no texts. For the others the key is the identifier and
        // a suffix: a card "Oak" gives "OakCardName" and "OakCardDescription".
        if (card->improves) continue;
        if (!card->cardName.empty())
            _localisation.AddEnglishText(card->uniqueID + "CardName", card->cardName);
        if (!card->cardDescription.empty()) {
            _localisation.AddEnglishText(card->uniqueID + "CardDescription", card->cardDescription);
        }
    }
}

void Game::ReadSomeContent() {
    // With 100 files, 100 / 12 + 1 makes 9 a frame, so 99 are read after eleven frames and the
    // last in the twelfth. The added 1 keeps fewer than twelve files from giving steps of zero.
    const int end =
        std::min(_filesRead + Count(_contentFiles) / kReadingFrames + 1, Count(_contentFiles));
    for (; _filesRead < end; ++_filesRead) {
        _content.File(_contentFiles[_filesRead].lexically_relative(_settings.contentFolder));
    }
}

float Game::Progress() const {
    // Both counts become floats before the division, as whole numbers would give 0 until the last
    // file.
    return static_cast<float>(_filesRead) / static_cast<float>(Count(_contentFiles));
}

}  // namespace tarnwick
