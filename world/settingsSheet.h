// The settings sheet over the main menu, opened by the gear: the UI's size, the hand, the blood,
// the master volume and mute, fewer flashes. Each button changes its setting there and then
// (world/preferences.h) and every value shown is read back from the settings each frame, so
// the sheet always says what is kept. While it is open, Tab and the arrows keep to it, and Esc
// (the phone's back) closes it.
#pragma once
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace eng {
class GameObject;
class Scene;
class Text;
}  // namespace eng

namespace game {

class settingsSheet : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> sheet;  // the card with the rows, modal while it is open
    eng::Ref<eng::Text> sizeValue, handValue, bloodValue, volumeValue, muteValue, flashesValue;

    static settingsSheet* of(eng::Scene& scene);
    bool isOpen() const;
    void open();
    void close();

    void toggleSize();
    void toggleHand();
    void toggleBlood();
    void volumeDown();
    void volumeUp();
    void toggleMute();
    void toggleFlashes();

    void start() override { update(); }
    void update() override;

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game
