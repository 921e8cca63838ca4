/*
 * Finds out whether the remote-configuration client can work, gives it defaults, fetches the
 * server's values and reads them back as text, numbers or truth values. Readiness is polled: each
 * Instance() call asks the client until it has answered once. Initialization registers the
 * defaults before it fetches, so a failed fetch still leaves something to read. The manager keeps
 * its own copy of the defaults for numbers whose text cannot be parsed.
 */
#include "services/config/qv_remote_config_manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/enum_names.h"
#include "platform/log.h"

namespace bawl {
namespace {

constexpr float kReadinessBudget = 10;
constexpr float kReadinessStep = 0.1f;
constexpr const char* kDefaultSecondsBetweenAds = "30";
constexpr std::string_view kWordsForTrue[] = {"1", "true", "t", "yes", "y", "on"};

// Nothing unless the whole text is one finite number that the type can hold.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Each test rejects a different text: "abc" gives an error, "12abc" stops before the end, and
  // "inf" parses as a double but is not finite. Read as an integer, "30.5" also fails, because
  // parsing stops at the point.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

RunState<QVRemoteConfigManager> QVRemoteConfigManager::instance;

void QVRemoteConfigManager::Attach(std::unique_ptr<Client> client) {
  // Replacing the whole object clears the readiness answer, the pointer into the old client and
  // the old defaults together. It must come before the new client is stored, or it would discard
  // that too.
  instance = QVRemoteConfigManager();
  instance->app = std::move(client);
}

QVRemoteConfigManager& QVRemoteConfigManager::Instance() {
  instance->CheckDependencies();
  return instance;
}

QVRemoteConfigManager::Client* QVRemoteConfigManager::RemoteConfig() { return Instance().remoteConfig; }

void QVRemoteConfigManager::CheckDependencies() {
  if (checked || !app) return;
  const std::optional<int> status = app->Readiness();
  if (!status) return;
  // Any answer is final, even a bad one: an unusable client is not asked again until Attach brings
  // another.
  checked = true;
  if (*status != Client::kAvailable) return log::Error("Remote configuration is unusable: status {}", *status);
  remoteConfig = app.get();
  log::Info("Remote configuration is ready");
}

Routine QVRemoteConfigManager::WaitForServiceInitialization() {
  // Checks about a hundred times, a tenth of a second apart. It ends the same way on success and
  // on timeout, so the caller has to ask Ready() afterwards.
  for (float budget = kReadinessBudget; !Ready() && budget > 0; budget -= kReadinessStep) {
    co_await Seconds(kReadinessStep);
  }
}

Task<> QVRemoteConfigManager::InitializeRemoteConfig(std::string videosDataEsValue, std::string videosDataEnValue,
                                                     std::string videosDataPtValue) {
  if (!remoteConfig) {
    log::Error("Remote Config no está inicializado; se usan solo defaults locales en memoria.");
    co_return;
  }
  registered = {{kVideosDataEs, std::move(videosDataEsValue)},
                {kVideosDataEn, std::move(videosDataEnValue)},
                {kVideosDataPt, std::move(videosDataPtValue)},
                {kIsCinemaActive, "false"},
                {kMinTimeBetweenAds, kDefaultSecondsBetweenAds}};
  // Comes before the fetch so that the defaults are in place whatever the fetch brings. Its result
  // is not passed on; a failure is only logged.
  remoteConfig->SetDefaults(registered);
  co_await FetchRemoteConfigAsync();
}

Routine QVRemoteConfigManager::InitializeRemoteConfigRoutine(std::string videosDataEsValue,
                                                             std::string videosDataEnValue,
                                                             std::string videosDataPtValue) {
  try {
    co_await InitializeRemoteConfig(std::move(videosDataEsValue), std::move(videosDataEnValue),
                                    std::move(videosDataPtValue));
  } catch (const std::exception& failure) {
    log::Error("Error inicializando Remote Config: {}", failure.what());
  }
}

Task<bool> QVRemoteConfigManager::FetchRemoteConfigAsync() {
  if (!remoteConfig) {
    log::Warn("Remote Config no disponible para fetch");
    co_return false;
  }
  std::optional<std::string> error;
  try {
    remoteConfig->StartFetch();
    while (!(error = remoteConfig->FetchError())) co_await NextFrame();
    // FetchError has three answers: nothing while the fetch runs, an empty text on success, and a
    // message on failure. Only success activates the values, and an exception from Activate is
    // reported as a failed fetch.
    if (error->empty()) remoteConfig->Activate();
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  if (!error->empty()) {
    log::Error("Error al obtener Remote Config: {}", *error);
    co_return false;
  }
  log::Info("Remote Config obtenido y activado correctamente");
  co_return true;
}

Task<> QVRemoteConfigManager::SetDefaultsAsync(Client::Values defaults) {
  if (!remoteConfig) {
    log::Warn("Remote Config aún no está inicializado");
    co_return;
  }
  remoteConfig->SetDefaults(defaults);
  // Replaces the earlier defaults rather than merging with them, so a key absent from the new set
  // loses its numeric fallback. If SetDefaults throws, the old copy stays.
  registered = defaults;
  log::Info("Valores por defecto configurados: {0} parámetros", defaults.size());
}

std::string QVRemoteConfigManager::GetString(std::string_view key) const {
  return remoteConfig ? remoteConfig->Get(key).text : "";
}

template <class Number>
Number QVRemoteConfigManager::GetNumber(std::string_view key) const {
  // If the server sends "soon" for min_time_between_ads, GetLong falls back to the registered "30"
  // and returns 30. A key with no readable default gives 0. An unusable service takes the same
  // route, since GetString then returns an empty text.
  if (const std::optional<Number> number = ReadNumber<Number>(GetString(key))) return *number;
  const auto fallback = registered.find(key);
  return fallback == registered.end() ? Number{} : ReadNumber<Number>(fallback->second).value_or(Number{});
}

int64_t QVRemoteConfigManager::GetLong(std::string_view key) const { return GetNumber<int64_t>(key); }

double QVRemoteConfigManager::GetDouble(std::string_view key) const { return GetNumber<double>(key); }

bool QVRemoteConfigManager::GetBool(std::string_view key) const {
  std::string text = GetString(key);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. "TRUE" becomes "true" and matches; unlisted text, including a word with spaces
  // around it, reads as false without consulting the defaults.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::count(kWordsForTrue, text) > 0;
}

bool QVRemoteConfigManager::IsFromServer(std::string_view key) const {
  return remoteConfig && remoteConfig->Get(key).source == Client::Source::RemoteValue;
}

std::string QVRemoteConfigManager::GetValueSource(std::string_view key) const {
  return remoteConfig ? std::string(ToString(remoteConfig->Get(key).source)) : "Unavailable";
}

}  // namespace bawl
