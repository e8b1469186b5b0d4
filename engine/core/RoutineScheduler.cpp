/*
 * Runs coroutines in the order they were started and moves each one on when its wait is over. A
 * co_await records in the coroutine's promise when to wake; resumeDue checks that record against
 * the shared Time and lets resume run the coroutine to its next wait. Ending a routine takes two
 * steps: its entry is flagged as cancelled, and sweep destroys the frame later, when no routine is
 * on the stack.
 */
#include "engine/core/RoutineScheduler.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// Reads the promise's scheduler pointer, so start has to set it before the first resume. At scaled
// time 2.0, wait(0.5f) stores wakeAt 2.5.
void RoutineWait::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.waitKind = kind;
    promise.suspendedFrame = promise.scheduler->frame();
    promise.wakeAt = promise.scheduler->clock(kind) + seconds;
}

RoutineScheduler::RoutineScheduler(const Time& time, FailureHandler onFailure)
    : time_(time), onFailure_(std::move(onFailure)) {}

RoutineScheduler::~RoutineScheduler() {
    stopEverything();
}

double RoutineScheduler::clock(WaitKind kind) const {
    return kind == WaitKind::Unscaled ? time_.unscaledTime : time_.time;
}

std::int64_t RoutineScheduler::frame() const {
    return time_.frameCount;
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    handle.promise().scheduler = this;
    const RoutineId id = nextId_++;
    // Listed before it runs, so the routine can already be stopped, by itself or with its owner,
    // during its first stretch.
    entries_.push_back({id, handle, &owner});
    // The entry may move while the routine runs (it can start others), so find it again after.
    Entry entry = entries_.back();
    const bool alive = resume(entry);
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != entries_.end()) {
        if (!alive) it->cancelled = true;
        it->cancelled = it->cancelled || entry.cancelled;
    }
    sweep();
    return alive ? id : 0;
}

bool RoutineScheduler::resume(Entry& entry) {
    // A depth rather than a flag, because a routine can start another one and so nest resume.
    ++resumeDepth_;
    entry.handle.resume();
    --resumeDepth_;
    // Still readable after the coroutine ends: final_suspend keeps the frame until sweep destroys
    // it.
    auto& promise = entry.handle.promise();
    if (promise.failure) {
        auto failure = std::exchange(promise.failure, nullptr);
        if (onFailure_) onFailure_(*entry.owner, failure);
        return false;
    }
    return !entry.handle.done();
}

bool RoutineScheduler::due(const Entry& entry) const {
    // A component marked for removal gets no further callbacks; its routines end with it.
    if (entry.owner->destroyed()) return false;
    const auto& promise = entry.handle.promise();
    // A wait begun in frame 10 resumes in frame 11 at the earliest, even wait(0), so a loop of
    // zero waits cannot hold up the frame.
    if (promise.suspendedFrame >= time_.frameCount) return false;
    switch (promise.waitKind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Scaled:
        case WaitKind::Unscaled:
            return clock(promise.waitKind) >= promise.wakeAt;
    }
    return false;
}

void RoutineScheduler::resumeDue() {
    // Routines started while resuming wait for the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].cancelled || !due(entries_[i])) continue;
        // A copy, since a routine started inside resume can make entries_ reallocate.
        Entry entry = entries_[i];
        const bool alive = resume(entry);
        if (!alive) entries_[i].cancelled = true;
    }
    sweep();
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry.id == id) entry.cancelled = true;
    }
    sweep();
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry.owner == &owner) entry.cancelled = true;
    }
    sweep();
}

void RoutineScheduler::stopEverything() {
    for (auto& entry : entries_) entry.cancelled = true;
    sweep();
}

void RoutineScheduler::sweep() {
    // A routine that stops itself (or its owner) is still on the stack: destroy frames only once
    // no routine is running.
    if (resumeDepth_ > 0) return;
    auto firstDead = std::stable_partition(entries_.begin(), entries_.end(),
                                           [](const Entry& e) { return !e.cancelled; });
    // Taken out of the list first: destroying a frame runs the destructors of its locals, and
    // those may call back into the scheduler.
    std::vector<Entry> dead(firstDead, entries_.end());
    entries_.erase(firstDead, entries_.end());
    for (auto& entry : dead) entry.handle.destroy();
}

std::size_t RoutineScheduler::running() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(),
                                     [](const Entry& e) { return !e.cancelled; }));
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id && !e.cancelled; });
}

}  // namespace engine
