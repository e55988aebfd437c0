/*
 * Asks fontconfig which font files suit two fixed patterns, opens them with SDL_ttf, and turns
 * texts into masks of 0 and 1 or into widths. The fonts are opened at the first text not found in
 * a cache, and that is tried only once. Results are kept by text in two maps, each emptied when it
 * reaches its limit. A font that cannot be opened is no error: its texts come out as an empty mask
 * or a width of 0.
 */
#include "platform/fonts/fontconfig_text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <set>

namespace quillox {
namespace {

constexpr std::size_t kCacheLimit = 1024;  // far more texts than any screen shows

// An empty `file` means nothing was found. `index` picks the face in a file that holds several,
// and `bold` tells whether that face is itself bold.
struct MatchedFont {
  std::string file;
  int index = 0;
  bool bold = false;
};

// The file fontconfig picks for `pattern`, as the desktop's own programs would get it.
MatchedFont Match(const char* pattern) {
  MatchedFont result;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (wanted == nullptr) return result;
  // Both substitutions must come before FcFontMatch: they add the user's configured rules and the
  // defaults for whatever the pattern leaves out.
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult status = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, wanted, &status);
  if (found != nullptr) {
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR;
    // The string belongs to `found`, so it is copied before the pattern is destroyed.
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
      result.file = reinterpret_cast<const char*>(file);
    }
    FcPatternGetInteger(found, FC_INDEX, 0, &result.index);
    // A font that states no weight keeps the regular one set above and so counts as not bold.
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    result.bold = weight >= FC_WEIGHT_BOLD;
    FcPatternDestroy(found);
  }
  FcPatternDestroy(wanted);
  return result;
}

TTF_Font* Open(const MatchedFont& font, int points) {
  if (font.file.empty()) return nullptr;
  return TTF_OpenFontIndexDPI(font.file.c_str(), points, font.index, 96, 96);
}

}  // namespace

FontconfigTextRasterizer::FontconfigTextRasterizer() = default;

FontconfigTextRasterizer::~FontconfigTextRasterizer() {
  // Fonts must be closed before TTF_Quit, which is called only if TTF_Init succeeded.
  if (canvasFont_ != nullptr) TTF_CloseFont(canvasFont_);
  if (labelFont_ != nullptr) TTF_CloseFont(labelFont_);
  if (ttfStarted_) TTF_Quit();
}

std::vector<std::string> FontconfigTextRasterizer::FamilyNames() {
  // The set drops repeats, since a family is listed once for each of its faces, and leaves the
  // names sorted.
  std::set<std::string> names;
  FcPattern* all = FcPatternCreate();
  FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, all, family);
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    // One font may carry several family names, for instance in different languages; the loop takes
    // them until fontconfig has no more.
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch;
         ++n) {
      names.insert(reinterpret_cast<const char*>(name));
    }
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(family);
  FcPatternDestroy(all);
  return {names.begin(), names.end()};
}

void FontconfigTextRasterizer::OpenFonts() {
  if (opened_) return;
  // Set before the attempt, so a failure is not tried again for every text.
  opened_ = true;
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) return;
  const MatchedFont courier = Match("courier:weight=bold");
  canvasFont_ = Open(courier, 8);
  if (canvasFont_ != nullptr) {
    TTF_SetFontHinting(canvasFont_, TTF_HINTING_MONO);
    // fontconfig returns the nearest font it has, which may not be bold; SDL_ttf then thickens the
    // letters itself.
    if (!courier.bold) TTF_SetFontStyle(canvasFont_, TTF_STYLE_BOLD);
  }
  // The window's font has a 12-pixel character height: 9 points at 96 dpi.
  labelFont_ = Open(Match("MS Sans Serif:weight=regular"), 9);
}

// The returned reference stays valid while other texts are added, but not once the cache is
// emptied, so callers should use it before asking for another text.
const TextMask& FontconfigTextRasterizer::CanvasText(std::string_view utf8) {
  const std::string key(utf8);
  if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
  OpenFonts();
  if (canvasFont_ == nullptr || utf8.empty()) return empty_;
  if (masks_.size() >= kCacheLimit) masks_.clear();

  TextMask mask;
  const SDL_Color ink{255, 255, 255, 255};
  // Solid rendering draws without anti-aliasing into an 8-bit surface: index 0 is the
  // background, anything else a letter.
  SDL_Surface* surface = TTF_RenderUTF8_Solid(canvasFont_, key.c_str(), ink);
  // If rendering fails, the 0 × 0 mask is cached like any other and the text is not tried again
  // while it stays there.
  if (surface != nullptr) {
    mask.width = surface->w;
    mask.height = surface->h;
    mask.ink.resize(static_cast<std::size_t>(mask.width) * mask.height);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      // Rows in the surface may be padded, while `ink` has no gaps. With a width of 13 and a pitch
      // of 16, row 2 starts at byte 32 here and at 26 in the mask.
      const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < surface->w; ++x)
        mask.ink[y * mask.width + x] = row[x] != 0;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
  }
  return masks_.emplace(key, std::move(mask)).first->second;
}

int FontconfigTextRasterizer::LabelWidth(std::string_view utf8) {
  const std::string key(utf8);
  if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
  OpenFonts();
  int width = 0;
  if (labelFont_ != nullptr && !utf8.empty())
    TTF_SizeUTF8(labelFont_, key.c_str(), &width, nullptr);
  if (widths_.size() >= kCacheLimit) widths_.clear();
  // A width of 0 from a missing font is remembered too.
  widths_.emplace(key, width);
  return width;
}

}  // namespace quillox
