// Whether a sound or a clip starts over when it ends.
#pragma once

namespace engine {

enum class Loop : bool { No, Yes };

} // namespace engine
