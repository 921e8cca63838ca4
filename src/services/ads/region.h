#pragma once

#include <string>
#include <string_view>

namespace bawl {

// The code by which the cross-promotion list names a region, for a language ("es") and a culture ("es-MX").
std::string RegionCode(std::string_view language, std::string_view culture);

}  // namespace bawl
