#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace coretest {

// A component that notes every hook it receives, in its own list and as "label:Hook" in the
// journal shared by all probes of a test, and runs whatever action a test hangs on a hook.
class Probe : public engine::Component {
public:
    using Action = std::function<void(Probe&)>;

    // Shared by every probe, copies included; ProbeWorld empties it for each test.
    static std::vector<std::string>& journal();

    std::string label;
    std::vector<std::string> hooks;
    Action onAwake, onStart, onFixedUpdate, onUpdate, onDestroy;

    void Awake() override { note("Awake", onAwake); }
    void Start() override { note("Start", onStart); }
    void FixedUpdate() override { note("FixedUpdate", onFixedUpdate); }
    void Update() override { note("Update", onUpdate); }
    void OnDestroy() override { note("OnDestroy", onDestroy); }

    int count(const std::string& hook) const;
    // Writes "label:event" to the journal, for routines and actions that want to show when they
    // ran.
    void mark(const std::string& event) const;

    static void reflect(engine::ClassBuilder<Probe>& c) { c.field("label", &Probe::label); }

private:
    void note(const std::string& hook, const Action& action);
};

}  // namespace coretest
