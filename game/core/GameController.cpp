/*
 * Runs the level map and the course of a level. Creation loads the content file, start loads the
 * playing child's progress, and then each map button is paired with a level. A tap stores the
 * letter and level keys and hands over to StageFlow, which also receives the scene events and
 * decides whether a quit is accepted. The accepted, completed quits move the highlight from play
 * to study, quiz, trace and back to play. The map, star counter and level counter are all drawn
 * from copticDatabase.
 */
#include "game/core/GameController.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ContentLoader.h"
#include "game/core/GameStageUIHolder.h"
#include "game/core/LevelButtonController.h"
#include "game/core/LevelCelebration.h"
#include "game/core/ScrollRectExtensions.h"
#include "game/core/StageCurtain.h"
#include "game/core/StageFlow.h"
#include "game/core/Vibration.h"
#include "game/profiles/ChildProfiles.h"
#include "game/services/AnalyticsCaller.h"
#include "game/services/CloudServices.h"

namespace com::Orblin::Verdanta::Core {
namespace {

constexpr const char* kSaveFailedNotice = "SaveFailedNotice";

// Works byte by byte; the unsigned char parameter matters because std::toupper is undefined for
// negative values. The result goes into the key of the stored progress, so a change here makes the
// game look under another key.
std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void RestartAnimation(const engine::Ref<engine::Object>& target, std::string_view id) {
  // A reference that gives no object is passed over, so these animations are optional.
  if (engine::Object* object = target.get()) engine::TweenAnimation::RestartAll(*object, id);
}

void Show(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (engine::TextLabel* found = label.get()) found->SetText(text);
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

GameController::GameController() : stageFlow_(std::make_unique<StageFlow>(*this)) {}

// Defined here because destroying the unique_ptr needs StageFlow as a complete type, which this
// file includes.
GameController::~GameController() = default;

void GameController::OnCreate() {
  // When the claim is refused nothing below runs, so a second controller neither loads content nor
  // touches the panel.
  if (!engine::ClaimSingleInstance(Instance, *this)) return;
  world().DontDestroyOnLoad(object());
  for (const auto& prop : mapProbs) {
    // The props stay hidden until StartUp ends with ShowMap(true).
    if (prop) prop->SetActive(false);
  }
  world().clock().SetTargetFrameRate(60);
  LoadContent();

  engine::SettingsStore& store = world().Service<engine::SettingsStore>();
  // Despite its name, a non-zero value means the first launch is over. The panel is then destroyed
  // together with its parent, or alone when it has none.
  if (store.GetInt("FirstTimeInApp", 0) != 0) {
    if (engine::Object* panel = startLanguageSelectionPanel.get()) {
      engine::Transform* parent = panel->transform().parent();
      world().Destroy(parent ? parent->object() : *panel);
    }
  } else if (startLanguageSelectionPanel) {
    // The panel itself records the first launch once the child has chosen.
    startLanguageSelectionPanel->SetActive(true);
  }
}

void GameController::LoadContent() {
  const std::string asker = Describe();
  const auto file = world().Service<engine::AssetStore>().Read(
      copticDatabaseFile, {"Content file", copticDatabaseFile, asker});
  // Without a file the database stays as it was. Faults in a file that was read are only logged,
  // and the entries that could be read are used.
  if (!file) return;
  ContentLoader::Result loaded = ContentLoader::Parse(file->bytes, file->source);
  for (const auto& fault : loaded.faults) engine::Log::Error(fault.ToString());
  if (loaded.database) copticDatabase = std::move(*loaded.database);
}

void GameController::OnEnable() {
  auto& scenes = world().Service<engine::SceneManager>();
  // Each handler added here is removed in OnDisable; the two lists have to match, or an event
  // would still call a controller that is disabled.
  scenes.sceneLoaded.Add(this, &GameController::OnSceneLoaded);
  scenes.sceneUnloaded.Add(this, &GameController::OnSceneUnloaded);
  ChildProfiles::OnChildChanged.Add(this, &GameController::OnChildChanged);
}

void GameController::OnDisable() {
  auto& scenes = world().Service<engine::SceneManager>();
  scenes.sceneLoaded.Remove(this, &GameController::OnSceneLoaded);
  scenes.sceneUnloaded.Remove(this, &GameController::OnSceneUnloaded);
  ChildProfiles::OnChildChanged.Remove(this, &GameController::OnChildChanged);
}

void GameController::OnStart() {
  StartSequence(StartUp());
}

engine::Sequence GameController::StartUp() {
  // Remembers the authored volume, which ActivateBackgroundMusic restores after a mute. It must be
  // read before anything sets the volume to 0.
  backgroundMusicVolume = backgroundMusic ? backgroundMusic->volume() : 0;
  // RefreshLevels below reads locks and stars from this progress, so it has to be loaded by then.
  LoadProgress();
  // Puts the first level in view for the time being; RefreshLevels scrolls on to the current one.
  if (scrollLevelsMap && !levelButtonControllers.empty() && levelButtonControllers[0]) {
    if (auto* target = levelButtonControllers[0]->GetComponent<engine::RectTransform>())
      ScrollRectExtensions::ScrollToCenter(*scrollLevelsMap, *target,
                                           RectTransformAxis::Horizontal);
  }
  ShowSaveFailures();
  // The rest runs at the end of the frame, so until then the buttons have no tap action from here.
  co_await engine::EndOfFrame();
  RefreshLevels(false);
  ShowMap(true);
  BlockUI(false);
}

// The notice is a prefab of its own, so that every map shows it without authoring it.
void GameController::ShowSaveFailures() {
  engine::SceneManager& scenes = world().Service<engine::SceneManager>();
  // Without the prefab no notice is made and the start goes on.
  if (engine::Object* notice = scenes.Prefab(kSaveFailedNotice, object().Path()))
    world().Instantiate(*notice).SetActive(true);
}

// The playing child's progress and bonus stars.
void GameController::LoadProgress() {
  const ChildProfiles& children = ChildProfiles::Of(world());
  // The key is built from the content's name, so LoadContent must have run; before that the name
  // is empty.
  copticDatabase.LoadStats(children.KeyFor(UpperCase(copticDatabase.name)),
                           world().Service<engine::SettingsStore>(),
                           children.KeyFor(CopticDatabase::bonusStarsId));
}

// Another child plays from here on: the map shows their progress.
void GameController::OnChildChanged() {
  // The progress comes first because both redraws read it. A refresh is enough for the buttons,
  // since their pictures and tap actions do not depend on the child.
  LoadProgress();
  RefreshLevels(true);
  ShowCounters();
}

// --- Content accessors --------------------------------------------------------------------------

const CopticLevel* GameController::CurrentLevel() const {
  // Null before a level is chosen, and also when the chosen key is not in the content; the
  // accessors below pass that null on. The pointer leads into copticDatabase and must not be kept
  // past a change of its levels.
  return currentKeyCopticLevel ? copticDatabase.levels.Find(*currentKeyCopticLevel) : nullptr;
}

const CopticWord* GameController::GetLevelWord() const {
  const CopticLevel* level = CurrentLevel();
  return level ? &level->copticWord : nullptr;
}

const CopticSentence* GameController::GetLevelSentence() const {
  const CopticLevel* level = CurrentLevel();
  return level ? &level->copticSentence : nullptr;
}

const CopticLetter* GameController::GetLevelLetter() const {
  const CopticLevel* level = CurrentLevel();
  // Null as well when the level's keyLetter names no letter in the content.
  return level ? copticDatabase.GetLetter(level->keyLetter) : nullptr;
}

std::string GameController::GetLevelLetterKey() const {
  return currentKeyCopticLetter.value_or(std::string());
}

std::optional<std::string> GameController::GetCopticLetterKey(
    const std::string& copticLetter) const {
  return copticDatabase.GetKey(copticLetter);
}

const CopticLetter* GameController::GetCopricLetterFromKEy(const std::string& key) const {
  return copticDatabase.GetLetter(key);
}

engine::AudioClipRef GameController::GetCopticAudioFromKey(const std::string& key) const {
  const CopticLetter* letter = copticDatabase.GetLetter(key);
  return letter ? engine::AudioClipRef{letter->GetLocalizedAudio("COP")} : engine::AudioClipRef{};
}

std::vector<std::string> GameController::GetFakeImages(const CopticWord* excludeCopticWord) const {
  std::vector<std::string> images;
  for (const auto& entry : copticDatabase.levels) {
    // Compares addresses, not words. The argument has to point into this database, as the result
    // of GetLevelWord does; null or a copy of a word excludes nothing.
    if (&entry.value.copticWord == excludeCopticWord) continue;
    images.push_back(entry.value.copticWord.GetLocalizedSprite("COP"));
  }
  return images;
}

bool GameController::IsLevelWonedBefore() const {
  return currentKeyCopticLevel && copticDatabase.IsLevelCopmlete(*currentKeyCopticLevel);
}

engine::Object* GameController::GetSpinManager() const {
  return spinWheelUI_Manager.get();
}

void GameController::AddBonusStars(int value) {
  copticDatabase.AddStars(value);
  // Only the star label is updated; the leaderboard hears of the new total at the next
  // ShowCounters.
  Show(textStars, std::to_string(copticDatabase.CountStars()));
}

void GameController::ActivateBackgroundMusic(bool active) {
  // Silences through the volume without stopping the source.
  if (backgroundMusic) backgroundMusic->SetVolume(active ? backgroundMusicVolume : 0);
}

void GameController::BlockUI(bool block) {
  if (blocker) blocker->SetEnabled(block);
}

// --- The map -----------------------------------------------------------------------------------

void GameController::RefreshLevels(bool refresh) {
  // With `refresh` false the buttons also get their picture and tap action; with true they get
  // only lock, stars and index. Buttons and levels are paired by position, and the shorter list
  // sets the limit: 10 levels and 12 buttons give n = 10, and the setup run hides buttons 10 and
  // 11.
  const int buttons = static_cast<int>(levelButtonControllers.size());
  const int n = std::min(static_cast<int>(copticDatabase.levels.size()), buttons);
  bool locked = false;
  int index = 0;
  for (int i = 0; i < n; ++i) {
    const auto& entry = copticDatabase.levels.at(static_cast<size_t>(i));
    LevelButtonController* button = levelButtonControllers[static_cast<size_t>(i)].get();
    // This also skips the lock step below, so a level without a button neither locks the later
    // ones nor becomes the current one.
    if (!button) continue;
    const int stars = copticDatabase.GetStars(entry.key);
    if (refresh) {
      button->Refresh(locked, stars, i);
    } else {
      // The tap action outlives this call, so it holds a Ref that it can test and its own copies
      // of the keys, not `this` or the entry.
      engine::Ref<GameController> self = this;
      const std::string levelKey = entry.key;
      const std::string letterKey = entry.value.keyLetter;
      button->Setup(
          locked, entry.value.copticWord.GetLocalizedSprite("COP"), stars,
          [self, levelKey, letterKey] {
            if (!self) return;
            if (self->clickSFX) self->clickSFX->Play();
            self->PlayMiniGame(letterKey, levelKey);
            // Keeps further taps off the map while the level starts; RefreshLevels lifts the block
            // when it reaches its end.
            self->BlockUI(true);
          },
          i);
    }
    // `locked` turns true once, at the first level not completed, and `index` stops there. With
    // levels 0 and 1 complete and 2 and 3 not, buttons 0 to 2 are open, button 3 is locked and
    // index ends at 2. With all complete, index is the last level.
    if (!locked) {
      locked = !copticDatabase.IsLevelCopmlete(entry.key);
      index = i;
    }
  }
  if (!refresh) {
    for (int i = n; i < buttons; ++i) {
      if (LevelButtonController* button = levelButtonControllers[static_cast<size_t>(i)].get())
        button->object().SetActive(false);
    }
  }
  // Holds the furthest level that is open to play, not a locked one.
  lastLockedIndex = index;
  // With no buttons at all, index and buttons are both 0, so this also covers the empty list.
  if (index >= buttons || !levelButtonControllers[static_cast<size_t>(index)]) return;
  LevelButtonController& current = *levelButtonControllers[static_cast<size_t>(index)];
  if (auto* target = current.GetComponent<engine::RectTransform>(); target && scrollLevelsMap)
    ScrollRectExtensions::ScrollToCenter(*scrollLevelsMap, *target, RectTransformAxis::Horizontal);
  current.SetAsCurrentLevel();
  // Index 1 means the first level is complete and the second is the furthest open one. The call is
  // repeated on each refresh in that state.
  if (index == 1 && CloudServices::Instance)
    CloudServices::Instance->UnlockAchievement("firstlevel");
  if (engine::RectTransform* avatar = avatarImageHolder.get()) {
    // The avatar moves under the current button before its position is set, so the offset counts
    // from that button.
    avatar->transform().SetParent(&current.transform(), false);
    avatar->SetAnchoredPosition({0, 200});
  }
  BlockUI(false);
}

void GameController::ShowMap(bool show) {
  // The music returns to its stored volume and the counters are redrawn whether the map is shown
  // or hidden; only the animations and props depend on `show`.
  ActivateBackgroundMusic(true);
  const char* id = show ? "Show" : "Hide";
  RestartAnimation(animationLevelsMap, id);
  RestartAnimation(animationMapButtons, id);
  for (const auto& prop : mapProbs) {
    if (prop) prop->SetActive(show);
  }
  ShowCounters();
}

void GameController::ShowCounters() {
  const int stars = copticDatabase.CountStars();
  Show(textStars, std::to_string(stars));
  SubmitLeaderBoardAndAchivments(stars);
  // The second figure counts the buttons, so 3 completed levels on a map with 40 buttons read
  // "3/40".
  Show(textLevels, std::to_string(copticDatabase.CountCompletedLevels()) + "/" +
                       std::to_string(levelButtonControllers.size()));
}

// The child's own record of them is kept signed in or not; the service hears only while signed
// in (CloudServices).
void GameController::SubmitLeaderBoardAndAchivments(int newStarsCount) {
  CloudServices* cloud = CloudServices::Instance.get();
  // Being signed out is only logged here; the method ends early only when there is no
  // CloudServices.
  if (!cloud || !cloud->IsSignedIn()) engine::Log::Info("Not Logged in");
  if (!cloud) return;
  cloud->SumbitScoreToLeaderboard(newStarsCount);
  cloud->ReportStarAchievements(newStarsCount);
}

// --- A level -----------------------------------------------------------------------------------

void GameController::PlayMiniGame(const std::string& keyCopticLetter,
                                  const std::string& keyCopticLevel) {
  // The keys are set before StartLevel because StageFlow works on this controller, whose accessors
  // answer from them. They stay set even when StartLevel returns false.
  currentKeyCopticLetter = keyCopticLetter;
  currentKeyCopticLevel = keyCopticLevel;
  if (stageFlow_->StartLevel()) Highlight(GameStagesUI::play);
}

void GameController::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
  stageFlow_->OnSceneLoaded(scene);
}

void GameController::OnSceneUnloaded(engine::Scene& scene) {
  stageFlow_->OnSceneUnloaded(scene);
}

void GameController::QuitMiniGame(bool completed, int collectedStars) {
  // A refused quit changes nothing here. An accepted but unfinished one still stores its star
  // count, without the highlight or the win sound.
  if (!stageFlow_->Quit(completed)) return;
  currentMiniGameStars = collectedStars;
  if (!completed) return;
  Highlight(GameStagesUI::study);
  if (winSound) winSound->Play();
}

void GameController::QuitStudyGame(bool completed) {
  // Quit has to stand first: with the operands swapped, an unfinished stage would never reach
  // StageFlow.
  if (stageFlow_->Quit(completed) && completed) Highlight(GameStagesUI::quiz);
}

void GameController::QuitQuizGame(bool completed) {
  if (stageFlow_->Quit(completed) && completed) Highlight(GameStagesUI::trace);
}

void GameController::QuitTraceGame(bool completed) {
  if (!stageFlow_->Quit(completed) || !completed) return;
  // Trace is the last stage of a level, so the highlight returns to play and the completed level
  // is reported from here.
  Highlight(GameStagesUI::play);
  if (AnalyticsCaller::instance)
    AnalyticsCaller::instance->ReportPrgressLevelComplete(currentKeyCopticLevel.value_or(""));
}

void GameController::RestartStage(bool restart) {
  if (!stageFlow_->Accepts("restart")) return;
  // Restarting and leaving both end in the same Quit with completed = false. This flag is what
  // tells them apart, so it is set before the switch.
  restartStage = restart;
  RestartAnimation(animationGameOverlay, "Hide");
  RestartAnimation(animationMenuPause, "Hide");
  switch (currentStage) {
    case StageType::MiniGame:
      QuitMiniGame(false, 0);
      break;
    case StageType::Trace:
      QuitTraceGame(false);
      break;
    case StageType::Study:
      QuitStudyGame(false);
      break;
    case StageType::Quiz:
      QuitQuizGame(false);
      break;
  }
}

void GameController::RestartGame(bool reportProgress) {
  // Taken before RestartStage, whose quit may change ended(); asked afterwards, a real restart
  // might go unreported.
  const bool restarting = !stageFlow_->ended();
  RestartStage(true);
  if (restarting && reportProgress && AnalyticsCaller::instance)
    AnalyticsCaller::instance->ReportFailMiniGame(currentKeyCopticLevel.value_or(""));
}

void GameController::QuitGame() {
  RestartStage(false);
}

// --- Pause -------------------------------------------------------------------------------------

void GameController::PauseGame() {
  Vibration::Vibrate(35);
  // A resume moments ago must not hide the menu that is opening now.
  StopSequence(hidePauseMenu_);
  // HidePauseMenuLater leaves the menu inactive, so it is activated before its animation restarts.
  if (animationMenuPause) animationMenuPause->SetActive(true);
  RestartAnimation(animationMenuPause, "Show");
  CallGamePauseState(true);
}

void GameController::ResumeGame() {
  Vibration::Vibrate(35);
  RestartAnimation(animationMenuPause, "Hide");
  CallGamePauseState(false);
  // The handle is kept so that PauseGame can stop the delayed hide.
  hidePauseMenu_ = StartSequence(HidePauseMenuLater());
}

engine::Sequence GameController::HidePauseMenuLater() {
  // Leaves the Hide animation half a second before the menu goes inactive. The reference is tested
  // after the wait, as the menu may be gone by then.
  co_await engine::WaitSeconds(0.5);
  if (animationMenuPause) animationMenuPause->SetActive(false);
}

void GameController::CallGamePauseState(bool state) {
  if (OnGamePause.HasHandlers()) OnGamePause.Invoke(state);
}

void GameController::Highlight(GameStagesUI stage) const {
  // Does nothing when no stage bar is present.
  if (GameStageUIHolder* bar = GameStageUIHolder::instance.get()) bar->ChangeHighligtedText(stage);
}

}  // namespace com::Orblin::Verdanta::Core
