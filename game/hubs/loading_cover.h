// The picture and the word "Loading" that cover a hub while the next scene is built.
#pragma once

#include "engine/scene/node.h"

namespace pasture {

// Hidden until it is shown.
class LoadingCover : public engine::Node {
public:
    LoadingCover();

    void showAt(int z);
};

} // namespace pasture
