/*
 * Converts between UTF-8 and UTF-16 bytes, one code point at a time. Encode relies on valid input
 * and writes each code point as one unit or a surrogate pair. Decode first settles the encoding by
 * the byte-order mark, then takes units, joins pairs and appends UTF-8, and throws on an odd byte
 * or an unpaired surrogate.
 */
#include "sdk/core/utilities/Utf16.h"

#include <bit>
#include <stdexcept>

namespace zv::sdk::Utf16 {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstPaired = 0x10000;

// Clearing the low ten bits leaves the kind: 0xD83D becomes 0xD800.
bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~kSurrogateBits) == kind; }

// Low byte first. The unit must be below 0x10000, as higher bits would be lost.
void AppendUnit(std::string& bytes, char32_t unit) {
  bytes += static_cast<char>(unit & 0xFF);
  bytes += static_cast<char>(unit >> 8);
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  // The number of bytes after the lead. U+20AC passes two of the tests, so it becomes 0xE2 0x82
  // 0xAC.
  int following = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPaired);
  text += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

char32_t TakeUnit(std::string_view& bytes, bool isBigEndian) {
  if (bytes.size() < 2) throw std::invalid_argument("The text ends within a character");
  // Without the step through unsigned char, a byte above 0x7F could be sign-extended and spoil the
  // other half of the unit.
  const char32_t first = static_cast<unsigned char>(bytes[0]);
  const char32_t second = static_cast<unsigned char>(bytes[1]);
  bytes.remove_prefix(2);
  return isBigEndian ? first << 8 | second : second << 8 | first;
}

}  // namespace

std::string Encode(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading one bits give the sequence's length, or 0 for ASCII. For 0xE2 that is 3, and the
    // mask 0x7F >> 3 keeps the payload 2.
    const int length = std::countl_one(lead);
    char32_t code = lead & 0x7F >> length;
    for (int n = 1; n < length && i < text.size(); ++n) code = code << 6 | (text[i++] & 0x3F);
    if (code >= kFirstPaired) {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D; the low ten bits, which the
      // subtraction does not touch, give 0xDE00.
      AppendUnit(bytes, kHighSurrogate | (code - kFirstPaired) >> 10);
      code = kLowSurrogate | (code & kSurrogateBits);
    }
    AppendUnit(bytes, code);
  }
  return bytes;
}

std::string Decode(std::string_view bytes) {
  // Text behind a UTF-8 mark is returned as it stands, without a check of its bytes.
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  const bool isBigEndian = bytes.starts_with("\xFE\xFF");
  if (isBigEndian || bytes.starts_with("\xFF\xFE")) bytes.remove_prefix(2);

  std::string text;
  while (!bytes.empty()) {
    char32_t code = TakeUnit(bytes, isBigEndian);
    if (IsSurrogate(code, kHighSurrogate)) {
      const char32_t low = TakeUnit(bytes, isBigEndian);
      if (IsSurrogate(low, kLowSurrogate))
        code = kFirstPaired + ((code & kSurrogateBits) << 10 | (low & kSurrogateBits));
    }
    // A joined pair is at least 0x10000 and matches neither kind. What still matches is a high
    // surrogate without its low one, or a low one on its own.
    if (IsSurrogate(code, kHighSurrogate) || IsSurrogate(code, kLowSurrogate)) {
      throw std::invalid_argument("The text holds half a character");
    }
    AppendUtf8(text, code);
  }
  return text;
}

}  // namespace zv::sdk::Utf16
