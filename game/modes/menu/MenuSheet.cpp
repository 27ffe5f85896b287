/*
 * Drives a sheet's whole appearance from one openness between 0 and 1. Construction slides it to 1
 * and then switches the home screen off; closing switches that back on, slides to 0 and destroys
 * the sheet's object.
 */
#include "game/modes/menu/MenuSheet.h"

#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "game/modes/menu/MenuFeedback.h"

namespace zv::menu {
namespace {

constexpr float kOpeningTime = 0.28f;
constexpr float kClosingTime = 0.2f;
constexpr float kSlideDistance = 320;
constexpr float kHeaderHeight = 230;
/// The title keeps this clear of the corner keys.
constexpr float kTitleMargin = 220;

}  // namespace

MenuSheet::MenuSheet(GameObject& home)
    : _home(home),
      _backdrop(kit::Scrim(Object().Add<Canvas>(theme::kSheetOrder).Object(), kInk).Object()),
      _slider(ui::Node(Object(), "Sheet")),
      _content(kit::ContentArea(_slider)) {
  SetOpenness(0);
  // The home screen shows through until the slide ends, so it may not be switched off sooner.
  SlideTo(1, kOpeningTime).OnComplete([this] { _home.SetActive(false); });
}

GameObject& MenuSheet::AddHeader(std::string title, Color color) {
  kit::IconKey(_content, "BackButton", kit::CornerPlace(kit::Corner::TopLeft), "arrow_back")
      .Clicked.Add(this, &MenuSheet::CloseFromButton);
  kit::Label(_content, "Title", Place::TopRow(-theme::kCornerInset + Key::kLip / 2, 130, kTitleMargin),
             std::move(title), theme::kTitleText, color);
  return ui::Node(_content, "Page", Place::Fill({0, 0, 0, kHeaderHeight}));
}

void MenuSheet::Close() {
  // The back key and a listener may both ask to close; only the first request counts.
  if (std::exchange(_closingLock, true)) return;
  _slider.Add<TouchGroup>().SetInteractable(false);
  // Has to come before the slide, which uncovers the home screen as it runs.
  _home.SetActive(true);
  SlideTo(0, kClosingTime).OnComplete([this] { Object().Destroy(); });
}

void MenuSheet::CloseFromButton() {
  AnswerPress(HapticKind::Success);
  Close();
}

Tween MenuSheet::SlideTo(float openness, float seconds) {
  // Two slides must not write the openness at once. A sheet closed halfway through opening goes
  // back from where it stands.
  _slide.Cancel();
  return _slide = Tween::Value(Object(), _openness, openness, seconds, [this](float value) {
                    SetOpenness(value);
                  }).SetEase(Ease::OutQuad);
}

// The backdrop leads the content, so that two screens of words are never legible at once.
void MenuSheet::SetOpenness(float openness) {
  _openness = openness;
  // At an openness of 0.5 the backdrop has an opacity of 0.75, the content 0.25, and the content
  // is 160 off its place. The backdrop is full from two thirds on.
  _backdrop.SetOpacity(std::min(1.0f, openness * 1.5f));
  _slider.SetOpacity(openness * openness);
  _slider.SetLocalX((1 - openness) * kSlideDistance);
}

}  // namespace zv::menu
