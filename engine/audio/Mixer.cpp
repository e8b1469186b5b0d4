/*
 * Mixes voices into interleaved stereo: play and playOneShot add a voice, and each render call
 * adds its samples to the buffer, then applies master gain and the limiter. A voice has a fade,
 * which hides clicks at its start and end, and a gain, which follows its owner's volume; both move
 * linearly per frame. Stopping turns a voice into a Tail that fades out and is then removed, so
 * ending a sound never cuts the waveform. Control calls and rendering share voices_ and owners_
 * under mutex_, which the public methods lock and the private helpers expect to be held already.
 */
#include "engine/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Ramp lengths of 3 ms and 5 ms, counted in frames.
constexpr int kFadeInFrames = AudioClip::kSampleRate * 3 / 1000;
constexpr int kFadeOutFrames = AudioClip::kSampleRate * 5 / 1000;
constexpr int kGainRampFrames = AudioClip::kSampleRate * 5 / 1000;
// A clip edge quieter than this starts or ends without a ramp; the jump is inaudible.
constexpr float kSilentLevel = 0.002f;
constexpr float kLimiterKnee = 0.8f;
// Positions are fixed point: the upper 32 bits hold the frame and the lower 32 the fraction
// between frames. kFraction scales those lower bits to 0..1, and kOne is a step of one whole
// frame.
constexpr float kFraction = 1.0f / 4294967296.0f;
constexpr std::uint64_t kOne = std::uint64_t(1) << 32;

// NaN needs its own case because std::clamp would hand it back unchanged, and it would then spread
// through every sum it touches.
float clampLevel(float value, float high) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, high);
}

// Pitch 1 gives kOne, and pitch 0.5 gives half of it, so each source frame spans two output
// frames. Pitch 0 gives a step of 0: the voice stays in place and does not end by itself.
std::uint64_t pitchStep(float pitch) {
    return std::uint64_t(std::llround(double(clampLevel(pitch, Mixer::kMaxPitch)) * double(kOne)));
}

bool frameIsSilent(const float* samples, int channels, std::int64_t frame) {
    for (int c = 0; c < channels; ++c) {
        if (std::abs(samples[std::size_t(frame * channels + c)]) > kSilentLevel) return false;
    }
    return true;
}

// Linear below the knee, then bending smoothly towards 1 so that a pile of loud voices never
// wraps or hard-clips.
float softLimit(float x) {
    const float a = std::abs(x);
    if (a <= kLimiterKnee) return x;
    // With the knee at 0.8, an input of 1.0 gives over = 1 and a result of 0.8 + 0.2 * 1/2 = 0.9;
    // an input of 1.8 gives over = 5 and about 0.967.
    const float over = (a - kLimiterKnee) / (1.0f - kLimiterKnee);
    return std::copysign(kLimiterKnee + (1.0f - kLimiterKnee) * over / (1.0f + over), x);
}

// The state of both ramps, copied out of a voice for one stretch of frames and read back
// afterwards, so a stretch must not run past the end of either ramp.
struct Ramp {
    float fade;
    float fadeStep;
    float gain;
    float gainStep;
};

// The frames whose position stays below the clip's last frame, where both interpolation
// neighbours lie inside the clip. Specialised for the usual steady voice, which needs no ramp.
template <int Channels, bool Ramped>
void mixInside(const float* samples, std::uint64_t& position, std::uint64_t step, Ramp& ramp,
               float* out, int frames) {
    float fade = ramp.fade;
    float gain = ramp.gain;
    for (int i = 0; i < frames; ++i) {
        const std::size_t at = std::size_t(position >> 32) * Channels;
        // Dropping the lowest bit makes the fraction fit a signed 32-bit integer without turning
        // negative, and the doubled scale makes up for it: a half, 2^31, becomes 2^30 and then
        // 2^30 * 2^-31 = 0.5.
        const float t = float(std::int32_t(std::uint32_t(position) >> 1)) * (2.0f * kFraction);
        const float amplitude = fade * gain;
        if constexpr (Channels == 1) {
            const float v = (samples[at] + (samples[at + 1] - samples[at]) * t) * amplitude;
            out[2 * i] += v;
            out[2 * i + 1] += v;
        } else {
            out[2 * i] += (samples[at] + (samples[at + 2] - samples[at]) * t) * amplitude;
            out[2 * i + 1] +=
                (samples[at + 1] + (samples[at + 3] - samples[at + 1]) * t) * amplitude;
        }
        position += step;
        if constexpr (Ramped) {
            fade += ramp.fadeStep;
            gain += ramp.gainStep;
        }
    }
    ramp.fade = fade;
    ramp.gain = gain;
}

// A steady voice at its own pitch on a whole frame: nothing to interpolate.
template <int Channels>
void mixUnity(const float* samples, float amplitude, float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        if constexpr (Channels == 1) {
            const float v = samples[i] * amplitude;
            out[2 * i] += v;
            out[2 * i + 1] += v;
        } else {
            out[2 * i] += samples[2 * i] * amplitude;
            out[2 * i + 1] += samples[2 * i + 1] * amplitude;
        }
    }
}

// Chooses the cheapest loop that gives the right result. The unity case needs a zero fraction as
// well as a step of one frame, since a voice between two frames must still interpolate.
template <int Channels>
void mixInside(const float* samples, std::uint64_t& position, std::uint64_t step, Ramp& ramp,
               float* out, int frames) {
    if (ramp.fadeStep != 0.0f || ramp.gainStep != 0.0f) {
        mixInside<Channels, true>(samples, position, step, ramp, out, frames);
    } else if (step == kOne && std::uint32_t(position) == 0) {
        mixUnity<Channels>(samples + std::size_t(position >> 32) * Channels, ramp.fade * ramp.gain,
                           out, frames);
        // mixUnity does not see the position, so it is moved on here by the frames just mixed.
        position += step * std::uint64_t(frames);
    } else {
        mixInside<Channels, false>(samples, position, step, ramp, out, frames);
    }
}

// Any frame, including the last one, whose right neighbour is the first frame of a loop or the
// last frame held.
void mixEdge(const float* samples, int channels, std::int64_t count, bool loop,
             std::uint64_t& position, std::uint64_t step, Ramp& ramp, float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        const auto frame = std::int64_t(position >> 32);
        // A clip of one frame gets itself as its neighbour, looped or not, so no read goes past
        // the data.
        const std::int64_t next = frame + 1 < count ? frame + 1 : (loop ? 0 : count - 1);
        const float t = float(std::uint32_t(position)) * kFraction;
        const float amplitude = ramp.fade * ramp.gain;
        for (int c = 0; c < 2; ++c) {
            const int channel = channels == 2 ? c : 0;
            const float a = samples[std::size_t(frame * channels + channel)];
            const float b = samples[std::size_t(next * channels + channel)];
            out[2 * i + c] += (a + (b - a) * t) * amplitude;
        }
        position += step;
        ramp.fade += ramp.fadeStep;
        ramp.gain += ramp.gainStep;
    }
}

// Counts the output frames that start below the limit, rounding up: with 2.5 frames to go and a
// step of 1 the answer is 3, at offsets 0, 1 and 2. The position must be below the limit, or the
// unsigned difference wraps. A step of 0 never gets there, so the cap is returned.
int framesBelow(std::uint64_t position, std::uint64_t limit, std::uint64_t step, int most) {
    if (step == 0) return most;
    const std::uint64_t frames = (limit - position + step - 1) / step;
    return int(std::min<std::uint64_t>(frames, std::uint64_t(most)));
}

}  // namespace

Mixer::Mixer(int voiceLimit) : voiceLimit_(std::max(1, voiceLimit)) {
    // makeRoomForVoice leaves fewer than voiceLimit_ sounding voices and fewer than voiceLimit_
    // tails before one is added, so this capacity is never outgrown and starting a sound does not
    // reallocate the vector.
    voices_.reserve(std::size_t(voiceLimit_) * 2 + 2);
}

void Mixer::record(int owner, const AudioClip* clip, PlayRecord::Kind kind, float volume,
                   float pitch) {
    // Dropping the older half in one go keeps the list bounded without shifting all of it on every
    // new record.
    if (records_.size() >= kMaxRecords) {
        records_.erase(records_.begin(), records_.begin() + std::ptrdiff_t(kMaxRecords / 2));
    }
    records_.push_back({owner, clip ? clip->name() : std::string(), kind, volume, pitch});
}

Mixer::OwnerState& Mixer::ownerState(int owner) {
    return owners_[owner];
}

void Mixer::play(int owner, std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                 bool loop) {
    const float v = clampLevel(volume, 1.0f);
    const float p = clampLevel(pitch, kMaxPitch);
    record(owner, clip.get(), PlayRecord::Play, v, p);
    const std::lock_guard lock(mutex_);
    OwnerState& state = ownerState(owner);
    state.volume = v;
    state.pitch = p;
    // The old main voice must be retired before the settings are applied: tails are skipped there,
    // so it fades out at its old pitch and gain while the owner's one-shots take the new ones. A
    // null or empty clip therefore just ends the main voice.
    retireMainVoice(owner);
    applyOwnerSettings(owner);
    if (clip && !clip->empty()) startVoice(owner, true, std::move(clip), loop, 1.0f);
}

void Mixer::playOneShot(int owner, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // A scale of up to 4 can lift a one-shot above full level; the limiter in renderAll bends the
    // sum back below 1.
    const float scale = clampLevel(volumeScale, 4.0f);
    const std::lock_guard lock(mutex_);
    const OwnerState& state = ownerState(owner);
    record(owner, clip.get(), PlayRecord::OneShot, state.volume * scale, state.pitch);
    if (clip && !clip->empty()) startVoice(owner, false, std::move(clip), false, scale);
}

void Mixer::stop(int owner) {
    const std::lock_guard lock(mutex_);
    // Looked up with find because ownerState would create an entry for an owner that has never
    // played.
    const auto found = owners_.find(owner);
    const OwnerState state = found == owners_.end() ? OwnerState{} : found->second;
    record(owner, nullptr, PlayRecord::Stop, state.volume, state.pitch);
    retireMainVoice(owner);
}

// A stopped main voice is already a Tail, so this turns false at once, even while the fade-out can
// still be heard.
bool Mixer::isPlaying(int owner) const {
    const std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.role == Role::Main && v.owner == owner; });
}

void Mixer::setVolume(int owner, float volume) {
    const std::lock_guard lock(mutex_);
    ownerState(owner).volume = clampLevel(volume, 1.0f);
    applyOwnerSettings(owner);
}

void Mixer::setPitch(int owner, float pitch) {
    const std::lock_guard lock(mutex_);
    ownerState(owner).pitch = clampLevel(pitch, kMaxPitch);
    applyOwnerSettings(owner);
}

// Unlike stop, this ends one-shots too. Their tails no longer need the owner's settings, so the
// entry can go while they are still fading.
void Mixer::releaseOwner(int owner) {
    const std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.owner == owner && v.role != Role::Tail) retire(v);
    }
    owners_.erase(owner);
}

void Mixer::setMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    masterTarget_ = clampLevel(volume, 1.0f);
}

float Mixer::masterVolume() const {
    const std::lock_guard lock(mutex_);
    return masterTarget_;
}

int Mixer::voiceCount() const {
    const std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [](const Voice& v) { return v.role != Role::Tail; }));
}

// The fade-out is as long as the current level calls for, so its slope stays about the same: a
// voice caught halfway through its fade-in, at 0.5, takes half of kFadeOutFrames. At level 0 no
// frames are left and renderVoice drops the voice.
void Mixer::retire(Voice& voice) {
    voice.role = Role::Tail;
    voice.fadeFrames = int(std::ceil(voice.fade * kFadeOutFrames));
    voice.fadeStep = voice.fadeFrames > 0 ? -voice.fade / float(voice.fadeFrames) : 0.0f;
}

void Mixer::fadeIn(Voice& voice) {
    voice.fade = 0.0f;
    voice.fadeFrames = kFadeInFrames;
    voice.fadeStep = 1.0f / float(kFadeInFrames);
}

// Moves the last voice into the gap, so the order of voices_ means nothing and age is read from
// serial. A loop that removes at an index must look at that index again.
void Mixer::removeVoice(std::size_t index) {
    if (index + 1 != voices_.size()) voices_[index] = std::move(voices_.back());
    voices_.pop_back();
}

void Mixer::retireMainVoice(int owner) {
    for (Voice& v : voices_) {
        if (v.owner == owner && v.role == Role::Main) retire(v);
    }
}

// Pitch changes at once, while gain starts a new ramp from wherever it is now, even in the middle
// of an earlier one. Skipping tails also protects a voice that holds its last frame: it is retired
// by then, and its step must stay 0.
void Mixer::applyOwnerSettings(int owner) {
    const OwnerState& state = ownerState(owner);
    for (Voice& v : voices_) {
        if (v.owner != owner || v.role == Role::Tail) continue;
        v.step = pitchStep(state.pitch);
        v.gainTarget = state.volume * v.volumeScale;
        v.gainFrames = v.gainTarget == v.gain ? 0 : kGainRampFrames;
        v.gainStep = v.gainFrames > 0 ? (v.gainTarget - v.gain) / float(kGainRampFrames) : 0.0f;
    }
}

// Makes room in two stages: sounding voices over the limit become tails, then the oldest tails
// over the limit are cut. One-shots go before main voices whatever their age, so a long-running
// loop outlives a newer effect. The constructor's minimum limit of 1 guarantees that each loop
// finds a voice to take.
void Mixer::makeRoomForVoice() {
    const auto oldest = [this](Role role) {
        Voice* found = nullptr;
        for (Voice& v : voices_) {
            if (v.role == role && (!found || v.serial < found->serial)) found = &v;
        }
        return found;
    };
    int sounding = int(std::count_if(voices_.begin(), voices_.end(),
                                     [](const Voice& v) { return v.role != Role::Tail; }));
    while (sounding >= voiceLimit_) {
        Voice* victim = oldest(Role::OneShot);
        if (!victim) victim = oldest(Role::Main);
        retire(*victim);
        --sounding;
    }
    // Tails last a few milliseconds; only a burst of plays within that time can pile them up.
    while (int(voices_.size()) - sounding >= voiceLimit_) {
        removeVoice(std::size_t(oldest(Role::Tail) - voices_.data()));
    }
}

void Mixer::startVoice(int owner, bool main, std::shared_ptr<const AudioClip> clip, bool loop,
                       float volumeScale) {
    makeRoomForVoice();
    const OwnerState& state = ownerState(owner);
    Voice v;
    v.role = main ? Role::Main : Role::OneShot;
    v.owner = owner;
    v.serial = nextSerial_++;
    v.step = pitchStep(state.pitch);
    v.loop = loop;
    v.volumeScale = volumeScale;
    // Gain starts at its target; a ramp here would only add to the fade-in that already covers the
    // start.
    v.gain = v.gainTarget = state.volume * volumeScale;
    if (const std::vector<float>* samples = clip->readySamples()) {
        if (!frameIsSilent(samples->data(), clip->channels(), 0)) fadeIn(v);
    } else {
        // The level of the first frame is not known yet, so renderVoice decides on the fade-in
        // once the samples are there.
        v.begun = false;
        if (heard_) clip->hurry();
    }
    v.clip = std::move(clip);
    voices_.push_back(std::move(v));
}

// Moves a voice on as if it had been mixed, and returns false once it has ended. For a clip of 100
// frames at pitch 1, two skips of 60 reach 120: a single play is over, a loop goes on from frame
// 20.
bool Mixer::skipUnmade(Voice& v, int frames) {
    if (v.gainFrames > frames) {
        v.gain += v.gainStep * float(frames);
        v.gainFrames -= frames;
    } else if (v.gainFrames > 0) {
        v.gain = v.gainTarget;
        v.gainStep = 0.0f;
        v.gainFrames = 0;
    }
    v.position += v.step * std::uint64_t(frames);
    const std::uint64_t end = std::uint64_t(v.clip->frames()) << 32;
    if (v.position < end) return true;
    if (!v.loop) return false;
    v.position %= end;
    return true;
}

// Adds one voice to the buffer and returns false when the caller should remove it.
bool Mixer::renderVoice(Voice& v, float* stereo, int frames, bool heard) {
    const AudioClip& clip = *v.clip;
    const std::vector<float>* samples = clip.readySamples();
    if (!v.begun) {
        // Stopped or pushed out before any of it sounded, or its synthesis failed: it never will.
        if (v.role == Role::Tail || clip.failed()) return false;
        // When heard, the voice waits at its place so that the sound is not missing its start;
        // when unheard, time passes for it as if it were playing.
        if (samples == nullptr) return heard || skipUnmade(v, frames);
        v.begun = true;
        if (v.position == 0 && !frameIsSilent(samples->data(), clip.channels(), 0)) fadeIn(v);
    }
    if (samples == nullptr) return false;
    const float* data = samples->data();
    const int channels = clip.channels();
    const std::int64_t count = clip.frames();
    const std::uint64_t end = std::uint64_t(count) << 32;
    const std::uint64_t lastFrame = std::uint64_t(count - 1) << 32;
    int done = 0;
    // Splits the block so that within each piece both ramps are straight and the position stays on
    // one side of the last frame. With 256 frames wanted, 100 of fade and 40 of gain left, and the
    // clip's end far off, the pieces are 40, 60 and 156.
    while (done < frames) {
        if (v.fadeFrames == 0 && v.fade <= 0.0f) return false;
        int n = frames - done;
        if (v.fadeFrames > 0) n = std::min(n, v.fadeFrames);
        if (v.gainFrames > 0) n = std::min(n, v.gainFrames);
        const bool inside = !v.holding && v.position < lastFrame;
        if (inside) {
            n = framesBelow(v.position, lastFrame, v.step, n);
        } else if (v.step > 0) {
            // Near the end a single step may cross it, so the position is checked after each
            // frame. With a step of 0 it cannot move and the whole piece is mixed at once.
            n = 1;
        }

        Ramp ramp{v.fade, v.fadeStep, v.gain, v.gainStep};
        float* out = stereo + 2 * done;
        if (!inside) {
            mixEdge(data, channels, count, v.loop, v.position, v.step, ramp, out, n);
        } else if (channels == 1) {
            mixInside<1>(data, v.position, v.step, ramp, out, n);
        } else {
            mixInside<2>(data, v.position, v.step, ramp, out, n);
        }
        done += n;

        v.fade = ramp.fade;
        if (v.fadeFrames > 0) {
            v.fadeFrames -= n;
            if (v.fadeFrames == 0) {
                // Set exactly, because the summed steps carry rounding errors and the test for a
                // finished voice relies on a true 0.
                v.fade = v.fadeStep > 0.0f ? 1.0f : 0.0f;
                v.fadeStep = 0.0f;
            }
        }
        v.gain = ramp.gain;
        if (v.gainFrames > 0) {
            v.gainFrames -= n;
            if (v.gainFrames == 0) {
                v.gain = v.gainTarget;
                v.gainStep = 0.0f;
            }
        }
        if (!v.holding && v.position >= end) {
            if (v.loop) {
                // The remainder keeps the fraction, so a loop stays in time, and it copes with a
                // step that passes a very short clip more than once.
                v.position %= end;
            } else if (frameIsSilent(data, channels, count - 1)) {
                return false;
            } else {
                // Fade from the last frame instead of dropping to silence in one step.
                v.holding = true;
                v.position = lastFrame;
                v.step = 0;
                // A voice that is already a tail keeps the fade it is in; retiring it again would
                // only restart the count.
                if (v.role != Role::Tail) retire(v);
            }
        }
    }
    // The same test as at the top of the loop, so a fade that ends exactly with the block removes
    // the voice now and not one block later.
    return !(v.fadeFrames == 0 && v.fade <= 0.0f);
}

void Mixer::render(float* stereo, int frames) {
    renderAll(stereo, frames, true);
}

void Mixer::renderUnheard(float* stereo, int frames) {
    renderAll(stereo, frames, false);
}

void Mixer::advanceUnheard(int frames) {
    if (frames <= 0) return;
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        // A tail is only fading out; a failed clip never sounds.
        const bool goesOn = v.role != Role::Tail && !v.clip->failed() && skipUnmade(v, frames);
        if (goesOn) {
            ++i;
        } else {
            removeVoice(i);
        }
    }
}

void Mixer::renderAll(float* stereo, int frames, bool heard) {
    std::memset(stereo, 0, sizeof(float) * 2 * std::size_t(std::max(0, frames)));
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size();) {
        if (renderVoice(voices_[i], stereo, frames, heard)) {
            ++i;
        } else {
            removeVoice(i);
        }
    }
    // Master gain moves at a fixed rate, so going from 1 to 0.5 takes half of kGainRampFrames. The
    // min and max stop it exactly on the target, which ends the ramp.
    const float masterStep = 1.0f / float(kGainRampFrames);
    for (int i = 0; i < frames; ++i) {
        if (masterGain_ != masterTarget_) {
            masterGain_ = masterGain_ < masterTarget_
                              ? std::min(masterTarget_, masterGain_ + masterStep)
                              : std::max(masterTarget_, masterGain_ - masterStep);
        }
        stereo[2 * i] = softLimit(stereo[2 * i] * masterGain_);
        stereo[2 * i + 1] = softLimit(stereo[2 * i + 1] * masterGain_);
    }
}

}  // namespace engine
