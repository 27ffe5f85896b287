#pragma once

#include <array>
#include <string>

#include "engine/ui/Image.h"

namespace zv::shape_memory {

/// The art of the four kinds of shape, by kind.
inline const std::array<std::string, 4> kShapeArt = {"shape_memory/circle", "shape_memory/triangle",
                                                     "shape_memory/square", "shape_memory/star"};

/// One place of the sequence: a card that turns to show a shape and turns edge-on to hide it.
class ShapeMemory_Shape : public Component {
 public:
  explicit ShapeMemory_Shape(Image& image) : _image(image) {}

  /// Shows the shape of `kind`, 0 to 3.
  void Initialize(int shape);
  void ShowShape();
  void HideShape();
  int Kind() const { return _kind; }

 private:
  Image& _image;
  int _kind = 0;
};

}  // namespace zv::shape_memory
