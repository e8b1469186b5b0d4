/*
 * Each step turns fresh key presses into a move and a wish to press, finds the buttons that can be
 * reached, repairs or moves the focus, and then starts or ends a press through PressedControl. The
 * focus is kept as a reference to the object, and its Button is looked up again when needed, so
 * Button pointers are not held from one frame to the next. showing_ tells whether keyboard focus
 * is in use at all.
 */
#include "engine/ui/KeyboardNavigation.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/OnScreenControl.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiDrawList.hpp"

namespace engine {

namespace {

// Buttons whose centres lie within this many canvas units of height share a row.
constexpr float kRowHeight = 40.0f;

struct NavKey {
    SDL_Keycode key;
    SDL_GameControllerButton pad;
};

constexpr std::array<NavKey, 3> kPressKeys{{{SDLK_RETURN, SDL_CONTROLLER_BUTTON_A},
                                            {SDLK_KP_ENTER, SDL_CONTROLLER_BUTTON_A},
                                            {SDLK_SPACE, SDL_CONTROLLER_BUTTON_A}}};

// Whether an active on-screen control answers to the key or controller button.
bool takenByControl(const World& world, SDL_Keycode key, int pad) {
    // Callers test one device at a time: SDLK_UNKNOWN leaves out the key test and a negative pad
    // leaves out the controller test.
    bool taken = false;
    world.forEachObject([&](Object& object) {
        for (const auto& c : object.components()) {
            const auto* control = dynamic_cast<const OnScreenControl*>(c.get());
            if (control == nullptr || !control->isActiveAndEnabled()) continue;
            if ((key != SDLK_UNKNOWN && control->respondsToKey(key)) ||
                (pad >= 0 && control->respondsToGamepadButton(pad))) {
                taken = true;
            }
        }
    });
    return taken;
}

// Input looks controller buttons up by name, so the enum is translated to SDL's own string, such
// as "a".
bool padDown(const Input& input, SDL_GameControllerButton button) {
    return input.getGamepadButtonDown(SDL_GameControllerGetStringForButton(button));
}

bool padHeld(const Input& input, SDL_GameControllerButton button) {
    return input.getGamepadButton(SDL_GameControllerGetStringForButton(button));
}

// An object without a UI rectangle counts as a point at its transform's position.
Vec2 centreOf(const Object& object) {
    const auto rect = RectTransform::worldRectOf(object);
    return rect ? rect->center() : object.transform().position();
}

Button* buttonOn(Object* object) {
    return object != nullptr ? object->getComponent<Button>() : nullptr;
}

}  // namespace

std::vector<Button*> KeyboardNavigation::reachable(const World& world) {
    // Built once and shared by all the raycasts below, so every button is tested against the same
    // drawing order.
    const std::vector<UiDrawItem> items = UiDrawList::build(world);
    std::vector<std::pair<Vec2, Button*>> found;
    world.forEachObject([&](Object& object) {
        Button* button = object.getComponent<Button>();
        if (button == nullptr || !button->isActiveAndEnabled() || !button->interactable) return;
        // A button that calls nothing is a touch control's look (jump, duck), pressed by keys of
        // its own.
        if (button->onClick.empty() && button->onPress.empty()) return;
        const auto rect = RectTransform::worldRectOf(object);
        if (!rect || rect->empty()) return;
        Object* hit = UiDrawList::raycast(items, rect->center());
        // Compares the object that handles the hit, not the one that was hit, so a child drawn
        // over the centre need not rule its button out.
        if (hit == nullptr || PointerHandler::handlerObjectFor(*hit) != &object) return;
        found.emplace_back(rect->center(), button);
    });
    // y grows upwards, so it is negated to put higher rows first. Rows are fixed bands, not
    // distances between pairs, which keeps the order consistent for sorting: y 500 and 490 give
    // -12.5 and -12.25, both floored to -13, while 470 gives -11.75, floored to -12, the next row.
    // Buttons level in both row and x keep the world's order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        const float rowA = std::floor(-a.first.y / kRowHeight);
        const float rowB = std::floor(-b.first.y / kRowHeight);
        return rowA != rowB ? rowA < rowB : a.first.x < b.first.x;
    });
    std::vector<Button*> buttons;
    for (const auto& [centre, button] : found) buttons.push_back(button);
    return buttons;
}

KeyboardNavigation::Move KeyboardNavigation::requestedMove(const World& world,
                                                           const Input& input) const {
    struct Binding {
        SDL_Keycode key;
        SDL_GameControllerButton pad;
        Move move;
    };
    static constexpr std::array<Binding, 4> kArrows{{
        {SDLK_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, Move::Up},
        {SDLK_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, Move::Down},
        {SDLK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, Move::Left},
        {SDLK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Move::Right},
    }};
    // The first match wins, so one frame yields at most one move, and arrows go before Tab. Key
    // and d-pad are checked against the controls separately: a control that claims the Up key
    // leaves the d-pad's up free for menus.
    for (const Binding& b : kArrows) {
        if (input.getKeyDown(b.key) && !takenByControl(world, b.key, -1)) return b.move;
        if (padDown(input, b.pad) && !takenByControl(world, SDLK_UNKNOWN, int(b.pad))) {
            return b.move;
        }
    }
    if (input.getKeyDown(SDLK_TAB) && !takenByControl(world, SDLK_TAB, -1)) {
        const bool shift = input.getKey(SDLK_LSHIFT) || input.getKey(SDLK_RSHIFT);
        return shift ? Move::Previous : Move::Next;
    }
    return Move::None;
}

// Keeps focused_ and the flags on the buttons in step: the old button loses its ring before the
// new one gets it. Null clears the focus.
void KeyboardNavigation::setFocus(Button* button) {
    Object* now = button != nullptr ? &button->object() : nullptr;
    if (now == focused_.get()) return;
    if (Button* old = buttonOn(focused_.get())) old->setFocused(false);
    focused_ = now != nullptr ? now->ref() : Ref<Object>{};
    if (button != nullptr) button->setFocused(true);
}

void KeyboardNavigation::moveFocus(Move move, const std::vector<Button*>& candidates) {
    const auto at = std::find(candidates.begin(), candidates.end(), buttonOn(focused_.get()));
    // Moving needs a starting point in the list; step() calls this only when the focused button is
    // among the candidates.
    if (at == candidates.end()) return;
    const std::ptrdiff_t n = std::ptrdiff_t(candidates.size());
    const std::ptrdiff_t i = at - candidates.begin();
    if (move == Move::Next || move == Move::Previous) {
        // Going back is a step of n - 1, which keeps the remainder from turning negative: with 4
        // buttons, from index 0, (0 + 3) % 4 gives 3, the last one.
        const std::ptrdiff_t step = move == Move::Next ? 1 : n - 1;
        setFocus(candidates[std::size_t((i + step) % n)]);
        return;
    }
    const Vec2 direction = move == Move::Up     ? Vec2{0.0f, 1.0f}
                           : move == Move::Down ? Vec2{0.0f, -1.0f}
                           : move == Move::Left ? Vec2{-1.0f, 0.0f}
                                                : Vec2{1.0f, 0.0f};
    const Vec2 from = centreOf((*at)->object());
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* candidate : candidates) {
        if (candidate == *at) continue;
        const Vec2 d = centreOf(candidate->object()) - from;
        const float along = d.x * direction.x + d.y * direction.y;
        // Drops buttons behind the focus or level with it. Unlike Tab, the arrows do not wrap
        // around, so with nothing ahead the focus stays.
        if (along <= 1.0f) continue;
        // Straight ahead wins over a nearer button off to the side.
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        // Sideways distance costs double. Moving right, a button 200 ahead scores 200, while one
        // 100 ahead and 80 aside scores 100 + 160 = 260 and loses.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best != nullptr) setFocus(best);
}

bool KeyboardNavigation::pressRequested(const World& world, const Input& input) const {
    const bool alt = input.getKey(SDLK_LALT) || input.getKey(SDLK_RALT);
    for (const NavKey& k : kPressKeys) {
        // Alt+Enter is the fullscreen switch.
        if (alt && k.key != SDLK_SPACE) continue;
        if (input.getKeyDown(k.key) && !takenByControl(world, k.key, -1)) return true;
    }
    return padDown(input, SDL_CONTROLLER_BUTTON_A) &&
           !takenByControl(world, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_A);
}

// Handles one press at a time: while pressed_ holds a control, pressWanted is ignored and only the
// release is watched for.
void KeyboardNavigation::pressOrRelease(const Input& input, bool pressWanted) {
    if (pressed_.empty()) {
        Object* target = focused_.get();
        if (!pressWanted || target == nullptr) return;
        PointerPress press;
        press.pointerId = pointerId_;
        press.position = centreOf(*target);
        press.pressPosition = press.position;
        pressed_ = PressedControl::press(*target, press);
        return;
    }
    // The keys act as one: letting go of Enter while Space is still down does not end the press.
    const bool held = std::any_of(kPressKeys.begin(), kPressKeys.end(),
                                  [&](const NavKey& k) { return input.getKey(k.key); }) ||
                      padHeld(input, SDL_CONTROLLER_BUTTON_A);
    if (held) return;
    Object* target = pressed_.object();
    PointerPress press;
    // Must be the id used for the press, since Button::pointerUp ignores a pointer it does not
    // hold.
    press.pointerId = pointerId_;
    press.position = target != nullptr ? centreOf(*target) : Vec2{};
    press.pressPosition = press.position;
    // A click needs the focus to be still on the pressed object and that object to be active;
    // otherwise the button only gets its release.
    press.releasedOver =
        target != nullptr && target == focused_.get() && target->activeInHierarchy();
    pressed_.release(press);
}

void KeyboardNavigation::step(World& world, const Input& input, bool pointerPressed) {
    // Clearing the focus also means that a press key still held ends without a click, unless the
    // focus is back on the same button by then.
    if (pointerPressed && showing_) {
        showing_ = false;
        setFocus(nullptr);
    }
    const Move move = requestedMove(world, input);
    const bool pressWanted = pressRequested(world, input);
    // With no focus shown and no key pressed, the costly search for buttons is skipped, but a
    // press begun earlier must still get its release.
    if (!showing_ && move == Move::None && !pressWanted) {
        pressOrRelease(input, false);
        return;
    }
    // Searched afresh in each frame that gets here, because a panel may have opened or closed
    // since the last one.
    const std::vector<Button*> candidates = reachable(world);
    Button* current = buttonOn(focused_.get());
    const bool stillThere = current != nullptr && std::find(candidates.begin(), candidates.end(),
                                                            current) != candidates.end();
    if (!showing_ || !stillThere) {
        // The first key only shows where the focus is; a panel that changed starts afresh.
        const bool firstKey = !showing_;
        showing_ = true;
        const auto marked = std::find_if(candidates.begin(), candidates.end(),
                                         [](const Button* b) { return b->selected; });
        // With no candidates the focus becomes empty while showing_ stays true, so it reappears
        // without a key once a button can be reached.
        setFocus(marked != candidates.end() ? *marked
                 : candidates.empty()       ? nullptr
                                            : candidates.front());
        // Swallows the key that revealed the focus, so a first Enter does not press a button the
        // player had not seen marked. When the focus was already showing but its button was lost,
        // only the move is dropped: a press goes on to the newly focused button.
        if (firstKey) return;
    } else if (move != Move::None) {
        moveFocus(move, candidates);
    }
    // Comes after the move, so when both arrive in one frame the press lands on the new button.
    pressOrRelease(input, pressWanted);
}

// The buttons are not told that they lost the focus. showing_ is kept, so if it was on, the next
// step() marks a button without waiting for a key.
void KeyboardNavigation::forget() {
    focused_.reset();
    pressed_ = PressedControl{};
}

}  // namespace engine
