// Compares dotted versions as numbers, so 4.10.0 is later than 4.9.0.
#pragma once

#include <string_view>
#include <vector>

namespace bawl {

class VersionUtility {
 public:
  // -1 when the first is earlier, 1 when later, else 0. Parts that are no number are skipped, and the version that runs
  // out of parts first is the earlier: 4.1 comes before 4.1.0.
  static int CompareVersions(std::string_view version1, std::string_view version2);

 private:
  static std::vector<int> ExtractSemanticVersioningParts(std::string_view versionNumber);
};

}  // namespace bawl
