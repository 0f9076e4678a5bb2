// The ragdolls family: the four kinds on the first inventory page, and the templates the scene
// needs beside them (the four zombie looks and the blood splash).
#include "content/blood_splash.h"
#include "content/catalogue.h"
#include "content/ragdoll_looks.h"
#include "content/ragdoll_template.h"

namespace content {

namespace {
constexpr int kPage = 1;
}  // namespace

Family ragdolls() {
    // Built once: a template's identity is what the scene and the cannon compare.
    static const Family family = [] {
        Family f;
        for (const RagdollLook& look : ragdollKinds())
            f.entries.push_back({kPage, ragdollTemplate(look), look.title, look.description, figureSprite(look)});
        for (const RagdollLook& look : zombieLooks()) f.templates.push_back(ragdollTemplate(look));
        f.templates.push_back(bloodSplash());
        return f;
    }();
    return family;
}

}  // namespace content
