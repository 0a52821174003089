// Nodes as large as the window: the scene at the root, and the layers that take touches and the back key.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool on) { touchEnabled = on; }
    [[nodiscard]] bool isKeypadEnabled() const { return keypadEnabled; }
    void setKeypadEnabled(bool on) { keypadEnabled = on; }

    // Points are in the layer's own space. Touch can come on in mid-drag, so a move may arrive unannounced.
    virtual void touchBegan(Vec2 /*point*/) {}
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}
    // The finger is gone without lifting: the system took the touch, or another finger took over from a
    // resting one. It ends as a lift where the finger last was, so that no tool stays stuck to it; a layer
    // whose lift presses something lets go here without pressing.
    virtual void touchCancelled(Vec2 point) { touchEnded(point); }
    virtual void keyBackClicked() {}

private:
    bool touchEnabled = false;
    bool keypadEnabled = false;
};

class Scene : public Node {
public:
    Scene();
};

using SceneRef = std::shared_ptr<Scene>;

// Is drawn over the outgoing and the incoming scene, which both run, until it calls `finish`.
class Transition : public Scene {
public:
    Transition(float seconds, SceneRef incoming);

protected:
    [[nodiscard]] float duration() const { return length; }
    // The incoming scene is hidden until this is called.
    void hideOutShowIn();
    void finish() { finished = true; }

private:
    friend class Director;

    float length;
    SceneRef incoming;
    SceneRef outgoing;
    bool finished = false;
};

} // namespace engine
