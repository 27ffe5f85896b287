#pragma once

#include "platform/native/OpenFile.h"

namespace zv::platform {

/// Keeps other copies of the game out of a data folder, which it makes if need be. Throws when one is already in it.
/// The lock goes with the process, however that ends.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);

 private:
  OpenFile _folder;
};

}  // namespace zv::platform
