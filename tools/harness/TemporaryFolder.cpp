/*
 * Makes a uniquely named folder and deletes it with its contents on destruction.
 */
#include "tools/harness/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace zv {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "zelvantra-XXXXXX") {
  // mkdtemp replaces the X's within _path itself, which then names the real folder.
  if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace zv
