/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again on
 * destruction.
 */
#include "platform/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "platform/platform_error.h"

namespace bawl::platform {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "bawlkins-XXXXXX";
  // mkdtemp replaces the X's in name itself.
  if (!mkdtemp(name.data())) throw PlatformError("Cannot create a temporary folder like " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Keeps a failed removal from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bawl::platform
