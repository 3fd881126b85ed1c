/*
 * Builds small battles for tests from chained calls. Map and parameter changes take effect in the
 * builder at once; organizations and units are collected in lists, and changes to the battle
 * itself are queued as steps. buildInto() then puts them together in that order, so the steps see
 * a battle with its units in place. It is const, so one builder can make several equal battles.
 * writeScenario() saves such a battle as files.
 */
#include "support/battle_builder.h"

#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "support/data_file_text.h"

namespace dunmarch {
namespace {

/// Adds entries to an order of battle and numbers them from 1.
class OobAssembler {
public:
    // Empties the target first, so an assembler starts a new order of battle and does not add to
    // an old one.
    explicit OobAssembler(OrderOfBattle& target) : orderOfBattle(target) {
        orderOfBattle.clear();
        orderOfBattle.nextId = 1;
    }

    // The name is entered in the map so that later entries can be put under it. A parent therefore
    // has to be added before its children.
    void addOrganization(const HeapString& name, Echelon echelon, Side side, const HeapString& parentName) {
        auto organization = std::make_unique<Organization>();
        organization->name = name;
        organization->echelon = echelon;
        organization->nationality = testNation(side);
        // The pointer stays good after the move below, which hands over the object without
        // relocating it.
        organizations[name] = organization.get();
        add(std::move(organization), parentName);
    }

    // An unnamed unit is named by its place among all units, named ones included: the third is
    // "Unit 3" even if the first two have names of their own.
    const OobUnit& addUnit(const UnitSpec& spec) {
        auto unit = std::make_unique<OobUnit>(spec.entry);
        ++unitCount;
        if (unit->name.empty()) unit->name = joinText("Unit ", unitCount);
        const HeapString parentName = spec.parentName.empty() ? divisionOf(unit->side()) : spec.parentName;
        return *add(std::move(unit), parentName).asUnit();
    }

private:
    // Makes the side's division the first time a unit without a parent needs it and finds it again
    // after that, so such units of one side share a parent.
    HeapString divisionOf(Side side) {
        HeapString name = joinText("Side ", side, " Division");
        if (!organizations.contains(name)) addOrganization(name, Echelon::Division, side, {});
        return name;
    }

    // Gives out ids in the order of adding, so a parent has a lower id than its children. Without
    // a parent name the entry goes to the top level; an unknown name throws, so a misspelt one
    // stops the test.
    OobEntry& add(std::unique_ptr<OobEntry> entry, const HeapString& parentName) {
        entry->id = orderOfBattle.nextId++;
        if (parentName.empty()) return *orderOfBattle.entries.emplace_back(std::move(entry));
        if (!organizations.contains(parentName)) throw std::out_of_range("no organization named " + parentName);
        return organizations[parentName]->addChild(std::move(entry));
    }

    OrderOfBattle& orderOfBattle;
    std::map<std::string, Organization*> organizations;
    int unitCount = 0;
};

// Sets one cost for every unit class, then takes it back to 0 for naval units and helicopters.
// Kinds of terrain or hexside that are not listed keep their default value.
template <class Table, class Key>
void setLandCosts(Table& table, int cost, std::initializer_list<Key> keys) {
    for (Key key : keys) {
        table[key] = PerUnitClass<int>::filledWith(cost);
        table[key][UnitClass::Naval] = 0;
        table[key][UnitClass::Helicopter] = 0;
    }
}

void setTerrainValues(ParameterData& data) {
    using enum Terrain;
    setLandCosts(data.terrainMovementCost, 3, {Clear, Field, Beach});
    setLandCosts(data.terrainMovementCost, 6, {Brush, Vineyard, Orchard, Broken, Sand, Village});
    setLandCosts(data.terrainMovementCost, 9, {Forest, Rough, Bocage, Town, City, Industrial});
    setLandCosts(data.terrainMovementCost, 12, {Marsh, Swamp, Jungle});
    // Water is not in the lists above, so naval units are the only class given a cost for it.
    data.terrainMovementCost[Water][UnitClass::Naval] = 1;
    // Height is what blocks sight in the tests.
    for (Terrain tall : {Forest, Jungle, Village, Town, City, Industrial}) data.terrainHeight[tall] = 20;
}

void setHexsideValues(ParameterData& data) {
    using enum HexsideFeature;
    setLandCosts(data.hexsideMovementCost, 1, {Primary, LightBridge, MediumBridge, HeavyBridge});
    setLandCosts(data.hexsideMovementCost, 2, {Secondary, Stream, Gully, Ford, Dune, Embankment, Dike});
    setLandCosts(data.hexsideMovementCost, 3, {Trail, Rail});
    setLandCosts(data.hexsideMovementCost, 6, {Escarpment});
}

}  // namespace

ParameterData testParameters() {
    ParameterData data;
    setTerrainValues(data);
    setHexsideValues(data);
    return data;
}

// findByText may return entries that only resemble the name, hence the exact comparison; it keeps
// "Unit 1" from giving "Unit 10".
OobEntry& entryNamed(const OrderOfBattle& orderOfBattle, std::string_view name) {
    for (OobEntry* entry : orderOfBattle.findByText(name)) {
        if (entry->name == name) return *entry;
    }
    throw std::out_of_range(joinText("no entry named ", name));
}

BattleBuilder::BattleBuilder(int columns, int rows) : map(columns, rows), parameterData(testParameters()) {
    // Already here, because the layers' constructors read the settings.
    applyStartupSettings();
    // Queued before anything a test adds. Steps run in order, so a later call of date() or turn()
    // overrides these values.
    date({.year = 1973, .month = 10, .day = 6, .hour = 12}).turn(1, 10);
}

BattleBuilder& BattleBuilder::terrain(HexCoord hex, Terrain kind) {
    map.hexes[hex].terrain = kind;
    return *this;
}

BattleBuilder& BattleBuilder::fillTerrain(HexRect area, Terrain kind) {
    for (HexCoord hex : area) terrain(hex, kind);
    return *this;
}

BattleBuilder& BattleBuilder::elevation(HexCoord hex, int level) {
    map.hexes[hex].elevationIndex = static_cast<std::uint8_t>(level);
    return *this;
}

// A shared feature is also entered in the hex across, on the opposite side: a river on the lower
// side of {4, 4} is on the upper side of {4, 5}. At the edge of the map, or for a feature that is
// not shared, only the one hex gets it.
BattleBuilder& BattleBuilder::hexside(HexCoord hex, HexDirection side, HexsideFeature feature) {
    map.hexes[hex].features[feature].add(side);
    if (const auto next = map.neighbor(hex, side); next && isSharedHexsideFeature(feature)) {
        map.hexes[*next].features[feature].add(side.opposite());
    }
    return *this;
}

// Joins each hex of the route to the one before it, so a route of one hex adds nothing. Hexes that
// are not neighbours throw.
BattleBuilder& BattleBuilder::road(const std::vector<HexCoord>& route, HexsideFeature feature) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        const HexDirection step = HexDirection::between(route[i - 1], route[i]);
        if (!step.isValid()) throw std::invalid_argument("the road has a gap" + hexAtText(route[i]));
        hexside(route[i - 1], step, feature);
    }
    return *this;
}

// Hex flags belong to the battle, not to the map, so this has to wait for the build; the lambda
// keeps copies of the arguments until then.
BattleBuilder& BattleBuilder::hexFlags(HexCoord hex, HexFlags flags) {
    return then([=](ParameterLayer& battle) { battle.setHexFlag(hex, flags); });
}

BattleBuilder& BattleBuilder::objective(HexCoord hex, int value, Side owner) {
    return then([=](ParameterLayer& battle) { battle.objectives[hex] = {value, testNation(owner)}; });
}

BattleBuilder& BattleBuilder::spotted(HexCoord hex, Side by, SpotState state) {
    return then([=](ParameterLayer& battle) { battle.spotted[by][hex] = state; });
}

BattleBuilder& BattleBuilder::organization(HeapString name, Echelon echelon, Side side, HeapString parent) {
    organizations.push_back({std::move(name), echelon, side, std::move(parent)});
    return *this;
}

// Units enter a stack in the order of these calls, the first one on top.
BattleBuilder& BattleBuilder::unit(HexCoord hex, UnitSpec spec) {
    units.push_back({.spec = std::move(spec), .hex = hex});
    return *this;
}

// Has no hex, so the build adds it to the air units and to no stack.
BattleBuilder& BattleBuilder::airUnit(UnitSpec spec) {
    units.push_back({.spec = std::move(spec), .inAir = true});
    return *this;
}

// With neither hex nor air, the unit ends up in the order of battle alone.
BattleBuilder& BattleBuilder::offMapUnit(UnitSpec spec) {
    units.push_back({.spec = std::move(spec)});
    return *this;
}

BattleBuilder& BattleBuilder::rules(OptionalRules added) {
    return then([=](ParameterLayer& battle) { battle.optionalRules.set(added); });
}

BattleBuilder& BattleBuilder::date(GameDate when) {
    return then([=](ParameterLayer& battle) { battle.clock.date = when; });
}

BattleBuilder& BattleBuilder::turn(int current, int last) {
    return then([=](ParameterLayer& battle) {
        battle.clock.turn = current;
        battle.clock.lastTurn = last;
    });
}

BattleBuilder& BattleBuilder::toMove(Side side, Phase phase) {
    return then([=](ParameterLayer& battle) {
        battle.clock.sideToMove = side;
        battle.clock.phase = phase;
    });
}

// Sets the limits along with the value, so the range leaves no other condition. visibility() does
// the same.
BattleBuilder& BattleBuilder::ground(GroundCondition condition) {
    return then([=](ParameterLayer& battle) {
        battle.groundCondition = battle.groundConditionMin = battle.groundConditionMax = condition;
    });
}

BattleBuilder& BattleBuilder::visibility(int hexes) {
    return then(
        [=](ParameterLayer& battle) { battle.visibility = battle.visibilityMin = battle.visibilityMax = hexes; });
}

// Runs the change at once on the builder's own parameters, which the build copies into the battle.
BattleBuilder& BattleBuilder::parameters(const std::function<void(ParameterData&)>& change) {
    change(parameterData);
    return *this;
}

// The way to any setting without a method of its own: the step gets the finished battle and runs
// after the ones queued before it.
BattleBuilder& BattleBuilder::then(Step step) {
    steps.push_back(std::move(step));
    return *this;
}

// Starts with a reset, so a battle that was used before, such as the one inside a frame, can be
// filled again.
void BattleBuilder::buildInto(ParameterLayer& battle) const {
    battle.reset();
    battle.title = "Test Battle";
    // Empty names mean that the data comes from the builder and not from files.
    battle.mapFileName = battle.oobFileName = battle.parameterFileName = "";
    battle.map = map;
    battle.reloadDataFiles();
    // Set after the reload, so the test's values are the ones that remain.
    battle.parameters = parameterData;

    OobAssembler assembler(battle.orderOfBattle);
    for (const auto& [name, echelon, side, parent] : organizations)
        assembler.addOrganization(name, echelon, side, parent);
    for (const auto& [spec, hex, inAir] : units) {
        // Works on a copy of the state, because the builder must stay as it is for the next build.
        HexUnit record = spec.state;
        record.unit = &assembler.addUnit(spec);
        // Without a current strength of its own the unit starts at the full strength of its entry.
        record.strength = spec.currentStrength.value_or(spec.entry.strength);
        if (inAir) battle.airUnits.append(record);
        if (hex) {
            // Done before the record is stored, since the stack gets its own copy.
            battle.assignEdgePosition(record, *hex);
            battle.stacks[*hex].append(record);
        }
    }

    for (const Step& step : steps) step(battle);
    // Comes after the steps, so the draws of a test start from the same point even if a step used
    // some.
    reseedRandom(1);
}

// Writes the three data files first and puts their names into the battle, so that the scenario
// written last refers to them. Returns the path of the scenario.
std::filesystem::path BattleBuilder::writeScenario(const std::filesystem::path& folder, const std::string& name) const {
    // Absolute paths keep the names valid if the current folder changes later.
    const auto pathOf = [&](const char* extension) { return std::filesystem::absolute(folder / (name + extension)); };
    const auto writeFile = [&](const char* extension, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(pathOf(extension), std::ios::binary) << text;
        return pathOf(extension).string();
    };

    auto battle = build();
    battle.mapFileName = writeFile(".map", mapFileText(battle.map));
    battle.oobFileName = writeFile(".oob", oobFileText(battle.orderOfBattle));
    battle.parameterFileName = writeFile(".pdt", parameterFileText(battle.parameters));
    std::ofstream scenario(pathOf(".scn"), std::ios::binary);
    battle.writeState(scenario);
    return pathOf(".scn");
}

}  // namespace dunmarch
