/*
 * Publishing clears out entries of dead owners. Read checks again, since an owner may have died
 * since, and its reading must not run then.
 */
#include "core/util/gauges.h"

namespace bawl {

void Gauges::Publish(const Object& owner, std::string name, Reading read) {
  std::erase_if(*gauges, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
  (*gauges)[std::move(name)] = {owner.life(), std::move(read)};
}

std::optional<double> Gauges::Read(std::string_view name) {
  const auto gauge = gauges->find(name);
  if (gauge == gauges->end() || !gauge->second.owner.IsAlive()) return std::nullopt;
  return gauge->second.read();
}

}  // namespace bawl
