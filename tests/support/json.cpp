// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/json.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace quillox::test {
namespace {

// A recursive-descent parser in which each method reads from pos_ and moves it past what it took.
// A failure travels up as nullopt and pos_ is not wound back, so one failed part fails the whole
// text. It only views the text, which must outlive it.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<Json> Document() {
    auto value = Value();
    Space();
    // Only white space may follow the value: "1 x" is refused because pos_ stops at the x.
    if (!value || pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void Space() {
    // The cast is needed because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
  }
  // White space is consumed even when the character does not match, which costs nothing as the
  // next token would skip it anyway.
  bool Eat(char c) {
    Space();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view w) {
    Space();
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  std::optional<std::string> String() {
    if (!Eat('"')) return std::nullopt;
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c == '\\' && pos_ < text_.size()) {
        const char e = text_[pos_++];
        if (e == 'u' && pos_ + 4 <= text_.size()) {
          unsigned code = 0;
          std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
          pos_ += 4;
          c = static_cast<char>(code);  // the dump escapes control characters only
        } else {
          // Apart from n and t the escaped character stands for itself, as a quote or a backslash
          // does.
          c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
      }
      out += c;
    }
    // The loop stops at a quote or at the end of the text; this tells the two apart, so an
    // unclosed string fails.
    if (!Eat('"')) return std::nullopt;
    return out;
  }

  // The first character picks the kind of value. Numbers come last, as whatever from_chars cannot
  // read is no value at all.
  std::optional<Json> Value() {
    Space();
    if (pos_ >= text_.size()) return std::nullopt;
    const char c = text_[pos_];
    if (c == '"') {
      auto s = String();
      if (!s) return std::nullopt;
      return Json{*s};
    }
    if (c == '{') return ObjectValue();
    if (c == '[') return ArrayValue();
    if (Word("true")) return Json{true};
    if (Word("false")) return Json{false};
    if (Word("null")) return Json{nullptr};
    double number = 0;
    const auto [end, error] =
        std::from_chars(text_.data() + pos_, text_.data() + text_.size(), number);
    if (error != std::errc()) return std::nullopt;
    pos_ = end - text_.data();
    return Json{number};
  }

  std::optional<Json> ArrayValue() {
    Eat('[');
    Json::Array items;
    // The loop below wants a value first, so the empty array is taken here. For the same reason
    // "[1,]" fails: after the comma Value() meets the bracket.
    if (Eat(']')) return Json{items};
    do {
      auto v = Value();
      if (!v) return std::nullopt;
      items.push_back(*v);
    } while (Eat(','));
    if (!Eat(']')) return std::nullopt;
    return Json{items};
  }

  std::optional<Json> ObjectValue() {
    Eat('{');
    Json::Object members;
    if (Eat('}')) return Json{members};
    do {
      auto key = String();
      if (!key || !Eat(':')) return std::nullopt;
      auto v = Value();
      if (!v) return std::nullopt;
      // Both lists grow together, which keeps names[i] matched with values[i]. A repeated name is
      // stored again, and Member() finds the first.
      members.names.push_back(*key);
      members.values.push_back(*v);
    } while (Eat(','));
    if (!Eat('}')) return std::nullopt;
    return Json{members};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  return Parser(text).Document();
}

// The pointer leads into this Json and is good only while it lives unchanged. Null means either no
// such member or a value that is not an object.
const Json* Json::Member(std::string_view name) const {
  const auto* object = std::get_if<Object>(&value);
  if (object == nullptr) return nullptr;
  for (std::size_t i = 0; i < object->names.size(); ++i) {
    if (object->names[i] == name) return &object->values[i];
  }
  return nullptr;
}

// Walks the path one step at a time and returns a copy of where it ends. "texts[-1].text" takes
// the member texts, then its last element, then that element's text; an empty path gives the whole
// value.
std::optional<Json> Json::At(std::string_view path) const {
  const Json* at = this;
  std::size_t pos = 0;
  while (pos < path.size()) {
    if (path[pos] == '.') ++pos;
    if (path[pos] == '[') {
      const std::size_t close = path.find(']', pos);
      if (close == std::string_view::npos) return std::nullopt;
      long index = 0;
      std::from_chars(path.data() + pos + 1, path.data() + close, index);
      const auto* array = std::get_if<Array>(&at->value);
      if (array == nullptr) return std::nullopt;
      // With three elements -1 becomes 2 and -3 becomes 0, while -4 becomes -1 and fails the range
      // check below.
      if (index < 0) index += static_cast<long>(array->size());
      if (index < 0 || index >= static_cast<long>(array->size())) return std::nullopt;
      at = &(*array)[index];
      pos = close + 1;
      continue;
    }
    const std::size_t end = path.find_first_of(".[", pos);
    // For the last name end is npos, and substr cuts the oversized length to what is left.
    const std::string_view name = path.substr(pos, end - pos);
    pos = end == std::string_view::npos ? path.size() : end;
    // Only an array answers to "length" here; an object's own member of that name is found by
    // Member() below.
    if (const auto* array = std::get_if<Array>(&at->value); array != nullptr && name == "length") {
      return Json{static_cast<double>(array->size())};
    }
    at = at->Member(name);
    if (at == nullptr) return std::nullopt;
  }
  return *at;
}

std::string Json::ToString() const {
  std::ostringstream out;
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          out << "null";
        } else if constexpr (std::is_same_v<T, bool>) {
          out << (v ? "true" : "false");
        } else if constexpr (std::is_same_v<T, double>) {
          out << v;
        } else if constexpr (std::is_same_v<T, std::string>) {
          out << '"' << v << '"';
        } else if constexpr (std::is_same_v<T, Array>) {
          out << '[';
          for (std::size_t i = 0; i < v.size(); ++i)
            out << (i ? "," : "") << v[i].ToString();
          out << ']';
        } else {
          // Object is the one alternative left for this branch.
          out << '{';
          for (std::size_t i = 0; i < v.names.size(); ++i) {
            out << (i ? "," : "") << '"' << v.names[i] << "\":" << v.values[i].ToString();
          }
          out << '}';
        }
      },
      value);
  return out.str();
}

bool operator==(const Json& a, const Json& b) {
  // Variants are equal only when they hold the same kind and equal contents. Member order counts
  // too: {"a":1,"b":2} differs from {"b":2,"a":1}.
  return a.value == b.value;
}

}  // namespace quillox::test
