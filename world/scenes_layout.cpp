#include "world/scenes_layout.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui.h"

namespace game::scenesLayout {

namespace {
float right(const Box& b) { return b.x + b.w; }
constexpr float kCardWidth = 900;  // dp at the 48 dp target: the card's widest
}  // namespace

Layout compute(const layout::Layout& ui, eng::Vec2 screen, const eng::Insets& safe) {
    Layout L;
    const float W = screen.x, u = ui.unit, k = u / 48, m = 8 * k, g = 6 * k;
    L.unit = u;

    // Beside the step button, towards the middle of the view.
    const Box& step = ui.step;
    L.scenes = {step.x + step.w / 2 < W / 2 ? right(step) + g : step.x - g - u, step.y, u, u};
    // Undo and redo beside the bin, in the corner over the ground: out of the way of what lies on
    // the floor, and clear of a phone's banner in the middle of the bottom edge.
    const Box& bin = ui.bin;
    const float footW = 1.5f * u;
    const bool binLeft = bin.x + bin.w / 2 < W / 2;
    L.undo = {binLeft ? right(bin) + g : bin.x - g - footW, bin.y, footW, u};
    L.redo = {binLeft ? right(L.undo) + g : L.undo.x - g - footW, bin.y, footW, u};
    // The notice along the top; its width follows its line (world/notice.h).
    L.notice = {W / 2, safe.top + m, W - safe.left - safe.right - 2 * m, 0.8f * u};
    L.noticeFont = 16 * k;

    // The card: as high as the things card, as wide as the view allows.
    const float cw = std::min(W - safe.left - safe.right - 2 * m, kCardWidth * k);
    L.card = {safe.left + (W - safe.left - safe.right - cw) / 2, ui.thingsCard.y, cw, ui.thingsCard.h};
    const float pad = 12 * k, ch = L.card.h;
    // The close button at the card's left: the page's fullscreen button stands in the view's
    // upper right corner.
    L.close = {pad, pad, u, u};
    L.title = {pad + u + 2 * g, pad, std::max(cw - 2 * pad - u - 2 * g, 0.0f), u};
    L.titleFont = 22 * k;

    const float barH = 1.2f * u;
    const float bw = std::min((cw - 2 * pad - 4 * g) / 5, 2.6f * u);
    const float barX = (cw - (5 * bw + 4 * g)) / 2, barY = ch - pad - barH;
    for (int i = 0; i < 5; ++i) L.bar[size_t(i)] = {barX + float(i) * (bw + g), barY, bw, barH};
    L.barIcon = {(bw - 0.55f * u) / 2, 0.08f * u, 0.55f * u, 0.55f * u};
    L.barLabel = {2 * k, 0.66f * u, std::max(bw - 4 * k, 0.0f), 0.48f * u};
    L.barFont = 13 * k;

    const float gridTop = pad + u + g, gridBottom = barY - g;
    const float tw = (cw - 2 * pad - 2 * g) / 3, th = std::max((gridBottom - gridTop - g) / 2, u);
    for (int i = 0; i < 6; ++i) {
        int c = i % 3, r = i / 3;
        L.tiles[size_t(i)] = {pad + float(c) * (tw + g), gridTop + float(r) * (th + g), tw, th};
    }
    const float inset = 4 * k, labelH = std::min(0.5f * u, 0.3f * th);
    const float pw = std::max(0.0f, std::min(tw - 2 * inset, (th - labelH - 3 * inset) * 16 / 9));
    L.picture = {(tw - pw) / 2, inset, pw, pw * 9 / 16};
    L.label = {inset, th - labelH - inset / 2, std::max(tw - 2 * inset, 0.0f), labelH};
    L.labelFont = std::min(14 * k, 0.75f * labelH);

    const float answerW = std::min(3 * u, (cw - 2 * pad - 2 * g) / 2), answerH = 1.2f * u;
    L.question = {pad, 0.3f * ch - u / 2, std::max(cw - 2 * pad, 0.0f), u};
    L.yes = {cw / 2 - g - answerW, 0.52f * ch, answerW, answerH};
    L.no = {cw / 2 + g, 0.52f * ch, answerW, answerH};
    L.questionFont = 20 * k;
    return L;
}

void place(eng::GameObject* o, Box b, Box in) {
    auto* r = o ? o->get<eng::UIRect>() : nullptr;
    if (!r) return;
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->anchoredPosition = {b.x - in.x, -(b.y - in.y)};
    r->sizeDelta = {b.w, b.h};
}

}  // namespace game::scenesLayout
