/*
 * Starts the engine, drives its frames and shuts it down. RunFrame first takes the window's
 * events, which set focus and pause and are then routed as touches and typing; after that it runs
 * loads, physics, updates, tweens, layout and drawing in a fixed order. When paused it stops after
 * polling the platform and flushing the preferences.
 */
#include "engine/app/Application.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/Routine.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/TextEntry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Interface.h"

namespace zv {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(platform::Platform& platform, ApplicationSetup setup)
    : _platform(platform), _setup(std::move(setup)) {
  // Thrown before `current` changes: no destructor runs for an object whose constructor threw, so
  // the running instance stays in place.
  if (current) throw std::logic_error("Only one Application can run at a time");
  // Set before the hooks run, as they may call Current().
  current = this;
  Random::Rules() = RandomStream(_setup.seed);
  // The inverted seed gives the second stream a different start from the same setup.
  Random::Effects() = RandomStream(~_setup.seed);
  Screen::Fit(_platform.GetWindow().Metrics());

  RunHooks(StartPhase::Registration);
  RunHooks(StartPhase::AfterCodeLoaded);
  RunHooks(StartPhase::BeforeSplashScreen);
  RunHooks(StartPhase::BeforeSceneLoad);
  if (_setup.buildScene) Guarded(_setup.buildScene);
  RunHooks(StartPhase::AfterSceneLoad);
}

Application::~Application() {
  Scene::Quit();
  Scene::Clear();
  Preferences::Flush();
  _platform.FinishBackgroundWork();
  AppLocalBase::DestroyAll();
  // Cleared last, so that code run by the steps above can still reach Current().
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("No Application is running");
  return *current;
}

void Application::RunFrame(float seconds, bool draw) {
  Guarded([this] { Screen::Fit(_platform.GetWindow().Metrics()); });
  TakeWindowEvents();
  if (!_isPaused) Time::BeginFrame(seconds);
  Guarded([this] { RouteTouches(); });
  Guarded([this] { _platform.Poll(); });
  if (_isPaused) return Preferences::Flush();

  Assets::CompleteLoads();
  // May run several times in a frame or not at all. Each round shows the poses at 1 again, in
  // place of the blend set for the last frame.
  while (Time::NextPhysicsStep()) {
    Physics::ShowPoses(1);
    Scene::PhysicsStep();
    Physics::Step();
    Routine::ResumeAfterPhysicsStep();
  }
  Physics::ShowPoses(Time::PhysicsBlend());
  Scene::Start();
  Scene::Update();
  Routine::ResumeAfterUpdate();
  // After Update, so that a tween started there takes its first step in this same frame, and
  // before LateUpdate and layout, which see the new values.
  Tween::StepAll();
  Animator::StepAll();
  Scene::LateUpdate();
  Guarded(Interface::LayOut);
  if (draw) Guarded(Graphics::DrawFrame);
  Routine::ResumeAtEndOfFrame();
  Scene::FreeDestroyed();
  Preferences::Flush();
}

void Application::RunHooks(StartPhase phase) {
  for (const StartHook& hook : _setup.hooks) {
    if (hook.phase == phase) Guarded(hook.run);
  }
}

void Application::TakeWindowEvents() {
  using Type = platform::WindowEvent::Type;
  _events.clear();
  _platform.GetWindow().TakeEvents(_events);
  for (const platform::WindowEvent& event : _events) {
    if (event.type == Type::FocusGained || event.type == Type::FocusLost) SetFocus(event.type == Type::FocusGained);
    if (event.type == Type::Paused || event.type == Type::Resumed) SetPaused(event.type == Type::Paused);
    if (event.type == Type::Quit) RequestQuit();
  }
}

void Application::RouteTouches() {
  using Type = platform::WindowEvent::Type;
  PointerRouter& router = PointerRouter::Current();
  router.BeginFrame();
  if (_isPaused) return router.CancelAll();
  for (const platform::WindowEvent& event : _events) {
    const Vec2 position = Screen::FromPixels({event.x, event.y});
    if (event.type == Type::TouchDown) router.Press(event.finger, position);
    if (event.type == Type::TouchMove) router.Move(event.finger, position);
    if (event.type == Type::TouchUp) router.Lift(event.finger, position);
    // When a pause and a resume arrive in one frame, `_isPaused` is false again by now, so the
    // touches are cancelled here.
    if (event.type == Type::Paused) router.CancelAll();
    if (event.type == Type::Typed || event.type == Type::KeyPressed) TextEntry::Deliver(event);
  }
  router.EndFrame();
}

void Application::SetFocus(bool hasFocus) {
  // Passes on changes only: a second FocusGained in a row finds the same old value and goes no
  // further.
  if (std::exchange(_hasFocus, hasFocus) != hasFocus) Scene::Focus(hasFocus);
}

void Application::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) != isPaused) Scene::Pause(isPaused);
}

}  // namespace zv
