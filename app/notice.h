// A line of text across the foot of the window for a few seconds: what the player must know at
// once and cannot be expected to read from a terminal (a recording that had to stop).
#pragma once
#include <string>

#include "engine/render.h"

namespace app {

class Notice {
public:
    void show(std::string text, float seconds = 8);
    // Counts down the frame's wall-clock time.
    void update(float dt);
    // Over everything else in the list.
    void draw(eng::DrawList& list) const;
    bool showing() const { return left_ > 0; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    float left_ = 0;
};

}  // namespace app
