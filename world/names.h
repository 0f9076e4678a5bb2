// Every name and tag that templates and behaviours share. Behaviours recognise what they touch
// by a spawned copy's exact name (the template's name followed by "(Clone)") and by tags, so a
// template and a table that tests for it must spell the name the same way: both take it from
// here. A content test checks that every name a table uses is a template the scene has.
#pragma once
#include <iterator>
#include <string>
#include <string_view>

namespace eng { class GameObject; }

namespace game::names {

inline constexpr std::string_view kCloneSuffix = "(Clone)";

// The spawned copy's name for a template.
inline std::string clone(std::string_view templateName) {
    return std::string(templateName) + std::string(kCloneSuffix);
}
// Whether `objectName` is the name of a spawned copy of `templateName`.
constexpr bool isCopyOf(std::string_view objectName, std::string_view templateName) {
    return objectName.size() == templateName.size() + kCloneSuffix.size() && objectName.starts_with(templateName) &&
           objectName.ends_with(kCloneSuffix);
}
bool isCopyOf(const eng::GameObject* obj, std::string_view templateName);

// Tags.
inline constexpr std::string_view kTagStick = "stick";     // a ragdoll's root and its limbs
inline constexpr std::string_view kTagTorso = "telo1";     // telo: body
inline constexpr std::string_view kTagHead = "glava";      // glava: head
inline constexpr std::string_view kTagGun = "gun";         // a firearm the hand can take
inline constexpr std::string_view kTagKnife = "noz";       // noz: knife; melee only, never fires
inline constexpr std::string_view kTagShocker = "soker";   // soker: shocker
inline constexpr std::string_view kTagDrill = "busilica";  // busilica: drill

// Walls (zid: wall) and the objects of the scenes tested by name.
inline constexpr std::string_view kFloor = "Zid1";
inline constexpr std::string_view kLeftWall = "Zid2";
inline constexpr std::string_view kRightWall = "Zid3";
inline constexpr std::string_view kCeiling = "Ceiling";
inline constexpr std::string_view kModeButton = "ModeButton";

// The drawing layer rope lines go on, and its place among the layers.
inline constexpr std::string_view kLayerUi = "ui";
inline constexpr int kLayerUiValue = 50;

// Templates. Ragdolls and what the scene needs beside them.
inline constexpr std::string_view kStick = "Stick", kStick2 = "Stick2", kStick3 = "Stick3", kStick4 = "Stick4";
inline constexpr std::string_view kZombie1 = "zombie1Real", kZombie2 = "zombie2Real", kZombie3 = "zombie3Real",
                                  kZombie4 = "zombie4Real";
inline constexpr std::string_view kBlood = "blood";
inline constexpr std::string_view kExplosion = "explosion";
inline constexpr std::string_view kBalloon = "ballon";

// Hats and food.
inline constexpr std::string_view kWitchHat = "witchHat", kBirthdayHat = "birthdayHat", kAnonHat = "anonHat";

// Charges and explosives: bure (barrel), petarda (firecracker); box2 is the big charge.
inline constexpr std::string_view kPumpkin = "pumpkin", kBox2 = "box2", kBarrel = "bure2";
inline constexpr std::string_view kPetarda1 = "petarda1", kPetarda2 = "petarda2";

// Contact hazards: the poison flask, cactus, weight, cauldron (kazan), candle (sveca) and fire
// (vatra).
inline constexpr std::string_view kPoison = "poison", kCactus = "cactus", kWeight = "weight", kKazan = "kazan",
                                  kSveca = "sveca", kVatra = "vatra";

// Guns (puska: gun), tanks (tenk) and hand-held weapons.
inline constexpr std::string_view kPuska1 = "puska1", kPuska2 = "puska2", kPuska3 = "puska3", kPuska4 = "puska4",
                                  kPuska5 = "puska5", kPuska6 = "puska6", kPuska7 = "puska7", kPuska8 = "puska8",
                                  kPuska9 = "puska9";
inline constexpr std::string_view kPuska[] = {kPuska1, kPuska2, kPuska3, kPuska4, kPuska5,
                                              kPuska6, kPuska7, kPuska8, kPuska9};
// The number of the loose gun a spawned copy's name is ("puska3(Clone)" is gun 3, held in the
// hand as child 2); 0 for any other name.
constexpr int gunNumber(std::string_view copyName) {
    for (size_t i = 0; i < std::size(kPuska); ++i)
        if (isCopyOf(copyName, kPuska[i])) return int(i + 1);
    return 0;
}
inline constexpr std::string_view kTenk1 = "tenk1", kTenk2 = "tenk2", kTenk3 = "tenk3";
inline constexpr std::string_view kHandLamp = "handlampa1", kLaser = "laser1";
// Above: the hand lamp (lampa: lamp) and the laser. Below, in order: knife (noz), cleaver,
// shovel (asov), sword (mac1; mac: sword), torch (baklja), wreath (venac), cane (stap), broom
// (metla), ruler (lenjir), pitchfork (vila), scythe (kosa), mace, lollipop, shuriken, shocker
// (soker), drill (busilica).
inline constexpr std::string_view kNoz1 = "noz1", kNoz2 = "noz2", kAsov = "asov", kMac1 = "mac1",
                                  kBaklja1 = "baklja1", kVenac = "venac", kStap = "stap", kMetla = "metla",
                                  kLenjir1 = "lenjir1", kVila = "vila", kKosa = "kosa", kMac = "mac",
                                  kLollipop = "lollipop", kStar = "star", kSoker1 = "soker1", kBusilica1 = "busilica1";

// What the weapons fire and show: the guns' bullet, the tanks' shell and rocket, the shocker's
// electricity: metak (bullet), granata (shell), raketa (rocket), struja (electric current).
inline constexpr std::string_view kMetak = "metak", kShell = "granata", kRocket = "raketa", kStruja = "struja";

// Syringes (spric, kind 1 to 7), the arrow (strela) and the wand (stapic: little stick).
inline constexpr std::string_view kSpric1 = "spric1", kSpric2 = "spric2", kSpric3 = "spric3", kSpric4 = "spric4",
                                  kSpric5 = "spric5", kSpric6 = "spric6", kSpric7 = "spric7";
inline constexpr std::string_view kStrela = "strela", kStapic = "stapic";

// Other things tested by name; duh: ghost.
inline constexpr std::string_view kBook = "book", kPhone = "phone", kGhost = "duh";

// The cannon (top), its smoke puff (dim: smoke) and muzzle flash, and the bat.
inline constexpr std::string_view kCannon = "top", kCannonSmoke = "dim", kCannonFlash = "topFlash";
// The puff a figure the wand takes leaves where it stood.
inline constexpr std::string_view kVanishPuff = "vanishPuff";
inline constexpr std::string_view kBat = "bat";

}  // namespace game::names
