#include "ProbeWorld.hpp"

namespace coretest {

ProbeWorld::ProbeWorld(std::uint64_t seed) : harness::TestWorld(seed) {
    registerClass<Probe>("Probe");
    Probe::journal().clear();
}

Probe& ProbeWorld::probed(const std::string& name, engine::Transform* parent) {
    return addProbe(create(name, parent), name);
}

Probe& ProbeWorld::addProbe(engine::Object& object, const std::string& label) {
    // The label is set before attaching so that Awake, which runs at once, is journalled by name.
    auto probe = std::make_shared<Probe>();
    probe->label = label;
    Probe& ref = *probe;
    object.attach(std::move(probe));
    return ref;
}

std::vector<std::string> ProbeWorld::journalSince(std::size_t mark) const {
    const auto& entries = Probe::journal();
    return {entries.begin() + std::ptrdiff_t(std::min(mark, entries.size())), entries.end()};
}

}  // namespace coretest
