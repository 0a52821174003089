// Lists the scenes from the route table.
#include "tests/support/scenes.h"

#include "game/app/routes.h"

namespace pasture::test {

// Builds the names from the route table's activity count, with two names for an activity that has
// two scenes. everyScene puts the title and hubs in front and the rhyme at the end.
std::vector<std::string> everyActivity() {
    std::vector<std::string> names;
    for (int number = 1; number <= routes::activityCount; ++number) {
        const std::string name = "activity " + std::to_string(number);
        if (routes::hasTwoScenes(number)) {
            names.insert(names.end(), {name + " 1", name + " 2"});
        } else {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> everyScene() {
    std::vector<std::string> names = everyActivity();
    names.insert(names.begin(), {"title", "hub 1", "hub 2", "hub 3"});
    names.emplace_back("rhyme");
    return names;
}

} // namespace pasture::test
