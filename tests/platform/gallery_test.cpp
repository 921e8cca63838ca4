/*
 * Saves pictures into an album under a temporary folder, and checks the paths that come back and
 * what lies there.
 */
#include "platform/gallery.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace bawl::platform {
namespace {

TEST(Gallery, NeverOverwritesAndNeverLeavesItsAlbum) {
  const TemporaryFolder folder;
  Gallery gallery(folder.path());
  const std::uint8_t first[] = {'1'};
  const std::uint8_t second[] = {'2'};
  EXPECT_EQ(gallery.Save("Album", "a.jpg", first), folder.path() / "Album/a.jpg");
  // The path returned is the one really used, with the number set before the extension.
  EXPECT_EQ(gallery.Save("Album", "a.jpg", second), folder.path() / "Album/a-2.jpg");
  EXPECT_EQ(ReadFile(folder.path() / "Album/a.jpg"), "1");
  // An album or file name that would climb out gives no path.
  EXPECT_FALSE(gallery.Save("Album", "../a.jpg", first));
  EXPECT_FALSE(gallery.Save("..", "a.jpg", first));
}

}  // namespace
}  // namespace bawl::platform
