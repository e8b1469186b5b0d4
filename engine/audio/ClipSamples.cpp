#include "engine/audio/ClipSamples.hpp"

#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <deque>
#include <thread>

#include "engine/audio/AudioError.hpp"

namespace engine {

namespace {

// The cores this process may run on (fewer than the machine's under taskset or a container's
// CPU set).
unsigned usableCores() {
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return unsigned(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

// Synthesis gives way to the game's own threads where cores are few: a worker at niceness 10 gets
// about a tenth of a core that the game also wants. (Linux keeps a niceness per thread; raising
// it needs no rights.)
void yieldToTheGame() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

// The threads that synthesise clips in the background: one to three of them, leaving a core to
// the game, started with the first synthesised clip and stopped (a run in progress told to stop)
// at exit. They take clips from the front of one queue; a clip something wants to play now is put
// in front again.
class SynthWorker {
public:
    static SynthWorker& instance() {
        static SynthWorker worker;
        return worker;
    }

    void submit(std::weak_ptr<ClipSamples> job, bool first) {
        {
            const std::lock_guard lock(mutex_);
            if (threads_.empty()) start();
            if (first) {
                queue_.push_front(std::move(job));
            } else {
                queue_.push_back(std::move(job));
            }
        }
        wake_.notify_one();
    }

    ~SynthWorker() {
        for (std::jthread& thread : threads_) thread.request_stop();
        wake_.notify_all();
    }  // the jthreads join here

private:
    SynthWorker() = default;

    void start() {
        const unsigned cores = std::max(1u, usableCores());
        const unsigned count = std::clamp(cores - 1, 1u, 3u);
        for (unsigned i = 0; i < count; ++i) {
            threads_.emplace_back([this](std::stop_token stop) { work(stop); });
        }
    }

    void work(std::stop_token shutdown) {
        yieldToTheGame();
        while (true) {
            std::weak_ptr<ClipSamples> next;
            {
                std::unique_lock lock(mutex_);
                if (!wake_.wait(lock, shutdown, [this] { return !queue_.empty(); })) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            std::shared_ptr<const AudioClip::Synthesis> synthesis;
            std::stop_source stop;
            {
                const std::shared_ptr<ClipSamples> job = next.lock();
                if (!job || !job->begin(synthesis, stop)) continue;
            }
            // Holding only a weak reference while it runs: when the last copy of the clip goes,
            // its samples are dropped and the run is told to stop.
            std::string error;
            std::vector<float> made;
            {
                const std::stop_callback onShutdown(shutdown, [&stop] { stop.request_stop(); });
                made = ClipSamples::run(*synthesis, stop.get_token(), error);
            }
            if (const std::shared_ptr<ClipSamples> job = next.lock()) {
                job->finish(std::move(made), std::move(error), stop.stop_requested());
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::weak_ptr<ClipSamples>> queue_;
    std::vector<std::jthread> threads_;  // last: they stop and join before the queue goes
};

}  // namespace

ClipSamples::ClipSamples(std::vector<float> made) : samples_(std::move(made)) {}

ClipSamples::ClipSamples(std::string clipName, std::size_t count, AudioClip::Synthesis synthesis)
    : name_(std::move(clipName)),
      count_(count),
      synthesis_(std::make_shared<const AudioClip::Synthesis>(std::move(synthesis))),
      state_(State::Queued) {}

ClipSamples::~ClipSamples() {
    stop_.request_stop();
}

void ClipSamples::queue(bool first) {
    if (state_.load(std::memory_order_acquire) != State::Queued) return;
    SynthWorker::instance().submit(weak_from_this(), first);
}

bool ClipSamples::begin(std::shared_ptr<const AudioClip::Synthesis>& synthesis,
                        std::stop_source& stop) {
    const std::lock_guard lock(mutex_);
    if (state_.load(std::memory_order_relaxed) != State::Queued) return false;
    state_.store(State::Running, std::memory_order_relaxed);
    synthesis = synthesis_;
    stop = stop_;
    return true;
}

std::vector<float> ClipSamples::run(const AudioClip::Synthesis& synthesis, std::stop_token stop,
                                    std::string& error) {
    try {
        return synthesis(std::move(stop));
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    return {};
}

void ClipSamples::finish(std::vector<float> made, std::string error, bool stopped) {
    const std::lock_guard lock(mutex_);
    if (stopped) {
        // A fresh stop source: the old one is spent.
        stop_ = std::stop_source();
        state_.store(State::Queued, std::memory_order_relaxed);
        done_.notify_all();
        return;
    }
    publish(std::move(made), std::move(error));
}

void ClipSamples::publish(std::vector<float> made, std::string error) {
    if (error.empty() && made.size() != count_) {
        error = "the synthesis made " + std::to_string(made.size()) + " samples instead of " +
                std::to_string(count_);
    }
    if (error.empty()) {
        samples_ = std::move(made);
        synthesis_.reset();
        state_.store(State::Ready, std::memory_order_release);
    } else {
        error_ = std::move(error);
        synthesis_.reset();
        state_.store(State::Failed, std::memory_order_release);
    }
    done_.notify_all();
}

const std::vector<float>& ClipSamples::wait() {
    if (const std::vector<float>* made = ifReady()) return *made;
    std::unique_lock lock(mutex_);
    while (true) {
        const State state = state_.load(std::memory_order_relaxed);
        if (state == State::Ready) return samples_;
        if (state == State::Failed) {
            throw AudioError("audio clip \"" + name_ + "\": cannot be made: " + error_);
        }
        if (state == State::Queued) {
            // Nobody has begun: quicker to make it here than to wait for a turn in the queue.
            state_.store(State::Running, std::memory_order_relaxed);
            const std::shared_ptr<const AudioClip::Synthesis> synthesis = synthesis_;
            lock.unlock();
            std::string error;
            std::vector<float> made = run(*synthesis, std::stop_token(), error);
            lock.lock();
            publish(std::move(made), std::move(error));
            continue;
        }
        done_.wait(lock);
    }
}

}  // namespace engine
