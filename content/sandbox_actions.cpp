// The action buttons: a grid in the lower right corner, all hidden until the finger takes
// hold of something they act on. Their presses are bound by the tools that fire them.
#include "content/sandbox_parts.h"
#include "content/toolbar_sprites.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "world/display.h"

namespace content::sandbox {

namespace {
constexpr float kSize = 100, kStep = 112;
constexpr int kColumns = 3;
// Above the banner strip at the bottom of the screen.
constexpr float kBottomMargin = 110, kRightMargin = 16;
}  // namespace

void buildActionButtons(eng::Scene& scene, game::display& disp) {
    struct Row {
        const char* name;
        eng::Ref<eng::GameObject> game::display::*field;
        char32_t icon;
    };
    using D = game::display;
    const Row rows[] = {
        {"detonateButton", &D::detonateButton, U'\U0001F4A5'},
        {"detonate2Button", &D::detonate2Button, U'\U0001F4A3'},
        {"petardaButton", &D::petardaButton, U'\U0001F9E8'},
        {"petarda2Button", &D::petarda2Button, U'\U0001F389'},
        {"raketniSistemButton", &D::raketniSistemButton, U'\U0001F680'},
        {"busButton", &D::busButton, U'\U0001F68C'},
        {"sankeButton", &D::sankeButton, U'\U0001F6F7'},
        {"magnetButton", &D::magnetButton, U'\U0001F9F2'},
        {"ventilatorButton", &D::ventilatorButton, U'\U0001F300'},
        {"tenkButton", &D::tenkButton, U'\U0001F3AF'},
        {"tenkMitraljezacButton", &D::tenkMitraljezacButton, U'\U0001FA96'},
        {"minobacacButton", &D::minobacacButton, U'\U0001F387'},
        {"lampaButton", &D::lampaButton, U'\U0001F4A1'},
        {"zvucnikButton", &D::zvucnikButton, U'\U0001F50A'},
        {"phoneButton", &D::phoneButton, U'\U0001F4F1'},
        {"vatrometButton", &D::vatrometButton, U'\U0001F386'},
        {"gunButton", &D::gunButton, U'\U0001F52B'},
        {"bookButton", &D::bookButton, U'\U0001F388'},
    };
    int i = 0;
    for (const Row& row : rows) {
        int c = i % kColumns, r = i / kColumns;
        ++i;
        eng::GameObject& o = uiElement(scene, nullptr, row.name, kBottomRight,
                                       {-kRightMargin - float(c) * kStep, kBottomMargin + float(r) * kStep},
                                       {kSize, kSize});
        uiImage(o, tileSprite(), eng::Color(0.95f, 0.55f, 0.15f, 0.9f));
        o.add<eng::Button>();
        eng::GameObject& icon = uiElement(scene, &o, "Icon", kStretch, {0, 0}, {-26, -26});
        icon.get<eng::UIRect>()->raycastTarget = false;
        uiImage(icon, emojiSprite(row.icon), eng::Color::white());
        o.setActive(false);
        disp.*row.field = o;
    }
}

}  // namespace content::sandbox
