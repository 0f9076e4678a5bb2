// The promotion text cutter: any remote text cuts into at most four fields, each a piece of
// the text, and never crashes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ads/promo_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::PromoCut cut = game::cutPromoText(text);
    if (cut.cut < 0 || cut.cut > 4 || cut.ok != (cut.cut == 4)) std::abort();
    for (const std::string* f : {&cut.fields.urlPic1, &cut.fields.imgPic1, &cut.fields.urlPic2, &cut.fields.imgPic2})
        if (!f->empty() && text.find(*f) == std::string_view::npos) std::abort();
    return 0;
}
