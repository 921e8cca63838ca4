#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bawl {

class DataReader;

// The address of each season of cartoons, by language. The cinema does not use it: its episodes come in a VideosInfo.
struct CinemaInfo {
  struct Season {
    // By the language's code, or failing that by its name. Empty if neither is one of the five.
    std::string GetLocalizeUrl(std::string_view languageCode, std::string_view languageName) const;

    int index = 0;
    std::string esUrl;
    std::string enUrl;
    std::string deUrl;
    std::string itUrl;
    std::string frUrl;
  };

  std::vector<Season> seasons;
};

void ReadFields(DataReader& in, CinemaInfo& info);

}  // namespace bawl
