#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Probe.hpp"
#include "harness/TestWorld.hpp"

namespace coretest {

// A test world with Probe registered, an empty journal, and scenes built by lambdas.
class ProbeWorld : public harness::TestWorld {
public:
    using Build = std::function<void(engine::World&)>;

    explicit ProbeWorld(std::uint64_t seed = 1);

    // An object with a probe labelled with the object's name.
    Probe& probed(const std::string& name, engine::Transform* parent = nullptr);
    static Probe& addProbe(engine::Object& object, const std::string& label);

    std::vector<std::string>& journal() { return Probe::journal(); }
    // The journal entries written since `mark` (a size taken earlier).
    std::vector<std::string> journalSince(std::size_t mark) const;

    // Makes `index` a scene the world can load; any other index is refused.
    void addScene(int index, Build build);

private:
    std::map<int, Build> scenes_;
};

}  // namespace coretest
