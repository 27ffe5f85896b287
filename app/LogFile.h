#pragma once

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace zv {

/// Copies the log, for as long as it lives, to the size-capped zelvantra.log in the state folder. Make it before the
/// Application and let it die after, so that it hears the start and the end.
class LogFile {
 public:
  LogFile(platform::Platform& platform, bool echoesToTerminal);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  void Write(const LogLine& line);

  platform::Platform& _platform;
  bool _echoesToTerminal;
  ListenerId _listener;
};

}  // namespace zv
