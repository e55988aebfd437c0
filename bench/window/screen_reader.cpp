// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/window/screen_reader.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>

namespace quillox::bench {

namespace {

// A window that goes away while its pixels are read is no fault of the measurement.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  // Xlib ignores the value returned here. What counts is that the handler returns at all, since
  // Xlib's default one ends the process.
  return 0;
}

}  // namespace

ScreenReader::~ScreenReader() {
  // Detaching is a request to the server, so it has to come before the connection closes. Each
  // step tests its own member because Open() can stop halfway.
  if (attached_) XShmDetach(display_, &segment_);
  if (segment_.shmaddr) shmdt(segment_.shmaddr);
  if (display_) XCloseDisplay(display_);
}

bool ScreenReader::Open() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    std::fprintf(stderr, "no X display\n");
    return false;
  }
  if (!XShmQueryExtension(display_)) {
    std::fprintf(stderr, "the X server shares no memory (MIT-SHM)\n");
    return false;
  }
  XSetErrorHandler(IgnoreError);
  root_ = DefaultRootWindow(display_);
  width_ = DisplayWidth(display_, DefaultScreen(display_));
  height_ = DisplayHeight(display_, DefaultScreen(display_));
  const Visual* visual = DefaultVisual(display_, DefaultScreen(display_));
  // With masks 0xff0000, 0xff00 and 0xff this gives 0xffffff: white, and also the mask that strips
  // bits carrying no colour.
  white_ = static_cast<uint32_t>(visual->red_mask | visual->green_mask | visual->blue_mask);
  const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * sizeof(uint32_t);
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment_.shmid < 0) {
    std::perror("shmget");
    return false;
  }
  segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  // Removed once both sides have it attached; it goes with them.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  segment_.readOnly = False;
  attached_ = XShmAttach(display_, &segment_) != 0;
  // XShmAttach only queues its request; the round trip makes the server handle it before the first
  // read.
  XSync(display_, False);
  if (!attached_) {
    std::fprintf(stderr, "the X server could not attach the shared memory\n");
    return false;
  }
  Read({0, 0, static_cast<unsigned short>(width_), static_cast<unsigned short>(height_)});
  return true;
}

std::span<const uint32_t> ScreenReader::Read(const XRectangle& area) {
  const int x = std::max<int>(area.x, 0), y = std::max<int>(area.y, 0);
  // The far edge is clipped first, then the clipped start is taken off: x = -10 with width 100
  // starts at 0 and leaves 90 columns.
  const int width = std::min<int>(area.x + area.width, width_) - x;
  const int height = std::min<int>(area.y + area.height, height_) - y;
  if (width <= 0 || height <= 0) return {};
  const int screen = DefaultScreen(display_);
  // The image is only a description laid over the segment, sized to the clipped area, so rows
  // follow one another from the segment's start without gaps and each read overwrites the last.
  XImage* image =
      XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen),
                      ZPixmap, segment_.shmaddr, &segment_, width, height);
  if (!image) return {};
  // The span hands out 32-bit words, so any other pixel size counts as a failed read.
  const bool read =
      image->bits_per_pixel == 32 && XShmGetImage(display_, root_, image, x, y, AllPlanes) != 0;
  image->data = nullptr;  // the segment is ours, not the image's
  XDestroyImage(image);
  if (!read) return {};
  return {reinterpret_cast<const uint32_t*>(segment_.shmaddr),
          static_cast<std::size_t>(width) * height};
}

bool ScreenReader::ShowsContent(const XRectangle& area) {
  const std::span<const uint32_t> pixels = Read(area);
  // Masking first makes 0xff000000 count as black under a 0xffffff mask. An empty read gives
  // false.
  return std::any_of(pixels.begin(), pixels.end(), [this](uint32_t pixel) {
    pixel &= white_;
    return pixel != 0 && pixel != white_;
  });
}

}  // namespace quillox::bench
