#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Palette.h"

namespace zv {

/// The look of every button: a rounded face on a darker lip, which sinks under the finger.
///
///     ui::AddKey(panel, "NextButton", Place::Bottom({0, 120}, {520, 190}), kMint).SetLabel("Next",
///     72).Clicked.Add(...);
class Key : public Button {
 public:
  static constexpr float kLip = 12;

  explicit Key(Color color = kRaised);

  /// The part that sinks; whatever is printed on the key goes here.
  GameObject& Face() const { return _face.Object(); }
  Key& SetColor(Color color);
  /// A key starts as round as it can be.
  Key& SetRadius(float radius);

  /// Prints words on the face, or changes them. They are centred together with the icon, in the order first set.
  Key& SetLabel(std::string text, float size = 64);
  /// Prints a Material icon on the face, or changes it.
  Key& SetIcon(std::string name, float size = 72);
  /// Null until set.
  Text* Label() const { return _label; }
  Icon* GetIcon() const { return _icon; }

 private:
  void OnResized() override { FitLabel(); }
  void OnDisable() override;
  void Sink(bool isDown);
  GameObject& Caption();
  void FitLabel();

  Image& _lip;
  Image& _face;
  GameObject* _caption = nullptr;
  Text* _label = nullptr;
  Icon* _icon = nullptr;
};

namespace ui {

/// Creates a child with a Key. `place` includes the lip.
Key& AddKey(GameObject& parent, std::string name, const Place& place, Color color = kRaised);

}  // namespace ui
}  // namespace zv
