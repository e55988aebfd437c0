// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Just enough JSON for reading the simulator's dumps in tests.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillox::test {

struct Json {
  using Array = std::vector<Json>;
  // Members in written order: names[i] holds values[i]. Two vectors, as a pair would need Json
  // complete here.
  struct Object {
    std::vector<std::string> names;
    std::vector<Json> values;
    friend bool operator==(const Object&, const Object&) = default;
  };
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
  const Json* Member(std::string_view name) const;
  // The value at a dotted path such as "flags.LogoShown", "sprites[2].class" or
  // "texts[-1].text" (negative indexes count from the end); "length" of an array is its size.
  std::optional<Json> At(std::string_view path) const;
  std::string ToString() const;
  friend bool operator==(const Json& a, const Json& b);
};

// Parses one JSON text; nothing when it is not valid.
std::optional<Json> ParseJson(std::string_view text);

}  // namespace quillox::test
