// Sound: PCM clips, sound sources on objects, and the mixer interface a backend implements.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/component.h"

namespace eng {

// A clip's samples, mono, -1..1: given at once, or made from a recipe the first time anyone
// reads them (once, whichever thread asks first; another asker waits for it).
class Samples {
public:
    void assign(size_t n, float v) { data_.assign(n, v); }
    Samples& operator=(std::vector<float> v) {
        data_ = std::move(v);
        return *this;
    }
    // Made when first read; until then the clip can be handed around freely.
    void makeLater(std::function<std::vector<float>()> recipe) { recipe_ = std::move(recipe); }

    const std::vector<float>& get() const;
    bool empty() const { return get().empty(); }
    size_t size() const { return get().size(); }
    const float* data() const { return get().data(); }
    float operator[](size_t i) const { return get()[i]; }
    float back() const { return get().back(); }
    std::vector<float>::const_iterator begin() const { return get().begin(); }
    std::vector<float>::const_iterator end() const { return get().end(); }

private:
    mutable std::vector<float> data_;
    std::function<std::vector<float>()> recipe_;
    mutable std::once_flag made_;
};

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    Samples samples;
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
