#pragma once
#include "graphics/Canvas.h"

namespace quandril {

// The picture resampled to w x h (both at least 1): each target pixel is the
// average of the source pixels it covers, so shrinking keeps thin lines visible.
Picture ScalePicture(const Picture& picture, int w, int h);

} // namespace quandril
