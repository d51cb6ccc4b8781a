// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureFiles.h"

#include <algorithm>

namespace tk {

// Picks the smallest scale not below the screen's, else the largest; kPictureScales must be in
// ascending order.
int PictureScaleFor(int screenScale) {
    const auto suiting = std::lower_bound(kPictureScales.begin(), kPictureScales.end(), screenScale);
    return suiting != kPictureScales.end() ? *suiting : kPictureScales.back();
}

} // namespace tk
