#pragma once

#include <array>

#include "model/oob/unit_kinds.h"

// The editor's words for the codes of an order of battle. They are only shown, never written to a file.

namespace dunmarch {

/// "Unknown" for a value that names no echelon.
const char* echelonName(Echelon echelon);
/// "Unknown" for a value that names no type.
const char* unitTypeName(UnitType type);

/// A capability as the labels of the tree, its check box and the box's tool tip name it.
struct CapabilityTexts {
    Capability capability;
    const char* shortName;
    const char* caption;
    const char* description;
};

/// In the order of the bits.
inline constexpr auto capabilityTexts = std::to_array<CapabilityTexts>({
    {Capability::IndirectFire, "IF", "Indirect Fire", "Can fire using indirect fire"},
    {Capability::MineClearing, "Mine", "Mine Clearing", "Can clear mine fields"},
    {Capability::Amphibious, "Amphib", "Amphibious", "Can move through water"},
    {Capability::Paradrop, "Para", "Paradrop", "Can be dropped via parachute or glider"},
    {Capability::BridgeEngineer, "Bridge", "Bridge Eng", "Can build bridges"},
    {Capability::SingleUse, "Single Use", "Single Use", "Can only be used once"},
    {Capability::JetAircraft, "Jet", "Jet Aircraft", "Has properties of jet aircraft"},
    {Capability::Chemical, "Chemical", "Chemical", "Can use chemical weapons"},
    {Capability::NightFlying, "Night Flying", "Night Flying", "Can fly at night"},
    {Capability::DeceptionUnit, "Deception Unit", "Deception Unit", "Can be used to cause deception"},
    {Capability::ThermalImaging, "Thermal IS", "Thermal Imaging", "Has thermal imaging sights"},
});

}  // namespace dunmarch
