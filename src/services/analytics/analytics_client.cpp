/*
 * Appends each event to a local file as a line of JSON, moving the file aside first when the line
 * would take it past the limit.
 */
#include "services/analytics/analytics_client.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace bawl {

void AnalyticsClient::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
  using Json = nlohmann::ordered_json;
  if (!collecting) return;

  Json event = {{"name", name}, {"params", Json::object()}};
  for (const Parameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["params"][parameter.name] = value; }, parameter.value);
  }
  // Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A missing file sets the error and skips the renaming; the append then creates it.
  if (!error && size + line.size() > limit) std::filesystem::rename(file, file.string() + ".1", error);
  if (!(std::ofstream(file, std::ios::app) << line << std::flush)) log::Warn("Cannot write {}", file.string());
}

}  // namespace bawl
