#pragma once

#include <string>
#include <vector>

#include "Probe.hpp"
#include "harness/TestWorld.hpp"

namespace coretest {

// A test world with Probe registered and an empty journal, and the journal's readers.
class ProbeWorld : public harness::TestWorld {
public:
    explicit ProbeWorld(std::uint64_t seed = 1);

    // An object with a probe labelled with the object's name.
    Probe& probed(const std::string& name, engine::Transform* parent = nullptr);
    static Probe& addProbe(engine::Object& object, const std::string& label);

    std::vector<std::string>& journal() { return Probe::journal(); }
    // The journal entries written since `mark` (a size taken earlier).
    std::vector<std::string> journalSince(std::size_t mark) const;
};

}  // namespace coretest
