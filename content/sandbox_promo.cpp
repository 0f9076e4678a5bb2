// The promotion card in the upper right corner, clear of the toolbar (left), the inventory
// (top centre) and the action buttons (lower right). Everything on it starts hidden: the card
// itself, its gold frame, the picture and the label appear together once a promoted picture
// has arrived (see ads/loadPicture), and only then does the card take taps.
#include "ads/loadPicture.h"
#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "world/uiLayout.h"

namespace content::sandbox {

namespace {
constexpr eng::Vec2 kAny{48, 48};  // a placeholder size: the layout sizes everything
constexpr eng::Color kCardColour{0.08f, 0.1f, 0.14f, 0.85f};
constexpr eng::Color kFrameColour = eng::Color::hex(0xf2b53a);

eng::SpritePtr frameSprite() {
    static const eng::SpritePtr s = [] {
        auto sp = std::make_shared<eng::Sprite>();
        sp->name = "okvir";
        sp->shapes = {eng::Shape::box({0, 0}, {1, 1}, eng::Color::white())};
        return eng::SpritePtr(sp);
    }();
    return s;
}
}  // namespace

void buildPromotion(eng::Scene& scene, game::uiLayout& ui) {
    eng::GameObject& card = uiElement(scene, nullptr, kPromoCardName, kTopLeft, {0, 0}, kAny);
    ui.promo = card;
    uiImage(card, tileSprite(), kCardColour, false).setEnabled(false);
    auto& button = card.add<eng::Button>();
    button.setEnabled(false);
    auto& panel = card.add<game::loadPicture>();
    button.onClick = [ref = eng::Ref<game::loadPicture>(panel)] {
        if (game::loadPicture* p = ref.get()) p->onPictureUrlClick();
    };
    panel.url2 = scene.services().configValue("promo.text1");

    // Drawn in this order: the frame behind the picture, the label beside them.
    eng::GameObject& frame = uiElement(scene, &card, "okvir", kTopLeft, {0, 0}, kAny);
    ui.promoFrame = frame;
    frame.get<eng::UIRect>()->raycastTarget = false;
    uiImage(frame, frameSprite(), kFrameColour, false);
    frame.setActive(false);
    panel.okvir = frame;

    eng::GameObject& picture = uiElement(scene, &card, "promoPicture", kTopLeft, {0, 0}, kAny);
    ui.promoPicture = picture;
    picture.get<eng::UIRect>()->raycastTarget = false;
    eng::Image& image = uiImage(picture, nullptr, eng::Color::white());
    image.setEnabled(false);
    panel.imageToDisplay = image;

    eng::Text& label = uiLabel(scene, &card, "promoLabel", "Play our other game!", kTopLeft, {0, 0}, kAny, 12,
                               eng::Color::white());
    ui.promoLabel = label.gameObject();
    label.setEnabled(false);
    panel.text = label.gameObject();
}

}  // namespace content::sandbox
