#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/parameter_layer.h"
#include "support/chance.h"
#include "support/unit_spec.h"

namespace dunmarch {

template <class Layer>
class TestBattle;

/// Sets up a battle without files, for any layer from `ParameterLayer` up.
///
///     auto battle = BattleBuilder{}
///                       .terrain({3, 2}, Terrain::Marsh)
///                       .unit({2, 2}, infantry().speed(1))
///                       .unit({4, 2}, armor().side(1).status(Status::Disrupted))
///                       .build<UnitCommandLayer>();
///     battle.supplyLevel[0] = 40;   // anything else: set it on the battle
///
/// Unless told otherwise: 12 x 10 level, clear hexes; noon on 6 October 1973; side 0 to move in turn 1 of 10; no
/// optional rules; visibility 3; nothing spotted; and `testParameters()`. No layer's start of a scenario or phase is
/// run. Building makes the start-up settings and seeds the global generator with 1.
class BattleBuilder {
public:
    /// An odd number of columns is rounded up.
    explicit BattleBuilder(int columns = 12, int rows = 10);

    BattleBuilder& terrain(HexCoord hex, Terrain kind);
    BattleBuilder& fillTerrain(HexRect area, Terrain kind);
    /// Level 0 to 13, 50 meters each.
    BattleBuilder& elevation(HexCoord hex, int level);
    /// A shared feature goes on the neighbour's side as well.
    BattleBuilder& hexside(HexCoord hex, HexDirection side, HexsideFeature feature);
    /// Through a chain of neighbours.
    BattleBuilder& road(const std::vector<HexCoord>& route, HexsideFeature feature = HexsideFeature::Primary);
    BattleBuilder& hexFlags(HexCoord hex, HexFlags flags);
    /// A negative value makes an exit of the side.
    BattleBuilder& objective(HexCoord hex, int value, Side owner);
    BattleBuilder& spotted(HexCoord hex, Side by, SpotState state = SpotState::Identified);

    /// Units join it with `UnitSpec::in(name)`. It must follow its parent; without one it is at the top level.
    /// Units that name none are in "Side 0 Division" or "Side 1 Division".
    BattleBuilder& organization(HeapString name, Echelon echelon, Side side, HeapString parent = {});
    /// Below the units already in the hex, so the first one given has position 1.
    BattleBuilder& unit(HexCoord hex, UnitSpec spec);
    BattleBuilder& airUnit(UnitSpec spec);
    /// Only in the order of battle; put it into a list with `HexUnit(battle.oobUnit(name))`.
    BattleBuilder& offMapUnit(UnitSpec spec);

    BattleBuilder& rules(OptionalRules added);
    BattleBuilder& date(GameDate when);
    BattleBuilder& turn(int current, int last);
    BattleBuilder& toMove(Side side, Phase phase = Phase::Movement);
    BattleBuilder& ground(GroundCondition condition);
    /// Also as the least and the greatest visibility.
    BattleBuilder& visibility(int hexes);
    BattleBuilder& parameters(const std::function<void(ParameterData&)>& change);

    template <class Layer = ParameterLayer>
    TestBattle<Layer> build() const {
        return TestBattle<Layer>(*this);
    }
    /// For a battle that something else owns. Every layer sizes its grids through `reloadDataFiles`.
    void buildInto(ParameterLayer& battle) const;
    /// Writes the battle as a scenario with its three data files, which it names by their full paths, and returns the
    /// scenario's path. For tests that open, save or send a battle.
    std::filesystem::path writeScenario(const std::filesystem::path& folder, const std::string& name = "test") const;

private:
    using Step = std::function<void(ParameterLayer&)>;

    struct OrganizationSpec {
        HeapString name;
        Echelon echelon;
        Side side;
        HeapString parent;
    };
    struct PlannedUnit {
        UnitSpec spec;
        std::optional<HexCoord> hex;
        bool inAir = false;
    };

    BattleBuilder& then(Step step);

    HexMap map;
    ParameterData parameterData;
    std::vector<OrganizationSpec> organizations;
    std::vector<PlannedUnit> units;
    std::vector<Step> steps;
};

/// The defaults of `ParameterData`, with these movement costs for every class that moves on land:
///
///     3  Clear, Field, Beach        6  Brush, Vineyard, Orchard, Broken, Sand, Village
///     9  Forest, Rough, Bocage, Town, City, Industrial       12  Marsh, Swamp, Jungle
///     0  (forbidden) Water, Impassible; ships pay 1 for Water and may enter nothing else
///     hexsides: Trail 3, Secondary 2, Primary 1, Rail 3; Stream, Gully, Ford, Dune, Embank, Dike 2; Escarp 6;
///     the three bridges 1; Canal, River, Cliff 0
///
/// Forest, Jungle and built-up terrain are 20 meters high. No terrain or hexside has a combat modifier.
ParameterData testParameters();

/// The first entry with exactly that name; throws when there is none.
OobEntry& entryNamed(const OrderOfBattle& orderOfBattle, std::string_view name);

/// A layer, with a few short cuts for tests. They throw when there is no such unit.
template <class Layer>
class TestBattle : public Layer {
public:
    explicit TestBattle(const BattleBuilder& builder) { builder.buildInto(*this); }

    HexUnit& unitAt(HexCoord hex, int position = 1) {
        HexUnit* found = this->stacks[hex].unitAt(position);
        if (found == nullptr) throw std::out_of_range("no unit at that position" + hexAtText(hex));
        return *found;
    }
    OobEntry& oobEntry(std::string_view name) const { return entryNamed(this->orderOfBattle, name); }
    OobUnit& oobUnit(std::string_view name) const { return dynamic_cast<OobUnit&>(oobEntry(name)); }

    /// The names of the hex's units from the top, between blanks.
    HeapString namesAt(HexCoord hex) const {
        HeapString names;
        for (const HexUnit& unit : this->stacks[hex]) names += (names.empty() ? "" : " ") + unit.unit->name;
        return names;
    }
};

}  // namespace dunmarch
