/*
 * Plays float clips on a fixed set of SDL2_mixer channels. A play first stops its key's earlier
 * sound, then gets the clip in the device's format, from the cache when it was converted before,
 * and starts it on a free channel or else the oldest one. Two tables, key to channel and channel
 * to key, are kept side by side because a channel can pass to another key without the first being
 * told.
 */
#include "platform/sdl/sdl_mixer.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<SdlMixer> SdlMixer::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixer> m(new SdlMixer());
    int channels = 0;
    // The device may run at another rate or layout than the one asked for, so conversions aim at
    // what it reports.
    Mix_QuerySpec(&m->freq_, &m->format_, &channels);
    m->channels_ = channels;
    Mix_AllocateChannels(kChannels);
    m->ownerOf_.assign(kChannels, 0);
    return m;
}

SdlMixer::~SdlMixer() {
    // Channels must stop before their chunks go.
    Mix_HaltChannel(-1);
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::chunkFor(const eng::ClipPtr& clip) {
    auto it = cache_.find(clip.get());
    if (it != cache_.end()) return it->second.chunk.get();
    const std::vector<float>& samples = clip->samples.get();
    if (samples.empty() || clip->sampleRate <= 0) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format_, Uint8(channels_), freq_) < 0)
        return nullptr;
    Converted c;
    c.clip = clip;
    size_t bytes = samples.size() * sizeof(float);
    cvt.len = int(bytes);
    // SDL converts in place, so the buffer has to hold the largest intermediate step, not just the
    // input; it is cut to the real length afterwards.
    c.pcm.resize(bytes * size_t(cvt.len_mult));
    std::memcpy(c.pcm.data(), samples.data(), bytes);
    if (cvt.needed) {
        cvt.buf = c.pcm.data();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.pcm.resize(size_t(cvt.len_cvt));
    }
    c.chunk.reset(Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size())));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk.get();
    // The chunk points into pcm without copying it. Moving the vector keeps its heap block, so
    // that pointer still holds inside the cache.
    cache_.emplace(clip.get(), std::move(c));
    return chunk;
}

void SdlMixer::play(uint64_t key, const eng::ClipPtr& clip, float volume) {
    if (!clip) return;
    stop(key);
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch < 0) {
        // Every channel busy: the oldest sound gives way.
        int oldest = Mix_GroupOldest(-1);
        if (oldest < 0) return;
        Mix_HaltChannel(oldest);
        ch = Mix_PlayChannel(oldest, chunk, 0);
        if (ch < 0) return;
    }
    Mix_Volume(ch, int(volume < 0 ? 0 : volume > 1 ? MIX_MAX_VOLUME : volume * MIX_MAX_VOLUME));
    // Overwriting the owner is what protects this sound from a late stop by the channel's previous
    // key: that stop finds another key here and leaves the channel alone.
    if (size_t(ch) < ownerOf_.size()) ownerOf_[size_t(ch)] = key;
    channelOf_[key] = ch;
}

void SdlMixer::stop(uint64_t key) {
    auto it = channelOf_.find(key);
    if (it == channelOf_.end()) return;
    int ch = it->second;
    // The channel may have finished and been taken by another source since.
    if (size_t(ch) < ownerOf_.size() && ownerOf_[size_t(ch)] == key && Mix_Playing(ch)) Mix_HaltChannel(ch);
    channelOf_.erase(it);
}

std::unique_ptr<eng::Mixer> openMixerOrSilence() {
    std::string why;
    if (auto m = SdlMixer::open(&why)) return m;
    static bool said = false;
    if (!said) {
        std::fprintf(stderr, "sandbox: no audio device (%s); running silently\n", why.c_str());
        said = true;
    }
    return std::make_unique<SilentMixer>();
}

}  // namespace platform
