// Picks nodes out of the driver's tree.
#pragma once

#include "hosts/drive/tree.h"

#include <functional>
#include <string>
#include <vector>

namespace pasture::test {

using drive::TreeNode;

struct Query {
    // A file name is a query for the nodes that show it: a picture, a skeleton's .json or an emitter's
    // .plist.
    Query(const char* file);
    Query(const std::string& file);
    Query(std::string description, std::function<bool(const TreeNode&)> matches);

    std::string description;
    std::function<bool(const TreeNode&)> matches;
};

[[nodiscard]] Query byPrefix(const std::string& startOfFile);
[[nodiscard]] Query byClass(const std::string& className);
[[nodiscard]] Query byText(const std::string& text);
[[nodiscard]] Query onScreen(const Query& query);

// Parents before their children, and children in drawing order. `root` itself may be among them.
[[nodiscard]] std::vector<TreeNode> findAllIn(const TreeNode& root, const Query& query);

} // namespace pasture::test
