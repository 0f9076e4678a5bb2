// Sound: PCM clips, sound sources on objects, and the mixer interface a backend implements.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
    float length() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0; }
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
