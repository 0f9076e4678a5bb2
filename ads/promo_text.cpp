#include "ads/promo_text.h"

namespace game {

namespace {

struct Markers {
    std::string_view start, end;
    std::string PromoFields::*field;
};

// In the order the fields are cut.
constexpr Markers kMarkers[] = {
    {"POCETAK!!!", "KRAJ!!!", &PromoFields::urlPic1},
    {"POCETAK2!!!", "KRAJ2!!!", &PromoFields::imgPic1},
    {"POCETAK3!!!", "KRAJ3!!!", &PromoFields::urlPic2},
    {"POCETAK4!!!", "KRAJ4!!!", &PromoFields::imgPic2},
};

}  // namespace

PromoCut cutPromoText(std::string_view text) {
    PromoCut out;
    for (const Markers& m : kMarkers) {
        size_t s = text.find(m.start);
        size_t e = text.find(m.end);
        // A missing start marker fails like a missing end marker: counting from "position -1"
        // would hand the panel the text before the end marker as if it were a link.
        if (s == std::string_view::npos || e == std::string_view::npos) return out;
        size_t from = s + m.start.size();
        if (e < from) return out;
        out.fields.*m.field = std::string(text.substr(from, e - from));
        ++out.cut;
    }
    out.ok = true;
    return out;
}

}  // namespace game
