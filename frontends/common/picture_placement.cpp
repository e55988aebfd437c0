// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/common/picture_placement.h"

#include <algorithm>

namespace quillox {

PictureRect PictureIn(int width, int height) {
  const int factor = std::min(width / kScreenWidth, height / kScreenHeight);
  PictureRect picture;
  if (factor >= 1) {
    picture.width = kScreenWidth * factor;
    picture.height = kScreenHeight * factor;
  } else {
    picture.width = std::min(width, height * kScreenWidth / kScreenHeight);
    picture.height = picture.width * kScreenHeight / kScreenWidth;
  }
  picture.x = (width - picture.width) / 2;
  picture.y = (height - picture.height) / 2;
  return picture;
}

int WindowScale(int usableWidth, int usableHeight) {
  const int factor = std::min((usableWidth - kWindowFrameWidth) / kScreenWidth,
                              (usableHeight - kWindowFrameHeight) / kScreenHeight);
  return std::max(factor, 1);
}

}  // namespace quillox
