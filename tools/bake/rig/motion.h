// Motions as they are written: curves for parts named by pattern, and the layers that call them up.
#pragma once

#include "tools/bake/core/manifest.h"

#include <map>
#include <span>

namespace bake::rig {

enum class Channel { Right, Up, Forward, Turn, Pitch, Lift, Scale, Width, Height, Show };
enum class Unit { Drawing, CharacterPercent, PartPercent };

// One line of a motion. Times run from 0 to 1.
struct Movement {
    std::vector<std::string> parts; // patterns
    Channel channel = Channel::Show;
    Unit unit = Unit::Drawing;
    std::vector<double> times;
    std::vector<double> values;                  // for every channel but Show
    std::vector<std::vector<std::string>> looks; // for Show: at each time, the choices in order of liking
    double lag = 0;
    bool linear = false;
    std::string origin; // "file:line: ", for errors

    // In a motion that does not go round, a lag slows the start and hurries the end, so both stay at rest.
    [[nodiscard]] double valueAt(double time, bool cyclic) const;
    [[nodiscard]] std::span<const std::string> looksAt(double time) const;
};

// A motion as a clip or another motion uses it, or a look picked on the spot.
struct Layer {
    std::string motion;
    std::optional<Movement> pick;
    std::string origin; // "file:line: ", for errors
    double strength = 1;
    int rounds = 0; // 0: as many as fit
    double from = 0;
    double to = 1;
    bool easesIn = false;
    bool easesOut = false;
};

struct Motion {
    double every = 0; // seconds a round; 0: once a clip
    std::vector<Layer> layers;
    std::vector<Movement> movements;
};

using Motions = std::map<std::string, Motion>;

// Appends the words of `line` from `first` on.
[[nodiscard]] Error parseLayers(const Line& line, std::size_t first, std::vector<Layer>& layers);
// Whether this is a `with` line or names a channel.
[[nodiscard]] bool isMotionLine(const Line& line);
// Adds the motion that a `motion` line opens and gives it, for parseMotionLine to fill.
Result<Motion*> openMotion(const Line& line, Motions& motions);
[[nodiscard]] Error parseMotionLine(const Line& line, Motion& motion);
Result<Motions> parseMotions(const std::vector<Line>& lines);

} // namespace bake::rig
