/*
 * Records the hooks a probe receives. note() adds the hook to the probe's own list and to the
 * shared journal before it runs the test's action, so an action already sees its hook counted.
 */
#include "Probe.hpp"

#include <algorithm>

namespace coretest {

std::vector<std::string>& Probe::journal() {
    static std::vector<std::string> entries;
    return entries;
}

int Probe::count(const std::string& hook) const {
    return int(std::count(hooks.begin(), hooks.end(), hook));
}

void Probe::mark(const std::string& event) const {
    journal().push_back(label + ":" + event);
}

void Probe::note(const std::string& hook, const Action& action) {
    hooks.push_back(hook);
    mark(hook);
    if (action) action(*this);
}

}  // namespace coretest
