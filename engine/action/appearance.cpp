// Actions that change how a node looks, and those that only wait or call back.
#include "engine/action/actions.h"
#include "engine/action/tween.h"
#include "engine/scene/progress_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Truncates, so that a fade from 254 to 255 arrives only at its end.
void fade(Node& node, int from, int to, float progress) {
    // Worked out in double because float would round 254 + 0.99999994 up to 255 just before the
    // end. A fade from 255 to 0 gives 127 at half way, from 127.5.
    node.setOpacity(static_cast<int>(from + (to - from) * static_cast<double>(progress)));
}

// Hides and shows the node by turns. begin notes whether the node was visible, and stop puts that
// back.
class Blink : public Cloned<Blink> {
public:
    Blink(float seconds, int times) : Cloned(seconds), times(times) {}

private:
    void begin(Node& node) override { wasVisible = node.isVisible(); }
    void update(Node& node, float progress) override {
        // Each blink is hidden for its first half and visible for its second. With times = 2,
        // progress 0.1 gives 0.2, hidden, and 0.3 gives 0.6, visible. At progress 1 the remainder
        // is 0, so the last update hides the node and only stop brings it back.
        node.setVisible(std::fmod(progress * static_cast<float>(times), 1.0F) > 0.5F);
    }
    void stop(Node& node) override { node.setVisible(wasVisible); }

    int times;
    bool wasVisible = true;
};

class FrameAnimation : public Cloned<FrameAnimation> {
public:
    // The whole length follows from the number of files: 4 at 0.1 seconds each last 0.4 seconds,
    // and an empty list lasts none.
    FrameAnimation(std::vector<std::string> files, float secondsPerFrame)
        : Cloned(secondsPerFrame * static_cast<float>(files.size())) {
        // Holding the pictures keeps them through a purge of the cache.
        for (std::string& file : files) {
            pictures.push_back(Picture::load(std::move(file)));
        }
    }

private:
    // Forgets the last index, so that a new run sets its first picture even when the run before
    // ended on the same one.
    void begin(Node& /*node*/) override { shown.reset(); }

    void update(Node& node, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // A node that is not a sprite is left alone while the time still passes. The check for no
        // pictures also keeps the upper bound of the clamp below from becoming -1.
        if (sprite == nullptr || pictures.empty()) {
            return;
        }
        const auto count = static_cast<float>(pictures.size());
        // With 4 pictures, progress 0.3 gives 1.2 and so index 1. Progress 1 gives 4, which the
        // clamp brings back to 3, and a curve that dips below 0 stays on the first picture.
        const auto index = static_cast<std::size_t>(std::clamp(progress * count, 0.0F, count - 1));
        // An empty `shown` differs from every index, so the first update always sets a picture.
        // Later ones do so only when the index changes.
        if (index != shown) {
            shown = index;
            sprite->setPicture(pictures[index]);
        }
    }

    std::vector<Picture> pictures;
    std::optional<std::size_t> shown;
};

void setPercentage(Node& node, float percentage) {
    if (auto* bar = dynamic_cast<ProgressBar*>(&node)) {
        bar->setPercentage(percentage);
    }
}

} // namespace

Action fadeTo(float seconds, int opacity) {
    // Starts from the opacity that the node has when the action begins, so it takes over smoothly
    // from a fade that was left half way.
    return tween(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float progress) { fade(node, from, opacity, progress); });
}

Action fadeIn(float seconds) {
    // Sets out from 0 whatever the opacity was: a node at 128 drops to 0 first and then rises.
    return tween(seconds, [](Node& node, float progress) { fade(node, 0, 255, progress); });
}

Action fadeOut(float seconds) {
    return tween(seconds, [](Node& node, float progress) { fade(node, 255, 0, progress); });
}

Action blink(float seconds, int times) {
    return makeAction<Blink>(seconds, times);
}

Action animate(std::vector<std::string> frames, float secondsPerFrame) {
    return makeAction<FrameAnimation>(std::move(frames), secondsPerFrame);
}

Action flipX(bool flipped) {
    return instant([=](Node& node) {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) {
            sprite->setFlipX(flipped);
        }
    });
}

Action progressTo(float seconds, float percentage) {
    return tween(
        seconds,
        [](Node& node) {
            const auto* bar = dynamic_cast<ProgressBar*>(&node);
            // The 0 for a node that is no bar is never seen, since setPercentage ignores such
            // nodes too.
            return bar != nullptr ? bar->percentage() : 0;
        },
        [=](Node& node, float from, float progress) {
            setPercentage(node, blend(from, percentage, progress));
        });
}

Action progressFromTo(float seconds, float from, float to) {
    // Sets out from the given value and not from what the bar shows, unlike progressTo.
    return tween(seconds,
                 [=](Node& node, float progress) { setPercentage(node, blend(from, to, progress)); });
}

Action delay(float seconds) {
    // The update does nothing. The length of the tween is what holds back the next step of a
    // sequence.
    return tween(seconds, [](Node&, float) {});
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

std::string numbered(const char* pattern, int number) {
    std::array<char, 128> name{};
    // The pattern must take exactly one int: "a%02d" with 7 gives "a07". Names longer than 127
    // characters are cut.
    std::snprintf(name.data(), name.size(), pattern, number);
    return name.data();
}

std::vector<std::string> frames(const char* pattern, int first, int last) {
    // Counts down when last is below first: 3 to 1 gives 3, 2, 1. Equal ends give one name.
    const int direction = last < first ? -1 : 1;
    std::vector<std::string> names;
    // Stops one past last, so that last itself is included: 1 to 3 ends the loop at 4.
    for (int number = first; number != last + direction; number += direction) {
        names.push_back(numbered(pattern, number));
    }
    return names;
}

} // namespace engine
