/*
 * Lets UI tests build a small interface in code, act on it and check which operations its bindings
 * called. The fixture is both a GoogleTest fixture and a test world with input and UI, and it
 * starts with one canvas. Each button is bound to a recorder found by the button's name, so a test
 * makes a button, taps or steps, then reads callsOf with that name.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/input/InputRegistration.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRegistration.hpp"
#include "engine/ui/UiSystem.hpp"
#include "harness/TestWorld.hpp"

namespace engine {

// Readable values in failure messages.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
// GoogleTest finds these printers through the namespace of the argument, so they must stay in
// engine beside the types they print.
inline void PrintTo(const UiRect& r, std::ostream* os) {
    *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace engine::test {

// Writes down the operations that bindings call, in order.
struct UiCallRecorder : Component {
    std::vector<std::string> calls;
    // Filled by changed() alone, so its indexes do not match those of calls: after a click and a
    // change, the number is values[0] but the entry is calls[1].
    std::vector<float> values;

    void clicked() { calls.push_back("click"); }
    void pressed() { calls.push_back("press"); }
    void released() { calls.push_back("release"); }
    void changed(float v) {
        calls.push_back("change");
        values.push_back(v);
    }
    // Bindings name operations by these strings, so they must match the ones that button() passes
    // to bind().
    static void reflect(ClassBuilder<UiCallRecorder>& c) {
        c.operation("clicked", &UiCallRecorder::clicked)
            .operation("pressed", &UiCallRecorder::pressed)
            .operation("released", &UiCallRecorder::released)
            .operation("changed", &UiCallRecorder::changed);
    }
};

// A world with Input and the UI system, one canvas and helpers that build small UIs in code.
class UiFixture : public ::testing::Test, public harness::TestWorld {
public:
    // The TestWorld base is complete before the members are set, so both systems exist by then.
    // The members input and ui hide the accessors of the same names, which is why the calls are
    // qualified.
    explicit UiFixture(InputSettings settings = {})
        : harness::TestWorld(harness::WorldSetup{}.withInput(std::move(settings)).withUi()),
          input(&TestWorld::input()),
          ui(&TestWorld::ui()) {
        registerUiComponents(registry());
        registerInputComponents(registry());
        // bind() writes this class name into its text, so the two must change together.
        registerClass<UiCallRecorder>("Recorder");
        canvas = &makeCanvas("Canvas");
    }

    Object& makeCanvas(const std::string& name, int sortingOrder = 0) {
        Object& o = create(name);
        o.addComponent<Canvas>().sortingOrder = sortingOrder;
        return o;
    }

    // A rectangle of `size` centred at `centre` (canvas units) under a full-canvas parent.
    RectTransform& element(Object& o, Vec2 centre, Vec2 size) {
        auto& rect = o.addComponent<RectTransform>();
        rect.setSizeDelta(size);
        const Transform* parent = o.transform().parent();
        const Vec2 parentCentre = parent ? parent->position() : Vec2{};
        // Turns a canvas position into an offset from the parent: a centre of (450, 300) under a
        // parent at (400, 300) gives (50, 0). The object must already have its parent when
        // element() is called.
        rect.setAnchoredPosition(centre - parentCentre);
        return rect;
    }

    Object& panel(const std::string& name, Object& parent, Vec2 centre, Vec2 size) {
        Object& o = create(name, &parent.transform());
        element(o, centre, size);
        o.addComponent<UiImage>();
        return o;
    }

    // A button whose click, press and release are written down by `recorderOf(name)`.
    Object& button(const std::string& name, Object& parent, Vec2 centre, Vec2 size = {200, 100}) {
        Object& o = panel(name, parent, centre, size);
        auto& b = o.addComponent<Button>();
        // The recorder sits on an object of its own, not on the button. Buttons with equal names
        // share one recorder, and their calls mix.
        UiCallRecorder& r = recorderOf(name);
        b.onClick.push_back(bind(r, "clicked"));
        b.onPress.push_back(bind(r, "pressed"));
        b.onRelease.push_back(bind(r, "released"));
        return o;
    }

    UiCallRecorder& recorderOf(const std::string& name) {
        const std::string holder = "Recorder-" + name;
        // Made on first request, so asking about a name that has no button creates an empty
        // recorder instead of failing.
        if (Object* found = find(holder)) return *found->getComponent<UiCallRecorder>();
        return create(holder).addComponent<UiCallRecorder>();
    }

    static Binding bind(UiCallRecorder& target, const std::string& operation) {
        Binding b;
        b.text = target.object().path() + "#Recorder." + operation;
        // Fills in the component and operation directly next to the text form, which for an object
        // at path P reads P#Recorder.clicked.
        b.component = refTo<Component>(&target);
        b.operation = operation;
        return b;
    }

    // Returns a copy, so a list taken earlier does not grow with later calls.
    std::vector<std::string> callsOf(const std::string& name) { return recorderOf(name).calls; }

    void frame() { stepFrames(1); }

    Input* input = nullptr;
    UiSystem* ui = nullptr;
    Object* canvas = nullptr;
};

}  // namespace engine::test
