// The queries and the walk over the tree.
#include "tests/support/query.h"

namespace pasture::test {
namespace {

// Each Query pairs a description with a test on one node, and findAllIn gives copies of the nodes
// that pass. The walk tests a node before its children, which gives the order promised in the
// header.
void collect(const TreeNode& node, const Query& query, std::vector<TreeNode>& found) {
    if (query.matches(node)) {
        found.push_back(node);
    }
    for (const TreeNode& child : node.children) {
        collect(child, query, found);
    }
}

} // namespace

// A string literal converts to a Query in one step through this; C++ would not chain literal to
// string to Query.
Query::Query(const char* file) : Query(std::string(file)) {}

Query::Query(const std::string& file)
    : Query(file, [file](const TreeNode& node) { return node.file == file; }) {}

Query::Query(std::string description, std::function<bool(const TreeNode&)> matches)
    : description(std::move(description)), matches(std::move(matches)) {}

Query byPrefix(const std::string& startOfFile) {
    return {startOfFile + "*", [=](const TreeNode& node) { return node.file.starts_with(startOfFile); }};
}

Query byClass(const std::string& className) {
    return {"class " + className, [=](const TreeNode& node) { return node.className == className; }};
}

Query byText(const std::string& text) {
    return {"the text \"" + text + "\"", [=](const TreeNode& node) { return node.text == text; }};
}

Query onScreen(const Query& query) {
    // The lambda holds its own copy of `query`, so the result outlives a temporary passed in.
    return {query.description + " on the screen",
            [=](const TreeNode& node) { return node.onScreen() && query.matches(node); }};
}

std::vector<TreeNode> findAllIn(const TreeNode& root, const Query& query) {
    std::vector<TreeNode> found;
    collect(root, query, found);
    return found;
}

} // namespace pasture::test
