// Runs one scene at a time. A tick goes: input, actions, timers, per-frame steps, and then a change of scene.
#pragma once

#include "engine/scene/input.h"
#include "engine/scene/layer.h"

namespace engine {

class Director {
public:
    // The size of the window in the game's units. It is stretched over the whole frame.
    [[nodiscard]] Size designArea() const { return area; }
    void setDesignArea(Size size) { area = size; }

    // Takes effect when the tick ends, or at once if there is no scene yet. Of two requests the later holds.
    void replaceScene(SceneRef sceneOrTransition);
    // Cuts to the scene without waiting for a tick. Not for use from inside one.
    void showNow(SceneRef scene);
    void endScenes();
    // During a transition this is the incoming scene. Null before the first.
    [[nodiscard]] Scene* runningScene() const { return scene.get(); }
    [[nodiscard]] bool isChangingScene() const { return next || transition; }

    [[nodiscard]] bool isAnimating() const { return animating; }
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }

    void tick();
    void draw(Canvas& canvas) const;
    // What is on the screen, from back to front: a scene, or two scenes and their transition.
    [[nodiscard]] std::vector<Node*> roots() const;

    // A removed node may be the one whose callback is running.
    void keepUntilTickEnds(NodeRef node) { removed.push_back(std::move(node)); }

    Input input;
    // Hears of each scene as it starts running or fading in.
    std::function<void(Scene&)> onSceneStart;

private:
    void listRunningNodes();
    void runActionsAndTimers();
    void runSteps();
    void endTransition();
    void startNextScene();

    Size area{568, 320};
    SceneRef scene;
    std::shared_ptr<Transition> transition;
    SceneRef next;
    bool animating = true;
    // Parents before their children.
    std::vector<Node*> nodes;
    std::vector<NodeRef> removed;
};

} // namespace engine
