// Whether a sound starts again when it ends.
#pragma once

namespace engine {

enum class Loop : bool { No, Yes };

} // namespace engine
