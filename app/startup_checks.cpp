#include "app/startup_checks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quillox {
namespace {

constexpr std::array<std::string_view, 9> kCourierFamilies = {
    "courier",         "nimbus mono ps", "nimbus mono l", "liberation mono", "cousine",
    "tex gyre cursor", "freemono",       "courier new",   "courier prime"};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
  return out;
}

}  // namespace

bool HasCourierFamily(const std::vector<std::string>& families) {
  return std::any_of(families.begin(), families.end(), [](const std::string& family) {
    const std::string name = Lower(family);
    return std::find(kCourierFamilies.begin(), kCourierFamilies.end(), name) !=
           kCourierFamilies.end();
  });
}

std::optional<std::string> ResolutionError(int dotsPerInch) {
  if (dotsPerInch >= 96 && dotsPerInch <= 100) return std::nullopt;
  return "Chyba: Program je optimalizován na 96 dpi. Nyní máte nastaveno " +
         std::to_string(dotsPerInch) + " dpi.";
}

}  // namespace quillox
