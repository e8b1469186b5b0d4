/*
 * Turns SDL events and simulated presses into per-frame input state. Key, controller button and
 * pointer events are queued as they arrive, and beginFrame() applies them, so state queries stay
 * consistent within a frame. Presses and releases are stamped with the frame number, and the Down
 * and Up queries compare that stamp with the current frame. Two separate maps sit on top: named
 * axes and buttons held by on-screen controls, and platform axes and buttons computed from the
 * settings. A key can also press on-screen controls, which ties the raw keys to the first map.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/World.hpp"
#include "engine/input/KeyNames.hpp"
#include "engine/input/OnScreenControl.hpp"

namespace engine {

namespace {

// Turns an unknown name into an exception, so a misspelt key fails loudly instead of reading as
// never pressed.
SDL_Keycode requireKey(std::string_view name) {
    const auto key = keyFromName(name);
    if (!key) throw std::invalid_argument("unknown key name \"" + std::string(name) + "\"");
    return *key;
}

SDL_GameControllerButton requireGamepadButton(std::string_view name) {
    const auto button = gamepadButtonFromName(name);
    if (!button) {
        throw std::invalid_argument("unknown controller button \"" + std::string(name) + "\"");
    }
    return *button;
}

// Lands exactly on the target once it is within one step, so the value cannot overshoot and swing
// around it. From 0.9 towards 1 with step 0.3 the result is 1.
float moveTowards(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

Input::Input(World& world, InputSettings settings) : world_(world), settings_(std::move(settings)) {
    // Each configured axis gets an entry up front, so it can be read before the first frame, and a
    // name not found later is known to be absent from the settings.
    for (const auto& [name, axis] : settings_.axes) platformAxes_[name] = {};
}

Input::~Input() = default;

std::int64_t Input::frame() const {
    return world_.time().frameCount;
}

// --- feeding it ----------------------------------------------------------------------------

Vec2 Input::toCanvas(Vec2 canvasYDown) const {
    // Viewport points count y downwards while pointer events use y upwards, so y = 0 becomes the
    // full canvas height.
    return {canvasYDown.x, Viewport::kCanvasHeight - canvasYDown.y};
}

void Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat events are dropped, since a key that stays down is one press.
            if (event.key.repeat != 0) return;
            pendingRaw_.push_back({false, int(event.key.keysym.sym), event.type == SDL_KEYDOWN});
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            pendingRaw_.push_back(
                {true, int(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN});
            return;
        case SDL_CONTROLLERAXISMOTION:
            // SDL axis values run from -32768 to 32767, so the lowest one divides to slightly
            // below -1 and needs the clamp. Axis values are stored at once rather than queued, as
            // they are levels and not presses.
            gamepadAxes_[event.caxis.axis] =
                std::clamp(float(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            return;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            handleGamepadDevice(event);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            handleMouse(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(event);
            return;
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus never send their release.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                for (const auto& [key, press] : keys_) {
                    // These releases join the queue like real ones. If the real release does
                    // arrive later, apply() ignores it because the key is already up.
                    if (press.held) pendingRaw_.push_back({false, int(key), false});
                }
            }
            return;
        default:
            return;
    }
}

void Input::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
        // SDL marks the wheel as flipped when its values have the opposite sign, so multiplying by
        // -1 restores the usual direction.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        scroll(mousePosition_, Vec2{float(event.wheel.x), float(event.wheel.y)} * flip);
        return;
    }
    // Touches arrive as finger events; SDL's mouse copies of them would press twice.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) return;
    if (event.type == SDL_MOUSEMOTION) {
        mousePosition_ =
            toCanvas(viewport_.pointToCanvas({float(event.motion.x), float(event.motion.y)}));
        // Hovering only updates the stored position, which wheel events use as their location.
        // Move events are queued just while the left button is down.
        if (mouseDown_) queuePointer(PointerEvent::Type::Move, 0, mousePosition_);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    mousePosition_ =
        toCanvas(viewport_.pointToCanvas({float(event.button.x), float(event.button.y)}));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        pointerDown(0, mousePosition_);
    } else {
        pointerUp(0, mousePosition_);
    }
}

void Input::handleFinger(const SDL_Event& event) {
    // The counterpart of the mouse check: SDL can also present the mouse as a touch, and
    // handleMouse() already covers that.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    const auto key = std::make_pair(event.tfinger.touchId, event.tfinger.fingerId);
    const Vec2 point = toCanvas(viewport_.normalizedToCanvas({event.tfinger.x, event.tfinger.y}));
    if (event.type == SDL_FINGERDOWN) {
        auto [it, added] = fingers_.try_emplace(key, 0);
        // Pointer 0 is the mouse, so fingers take numbers of their own. A repeated down for a
        // finger already tracked keeps its number.
        if (added) it->second = nextFingerPointer_++;
        queuePointer(PointerEvent::Type::Down, it->second, point);
        return;
    }
    auto it = fingers_.find(key);
    // A move or release from a finger whose press was not recorded has no pointer number and is
    // dropped.
    if (it == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        queuePointer(PointerEvent::Type::Move, it->second, point);
        return;
    }
    queuePointer(PointerEvent::Type::Up, it->second, point);
    fingers_.erase(it);
    // Numbering restarts only when no finger is left, so a number is not reused during a gesture.
    // If fingers 1 and 2 are down and 1 lifts, the next finger gets 3; after all have lifted, the
    // next gets 1.
    if (fingers_.empty()) nextFingerPointer_ = 1;
}

void Input::handleGamepadDevice(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event "which" is a device index, but in a removed event it is an instance
        // id. The map is therefore keyed by the instance id read from the opened controller.
        SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
        if (pad == nullptr) {
            world_.log().warning(std::string("cannot open a game controller: ") + SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        gamepads_[id].reset(pad);
        return;
    }
    gamepads_.erase(event.cdevice.which);
    // Button and axis state is shared by all controllers, so it is reset only when the last one is
    // gone. Held buttons get queued releases, which lets their on-screen controls be released in
    // the normal way.
    if (!gamepads_.empty()) return;
    gamepadAxes_.clear();
    for (const auto& [button, press] : gamepadButtons_) {
        if (press.held) pendingRaw_.push_back({true, button, false});
    }
}

void Input::pressKey(std::string_view name) {
    pressKey(requireKey(name));
}
void Input::releaseKey(std::string_view name) {
    releaseKey(requireKey(name));
}
void Input::pressKey(SDL_Keycode key) {
    // Takes effect at the next beginFrame(), exactly like a key event from SDL.
    pendingRaw_.push_back({false, int(key), true});
}
void Input::releaseKey(SDL_Keycode key) {
    pendingRaw_.push_back({false, int(key), false});
}

void Input::pressGamepadButton(std::string_view name) {
    pendingRaw_.push_back({true, int(requireGamepadButton(name)), true});
}

void Input::releaseGamepadButton(std::string_view name) {
    pendingRaw_.push_back({true, int(requireGamepadButton(name)), false});
}

void Input::setGamepadAxis(std::string_view name, float value) {
    const auto axis = gamepadAxisFromName(name);
    if (!axis) throw std::invalid_argument("unknown controller axis \"" + std::string(name) + "\"");
    // Stored immediately, though platform axes pick it up when beginFrame() next recomputes them.
    gamepadAxes_[int(*axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::queuePointer(PointerEvent::Type type, int pointerId, Vec2 canvasPoint) {
    if (pointerId == 0) {
        // The flag is kept here so that pointerDown(0) and pointerUp(0) called directly steer
        // mouse move reporting in the same way as real mouse events.
        if (type == PointerEvent::Type::Down) mouseDown_ = true;
        if (type == PointerEvent::Type::Up) mouseDown_ = false;
    }
    PointerEvent event;
    event.type = type;
    event.pointerId = pointerId;
    event.position = canvasPoint;
    incomingPointers_.push_back(event);
}

void Input::pointerDown(int pointerId, Vec2 canvasPoint) {
    queuePointer(PointerEvent::Type::Down, pointerId, canvasPoint);
}

void Input::pointerMove(int pointerId, Vec2 canvasPoint) {
    queuePointer(PointerEvent::Type::Move, pointerId, canvasPoint);
}

void Input::pointerUp(int pointerId, Vec2 canvasPoint) {
    queuePointer(PointerEvent::Type::Up, pointerId, canvasPoint);
}

void Input::scroll(Vec2 canvasPoint, Vec2 delta) {
    PointerEvent event;
    event.type = PointerEvent::Type::Scroll;
    event.position = canvasPoint;
    event.scrollDelta = delta;
    incomingPointers_.push_back(event);
}

std::vector<PointerEvent> Input::takePointerEvents() {
    // The events are handed over once: a second call in the same frame gets an empty list.
    std::vector<PointerEvent> events = std::move(framePointers_);
    framePointers_.clear();
    return events;
}

void Input::setBlocked(bool blocked) {
    if (blocked == blocked_) return;
    blocked_ = blocked;
    // Unblocking restores nothing. A key held throughout reads as up until it is pressed again,
    // because its repeats are filtered out in handleEvent().
    if (blocked_) releaseEverything();
}

// --- the frame -----------------------------------------------------------------------------

void Input::beginFrame(World& world) {
    // Pointer events nobody took last frame are stale by now.
    framePointers_ = std::move(incomingPointers_);
    incomingPointers_.clear();
    // Events that arrived while input was blocked are discarded rather than delivered after it is
    // unblocked.
    if (blocked_) framePointers_.clear();

    // Holders that are gone must leave before new presses are applied. holdButton() records a
    // press only when a button has no holders, so a stale one would hide a new press.
    pruneGoneControls();
    // The queue is emptied before it is processed, so an event queued by a control reacting to a
    // press waits for the next frame and does not disturb this loop.
    std::vector<RawEvent> events = std::move(pendingRaw_);
    pendingRaw_.clear();
    for (const RawEvent& event : events) apply(event);
    // Runs after the events because it reads which keys are held now.
    updatePlatformAxes(world.time().unscaledDeltaTime);
}

void Input::sceneUnloading(World&) {
    // The controls go with the scene; keys still held stay held but press nothing new.
    for (auto& [key, held] : keyControls_) held.controls.clear();
    for (auto& [button, held] : gamepadControls_) held.controls.clear();
    axes_.clear();
    for (auto& [name, state] : buttons_) {
        // Buttons that were held report their release this frame, even though the controls
        // themselves are simply dropped.
        if (!state.holders.empty()) state.upFrame = frame();
        state.holders.clear();
    }
}

void Input::apply(const RawEvent& event) {
    // Checked per event because a control reacting to an earlier event may block input.
    // beginFrame() has already moved the events out, so clearing the queue would not stop the
    // rest.
    if (blocked_) return;
    Press& press = event.gamepad ? gamepadButtons_[event.code] : keys_[SDL_Keycode(event.code)];
    // A press of something already down, or a release of something already up, must not stamp a
    // new frame or reach the controls twice.
    if (event.down == press.held) return;
    press.held = event.down;
    if (event.down) {
        // A quick tap can bring press and release in one frame. Both stamps then equal this frame,
        // so getKeyDown() and getKeyUp() are true while getKey() is false.
        press.downFrame = frame();
    } else {
        press.upFrame = frame();
    }
    HeldControls& held =
        event.gamepad ? gamepadControls_[event.code] : keyControls_[SDL_Keycode(event.code)];
    if (event.down) {
        pressControls(event, held);
    } else {
        releaseControls(held, true);
    }
}

void Input::pressControls(RawEvent event, HeldControls& held) {
    // Each press gets a pointer number of its own, which releaseControls() uses again so that the
    // release matches its press.
    held.pointerId = nextSyntheticPointer_++;
    std::vector<Object*> targets;
    // Targets are collected first and pressed afterwards, so reactions to a press do not run while
    // the world's objects are being walked.
    world_.forEachObject([&](Object& object) {
        for (const auto& c : object.components()) {
            auto* control = dynamic_cast<OnScreenControl*>(c.get());
            if (control == nullptr || !control->isActiveAndEnabled()) continue;
            const bool responds = event.gamepad ? control->respondsToGamepadButton(event.code)
                                                : control->respondsToKey(SDL_Keycode(event.code));
            // An object with several responding controls is listed once, or it would be pressed
            // once for each of them.
            if (responds && std::find(targets.begin(), targets.end(), &object) == targets.end()) {
                targets.push_back(&object);
            }
        }
    });
    // The object's button shows and reports the press, but another touch control on it that
    // this key is not mapped to stays up.
    const auto pressedByThisKey = [&](const Component& c) {
        const auto* control = dynamic_cast<const OnScreenControl*>(&c);
        if (control == nullptr) return true;
        return event.gamepad ? control->respondsToGamepadButton(event.code)
                             : control->respondsToKey(SDL_Keycode(event.code));
    };
    for (Object* target : targets) {
        PointerPress press;
        press.pointerId = held.pointerId;
        // A key has no place on the canvas, so the object's own position stands for it. Press and
        // current position are equal, which means no movement since the press.
        press.position = target->transform().position();
        press.pressPosition = press.position;
        held.controls.push_back(PressedControl::press(*target, press, pressedByThisKey));
    }
}

void Input::releaseControls(HeldControls& held, bool releasedOver) {
    // The list is moved out before anything is released. If a release leads back here, for
    // instance by blocking input, the list is empty and no control is released twice.
    std::vector<PressedControl> controls = std::move(held.controls);
    held.controls.clear();
    for (PressedControl& control : controls) {
        PointerPress press;
        press.pointerId = held.pointerId;
        // The object may have been destroyed since the press, in which case the position keeps its
        // default.
        if (Object* o = control.object()) press.position = o->transform().position();
        press.pressPosition = press.position;
        // True for an actual key or button release from apply(), false when releaseEverything()
        // forces it.
        press.releasedOver = releasedOver;
        control.release(press);
    }
}

void Input::releaseEverything() {
    // Keys and buttons are marked up before the controls are released, so code that runs during a
    // release already sees them as up.
    for (auto& [key, press] : keys_) {
        if (press.held) press.upFrame = frame();
        press.held = false;
    }
    for (auto& [button, press] : gamepadButtons_) {
        if (press.held) press.upFrame = frame();
        press.held = false;
    }
    for (auto& [key, held] : keyControls_) releaseControls(held, false);
    for (auto& [button, held] : gamepadControls_) releaseControls(held, false);
    // Cleared after the releases, so anything those releases queued is dropped too.
    pendingRaw_.clear();
    incomingPointers_.clear();
    framePointers_.clear();
    gamepadAxes_.clear();
    // Platform axes are reset at once instead of sinking back at their gravity rate.
    for (auto& [name, state] : platformAxes_) state = {};
}

void Input::pruneGoneControls() {
    const auto gone = [](const Ref<Component>& c) {
        const Component* control = c.get();
        // A destroyed control leaves a null reference, and a disabled one counts as gone as well,
        // so neither can keep an axis or button held.
        return control == nullptr || !control->isActiveAndEnabled();
    };
    for (auto& [name, holders] : axes_) {
        std::erase_if(holders, [&](const AxisHolder& h) { return gone(h.control); });
    }
    for (auto& [name, state] : buttons_) {
        const bool wasHeld = !state.holders.empty();
        std::erase_if(state.holders, gone);
        // The release is stamped only when pruning removed the last holder. Buttons that were
        // already free keep their old stamp.
        if (wasHeld && state.holders.empty()) state.upFrame = frame();
    }
}

// --- on-screen controls --------------------------------------------------------------------

void Input::holdAxis(const std::string& axis, Component& control, float value) {
    auto& holders = axes_[axis];
    // Removing the old entry first leaves one entry per control and moves the latest to the back,
    // where getAxis() looks first. If one control holds -1 and another then holds 1, the axis
    // reads 1, and releasing the second brings back -1.
    std::erase_if(holders, [&](const AxisHolder& h) { return h.control.get() == &control; });
    holders.push_back({refTo(&control), value});
}

void Input::releaseAxis(const std::string& axis, const Component& control) {
    auto it = axes_.find(axis);
    if (it == axes_.end()) return;
    std::erase_if(it->second, [&](const AxisHolder& h) { return h.control.get() == &control; });
}

void Input::holdButton(const std::string& button, Component& control) {
    ButtonState& state = buttons_[button];
    const bool present = std::any_of(state.holders.begin(), state.holders.end(),
                                     [&](const Ref<Component>& h) { return h.get() == &control; });
    if (present) return;
    // Only the first holder starts a press. A second control joining a held button does not make
    // getButtonDown() true again.
    if (state.holders.empty()) state.downFrame = frame();
    state.holders.push_back(refTo(&control));
}

void Input::releaseButton(const std::string& button, const Component& control) {
    auto it = buttons_.find(button);
    // Without the check for empty holders, releasing a button nobody holds would stamp a release
    // that never happened.
    if (it == buttons_.end() || it->second.holders.empty()) return;
    std::erase_if(it->second.holders, [&](const Ref<Component>& h) { return h.get() == &control; });
    if (it->second.holders.empty()) it->second.upFrame = frame();
}

float Input::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it == axes_.end()) return 0.0f;
    for (auto h = it->second.rbegin(); h != it->second.rend(); ++h) {
        const Component* control = h->control.get();
        // Activity is checked again because a control can be disabled after this frame's pruning.
        // The next most recent active holder then supplies the value.
        if (control != nullptr && control->isActiveAndEnabled()) return h->value;
    }
    return 0.0f;
}

bool Input::getButton(std::string_view name) const {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) return false;
    return std::any_of(it->second.holders.begin(), it->second.holders.end(),
                       [](const Ref<Component>& h) { return h.get() && h->isActiveAndEnabled(); });
}

bool Input::getButtonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    // An unknown name reads as false here, unlike key and platform names, which throw.
    return it != buttons_.end() && it->second.downFrame == frame();
}

bool Input::getButtonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.upFrame == frame();
}

// --- keys ----------------------------------------------------------------------------------

const Input::Press* Input::keyPress(SDL_Keycode key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

const Input::Press* Input::keyPress(std::string_view name) const {
    return keyPress(requireKey(name));
}

bool Input::getKey(SDL_Keycode key) const {
    const Press* p = keyPress(key);
    const bool held = p != nullptr && p->held;
    // The Android back key also counts as Escape, but not the other way round. The recursion ends
    // after one step because the second key is not Escape.
    return held || (key == SDLK_ESCAPE && getKey(SDLK_AC_BACK));
}

bool Input::getKeyDown(SDL_Keycode key) const {
    const Press* p = keyPress(key);
    const bool down = p != nullptr && p->downFrame == frame();
    return down || (key == SDLK_ESCAPE && getKeyDown(SDLK_AC_BACK));
}

bool Input::getKeyUp(SDL_Keycode key) const {
    const Press* p = keyPress(key);
    const bool up = p != nullptr && p->upFrame == frame();
    return up || (key == SDLK_ESCAPE && getKeyUp(SDLK_AC_BACK));
}

bool Input::getKey(std::string_view name) const {
    return getKey(requireKey(name));
}
bool Input::getKeyDown(std::string_view name) const {
    return getKeyDown(requireKey(name));
}
bool Input::getKeyUp(std::string_view name) const {
    return getKeyUp(requireKey(name));
}

const Input::Press* Input::gamepadPress(std::string_view name) const {
    // An unknown name throws, while a known button that has had no event yields nullptr and so
    // reads as up.
    auto it = gamepadButtons_.find(int(requireGamepadButton(name)));
    return it == gamepadButtons_.end() ? nullptr : &it->second;
}

bool Input::getGamepadButton(std::string_view name) const {
    const Press* p = gamepadPress(name);
    return p != nullptr && p->held;
}

bool Input::getGamepadButtonDown(std::string_view name) const {
    const Press* p = gamepadPress(name);
    return p != nullptr && p->downFrame == frame();
}

bool Input::getBackDown() const {
    // Covers Escape, the Android back key through getKeyDown(), and the controller's Back button.
    return getKeyDown(SDLK_ESCAPE) || getGamepadButtonDown("Back");
}

// --- the platform's map --------------------------------------------------------------------

const PlatformButton& Input::platformButton(std::string_view name) const {
    auto it = settings_.buttons.find(name);
    if (it == settings_.buttons.end()) {
        throw std::invalid_argument("platform button \"" + std::string(name) +
                                    "\" is not in the input settings");
    }
    return it->second;
}

bool Input::getPlatformButton(std::string_view name) const {
    const PlatformButton& button = platformButton(name);
    return anyHeld(button.keys, button.gamepadButtons);
}

bool Input::getPlatformButtonDown(std::string_view name) const {
    const PlatformButton& button = platformButton(name);
    const auto down = [this](const Press* p) { return p != nullptr && p->downFrame == frame(); };
    // Mapped keys are judged one by one, so pressing a second one while the first is held reports
    // down again. keyPress() is used directly, so the back key counts only if the settings list
    // it.
    return std::any_of(button.keys.begin(), button.keys.end(),
                       [&](SDL_Keycode k) { return down(keyPress(k)); }) ||
           std::any_of(button.gamepadButtons.begin(), button.gamepadButtons.end(), [&](auto b) {
               auto it = gamepadButtons_.find(int(b));
               return it != gamepadButtons_.end() && down(&it->second);
           });
}

bool Input::getPlatformButtonUp(std::string_view name) const {
    const PlatformButton& button = platformButton(name);
    const auto up = [this](const Press* p) { return p != nullptr && p->upFrame == frame(); };
    // By the same rule, letting go of one mapped key reports up even while another still holds the
    // button.
    return std::any_of(button.keys.begin(), button.keys.end(),
                       [&](SDL_Keycode k) { return up(keyPress(k)); }) ||
           std::any_of(button.gamepadButtons.begin(), button.gamepadButtons.end(), [&](auto b) {
               auto it = gamepadButtons_.find(int(b));
               return it != gamepadButtons_.end() && up(&it->second);
           });
}

bool Input::anyHeld(const std::vector<SDL_Keycode>& keys,
                    const std::vector<SDL_GameControllerButton>& buttons) const {
    const bool key = std::any_of(keys.begin(), keys.end(), [this](SDL_Keycode k) {
        const Press* p = keyPress(k);
        return p != nullptr && p->held;
    });
    return key || std::any_of(buttons.begin(), buttons.end(), [this](SDL_GameControllerButton b) {
               auto it = gamepadButtons_.find(int(b));
               return it != gamepadButtons_.end() && it->second.held;
           });
}

float Input::stick(const PlatformAxis& axis) const {
    if (!axis.gamepadAxis) return 0.0f;
    auto it = gamepadAxes_.find(int(*axis.gamepadAxis));
    if (it == gamepadAxes_.end()) return 0.0f;
    const float v = axis.invertGamepadAxis ? -it->second : it->second;
    const float magnitude = std::fabs(v);
    // A reading equal to the dead zone counts as rest. With a dead zone of 1 this also returns
    // before the division below could divide by zero.
    if (magnitude <= axis.deadZone) return 0.0f;
    // The range beyond the dead zone is stretched to start at 0, so there is no jump at its edge.
    // With a dead zone of 0.2, a reading of 0.6 gives 0.4 / 0.8 = 0.5, and -0.6 gives -0.5.
    return std::copysign(std::min(1.0f, (magnitude - axis.deadZone) / (1.0f - axis.deadZone)), v);
}

void Input::updatePlatformAxes(float dt) {
    for (const auto& [name, axis] : settings_.axes) {
        PlatformAxisState& state = platformAxes_[name];
        float target = 0.0f;
        if (anyHeld(axis.positiveKeys, axis.positiveGamepadButtons)) target += 1.0f;
        // Opposite directions held together cancel to 0, and the value then falls back as if
        // nothing were held.
        if (anyHeld(axis.negativeKeys, axis.negativeGamepadButtons)) target -= 1.0f;
        if (target != 0.0f) {
            // A negative product means the value still leans the other way. With snap, going from
            // 0.6 towards -1 starts at 0 instead of first travelling back through 0.6.
            if (axis.snap && state.value * target < 0.0f) state.value = 0.0f;
            // Keys build up gradually: with sensitivity 3 and a step of 0.1 seconds, the value
            // goes 0.3, 0.6, 0.9 and then 1.
            state.value = moveTowards(state.value, target, axis.sensitivity * dt);
        } else {
            state.value = moveTowards(state.value, 0.0f, axis.gravity * dt);
        }
        const float analog = stick(axis);
        // The stronger source wins, and on a tie the keys do. Raw has no smoothing, so it follows
        // the keys at once.
        state.raw = std::fabs(analog) > std::fabs(target) ? analog : target;
        // A stick pushed further than the smoothed value takes over immediately. Once it is let
        // go, the value sinks from there at the gravity rate.
        if (std::fabs(analog) > std::fabs(state.value)) state.value = analog;
    }
}

float Input::getPlatformAxis(std::string_view name) const {
    auto it = platformAxes_.find(name);
    // The constructor made an entry for each configured axis, so a failed lookup means the name is
    // not in the settings.
    if (it == platformAxes_.end()) {
        throw std::invalid_argument("platform axis \"" + std::string(name) +
                                    "\" is not in the input settings");
    }
    return it->second.value;
}

float Input::getPlatformAxisRaw(std::string_view name) const {
    auto it = platformAxes_.find(name);
    if (it == platformAxes_.end()) {
        throw std::invalid_argument("platform axis \"" + std::string(name) +
                                    "\" is not in the input settings");
    }
    return it->second.raw;
}

}  // namespace engine
