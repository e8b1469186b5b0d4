#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/System.hpp"
#include "engine/input/InputSettings.hpp"
#include "engine/input/PointerEvent.hpp"
#include "engine/input/PressedControl.hpp"
#include "engine/render/Viewport.hpp"

namespace engine {

class Component;
class OnScreenControl;
class World;

// The world's input, one per world. Three separate sources:
// - keys and controller buttons by name, held / down this frame / up this frame;
// - the virtual axes and buttons ("Vertical", "Jump") fed only by on-screen controls, which keys
//   and controller buttons press just as a finger would;
// - the platform's own map from settings.json ("Jump", "Horizontal"), never fed by on-screen
//   controls.
// Mouse and touch become pointer events in canvas units for the UI system.
//
// Events arrive between frames (the app's event pump, or a test) and take effect in beginFrame,
// so "down this frame" means the frame that follows them. Add it before the UI system.
class Input : public System {
public:
    explicit Input(World& world, InputSettings settings = {});
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- feeding it ------------------------------------------------------------------------
    // Where the canvas sits in the window, for mouse and touch coordinates; the app sets it
    // every frame.
    void setViewport(const Viewport& viewport) { viewport_ = viewport; }
    const Viewport& viewport() const { return viewport_; }
    void handleEvent(const SDL_Event& event);

    // Unknown names throw std::invalid_argument.
    void pressKey(std::string_view name);
    void releaseKey(std::string_view name);
    void pressKey(SDL_Keycode key);
    void releaseKey(SDL_Keycode key);
    void pressGamepadButton(std::string_view name);
    void releaseGamepadButton(std::string_view name);
    // -1..1 as a stick reads (lefty positive downwards, as SDL reports it).
    void setGamepadAxis(std::string_view name, float value);

    void pointerDown(int pointerId, Vec2 canvasPoint);
    void pointerMove(int pointerId, Vec2 canvasPoint);
    void pointerUp(int pointerId, Vec2 canvasPoint);
    void scroll(Vec2 canvasPoint, Vec2 delta);
    // The pointer events that reached this frame, once; for the UI system.
    std::vector<PointerEvent> takePointerEvents();

    // Stops everything: held keys and controls are let go (no click), and until it is lifted
    // no key, controller or pointer input reaches the game. For the full-screen ad card.
    void setBlocked(bool blocked);
    bool blocked() const { return blocked_; }

    // --- keys -------------------------------------------------------------------------------
    // "Escape" also goes down with the Android back key. Unknown names throw
    // std::invalid_argument.
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getKeyUp(std::string_view name) const;
    bool getKey(SDL_Keycode key) const;
    bool getKeyDown(SDL_Keycode key) const;
    bool getKeyUp(SDL_Keycode key) const;
    bool getGamepadButton(std::string_view name) const;
    bool getGamepadButtonDown(std::string_view name) const;
    // The back key went down this frame: Escape, the Android back key or a controller's Back.
    bool getBackDown() const;

    // --- virtual axes and buttons (on-screen controls only) -----------------------------------
    // 0 / false for names no control feeds.
    float getAxis(std::string_view name) const;
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;

    // --- the platform's map -------------------------------------------------------------------
    // Names missing from the settings throw std::invalid_argument.
    bool getPlatformButton(std::string_view name) const;
    bool getPlatformButtonDown(std::string_view name) const;
    bool getPlatformButtonUp(std::string_view name) const;
    float getPlatformAxis(std::string_view name) const;
    float getPlatformAxisRaw(std::string_view name) const;
    const InputSettings& settings() const { return settings_; }

    // --- called by the on-screen controls -------------------------------------------------------
    // The axis reads the value of the control pressed last among those still held.
    void holdAxis(const std::string& axis, Component& control, float value);
    void releaseAxis(const std::string& axis, const Component& control);
    void holdButton(const std::string& button, Component& control);
    void releaseButton(const std::string& button, const Component& control);

    std::size_t gamepadCount() const { return gamepads_.size(); }

    World& world() const { return world_; }

    void beginFrame(World& world) override;
    void sceneUnloading(World& world) override;

private:
    struct Press {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
    };
    // Keys and controller buttons share one queue so their order holds.
    struct RawEvent {
        bool gamepad = false;
        int code = 0;
        bool down = false;
    };
    // The on-screen controls one key or controller button holds down.
    struct HeldControls {
        int pointerId = 0;
        std::vector<PressedControl> controls;
    };
    struct AxisHolder {
        Ref<Component> control;
        float value = 0.0f;
    };
    struct ButtonState {
        std::vector<Ref<Component>> holders;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
    };
    struct PlatformAxisState {
        float value = 0.0f;
        float raw = 0.0f;
    };
    struct GamepadCloser {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };

    std::int64_t frame() const;
    Vec2 toCanvas(Vec2 canvasYDown) const;
    void queuePointer(PointerEvent::Type type, int pointerId, Vec2 canvasPoint);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleGamepadDevice(const SDL_Event& event);

    void apply(const RawEvent& event);
    void pressControls(RawEvent event, HeldControls& held);
    void releaseControls(HeldControls& held, bool releasedOver);
    void releaseEverything();
    void pruneGoneControls();
    void updatePlatformAxes(float dt);
    bool anyHeld(const std::vector<SDL_Keycode>& keys,
                 const std::vector<SDL_GameControllerButton>& buttons) const;
    float stick(const PlatformAxis& axis) const;
    const PlatformButton& platformButton(std::string_view name) const;
    const Press* keyPress(std::string_view name) const;
    const Press* keyPress(SDL_Keycode key) const;
    const Press* gamepadPress(std::string_view name) const;

    World& world_;
    InputSettings settings_;
    Viewport viewport_;
    bool blocked_ = false;

    std::vector<RawEvent> pendingRaw_;
    std::map<SDL_Keycode, Press> keys_;
    std::map<int, Press> gamepadButtons_;
    std::map<int, float> gamepadAxes_;
    std::map<SDL_Keycode, HeldControls> keyControls_;
    std::map<int, HeldControls> gamepadControls_;
    int nextSyntheticPointer_ = 1 << 24;

    std::map<std::string, std::vector<AxisHolder>, std::less<>> axes_;
    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, PlatformAxisState, std::less<>> platformAxes_;

    std::vector<PointerEvent> incomingPointers_;
    std::vector<PointerEvent> framePointers_;
    bool mouseDown_ = false;
    Vec2 mousePosition_;
    // SDL finger ids are only unique per touch device; pointer ids are small and start at 1.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int nextFingerPointer_ = 1;

    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, GamepadCloser>> gamepads_;
};

}  // namespace engine
