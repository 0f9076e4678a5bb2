// Cutting the remote promotion text, and the rule for links the game will open.
#include <gtest/gtest.h>

#include <string>

#include "ads/promo_text.h"
#include "ads/web_link.h"

namespace {

// Runs table-driven checks on two functions: game::cutPromoText, which cuts four marked fields out
// of a text, and game::isWebLink, which accepts or refuses a link. promoText builds well-formed
// input by wrapping each value in its own marker pair, while the broken or reordered texts are
// written out by hand in the table. The cutting tests compare the count of fields cut, the ok flag
// and the field values, so a partial result is pinned down as exactly as a full one.
std::string promoText(const std::string& url1, const std::string& img1, const std::string& url2,
                      const std::string& img2) {
    return "POCETAK!!!" + url1 + "KRAJ!!!POCETAK2!!!" + img1 + "KRAJ2!!!POCETAK3!!!" + url2 + "KRAJ3!!!POCETAK4!!!" +
           img2 + "KRAJ4!!!";
}

// Field order means the order of the result, not of the text: a text holding pair 4 first and pair
// 1 last still gives all four. A failed field ends the cutting, so with KRAJ3!!! missing the count
// is 2 and the complete fourth pair "j" is left out.
TEST(PromoText, CutsTheFieldsInOrderAndStopsAtTheFirstThatFails) {
    const std::string good = promoText("https://a", "http://h/a.png", "https://b", "http://h/b.png");
    struct Case {
        const char* name;
        std::string text;
        // Number of fields cut before the first failure, 0 to 4.
        int cut;
        game::PromoFields fields;
    } cases[] = {
        {"markers only", promoText("", "", "", ""), 4, {"", "", "", ""}},
        {"plain", good, 4, {"https://a", "http://h/a.png", "https://b", "http://h/b.png"}},
        {"leading words and trailing text", "Our games this week:\n" + good + "\nthanks", 4,
         {"https://a", "http://h/a.png", "https://b", "http://h/b.png"}},
        {"fields in another order",
         "POCETAK4!!!d4KRAJ4!!!POCETAK3!!!c3KRAJ3!!!POCETAK2!!!b2KRAJ2!!!POCETAK!!!a1KRAJ!!!", 4,
         {"a1", "b2", "c3", "d4"}},
        {"values kept as they stand", promoText(" https://a ", "\nhttp://h/a.png\r\n", "\t", "two words"), 4,
         {" https://a ", "\nhttp://h/a.png\r\n", "\t", "two words"}},
        {"non-ASCII", promoText("https://igra.example/šah", "http://h/žaba.png", "https://例え.jp", "http://h/ü.png"), 4,
         {"https://igra.example/šah", "http://h/žaba.png", "https://例え.jp", "http://h/ü.png"}},
        {"an end marker twice: the first one ends the field",
         "POCETAK!!!xKRAJ!!!yKRAJ!!!POCETAK2!!!KRAJ2!!!POCETAK3!!!KRAJ3!!!POCETAK4!!!KRAJ4!!!", 4,
         {"x", "", "", ""}},
        {"no KRAJ3!!!", "POCETAK!!!uKRAJ!!!POCETAK2!!!iKRAJ2!!!POCETAK3!!!vPOCETAK4!!!jKRAJ4!!!", 2,
         {"u", "i", "", ""}},
        {"empty", "", 0, {}},
        {"no markers at all", "just some words", 0, {}},
        // The end marker alone: nothing before it is taken for a link.
        {"start marker missing", "0123456789 wordsKRAJ!!!POCETAK2!!!iKRAJ2!!!", 0, {}},
        {"second start marker missing", "POCETAK!!!uKRAJ!!!garbage garbageKRAJ2!!!", 1, {"u", "", "", ""}},
        {"end marker before its start marker", "KRAJ!!!POCETAK!!!uPOCETAK2!!!iKRAJ2!!!", 0, {}},
        {"a start marker cut short", "POCETAK!!", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PromoCut got = game::cutPromoText(c.text);
        EXPECT_EQ(got.cut, c.cut);
        // ok stands for all four fields, so a cut of 1 to 3 still reports false although it
        // carries values.
        EXPECT_EQ(got.ok, c.cut == 4);
        // All four are compared whatever the count, which also proves that fields from the failed
        // one on stay empty.
        EXPECT_EQ(got.fields.urlPic1, c.fields.urlPic1);
        EXPECT_EQ(got.fields.imgPic1, c.fields.imgPic1);
        EXPECT_EQ(got.fields.urlPic2, c.fields.urlPic2);
        EXPECT_EQ(got.fields.imgPic2, c.fields.imgPic2);
    }
}

TEST(PromoText, TextWithZeroBytesIsCutByPosition) {
    // The explicit length 3 keeps the zero byte and the "b"; built from the bare literal, the
    // string would end after "a".
    std::string text = promoText(std::string("a\0b", 3), "x", "y", "z");
    game::PromoCut got = game::cutPromoText(text);
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.fields.urlPic1, std::string("a\0b", 3));
}

TEST(PromoLink, OnlyHttpAndHttpsWithAHostAndNoControlCharacters) {
    struct Case {
        // A std::string, not a char pointer, so that the last row can carry a zero byte: 22
        // characters of URL, the zero and the "x" make its 24.
        std::string link;
        bool ok;
    } cases[] = {
        {"https://store.example/app?id=1", true},
        {"http://store.example", true},
        {"HTTPS://Store.Example/x", true},
        {"https://例え.jp/x", true},
        {"", false},
        {"store.example/app", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"httpx://store.example", false},
        {"http:/store.example", false},
        {"https://", false},
        {"https:///path", false},
        {" https://store.example", false},
        {"https://store.example/a b", false},
        {"https://store.example/\n", false},
        {"https://store.example/\r", false},
        {"https://store.example/\x7f", false},
        {std::string("https://store.example/\0x", 24), false},
    };
    // The link is printed on failure because these rows have no name.
    for (const Case& c : cases) EXPECT_EQ(game::isWebLink(c.link), c.ok) << c.link;
}

}  // namespace
