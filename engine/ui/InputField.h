#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Window.h"

namespace zv {

/// Which letters a field takes.
enum class CharacterFilter {
  None,
  Integer,  ///< Digits, with a minus sign in front.
  Decimal,  ///< Digits, a minus sign in front and one point or comma.
};

/// A line of text that a tap opens for typing, with a blinking caret, until Enter or a tap elsewhere. It shows its text
/// in a Text given to it, which should not wrap.
///
///     auto& field = object.Add<InputField>(ui::Node(object, "Text").Add<Text>(), CharacterFilter::Integer);
///     field.Submitted.Add(this, [](const std::string& text) { ... });
class InputField final : public Button {
 public:
  InputField(Text& view, CharacterFilter filter = CharacterFilter::None);

  /// After every edit.
  Event<const std::string&> Changed;
  /// When Enter ends the typing.
  Event<const std::string&> Submitted;

  const std::string& GetText() const { return _view.GetText(); }
  /// Puts the caret at the end.
  InputField& SetText(std::string text);
  CharacterFilter Filter() const { return _filter; }
  bool IsEditing() const;
  /// Takes the keyboard, or lets it go.
  void BeginEditing();
  void EndEditing();

  void OnLayout() override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;
  void Type(std::string_view letters);
  void Edit(platform::EditKey key);
  bool Accepts(char32_t letter, size_t at) const;

  Text& _view;
  CharacterFilter _filter;
  GameObject& _caret;
  std::u32string _letters;
  size_t _caretAt = 0;
  double _editedAt = 0;
};

}  // namespace zv
