#include "engine/text/Font.h"

#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace zv {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixel = 64 / Font::kSubpixels;
/// Clear pixels round a picture, so that its edge fades out when it is drawn scaled or turned.
constexpr int kBorder = 1;

}  // namespace

Font::Font(std::string bytes) : _bytes(std::move(bytes)) {
  const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
  if (FT_Init_FreeType(&_library) || FT_New_Memory_Face(_library, data, _bytes.size(), 0, &_face)) {
    FT_Done_FreeType(_library);
    throw std::runtime_error("A font file cannot be read");
  }
  hb_blob_t* blob = hb_blob_create(_bytes.data(), _bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  _shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  // A slot holds the widest digit's ink with the closest bearings any digit has, so that a running number keeps its
  // places and still reads as one word; each digit's ink is centred in its slot.
  float widestInk = 0;
  float closestBearings = 1;
  std::array<float, 10> inks{}, leftBearings{};
  for (int digit = 0; digit < 10; ++digit) {
    const hb_codepoint_t glyph = FT_Get_Char_Index(_face, '0' + digit);
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(_shaper, glyph, &extents);
    const float em = _face->units_per_EM;
    inks[digit] = extents.width / em;
    leftBearings[digit] = extents.x_bearing / em;
    widestInk = std::max(widestInk, inks[digit]);
    closestBearings = std::min(closestBearings, hb_font_get_glyph_h_advance(_shaper, glyph) / em - inks[digit]);
  }
  _digitWidth = widestInk + closestBearings;
  for (int digit = 0; digit < 10; ++digit) _digitShifts[digit] = (_digitWidth - inks[digit]) / 2 - leftBearings[digit];
}

Font::~Font() {
  for (const Plan& plan : _plans) hb_shape_plan_destroy(plan.plan);
  hb_font_destroy(_shaper);
  FT_Done_FreeType(_library);
}

bool Font::Has(char32_t letter) const { return FT_Get_Char_Index(_face, letter) != 0; }

void Font::Shape(std::u32string_view letters, bool kerns, std::vector<Glyph>& glyphs) const {
  // One buffer for every shaping on this thread, emptied each time: a live time is shaped in every frame.
  static thread_local const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> kept(hb_buffer_create(),
                                                                                            hb_buffer_destroy);
  static const hb_language_t english = hb_language_from_string("en", -1);
  glyphs.clear();
  if (letters.empty()) return;
  hb_buffer_t* buffer = kept.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (size_t i = 0; i < letters.size(); ++i) hb_buffer_add(buffer, letters[i], i);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, english);  // Never the machine's own.
  hb_buffer_guess_segment_properties(buffer);
  hb_segment_properties_t properties;
  hb_buffer_get_segment_properties(buffer, &properties);
  const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), kerns, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  // The direction and the language are always the same.
  auto plan = std::find_if(_plans.begin(), _plans.end(),
                           [&](const Plan& made) { return made.script == properties.script && made.kerns == kerns; });
  if (plan == _plans.end()) {
    // No variation of the face is ever chosen, so the plan is for its default, with no coordinates.
    _plans.push_back(
        {properties.script, kerns,
         hb_shape_plan_create_cached2(hb_font_get_face(_shaper), &properties, &kerning, 1, nullptr, 0, nullptr)});
    plan = _plans.end() - 1;
  }
  hb_shape_plan_execute(plan->plan, _shaper, buffer, &kerning, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = _face->units_per_EM;
  glyphs.resize(count);
  for (unsigned i = 0; i < count; ++i) {
    const Vec2 offset(places[i].x_offset, places[i].y_offset);
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, offset / em, places[i].x_advance / em};
  }
}

Font::Picture& Font::PictureOf(uint32_t glyph, int size, int shift) {
  const auto [entry, isNew] = _pictures.try_emplace(uint64_t{glyph} << 32 | (size * kSubpixels + shift));
  if (isNew) entry->second = Rasterise(glyph, size, shift);
  return entry->second;
}

Font::Picture Font::Rasterise(uint32_t glyph, int size, int shift) const {
  // Scaling the outline by hand keeps fractions of a size, which the font's own scaler may round away.
  if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE)) return {};
  const FT_GlyphSlot slot = _face->glyph;
  const FT_Fixed scale = FT_DivFix(size * kSubpixel, _face->units_per_EM);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&slot->outline, &matrix);
  FT_Outline_Translate(&slot->outline, shift * kSubpixel, 0);
  if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  const PixelSize padded = PixelSize(bitmap.width, bitmap.rows) + 2 * kBorder;
  std::vector<uint8_t> coverage(padded.x * padded.y);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &coverage[(row + kBorder) * padded.x + kBorder]);
  }
  const Vec2 corner(slot->bitmap_left - kBorder, slot->bitmap_top + kBorder - padded.y);
  return {Sprite::FromCoverage(padded, std::move(coverage)), {corner, corner + Vec2(padded)}};
}

}  // namespace zv
