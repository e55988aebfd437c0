// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads rectangles of the X screen through shared memory. Each read is a copy on the server's
// side, and the segment is touched once at the start, so that no read pays for the first use of
// its pages: a measuring tool must not take long where it times.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstdint>
#include <span>

namespace quillox::bench {

class ScreenReader {
 public:
  ScreenReader() = default;
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Connects to $DISPLAY; says why on standard error when it cannot.
  bool Open();
  Display* display() const { return display_; }
  Window root() const { return root_; }

  // The pixels of `area` (clipped to the screen), row after row, as the server's 32-bit words;
  // valid until the next read.
  std::span<const uint32_t> Read(const XRectangle& area);
  // Whether `area` shows a pixel that is neither black nor white.
  bool ShowsContent(const XRectangle& area);

 private:
  Display* display_ = nullptr;
  Window root_ = 0;
  int width_ = 0, height_ = 0;
  XShmSegmentInfo segment_{};
  bool attached_ = false;
  uint32_t white_ = 0;
};

}  // namespace quillox::bench
