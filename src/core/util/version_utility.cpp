/*
 * Splits each version at its dots into integers and leaves the order to the vectors'
 * element-by-element comparison.
 */
#include "core/util/version_utility.h"

#include <sstream>
#include <string>

namespace bawl {

int VersionUtility::CompareVersions(std::string_view version1, std::string_view version2) {
  const auto order = ExtractSemanticVersioningParts(version1) <=> ExtractSemanticVersioningParts(version2);
  return (order > 0) - (order < 0);
}

std::vector<int> VersionUtility::ExtractSemanticVersioningParts(std::string_view versionNumber) {
  std::vector<int> parts;
  std::istringstream pieces{std::string(versionNumber)};
  for (std::string piece; std::getline(pieces, piece, '.');) {
    std::istringstream text(piece);
    int number = 0;
    char rest = 0;
    // The second read must fail, so a number with text behind it is dropped whole: 1.3b.2 gives
    // {1, 2}.
    if (text >> number && !(text >> rest)) parts.push_back(number);
  }
  return parts;
}

}  // namespace bawl
