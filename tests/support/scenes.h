// Every scene of the game, as the driver's `open` names it.
#pragma once

#include <string>
#include <vector>

namespace pasture::test {

// "activity 1", ... "activity 13 1", "activity 13 2", ...
[[nodiscard]] std::vector<std::string> everyActivity();
// The title, the hubs, the activities and the sing-along.
[[nodiscard]] std::vector<std::string> everyScene();

} // namespace pasture::test
