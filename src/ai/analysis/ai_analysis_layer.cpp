/*
 * Decides what a side under fog of war shows to its opponent, and restarts the computer's sweep of
 * the map whenever the battle is replaced or enters a new phase. The overriding steps let the base
 * layer work first and then draw a new scan, even when the base reports failure.
 */
#include "ai/ai_analysis_layer.h"

namespace dunmarch {

AiAnalysisLayer::AiAnalysisLayer() {
    restartScan();
    clearMaps();
}

bool AiAnalysisLayer::hexShowsUnits(HexCoord hex) const {
    if (!isOccupied(hex)) return false;
    return !sidePlaysUnderFog(occupyingSide(hex)) || isSpottedByEnemy(hex) == SpotState::Identified;
}

bool AiAnalysisLayer::isVisibleToOpponent(HexCoord hex) const {
    if (!sidePlaysUnderFog(ownSide())) return true;
    // The map test comes first because the grid may only be read for hexes on the map.
    return map.contains(hex) && spotted[enemySide()][hex] == SpotState::Identified;
}

bool AiAnalysisLayer::reloadDataFiles() {
    const bool loaded = AiBaseLayer::reloadDataFiles();
    clearMaps();
    restartScan();
    return loaded;
}

void AiAnalysisLayer::reset() {
    AiBaseLayer::reset();
    restartScan();
}

bool AiAnalysisLayer::startScenario(std::istream& in, HeapString& report, OptionalRules rules) {
    const bool started = AiBaseLayer::startScenario(in, report, rules);
    restartScan();
    return started;
}

bool AiAnalysisLayer::readState(std::istream& in, bool upgrade) {
    const bool loaded = AiBaseLayer::readState(in, upgrade);
    restartScan();
    return loaded;
}

HeapString AiAnalysisLayer::startNextPhase(PhaseStartEvents& events) {
    HeapString report = AiBaseLayer::startNextPhase(events);
    restartScan();
    return report;
}

void AiAnalysisLayer::restartScan() {
    scanType = static_cast<ScanType>(static_cast<int>(Random().next() * scanTypeCount));
    // The starting corner depends on the type, so that is drawn first.
    scanCursor = firstInScan(map.allHexes(), scanType);
}

}  // namespace dunmarch
