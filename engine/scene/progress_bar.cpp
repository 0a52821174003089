// Works out the part of a progress bar that shows.
#include "engine/scene/progress_bar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setPercentage(float percentage) {
    filled = std::clamp(percentage, 0.0F, 100.0F);
}

Rect ProgressBar::crop() const {
    const float missing = 1 - filled / 100;
    const Size part{1 - missing * changeRate.x, 1 - missing * changeRate.y};
    const auto start = [](float middle, float length) {
        return std::max(std::min(middle - length / 2, 1 - length), 0.0F);
    };
    return {start(midpoint.x, part.width), start(midpoint.y, part.height), part.width, part.height};
}

} // namespace engine
