/*
 * Keeps the typed text in the given Text and edits it there, with the caret as a byte offset into
 * its UTF-8. A click takes the shared text entry, whose callbacks lead to Type for letters and
 * Edit for keys. Both update the text and the caret, and restart the blinking. OnLayout then turns
 * the byte offset into a position on the line.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/TextEntry.h"
#include "engine/input/Touches.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"

namespace zv {
namespace {

constexpr float kCaretWidth = 5;
constexpr double kBlinkSeconds = 0.53;

// UTF-8 bytes after the first of a letter have the top bits 10. In é, stored as C3 A9, the second
// byte matches: A9 & C0 is 80.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

float WidthOf(std::string_view text, const TextStyle& style) {
  // Without a limit on the width, the text is measured as one line.
  return TextBlock(std::string(text), style).PreferredSize(std::numeric_limits<float>::infinity()).x;
}

}  // namespace

InputField::InputField(Text& view, CharacterFilter filter)
    : _view(view), _filter(filter), _caret(ui::Node(view.Object(), "Caret")) {
  // The caret is placed by measuring one plain line at the style's own size, which wrapping,
  // shrinking or markup would put out of step with what is shown.
  _view.SetWrap(false).SetShrinkToFit(false).SetRichText(false);
  _caret.Add<IgnoreLayout>();
  _caret.Add<Image>(_view.GetColor());
  _caret.SetActive(false);
  _caretAt = GetText().size();
}

void InputField::OnCreate() {
  // A press anywhere else ends the typing, as it does on a phone.
  Touches::Began().Add(this, [this](const Touch& touch) {
    // A press on the field itself must not end the typing that it is about to continue.
    if (IsEditing() && touch.pressed.Get() != &Object()) EndEditing();
  });
}

void InputField::OnDisable() {
  EndEditing();
  Button::OnDisable();
}

// Does not raise Changed, so code that sets the text is not told of its own change.
InputField& InputField::SetText(std::string text) {
  _view.SetText(std::move(text));
  _caretAt = GetText().size();
  return *this;
}

bool InputField::IsEditing() const { return TextEntry::IsHeldBy(*this); }

void InputField::BeginEditing() {
  // A further tap while typing leaves the caret where it is.
  if (IsEditing()) return;
  TextEntry::Take(*this, {.typed = [this](std::string_view letters) { Type(letters); },
                          .keyPressed = [this](platform::EditKey key) { Edit(key); },
                          .lost = [this] { _caret.SetActive(false); }});
  _caretAt = GetText().size();
  _editedAt = Time::UnscaledNow();
}

void InputField::EndEditing() { TextEntry::Release(*this); }

void InputField::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  if (IsInteractable()) BeginEditing();
}

bool InputField::Accepts(char32_t letter, size_t at) const {
  const std::string& text = GetText();
  const bool isDigit = letter >= '0' && letter <= '9';
  // A sign is taken at the very start, and only if none stands there yet.
  const bool isSign = letter == '-' && at == 0 && !text.starts_with('-');
  const bool isPoint = (letter == '.' || letter == ',') && text.find_first_of(".,") == std::string::npos;
  switch (_filter) {
    case CharacterFilter::Integer:
      return isDigit || isSign;
    case CharacterFilter::Decimal:
      return isDigit || isSign || isPoint;
    default:
      return letter >= ' ';
  }
}

void InputField::Type(std::string_view letters) {
  // A copy, because the view's own text is replaced as each letter is accepted.
  std::string text = GetText();
  for (size_t i = 0; i < letters.size();) {
    size_t length = 1;
    while (i + length < letters.size() && IsContinuation(letters[i + length])) ++length;
    if (length > 1 || Accepts(static_cast<unsigned char>(letters[i]), _caretAt)) {
      // The filter reads the text as it grows, so that "--1" keeps one sign.
      text.insert(_caretAt, letters.substr(i, length));
      _view.SetText(text);
      _caretAt += length;
    }
    i += length;
  }
  _editedAt = Time::UnscaledNow();
  Changed.Raise(GetText());
}

void InputField::Edit(platform::EditKey key) {
  const std::string& text = GetText();
  size_t before = _caretAt;
  // Steps back over continuation bytes to the start of the letter. In "aé", with bytes 61 C3 A9
  // and the caret at 3, this passes 2 and stops at 1. The search forward goes from 1 to 3 in the
  // same way. At either end of the text the caret stays put.
  while (before > 0 && IsContinuation(text[--before])) {
  }
  size_t after = std::min(_caretAt + 1, text.size());
  while (after < text.size() && IsContinuation(text[after])) ++after;
  _editedAt = Time::UnscaledNow();
  switch (key) {
    case platform::EditKey::Backspace:
      if (_caretAt == 0) return;
      _view.SetText(std::string(text).erase(before, _caretAt - before));
      _caretAt = before;
      Changed.Raise(GetText());
      return;
    case platform::EditKey::Left:
      _caretAt = before;
      return;
    case platform::EditKey::Right:
      _caretAt = after;
      return;
    case platform::EditKey::Enter:
      // Ends the typing before the event, so that a handler may call BeginEditing again without
      // having it undone.
      EndEditing();
      Submitted.Raise(GetText());
      return;
  }
}

void InputField::OnLayout() {
  // Shown for the first 0.53 s of each 1.06 s since the last edit: hidden at 0.6 s, shown again at
  // 1.2 s. A caret that has just moved is therefore visible.
  const bool isShown = IsEditing() && std::fmod(Time::UnscaledNow() - _editedAt, 2 * kBlinkSeconds) < kBlinkSeconds;
  _caret.SetActive(isShown);
  if (!isShown) return;
  const TextStyle& style = _view.Style();
  const Bounds2D box = _view.GetRect().Bounds();
  // The alignment shares out the free width, and the text before the caret is added to it. With a
  // box of 300, text of 100 and a fraction of 0.5, the line starts at 100; a caret after 40 of
  // text stands at 140.
  const float room = box.Size().x - WidthOf(GetText(), style);
  const float x = room * AlignFraction(style.align).x + WidthOf(std::string_view(GetText()).substr(0, _caretAt), style);
  ui::RectOf(_caret).SetPlace(Place::Left({x, 0}, {kCaretWidth, style.size}));
  _caret.Get<Image>()->SetColor(_view.GetColor());
}

}  // namespace zv
