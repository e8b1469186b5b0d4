#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// The samples of a clip, shared by its copies: given when the clip is made, or made once by its
// synthesis, which the synth worker runs in the background (or the first thread to need the
// samples, when the worker has not begun them). Published samples never change, so any thread
// may read them once ifReady gives them; the audio thread only ever asks ifReady.
class ClipSamples : public std::enable_shared_from_this<ClipSamples> {
public:
    explicit ClipSamples(std::vector<float> made);
    ClipSamples(std::string clipName, std::size_t count, AudioClip::Synthesis synthesis);
    // A synthesis still running is asked to stop: nobody can hear its result.
    ~ClipSamples();
    ClipSamples(const ClipSamples&) = delete;
    ClipSamples& operator=(const ClipSamples&) = delete;

    const std::vector<float>* ifReady() const {
        return state_.load(std::memory_order_acquire) == State::Ready ? &samples_ : nullptr;
    }
    bool failed() const { return state_.load(std::memory_order_acquire) == State::Failed; }
    // Waits for the samples, or makes them here when nobody has begun; throws AudioError when
    // the synthesis failed.
    const std::vector<float>& wait();
    // Hands the synthesis to the worker; with `first`, ahead of everything queued.
    void queue(bool first);

    // For the synth worker: takes the synthesis when nobody has begun it.
    bool begin(std::shared_ptr<const AudioClip::Synthesis>& synthesis, std::stop_source& stop);
    // Runs a synthesis, catching what it throws into `error`.
    static std::vector<float> run(const AudioClip::Synthesis& synthesis, std::stop_token stop,
                                  std::string& error);
    // Publishes the worker's result; a run stopped while the clip is still wanted (the worker
    // shutting down) goes back to waiting for someone to make it.
    void finish(std::vector<float> made, std::string error, bool stopped);

private:
    enum class State { Queued, Running, Ready, Failed };

    void publish(std::vector<float> made, std::string error);

    std::string name_;
    std::size_t count_ = 0;
    std::shared_ptr<const AudioClip::Synthesis> synthesis_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::stop_source stop_;
    std::atomic<State> state_{State::Ready};
    std::vector<float> samples_;
    std::string error_;
};

}  // namespace engine
