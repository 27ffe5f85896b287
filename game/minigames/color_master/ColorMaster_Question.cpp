/*
 * Builds a card with a face and a back, writes a random colour word on it in a random ink, and
 * turns it over when it is done with. Randomize must run before the word and ink mean anything;
 * Close ends in the destruction of the card's object, and of this component with it.
 */
#include "game/minigames/color_master/ColorMaster_Question.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "game/kit/Widgets.h"

namespace zv::color_master {
namespace {

constexpr Vec2 kCardSize{600, 300};
constexpr float kWordSize = 150;
constexpr float kTurnTime = 0.12f;
constexpr float kShownBack = 0.15f;

}  // namespace

ColorMaster_Question& ColorMaster_Question::AddTo(GameObject& lane, Vec2 at) {
  GameObject& card = ui::Node(lane, "Card", Place::Center(at, kCardSize));
  kit::Card(card, "Edge", Place::Fill(-10), kChalk).SetRadius(58);
  GameObject& face = kit::Card(card, "Face", Place::Fill(), kBoard).Object();
  Text& text = kit::Label(face, "Word", Place::Fill(20), "", kWordSize).SetWrap(false).SetShrinkToFit(true);
  GameObject& back = kit::Picture(card, "Back", Place::Fill(), "color_master/card_back").Object();
  back.SetActive(false);
  return card.Add<ColorMaster_Question>(text, face, back);
}

COLOR ColorMaster_Question::Randomize() {
  constexpr COLOR kWords[] = {COLOR::Green, COLOR::Red, COLOR::Blue, COLOR::Yellow};
  constexpr COLOR kInks[] = {COLOR::Green, COLOR::Yellow, COLOR::Red, COLOR::Blue};
  // The index runs from 0 to 3. The two draws are separate, so about one card in four has its word
  // in its own colour.
  _word = kWords[Random::Int(0, 4)];
  _ink = kInks[Random::Int(0, 4)];
  _text.SetText(std::string(ToString(_word))).SetColor(InkOf(_ink));
  return _ink;
}

void ColorMaster_Question::Close() {
  if (std::exchange(_isClosed, true)) return;
  GameObject& card = Object();
  // The sides are swapped at zero width, when neither shows. The back then opens for 0.12 s and
  // stays 0.15 s before it shrinks.
  Tween::ScaleX(card, 0, kTurnTime).SetEase(Ease::InQuad).OnComplete([this, &card] {
    _face.SetActive(false);
    _back.SetActive(true);
    Tween::ScaleX(card, 1, kTurnTime).SetEase(Ease::OutQuad);
    Tween::DelayedCall(card, kTurnTime + kShownBack, [&card] {
      Tween::Scale(card, 0, theme::kQuick).SetEase(Ease::InQuad).OnComplete([&card] { card.Destroy(); });
    });
  });
}

}  // namespace zv::color_master
