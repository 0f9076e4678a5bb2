/*
 * Makes clip samples on first read and turns a source's play and stop into mixer calls keyed by
 * its id.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/scene.h"

namespace eng {

const std::vector<float>& Samples::get() const {
    // Should the recipe throw, the flag stays unset and the next reader runs it again.
    std::call_once(made_, [this] {
        if (recipe_) data_ = recipe_();
    });
    return data_;
}

void RecordingMixer::play(uint64_t key, const ClipPtr& clip, float volume) {
    plays.push_back(Play{key, clip ? clip->name : std::string(), volume});
}

void RecordingMixer::stop(uint64_t) {}

size_t RecordingMixer::count(std::string_view clipName) const {
    size_t n = 0;
    for (auto& p : plays)
        if (p.clip == clipName) ++n;
    return n;
}

void AudioSource::play() {
    if (!clip) return;
    // Turned all the way down (or muted), nothing is played at all.
    const float loudness = scene().services().loudness;
    // Written as a negation so that NaN is turned away too.
    if (!(loudness > 0)) return;
    // Loudness can only lower the volume: 0.5 at loudness 2 still plays at 0.5.
    if (Mixer* m = scene().services().mixer) m->play(id(), clip, volume * std::min(loudness, 1.0f));
}

void AudioSource::stop() {
    if (Mixer* m = scene().services().mixer) m->stop(id());
}

}  // namespace eng
