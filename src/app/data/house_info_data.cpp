/*
 * Reads the houses, each a doll with its list of decorations, using one overload of ReadFields for
 * each level.
 */
#include "app/data/house_info_data.h"

#include "app/data/data_reader.h"

namespace bawl {

static void ReadFields(DataReader& in, HouseInfoData::HouseInfo& house) {
  in.Required("baby", house.baby);
  in.Required("decorations", house.decorations);
}

void ReadFields(DataReader& in, HouseInfoData& data) { in.Required("houses", data.houses); }

}  // namespace bawl
