// Platform services the game reaches through the scene: platform identity, web links, HTTP
// downloads, image decoding, settings, sound, scene loading and the advertising SDK. Each is an
// interface; platform/ provides the desktop and headless forms, tests their own fakes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render.h"

namespace eng {

class Settings;
class Mixer;
class AdsSdk;
class Storage;

// A small picture of the game's view as it is now, the world without the UI over it (a saved
// scene's slot shows one). False, with the reason, when the run cannot draw.
class ViewPicture {
public:
    virtual ~ViewPicture() = default;
    virtual bool take(int width, std::string& png, std::string* why) = 0;
};

enum class PlatformId { Android, IPhone, WindowsEditor, Other };

class Platform {
public:
    virtual ~Platform() = default;
    virtual PlatformId id() const = 0;
    // Hands a link to the system's browser or store. False when refused or not possible.
    virtual bool openUrl(const std::string& url) = 0;
    // Frames per second the game asks for; -1 is the platform's default.
    virtual void setTargetFrameRate(int fps) = 0;
    virtual int targetFrameRate() const = 0;
};

// One download. Polled by the game once per frame: nothing happens on the game's thread.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    virtual bool done() const = 0;
    // Empty on success; otherwise what went wrong (a refused address, a time-out, a status).
    virtual std::string error() const = 0;
    // The body, valid once done() without an error.
    virtual const std::vector<unsigned char>& bytes() const = 0;
    std::string text() const { auto& b = bytes(); return std::string(b.begin(), b.end()); }
    // Stops the download; done() turns true with an error.
    virtual void cancel() = 0;
};

enum class HttpKind { Text, Image };  // decides the size cap

class Http {
public:
    virtual ~Http() = default;
    virtual std::shared_ptr<HttpRequest> get(const std::string& url, HttpKind kind) = 0;
};

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // PNG or JPEG bytes to a texture; null (and a reason) when the bytes are not a picture or
    // it is too large.
    virtual std::shared_ptr<Texture> decode(const std::vector<unsigned char>& bytes, std::string* error) = 0;
};

// Handing a saved scene to the world outside and taking one in. The desktop writes the file
// into the data folder (a file dropped on the window comes in); a browser page offers the
// system's share sheet where the browser has one, a download otherwise, and its file picker.
class Sharing {
public:
    virtual ~Sharing() = default;
    // Hands the bytes on as a file of that name. `where` says where they went (a path, "the
    // share sheet", "downloads"); false with the reason in it when they went nowhere.
    virtual bool send(const std::string& name, const std::string& bytes, std::string* where) = 0;
    // Whether this platform can ask the player for a file (a page's picker), and asks: `got`
    // is called later, between frames, with the file's name and bytes, or with why it could not
    // be read (larger than maxBytes, say); never when no file was chosen.
    using Picked = std::function<void(const std::string& name, const std::string& bytes, const std::string& why)>;
    virtual bool canPick() const = 0;
    virtual void pick(size_t maxBytes, Picked got) = 0;
};

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    // Replaces the running scene at the end of the current frame. The note is handed to the
    // new scene (Scene::loadNote): what it was opened for ("resume"), empty for a plain load.
    virtual void loadScene(int index, std::string note) = 0;
    void loadScene(int index) { loadScene(index, {}); }
    virtual int sceneCount() const = 0;
};

// Everything a scene may use from outside. The pointers are owned by the application (or the
// test) and outlive every scene.
struct Services {
    Platform* platform = nullptr;
    Settings* settings = nullptr;
    Mixer* mixer = nullptr;
    // The share of every sound's volume that is played, 0 to 1 (the player's master volume);
    // at 0 nothing is played.
    float loudness = 1;
    Http* http = nullptr;
    ImageDecoder* images = nullptr;
    AdsSdk* ads = nullptr;
    SceneLoader* scenes = nullptr;
    Storage* storage = nullptr;      // saved scenes; none: nothing is kept
    ViewPicture* pictures = nullptr; // none: slots show no picture
    Sharing* sharing = nullptr;      // none: scenes are not shared
    // Deployment settings by name (store links, ad unit ids, remote addresses).
    std::map<std::string, std::string> config;
    std::string configValue(const std::string& key) const {
        auto it = config.find(key);
        return it == config.end() ? std::string() : it->second;
    }
};

}  // namespace eng
