#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/input/PressedControl.hpp"
#include "engine/ui/KeyboardNavigation.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace engine {

class Input;
class Object;
class World;

// Hands the frame's pointer events to the controls, in step 1 of the frame. Each pointer (the
// mouse, each finger, each automation press) goes to the frontmost raycast target under it,
// across canvases; the press then goes to the nearest control among that target and its
// ancestors, and stays with it until that pointer comes up. A drag that goes far from a
// button inside a scroll view scrolls the view instead.
//
// Keys move a focus among the buttons and press them (KeyboardNavigation), after the pointers.
//
// Add it after Input. It also keeps the UiRenderer that draws the world's canvases.
class UiSystem : public System {
public:
    // Pointer movement below this, in canvas units, is not a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiSystem(Input& input);

    void beginFrame(World& world) override;
    void sceneUnloading(World& world) override;

    // While on, nothing reaches the game below (the full-screen ad card): held controls are
    // let go without a click and keys, controllers and pointers are ignored. Blocking the Input
    // directly does the same from the next frame on.
    void blockInput(bool blocked);
    bool inputBlocked() const;

    // --- automation ------------------------------------------------------------------------
    // Each acts as a pointer pressed at the control's centre would, in the next frame; a tap
    // lets go one frame after it pressed. They return an error text (empty: done) when the
    // control is inactive, not interactable or not a control, or input is blocked.
    std::string tap(Object& control);
    std::string press(Object& control);
    std::string release(Object& control);
    // A canvas point (units, y up); outside the canvas is an error.
    std::string tapAt(Vec2 canvasPoint);

    // --- queries ---------------------------------------------------------------------------
    // The frontmost raycast target under a canvas point, or null.
    Object* raycast(Vec2 canvasPoint) const;
    // The control that a press at that point would go to, or null.
    Object* controlAt(Vec2 canvasPoint) const;
    // The control a pointer holds now, or null.
    Object* pressedBy(int pointerId) const;

    UiRenderer& renderer() { return renderer_; }
    const KeyboardNavigation& navigation() const { return navigation_; }

private:
    struct Pointer {
        PressedControl pressed;
        // The control taking this pointer's drags, when it is not the pressed one.
        PressedControl dragging;
        Vec2 pressPosition;
        Vec2 lastPosition;
    };
    // An automation pointer event aimed at an object rather than a point.
    struct Scripted {
        PointerEvent event;
        Ref<Object> target;
        int framesToWait = 0;
        // Aimed at `target`; otherwise at whatever is under the point.
        bool aimed = false;
    };

    void dispatch(const PointerEvent& event, Object* target);
    void down(int pointerId, Vec2 position, Object* target);
    void move(int pointerId, Vec2 position);
    void up(int pointerId, Vec2 position, Object* target);
    void scroll(Vec2 position, Vec2 delta);
    void cancelAll();
    std::string checkControl(Object& control, Object*& handler) const;
    Vec2 centreOf(const Object& object) const;

    World& world_;
    Input& input_;
    std::map<int, Pointer> pointers_;
    std::vector<Scripted> scripted_;
    std::vector<std::pair<Ref<Object>, int>> automationHolds_;
    int nextAutomationPointer_ = -1;
    UiRenderer renderer_;
    KeyboardNavigation navigation_;
};

}  // namespace engine
