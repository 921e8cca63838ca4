// The named values of an analytics event. A dimension is sent as text, so that it is counted as a category; a metric is
// sent as a number.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "services/analytics/analytics_client.h"

namespace bawl {

class AnalyticsParameter {
 public:
  explicit AnalyticsParameter(std::string_view name) : Name(name) {}
  virtual ~AnalyticsParameter() = default;

  virtual AnalyticsClient::Parameter GetParameter() const = 0;

  const std::string Name;
};

// Holds a T and sends what `Convert` makes of it.
template <class T, auto Convert>
class AnalyticsParameterOf final : public AnalyticsParameter {
 public:
  AnalyticsParameterOf(std::string_view name, T value) : AnalyticsParameter(name), Value(std::move(value)) {}

  AnalyticsClient::Parameter GetParameter() const override { return {Name, Convert(Value)}; }

  const T Value;
};

namespace detail {
inline std::string AsItIs(const std::string& value) { return value; }
inline std::string AsDigits(int value) { return std::to_string(value); }
inline std::string AsWord(bool value) { return value ? "True" : "False"; }
inline std::int64_t AsNumber(int value) { return value; }
}  // namespace detail

using AnalyticsDimensionStringParameter = AnalyticsParameterOf<std::string, detail::AsItIs>;
using AnalyticsDimensionIntParameter = AnalyticsParameterOf<int, detail::AsDigits>;
using AnalyticsDimensionBoolParameter = AnalyticsParameterOf<bool, detail::AsWord>;
using AnalyticsMetricIntParameter = AnalyticsParameterOf<int, detail::AsNumber>;

}  // namespace bawl
