// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small writer of one-line JSON, enough for the simulator's dump.
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/game_state.h"
#include "media/utf8.h"

namespace quillox {

class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // The next value belongs to `name`.
  void Key(std::string_view name) {
    Separate();
    String(name);
    out_ += ':';
    afterKey_ = true;
  }

  void Value(bool v) { Raw(v ? "true" : "false"); }
  void Value(double v) {
    std::array<char, 32> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    Raw(std::string_view(buffer.data(), end - buffer.data()));
  }
  // As short as the float it is: 0.3f is "0.3", not the double nearest to it.
  void Value(float v) {
    std::array<char, 32> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    Raw(std::string_view(buffer.data(), end - buffer.data()));
  }
  template <class Integer>
  requires std::is_integral_v<Integer>
  void Value(Integer v) { Raw(std::to_string(static_cast<int64_t>(v))); }
  // A coded value as the number it is stored as.
  template <class Enum>
  requires std::is_enum_v<Enum>
  void Value(Enum v) { Value(static_cast<std::underlying_type_t<Enum>>(v)); }
  void Value(std::string_view v) {
    Separate();
    String(v);
  }
  void Value(const std::string& v) { Value(std::string_view(v)); }
  void Value(const char* v) { Value(std::string_view(v)); }
  void Null() { Raw("null"); }
  template <class Element, std::size_t N>
  void Value(const std::array<Element, N>& values) {
    BeginArray();
    for (const Element& v : values)
      Value(v);
    EndArray();
  }

  template <class Element>
  void Value(const std::map<std::string, Element>& values) {
    BeginObject();
    for (const auto& [name, value] : values) {
      Key(name);
      Value(value);
    }
    EndObject();
  }
  // A pack's table as the built-in one shows: its names and its points.
  void Value(const PackTable& table) {
    BeginObject();
    Key("Names");
    Value(table.names);
    Key("Points");
    Value(table.points);
    EndObject();
  }

  const std::string& Text() const { return out_; }

 private:
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (needComma_) {
      out_ += ',';
    }
    needComma_ = true;
  }
  void Raw(std::string_view text) {
    Separate();
    out_ += text;
  }
  void Open(char c) {
    Separate();
    out_ += c;
    needComma_ = false;
  }
  void Close(char c) {
    out_ += c;
    needComma_ = true;
  }
  void String(std::string_view s) {
    out_ += '"';
    for (std::size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x80) {
        // A name from a hand-edited settings file can hold any bytes; the dump stays valid JSON.
        const std::size_t length = WellFormedLength(s.substr(i));
        out_ += length ? s.substr(i, length) : "\\ufffd";
        i += length ? length : 1;
        continue;
      }
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += static_cast<char>(c);
      } else if (c < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 15];
      } else {
        out_ += static_cast<char>(c);
      }
      ++i;
    }
    out_ += '"';
  }

  std::string out_;
  bool needComma_ = false;
  bool afterKey_ = false;
};

}  // namespace quillox
