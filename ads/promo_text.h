// Cuts the promotion panel's remote text into its four fields. Pure: text in, fields out, so
// it can be checked (and fuzzed) without a scene or a network.
//
// Each field is the text between the end of its start marker and the beginning of its end
// marker, both found from the beginning of the text; values are kept exactly as they stand
// (spaces, line breaks, any bytes). The fields are cut in a fixed order and the cut stops at
// the first field that cannot be cut: a marker missing, or the end marker before the end of
// the start marker.
#pragma once
#include <string>
#include <string_view>

namespace game {

struct PromoFields {
    std::string urlPic1;  // first promoted link
    std::string imgPic1;  // its picture's address
    std::string urlPic2;  // second promoted link
    std::string imgPic2;  // its picture's address
};

struct PromoCut {
    PromoFields fields;  // the first `cut` fields hold their values, the rest are empty
    int cut = 0;         // how many fields, in order, were cut (0 to 4)
    bool ok = false;     // all four were cut
};

PromoCut cutPromoText(std::string_view text);

}  // namespace game
