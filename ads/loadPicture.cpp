#include "ads/loadPicture.h"

#include <memory>

#include "ads/promo_text.h"
#include "ads/web_link.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "world/display.h"

namespace game {

namespace {

std::string ownStoreLink(eng::Scene& scene) {
    display* d = display::of(scene);
    return d ? d->globalGame : std::string();
}

// The routine's own frame keeps the request alive; the wait holds only a plain pointer, because
// GCC 12 destroys a temporary in a co_await expression twice, which a captured shared_ptr
// does not survive.
eng::WaitUntil untilDone(const eng::HttpRequest* request) {
    return {[request] { return request->done(); }};
}

// Finished without an error (transport, status, cap or time-out).
bool succeeded(const eng::HttpRequest& r) { return r.done() && r.error().empty(); }

}  // namespace

void loadPicture::start() {
    eng::Services& services = scene().services();
    if (services.platform && services.platform->id() == eng::PlatformId::IPhone) url2 = services.configValue("promo.text2");
    // A release without a promotion address asks nobody for anything.
    if (url2.empty() || !services.http) return;
    startRoutine(GetTextFromWWW());
}

eng::Routine loadPicture::GetTextFromWWW() {
    std::shared_ptr<eng::HttpRequest> request = scene().services().http->get(url2, eng::HttpKind::Text);
    co_await untilDone(request.get());
    if (!succeeded(*request) || request->bytes().size() > kMaxTextBytes) co_return;
    textFromWWW = request->text();

    PromoCut cut = cutPromoText(textFromWWW);
    // Fields cut before a failing one keep their new values, as a partial read of the text.
    std::string* fields[] = {&urlPic1, &imgPic1, &urlPic2, &imgPic2};
    const std::string* values[] = {&cut.fields.urlPic1, &cut.fields.imgPic1, &cut.fields.urlPic2, &cut.fields.imgPic2};
    for (int i = 0; i < cut.cut; ++i) *fields[i] = *values[i];
    if (!cut.ok) co_return;

    // A picture whose tap could not open its link would be a broken panel: show none.
    if (!isWebLink(promotedLink())) co_return;
    startRoutine(loadSpriteImageFromUrl(ownStoreLink(scene()) != urlPic1 ? imgPic1 : imgPic2));
}

eng::Routine loadPicture::loadSpriteImageFromUrl(std::string URL) {
    eng::Services& services = scene().services();
    if (!services.http || !services.images) co_return;
    std::shared_ptr<eng::HttpRequest> request = services.http->get(URL, eng::HttpKind::Image);
    co_await untilDone(request.get());
    if (!succeeded(*request)) co_return;
    std::string why;
    std::shared_ptr<eng::Texture> texture = services.images->decode(request->bytes(), &why);
    // Bytes that are not a picture, or one over the decoder's cap, count as a failed download.
    if (!texture || texture->width <= 0 || texture->height <= 0) co_return;
    showPicture(std::move(texture));
}

void loadPicture::showPicture(std::shared_ptr<eng::Texture> texture) {
    // The sprite covers the whole texture with its pivot at the lower-left corner.
    float w = float(texture->width), h = float(texture->height);
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = "promotion";
    sprite->shapes.push_back(eng::Shape::image(std::move(texture), {w / 2, h / 2}, {w, h}));

    if (eng::Image* picture = imageToDisplay.get()) {
        picture->sprite = std::move(sprite);
        picture->setEnabled(true);
    }
    if (eng::GameObject* label = text.get())
        if (auto* t = label->get<eng::Text>()) t->setEnabled(true);
    if (auto* own = gameObject().get<eng::Image>()) own->setEnabled(true);
    // The card takes taps only once it shows something to tap.
    if (auto* button = gameObject().get<eng::Button>()) button->setEnabled(true);
    if (eng::GameObject* frame = okvir.get()) frame->setActive(true);
    loadedImg = true;
}

const std::string& loadPicture::promotedLink() const {
    return ownStoreLink(scene()) != urlPic1 ? urlPic1 : urlPic2;
}

void loadPicture::onPictureUrlClick() {
    if (!loadedImg) return;
    const std::string& link = promotedLink();
    if (!isWebLink(link)) return;
    if (eng::Platform* platform = scene().services().platform) platform->openUrl(link);
}

void loadPicture::inspect(eng::Inspector& out) const {
    out.field("urlPic1", urlPic1);
    out.field("imgPic1", imgPic1);
    out.field("urlPic2", urlPic2);
    out.field("imgPic2", imgPic2);
    out.field("loadedImg", loadedImg);
    out.field("text", text.get());
    out.field("okvir", okvir.get());
    out.field("url2", url2);
}

}  // namespace game
