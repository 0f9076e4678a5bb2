// Sound through SDL2_mixer. Clips arrive as float mono PCM and are converted once to the
// device's format. Each sound source (key) plays on one channel at a time, so a new play on a
// key cuts off what it was playing.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

class SdlMixer : public eng::Mixer {
public:
    // Opens the audio device; null with a reason when there is none.
    static std::unique_ptr<SdlMixer> open(std::string* error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void play(uint64_t key, const eng::ClipPtr& clip, float volume) override;
    void stop(uint64_t key) override;

private:
    SdlMixer() = default;
    struct Converted {
        eng::ClipPtr clip;  // kept so the cache key (its address) is never reused
        std::vector<Uint8> pcm;
        ChunkPtr chunk;
    };
    Mix_Chunk* chunkFor(const eng::ClipPtr& clip);

    int freq_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    std::map<const eng::AudioClip*, Converted> cache_;
    std::map<uint64_t, int> channelOf_;   // key -> channel it last played on
    std::vector<uint64_t> ownerOf_;        // channel -> key
};

// Used when there is no audio device: every play is silence.
class SilentMixer : public eng::Mixer {
public:
    void play(uint64_t, const eng::ClipPtr&, float) override {}
    void stop(uint64_t) override {}
};

// The real mixer when a device opens, otherwise silence and one line on stderr saying so.
std::unique_ptr<eng::Mixer> openMixerOrSilence();

}  // namespace platform
