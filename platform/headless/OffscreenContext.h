#pragma once

namespace zv::platform {

/// An OpenGL ES 3.0 context that needs no display, current from its creation on. Throws when there is none to be had.
class OffscreenContext {
 public:
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  void Resize(int width, int height);

 private:
  // EGL's handles, without its headers.
  void* _display = nullptr;
  void* _config = nullptr;
  void* _context = nullptr;
  void* _surface = nullptr;
};

}  // namespace zv::platform
