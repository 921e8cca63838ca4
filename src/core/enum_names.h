// The names of an enumeration's members, exactly as declared. They are read from the compiler's own spelling of each
// value, so there is no second list to keep in step.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace bawl {

template <class E>
concept Enumeration = std::is_enum_v<E>;

// Members are looked for from -1 up to this value. Specialise it for an enumeration that goes higher.
template <Enumeration E>
inline constexpr int kEnumLimit = 63;

template <Enumeration E>
struct EnumMember {
  E value{};
  std::string_view name;
};

namespace detail {

// The signature ends "Value = Fruit::Apple]" for a member, and "Value = (Fruit)7]" for any other value.
template <auto Value>
constexpr auto SpelledName() {
  const std::string_view signature(__PRETTY_FUNCTION__, sizeof(__PRETTY_FUNCTION__) - 2);
  const size_t before = signature.find_last_of(":) ");
  return signature[before] == ':' ? signature.substr(before + 1) : std::string_view();
}

template <class E, int... I>
constexpr auto FindMembers(std::integer_sequence<int, I...>) {
  constexpr std::array<EnumMember<E>, sizeof...(I)> candidates{
      EnumMember<E>{static_cast<E>(I - 1), SpelledName<static_cast<E>(I - 1)>()}...};
  constexpr auto isMember = [](const EnumMember<E>& candidate) { return !candidate.name.empty(); };
  std::array<EnumMember<E>, std::count_if(candidates.begin(), candidates.end(), isMember)> members;
  std::copy_if(candidates.begin(), candidates.end(), members.begin(), isMember);
  return members;
}

}  // namespace detail

// Every member, by rising value.
template <Enumeration E>
inline constexpr auto kMembers = detail::FindMembers<E>(std::make_integer_sequence<int, kEnumLimit<E> + 2>());

template <Enumeration E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

template <Enumeration E>
constexpr bool IsMember(E value) {
  return std::any_of(kMembers<E>.begin(), kMembers<E>.end(), [&](const auto& member) { return member.value == value; });
}

// The member's name, or the digits of a value that has none.
template <Enumeration E>
std::string ToString(E value) {
  for (const auto& member : kMembers<E>) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(ToInt(value));
}

// By exact, case-sensitive name.
template <Enumeration E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const auto& member : kMembers<E>) {
    if (member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace bawl
