/*
 * Reads a text from its front, as tags or as single letters. The Take functions shorten the view
 * by what they consume; the tag readers leave it untouched when they return false, so the same
 * bytes are then read as plain letters. Open colours form a stack, whereas a link is just one
 * current index. Codes, colours and links grow together, one entry for each letter, and must stay
 * equally long.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace zv {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::string_view kLinkTag = "<link=";
constexpr std::string_view kLinkCloseTag = "</link>";
constexpr char32_t kReplacement = 0xFFFD;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000}, {"grey", 0x808080},   {"red", 0xFF0000},  {"green", 0x00C000},
    {"yellow", 0xFFFF00}, {"blue", 0x0000FF},  {"orange", 0xFFA500}, {"cyan", 0x00FFFF},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Color::Hex(rgb);
  }
  // Six hex digits are a colour, eight add alpha at the end: "#FF000080" gives 0xFF0000 with alpha
  // 128/255, about 0.5.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so reaching the end proves them all
  // good. Eight digits always fit in 32 bits.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xFF) / 255.0f);
}

/// Takes a link tag off the front of `text`, if one is there.
bool TakeLinkTag(std::string_view& text, Letters& letters, int& link) {
  // With no link open, a closing tag is left in the text.
  if (text.starts_with(kLinkCloseTag) && link >= 0) {
    // Links do not nest: a second opening tag replaces the current link, and one closing tag ends
    // it.
    link = -1;
    text.remove_prefix(kLinkCloseTag.size());
    return true;
  }
  const size_t end = text.starts_with(kLinkTag) ? text.find('>') : text.npos;
  if (end == text.npos) return false;
  std::string_view id = text.substr(kLinkTag.size(), end - kLinkTag.size());
  // Quotes come off only as a pair; the size check keeps a lone quote from counting as both.
  if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
  // The index of the id appended next. Equal ids are not merged, so two links with the same id
  // stay apart.
  link = static_cast<int>(letters.linkIds.size());
  letters.linkIds.emplace_back(id);
  text.remove_prefix(end + 1);
  return true;
}

/// Takes a colour tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  if (text.starts_with(kCloseTag) && !open.empty()) {
    open.pop_back();
    text.remove_prefix(kCloseTag.size());
    return true;
  }
  const size_t end = text.starts_with(kOpenTag) ? text.find('>') : text.npos;
  if (end == text.npos) return false;
  const std::optional<Color> color = ParseColor(text.substr(kOpenTag.size(), end - kOpenTag.size()));
  if (!color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // These bytes cannot begin a letter: continuation bytes, leads of overlong forms, and leads
  // beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead's payload bits. For E2 82 AC two bytes follow, the mask is 0x0F, and
  // the letter grows from 0x2 to 0x82 to 0x20AC.
  char32_t letter = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence is not consumed, so it is read afresh as the next letter.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    letter = letter << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return letter;
}

}  // namespace

Letters ReadLetters(std::string_view text, bool readsTags) {
  Letters letters;
  // No more letters than bytes.
  letters.codes.reserve(text.size());
  letters.colors.reserve(text.size());
  letters.links.reserve(text.size());
  std::vector<Color> open;
  int link = -1;
  while (!text.empty()) {
    if (readsTags && (TakeTag(text, open) || TakeLinkTag(text, letters, link))) continue;
    const char32_t letter = TakeLetter(text);
    // Dropped so that "\r\n" counts as one line break; other control characters, such as a tab,
    // become spaces below.
    if (letter == '\r') continue;
    letters.codes += letter < ' ' && letter != '\n' ? U' ' : letter;
    letters.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    letters.links.push_back(link);
  }
  return letters;
}

}  // namespace zv
