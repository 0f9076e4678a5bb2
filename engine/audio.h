// Sound: PCM clips, sound sources on objects, and the mixer interface a backend implements.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    // Mono, -1..1. A clip that is worked out later has `make` instead and leaves this empty
    // until pcm() has run it.
    mutable std::vector<float> samples;
    std::function<std::vector<float>()> make;
    // The samples, made on the first call if the clip has `make` (once, whichever thread asks
    // first; a second asker waits for it).
    const std::vector<float>& pcm() const;
    float length() const { return sampleRate > 0 ? float(pcm().size()) / float(sampleRate) : 0; }

private:
    mutable std::once_flag made_;
};
using ClipPtr = std::shared_ptr<const AudioClip>;

// Plays clips on channels named by a key (a sound source's id): a new play on a key cuts off
// what that key was playing.
class Mixer {
public:
    virtual ~Mixer() = default;
    virtual void play(uint64_t key, const ClipPtr& clip, float volume) = 0;
    virtual void stop(uint64_t key) = 0;
};

// Records every play; the headless runs and the tests use it.
class RecordingMixer : public Mixer {
public:
    struct Play {
        uint64_t key;
        std::string clip;
        float volume;
    };
    void play(uint64_t key, const ClipPtr& clip, float volume) override;
    void stop(uint64_t key) override;
    std::vector<Play> plays;
    size_t count(std::string_view clipName) const;
};

class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1;
    // Plays `clip` from the start, cutting off what this source was playing.
    void play();
    void playClip(const ClipPtr& c) { clip = c; play(); }
    void stop();
};

}  // namespace eng
