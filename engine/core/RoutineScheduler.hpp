#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Routine.hpp"

namespace engine {

class Component;
struct Time;

using RoutineId = std::uint64_t;

// Runs the waiting routines of a world. Routines resume in the order they were started.
class RoutineScheduler {
public:
    using FailureHandler = std::function<void(Component& owner, std::exception_ptr failure)>;

    RoutineScheduler(const Time& time, FailureHandler onFailure);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; returns 0 when it already finished.
    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    void stopEverything();

    // Resumes every routine whose wait has elapsed (only routines that waited in an earlier frame).
    void resumeDue();

    std::size_t running() const;
    bool isRunning(RoutineId id) const;

    double clock(WaitKind kind) const;
    std::int64_t frame() const;

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Component* owner;
        bool cancelled = false;
    };

    bool due(const Entry& entry) const;
    // Resumes one routine; returns false when it has finished (or failed).
    bool resume(Entry& entry);
    void sweep();

    const Time& time_;
    FailureHandler onFailure_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
