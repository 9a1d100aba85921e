/*
 * Drives letter colouring from setup to the finished stage. OnStart settles the letter key first,
 * since the texture, the sound and the texts are all looked up by it, then builds the paintable
 * mesh from that texture. After that OnUpdate turns pointer input into rays, dabs and joined
 * strokes on the canvas, and a lift passes the canvas to Compare, which drives the percentage, the
 * slider and the praise. A high enough score sets completed_, which shuts out further input, and
 * starts the closing sequence that hands control back to the game controller.
 */
#include "game/trace/MouseDrawer.h"

#include <array>
#include <charconv>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureCoverage.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameController.h"
#include "game/core/Vibration.h"
#include "game/hints/SwipeHintImage.h"
#include "game/kit/EmojiParticles_Manager.h"
#include "game/localization/LocalizationManager.h"

namespace {

using com::Orblin::Verdanta::Core::GameController;
using Varnox::Localization::LocalizationManager;

// Both limits are shares from 0 to 1 and are tested with >, so a score of exactly 0.7 still only
// earns encouragement.
constexpr float kCompleteAbove = 0.7f;
constexpr float kEncourageAbove = 0.5f;
constexpr int64_t kBuzzMilliseconds = 50;
constexpr float kRayLength = 100;
constexpr float kFillSeconds = 1;

// Shortest text that reads back as the same float, with a point in every locale.
std::string MouseDrawerNumber(float value) {
  std::array<char, 32> text{};
  // to_chars writes no terminating zero, so the string is cut at the returned end pointer. 32
  // characters hold the shortest form of any float.
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// Scene references may be left unset; the text is then dropped, so callers need no check of their
// own.
void MouseDrawerShow(const engine::Ref<engine::TextLabel>& label, std::string text) {
  if (engine::TextLabel* found = label.get()) found->SetText(std::move(text));
}

std::string MouseDrawerErase(std::string text, std::string_view word) {
  // After an erase the search resumes at the same index, because the rest of the text has moved
  // down into it. The word must not be empty: an empty one would be found at the same place
  // forever.
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
    text.erase(at, word.size());
  return text;
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void MouseDrawer::OnEnable() {
  // Read before OnStart needs it, so the letter is named in the current language without waiting
  // for a change event.
  if (LocalizationManager* localization = LocalizationManager::Instance.get())
    CurrentLocalizedLang = localization->GetLocal();
  GameController::OnGamePause.Add(this, &MouseDrawer::GameController_OnGamePause);
  LocalizationManager::OnLocalizaionChanged.Add(this, &MouseDrawer::OnLanguageChanged);
}

void MouseDrawer::OnDisable() {
  // The same object and method pairs as in OnEnable, so no event reaches this object while it is
  // disabled.
  GameController::OnGamePause.Remove(this, &MouseDrawer::GameController_OnGamePause);
  LocalizationManager::OnLocalizaionChanged.Remove(this, &MouseDrawer::OnLanguageChanged);
}

void MouseDrawer::OnStart() {
  if (!mainCamera) mainCamera = engine::Camera::Main(world());
  if (const GameController* controller = GameController::Instance.get()) {
    const auto* letter = controller->GetLevelLetter();
    // The letter's Coptic text is mapped back to its key; when the controller knows no key for it,
    // the key is left empty.
    keyLetter = letter
                    ? controller->GetCopticLetterKey(letter->GetLocalizedText("COP")).value_or("")
                    : std::string();
    if (letter)
      MouseDrawerShow(letterNameText,
                      RemoveSmallCapital(letter->GetLocalizedText(CurrentLocalizedLang)));
  } else {
    keyLetter = kFallbackLetterKey;
  }
  ShowHint();
  const std::shared_ptr<engine::Texture> texture = GetTextureFromData(keyLetter);
  if (!texture) {
    // Nothing to colour: the level goes on rather than leaving the child on an empty screen.
    engine::Log::Error(object().Path() + ": MouseDrawer: no trace texture for the letter \"" +
                       keyLetter + "\" in drawingLetters_Data; the stage ends completed");
    // Set before quitting, so OnUpdate and ResetDraw ignore input from here on, even when there is
    // no controller to end the stage.
    completed_ = true;
    if (GameController* controller = GameController::Instance.get())
      controller->QuitTraceGame(true);
    return;
  }
  SetMaincompareTExture(texture);
  StartSequence(PlayLetterAfterTime());
  // The change handler is run once by hand, as it is what writes the hint line. It needs
  // keyLetter, so it comes after the key is settled.
  OnLanguageChanged(CurrentLocalizedLang);
}

void MouseDrawer::ShowHint() {
  if (SwipeHintImage* hint = SwipeHintImage::instance.get())
    hint->SwipeBetweenPoints({{0, -150}, {-150, -50}, {150, 50}, {0, 150}});
}

engine::Sequence MouseDrawer::PlayLetterAfterTime() {
  co_await engine::WaitSeconds(0.5);
  if (!audioSource) co_return;
  // Without a controller the source keeps the clip authored on it.
  if (const GameController* controller = GameController::Instance.get())
    audioSource->SetClip(controller->GetCopticAudioFromKey(keyLetter));
  PlayLetterSound();
}

void MouseDrawer::PlayLetterSound() {
  if (audioSource && !audioSource->clip().empty()) audioSource->Play();
}

// --- Painting ----------------------------------------------------------------------------------

void MouseDrawer::OnUpdate() {
  // A pause or a finished stage ignores presses, drags and lifts alike, so nothing is painted or
  // scored then.
  if (paused || completed_) return;
  const auto& input = world().Service<engine::Input>();
  const engine::Vec2 screen = input.pointerPosition();
  if (input.pointerDown()) {
    Vibration::Vibrate(kBuzzMilliseconds);
    // The child has started: the hint finishes its round and fades.
    if (SwipeHintImage* hint = SwipeHintImage::instance.get()) hint->EndMovment();
    // A new press starts a new stroke; otherwise a line would be drawn from where the last one
    // ended to the new touch.
    strokeUv_.reset();
    PaintUnderPointer(screen);
    if (drawingMouseParticles) drawingMouseParticles->Play();
  }
  if (input.pointerHeld()) {
    PaintUnderPointer(screen);
    FollowPointer(screen);
  }
  if (input.pointerUp()) {
    Vibration::Vibrate(kBuzzMilliseconds);
    if (drawingMouseParticles) drawingMouseParticles->Stop();
    // The Reset button's tap ends in this same lift (buttons click first): scoring it would
    // show "0.00 %" where the reset wrote "0".
    const bool resetByThisLift = resetFrame_ == world().clock().frameCount();
    // paintCanvas is found by the first ray that hits a paintable collider, so a lift before that
    // scores nothing.
    if (paintCanvas && !resetByThisLift) Compare(*paintCanvas, compareTexture());
  }
}

void MouseDrawer::PaintUnderPointer(engine::Vec2 screen) {
  auto* physics = world().FindService<engine::PhysicsWorld>();
  if (!mainCamera || !physics) return;
  const engine::Ray ray = mainCamera->ScreenPointToRay(screen);
  // The cast keeps the bits of targetLayer: its default of -1 becomes 0xFFFFFFFF, with every layer
  // bit set.
  const auto hit =
      physics->Raycast(ray.origin, ray.direction, kRayLength, static_cast<uint32_t>(targetLayer));
  // Looked up on a hit and then kept. While a hit collider carries no painter, the next hit tries
  // again.
  if (hit && !paintCanvas) paintCanvas = hit->collider->GetComponent<engine::TexturePainter>();
  if (!hit || !paintCanvas || hit->triangleIndex < 0) {
    // Leaving the letter breaks the stroke. When the finger comes back it starts with a single
    // dab, so no line is drawn across the gap between.
    strokeUv_.reset();
    return;
  }
  // A quick finger moves further than a dab between frames: join its hits into one stroke.
  if (strokeUv_)
    paintCanvas->PaintLine(*strokeUv_, hit->textureCoord, brush);
  else
    paintCanvas->PaintAtHit(*hit, brush);
  strokeUv_ = hit->textureCoord;
}

void MouseDrawer::FollowPointer(engine::Vec2 screen) {
  if (!mainCamera) return;
  tempMousePause = mainCamera->ScreenToWorldPoint(engine::Vec3{screen.x, screen.y, 0});
  // Keeps the particles in the plane z = 0, whatever depth the camera conversion gave.
  tempMousePause.z = 0;
  if (drawingMouseParticles) drawingMouseParticles->transform().SetPosition(tempMousePause);
}

void MouseDrawer::ResetDraw() {
  if (paused || completed_) return;
  Vibration::Vibrate(kBuzzMilliseconds);
  // OnUpdate compares this with its own frame to tell the button's lift from the end of a stroke.
  resetFrame_ = world().clock().frameCount();
  if (paintCanvas) paintCanvas->Reset();
  MouseDrawerShow(precentageText, "0");
  if (engine::Image* slider = sliderImage.get()) {
    // A fill still easing towards the last score would bring the bar back.
    world().Service<engine::TweenSystem>().Kill(*slider);
    slider->fillAmount = 0;
  }
}

// --- Scoring -----------------------------------------------------------------------------------

void MouseDrawer::Compare(engine::TexturePainter& canvas,
                          const std::shared_ptr<engine::Texture>& mainTexture) {
  if (!mainTexture) return;
  // The letter goes first and the painted canvas second: the result is a share of the letter's
  // pixels, so the two can't be swapped. A share of 0.6 shows "60.00 %", eases the slider to 0.6
  // and brings praise; 0.4 only updates the text and the slider.
  const float accuracy = CompareTexture(*mainTexture, *canvas.canvas());
  engine::Log::Info("acuuraccy = " + MouseDrawerNumber(accuracy));
  MouseDrawerShow(precentageText, FormatPercentage(accuracy));
  if (engine::Image* slider = sliderImage.get())
    engine::UiTweens::FillAmount(world().Service<engine::TweenSystem>(), *slider, accuracy,
                                 kFillSeconds);
  if (accuracy > kCompleteAbove) {
    // Set before the sequence starts, so no later lift can score again and start a second ending.
    completed_ = true;
    StartSequence(DrawingCompleted());
  } else if (accuracy > kEncourageAbove) {
    if (EmojiParticles_Manager* particles = EmojiParticles_Manager::instance.get())
      particles->PlayRandomGoodParticles();
  }
}

float MouseDrawer::CompareTexture(const engine::Texture& first,
                                  const engine::Texture& second) const {
  // The cast comes before the multiplication, so the pixel count is worked out in size_t.
  const size_t firstLength = static_cast<size_t>(first.width()) * first.height();
  const size_t secondLength = static_cast<size_t>(second.width()) * second.height();
  if (firstLength != secondLength) {
    engine::Log::Info("Size error ," + std::to_string(firstLength) + " , " +
                      std::to_string(secondLength));
    return 0;
  }
  return engine::TextureCoverage::Compute(first, second);
}

std::string MouseDrawer::FormatPercentage(float coverage) {
  std::array<char, 32> text{};
  // Widened to double before the scaling, so the multiplication adds no float rounding ahead of
  // the two decimals. The buffer relies on a share of about 0 to 1, whose longest text is
  // "100.00".
  const auto end = std::to_chars(text.data(), text.data() + text.size(),
                                 static_cast<double>(coverage) * 100, std::chars_format::fixed, 2)
                       .ptr;
  return std::string(text.data(), end) + " %";
}

// Runs about 3.1 seconds in all: 0.1 before the celebration and 3 after it, then the stage is
// quit.
engine::Sequence MouseDrawer::DrawingCompleted() {
  if (endParticles) endParticles->Play();
  co_await engine::WaitSeconds(0.1);
  if (EmojiParticles_Manager* particles = EmojiParticles_Manager::instance.get()) {
    particles->PlayRandomGoodParticles();
    particles->PlayRandomGoodParticles();
  }
  Vibration::Vibrate(kBuzzMilliseconds);
  auto& tweens = world().Service<engine::TweenSystem>();
  if (engine::MeshRenderer* letter = letterRender.get()) {
    letter->material().color = engine::Color::White();
    tweens.ShakeScale(letter->transform(), 1.75f, engine::Vec3::One() * 1.5f, 10, 120, true);
  }
  // The plane carries the collider the painting rays hit, so hiding it also takes away the
  // paintable surface.
  if (drawPlane) drawPlane->SetActive(false);
  if (resetButton) resetButton->SetActive(false);
  MouseDrawerShow(precentageText, "100 %");
  if (engine::Image* slider = sliderImage.get()) {
    // Compare started easing towards the real score only 0.1 seconds ago. That tween is stopped so
    // it can't compete with the one to full: a child who scored 0.72 still sees the bar fill up.
    tweens.Kill(*slider);
    engine::UiTweens::FillAmount(tweens, *slider, 1, kFillSeconds);
  }
  // Long enough for the 1.75 second shake and the 1 second fill to finish before the scene is
  // left.
  co_await engine::WaitSeconds(3);
  if (GameController* controller = GameController::Instance.get()) controller->QuitTraceGame(true);
}

// --- The letter --------------------------------------------------------------------------------

std::shared_ptr<engine::Texture> MouseDrawer::GetTextureFromData(const std::string& value) {
  return drawingLetters_Data ? drawingLetters_Data->FindTexture(value) : nullptr;
}

const std::shared_ptr<engine::Texture>& MouseDrawer::compareTexture() {
  // The function returns a reference, so the "no texture" answer needs an object that outlives the
  // call.
  static const std::shared_ptr<engine::Texture> kNone;
  const auto& sprite = compareTexure.Resolve(*this);
  return sprite ? sprite->texture() : kNone;
}

void MouseDrawer::SetMaincompareTExture(const std::shared_ptr<engine::Texture>& value) {
  // A null value keeps the sprite already set in compareTexure, and the mesh is then built from
  // that one.
  if (value) compareTexure = engine::SpriteAsset(engine::Sprite::FromTexture(value));
  const std::shared_ptr<engine::Texture>& texture = compareTexture();
  if (!texture) return;
  const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::FromTexture(texture);
  // Turned 180° about Z, then 90° about X: the outline laid flat.
  const std::shared_ptr<engine::Mesh> mesh =
      spriteToMesh.ConvertSpriteToMesh(*sprite, engine::Quat::Euler(90, 0, 180), {});
  if (engine::Object* plane = drawPlane.get()) {
    // The collider and the visible mesh come from one outline, so what can be hit matches what is
    // seen. Either component may be absent from the plane.
    if (auto* collider = plane->GetComponent<engine::MeshCollider>())
      collider->SetMesh(mesh->ToMeshData());
    if (auto* filter = plane->GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh);
    plane->transform().SetLocalScale(engine::Vec3::One() * drawScaleMultiplier);
  }
  // The letter shows the same texture that Compare later measures the paint against.
  if (engine::MeshRenderer* letter = letterRender.get()) letter->material().mainTexture = texture;
}

std::string MouseDrawer::RemoveSmallCapital(const std::string& value) {
  // The word is looked for alone but erased with the space after it: "Small Alfa" becomes "Alfa",
  // while "Alfa Small" stays as it is. Matching is case-sensitive, and a text with both words
  // loses only the first kind.
  if (value.find("Captial") != std::string::npos) return MouseDrawerErase(value, "Captial ");
  if (value.find("Small") != std::string::npos) return MouseDrawerErase(value, "Small ");
  return value;
}

// --- Events ------------------------------------------------------------------------------------

void MouseDrawer::GameController_OnGamePause(bool pause) {
  paused = pause;
}

void MouseDrawer::OnLanguageChanged(std::string value) {
  CurrentLocalizedLang = std::move(value);
  const GameController* controller = GameController::Instance.get();
  // Looked up by key rather than through the current level, so the name stays that of the letter
  // being traced.
  const auto* letter = controller ? controller->GetCopricLetterFromKEy(keyLetter) : nullptr;
  if (letter)
    MouseDrawerShow(letterNameText,
                    RemoveSmallCapital(letter->GetLocalizedText(CurrentLocalizedLang)));
  // Read back from the label after the update above. When no letter was found, the hint uses the
  // name the label already shows.
  const std::string name = letterNameText ? letterNameText->text : std::string();
  // Other languages change the letter's name but leave the hint line as it was.
  if (CurrentLocalizedLang == "EN")
    MouseDrawerShow(hintText, "Lets Color letter : " + name);
  else if (CurrentLocalizedLang == "AR")
    MouseDrawerShow(hintText, "هيا لنلون حرف : " + name);
}
