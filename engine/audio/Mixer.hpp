#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// One call of play, playOneShot or stop, as the game asked for it.
struct PlayRecord {
    enum Kind { Play, OneShot, Stop };

    int owner = 0;
    std::string clip;  // the clip's name; empty for stop and for a play without a clip
    Kind kind = Play;
    float volume = 1.0f;  // for a one-shot: the owner's volume times its volume scale
    float pitch = 1.0f;
};

// Mixes the game's voices into the stereo output. Each owner (an audio source) has one main voice
// and any number of overlapping one-shots, and a volume and pitch that apply to all of them live.
// The game thread calls everything but render; the audio thread calls render.
//
// A voice whose clip is still being synthesised waits at its start, sounding nothing, and begins
// from its first frame as soon as the samples are there; render never waits for them. It counts
// as playing meanwhile, and stopping it before it began means it is never heard.
class Mixer {
public:
    static constexpr int kDefaultVoiceLimit = 32;
    static constexpr float kMaxPitch = 8.0f;

    explicit Mixer(int voiceLimit = kDefaultVoiceLimit);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Restarts the owner's main voice from the beginning with `clip` (the voice it replaces fades
    // out) and sets the owner's volume (0..1) and pitch (0..kMaxPitch; 2 is an octave up and half
    // the length, 0 holds the voice still). A null or empty clip only stops the main voice.
    void play(int owner, std::shared_ptr<const AudioClip> clip, float volume, float pitch,
              bool loop);
    // Adds a voice that plays `clip` once to its end, at the owner's volume times `volumeScale`
    // and at the owner's pitch. Not affected by stop or by later plays.
    void playOneShot(int owner, std::shared_ptr<const AudioClip> clip, float volumeScale);
    // Fades out the owner's main voice; its one-shots go on.
    void stop(int owner);
    // Whether the owner's main voice is sounding: a loop until it is stopped, a non-looping clip
    // until its end.
    bool isPlaying(int owner) const;
    void setVolume(int owner, float volume);
    void setPitch(int owner, float pitch);
    // Stops every voice of the owner and forgets its volume and pitch (the source is gone).
    void releaseOwner(int owner);

    void setMasterVolume(float volume);
    float masterVolume() const;
    // Main voices and one-shots now sounding; at most the voice limit. Starting a voice beyond the
    // limit drops the oldest one-shot, or the oldest main voice when there is no one-shot.
    int voiceCount() const;

    // Writes `frames` interleaved stereo frames: all voices mixed, times the master volume,
    // softly limited into -1..1.
    void render(float* stereo, int frames);
    // The same for a device that plays into nowhere: nobody hears it, so a voice whose clip is
    // still being synthesised moves on as though it sounded, and when voices end depends only on
    // the clips' lengths, never on how soon their samples are made.
    void renderUnheard(float* stereo, int frames);
    // Moves every voice on by `frames` without mixing anything, for a device that plays into
    // nowhere and never will: no samples are read, so none need making. Plays end when they
    // would have ended heard.
    void advanceUnheard(int frames);
    // Unheard, a play does not hurry its clip's synthesis.
    void setHeard(bool heard) { heard_ = heard; }

    // Every play, one-shot and stop in call order (game thread only); the oldest half is dropped
    // when it grows past kMaxRecords.
    static constexpr std::size_t kMaxRecords = 1 << 16;
    const std::vector<PlayRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

private:
    enum class Role { Main, OneShot, Tail };  // a tail is fading out and then removed
    struct Voice {
        Role role = Role::Main;
        int owner = 0;
        std::uint64_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t position = 0;  // frames, 32.32 fixed point
        std::uint64_t step = 0;
        bool loop = false;
        bool begun = true;     // false while it waits for its clip's samples
        bool holding = false;  // ran off a non-silent end: holds its last frame while fading
        float volumeScale = 1.0f;
        float fade = 1.0f;
        float fadeStep = 0.0f;  // per frame; above 0 fading in, below 0 fading out
        int fadeFrames = 0;     // left until the fade is done
        float gain = 1.0f;
        float gainTarget = 1.0f;
        float gainStep = 0.0f;
        int gainFrames = 0;
    };
    struct OwnerState {
        float volume = 1.0f;
        float pitch = 1.0f;
    };

    void record(int owner, const AudioClip* clip, PlayRecord::Kind kind, float volume, float pitch);
    OwnerState& ownerState(int owner);
    void startVoice(int owner, bool main, std::shared_ptr<const AudioClip> clip, bool loop,
                    float volumeScale);
    void retireMainVoice(int owner);
    void applyOwnerSettings(int owner);
    void makeRoomForVoice();
    static void retire(Voice& voice);
    // A clip that does not start at silence starts with a short ramp.
    static void fadeIn(Voice& voice);
    void removeVoice(std::size_t index);
    void renderAll(float* stereo, int frames, bool heard);
    static bool renderVoice(Voice& voice, float* stereo, int frames, bool heard);
    static bool skipUnmade(Voice& voice, int frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::unordered_map<int, OwnerState> owners_;
    std::vector<PlayRecord> records_;
    std::uint64_t nextSerial_ = 0;
    int voiceLimit_;
    float masterTarget_ = 1.0f;
    float masterGain_ = 1.0f;
    bool heard_ = true;
};

}  // namespace engine
