/*
 * Joins the parts of a desktop platform into one object that owns them all and hands out
 * references to them. The order of the fields is the order in which they are made, and the reverse
 * of that in which they go.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/native/FolderLock.h"
#include "platform/native/HttpsClient.h"
#include "platform/native/LargeBlocks.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/Worker.h"

namespace zv::platform {

/// A Linux desktop, through SDL. Throws, saying what to do, when the game cannot run on it.
class DesktopPlatform final : public Platform {
 public:
  explicit DesktopPlatform(const FolderPaths& folders) : _dataLock(folders.data), _files(folders) {
    ReturnLargeBlocksToTheSystem();
  }

  DesktopWindow& GetWindow() override { return _window; }
  Files& GetFiles() override { return _files; }
  Network& GetNetwork() override { return _network; }
  Device& GetDevice() override { return _device; }

  double Uptime() const override;
  std::chrono::sys_time<std::chrono::milliseconds> UtcNow() const override;
  std::chrono::minutes UtcOffset() const override;

  void RunInBackground(std::function<void()> work, std::function<void()> done) override;
  void Poll() override;
  void FinishBackgroundWork() override;

 private:
  std::chrono::steady_clock::time_point _startedAt = std::chrono::steady_clock::now();
  // Comes before the files and the window, so that a second copy is turned away before it opens
  // either, and is released after both.
  FolderLock _dataLock;
  NativeFiles _files;
  DesktopWindow _window;
  // Keeps a reference to the files, so it must be declared below them.
  DesktopDevice _device{_files};
  HttpsClient _network;
  Worker _worker;
};

}  // namespace zv::platform
