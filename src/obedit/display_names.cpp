#include "obedit/display_names.h"

namespace dunmarch {
namespace {

constexpr EnumArray<Echelon, const char*, echelonCount> echelonNames{
    {"Army Group", "Army", "Corps", "Division", "Brigade", "Regiment", "Battalion", "Company", "Platoon", "Kampfgruppe",
     "Combat Command", "Task Force"}};

constexpr EnumArray<UnitType, const char*, unitTypeCount> unitTypeNames{
    {"HQ",           "Infantry",       "Armor",     "Artillery",  "Heavy Artillery", "Rocket",
     "Anti-Tank",    "Engineer",       "Recon",     "Anti-Air",   "Heavy Anti-Air",  "Heavy Weapon",
     "Mortar",       "Machine Gun",    "Paratroop", "Commando",   "Fighter",         "Bomber",
     "Heavy Bomber", "Recon Aircraft", "Destroyer", "Battleship", "Supply",          "Guided Missile"}};

struct FlagTexts {
    const char* shortName = "?";
    const char* caption = "";
    const char* description = "";
};

constexpr std::array<FlagTexts, capabilityCount> flagTexts{{
    {"IF", "Indirect Fire", "Can fire using indirect fire"},
    {"Mine", "Mine Clearing", "Can clear mine fields"},
    {"Amphib", "Amphibious", "Can move through water"},
    {"Para", "Paradrop", "Can be dropped via parachute or glider"},
    {"Bridge", "Bridge Eng", "Can build bridges"},
    {"Single Use", "Single Use", "Can only be used once"},
    {"Jet", "Jet Aircraft", "Has properties of jet aircraft"},
    {"Chemical", "Chemical", "Can use chemical weapons"},
    {"Night Flying", "Night Flying", "Can fly at night"},
    {"Deception Unit", "Deception Unit", "Can be used to cause deception"},
    {"Thermal IS", "Thermal Imaging", "Has thermal imaging sights"},
}};

FlagTexts textsOf(int bit) {
    return bit >= 0 && bit < capabilityCount ? flagTexts[bit] : FlagTexts{};
}

}  // namespace

const char* echelonName(Echelon echelon) {
    return isBelow(echelon, echelonCount) ? echelonNames[echelon] : "Unknown";
}

const char* unitTypeName(UnitType type) {
    return isBelow(type, unitTypeCount) ? unitTypeNames[type] : "Unknown";
}

const char* flagShortName(int bit) {
    return textsOf(bit).shortName;
}

const char* flagCaption(int bit) {
    return textsOf(bit).caption;
}

const char* flagDescription(int bit) {
    return textsOf(bit).description;
}

}  // namespace dunmarch
