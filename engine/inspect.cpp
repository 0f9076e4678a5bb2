/*
 * Turns what a behaviour refers to into what a dump can show: the object of a live component or
 * the name of an asset, null or empty when there is none.
 */
#include "engine/inspect.h"

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/render.h"
#include "engine/template.h"

namespace eng {

const GameObject* objectOf(const Component* c) { return c && c->alive() ? &c->gameObject() : nullptr; }
std::string_view nameOf(const Template* t) { return t ? std::string_view(t->name) : std::string_view(); }
std::string_view nameOf(const Sprite* s) { return s ? std::string_view(s->name) : std::string_view(); }
std::string_view nameOf(const AudioClip* c) { return c ? std::string_view(c->name) : std::string_view(); }

}  // namespace eng
