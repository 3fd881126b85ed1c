/*
 * Turns a map, an order of battle and a parameter set held in memory into the text of their data
 * files. Each function collects its text in a string stream and returns it, so nothing touches the
 * disk here. The order of the writes is the layout of the text: moving a line changes the format.
 */
#include "support/data_file_text.h"

#include <sstream>

#include "model/battle/parameter_file_layout.h"

namespace dunmarch {

std::string mapFileText(const HexMap& map) {
    std::ostringstream out;
    const auto writeGrid = [&](auto characterOf) {
        for (int y = 0; y < map.rows(); ++y) {
            for (int x = 0; x < map.columns(); ++x) out << static_cast<char>(characterOf(HexCoord{x, y}));
            out << '\n';
        }
    };

    writeFields(out << "1\n", map.columns(), map.rows(), map.checksum()) << '\n';
    writeFields(out, map.elevations, -1) << '\n';
    writeFields(out, map.orientation, map.auxiliaryValue) << '\n';
    // The terrain's number is the index: 0 gives a blank, 1 gives 'a' and 19, the last, gives 's'.
    writeGrid([&](HexCoord hex) { return " abcdefghijklmnopqrs"[toInt(map.terrain(hex))]; });
    // One character per level keeps a hex to one column: 9 is '9', 10 is 'a', 13 is 'd'.
    writeGrid([&](HexCoord hex) { return "0123456789abcd"[map.elevationIndex(hex)]; });
    for (HexsideFeature feature : allHexsideFeatures) {
        out << hexsideFeatureInfo(feature).letter << '\n';
        // The mask is added to the blank's code: an empty mask stays ' ', and bits 5 give 32 + 5 =
        // 37, which is '%'.
        writeGrid([&](HexCoord hex) { return ' ' + map.featureMask(hex, feature).bits(); });
    }
    out << "x\n";
    for (const MapLabel& label : map.labels) {
        writeFields(out, label.x, label.y, label.size, label.alignment, label.colour, label.text) << '\n';
    }
    return out.str();
}

std::string oobFileText(const OrderOfBattle& orderOfBattle) {
    std::ostringstream out;
    out << orderOfBattle.version << '\n' << orderOfBattle.nextId << '\n';
    for (const auto& entry : orderOfBattle.entries) entry->write(out, 0);
    return out.str();
}

std::string parameterFileText(const ParameterData& parameters) {
    std::ostringstream out;
    out << parameters.version << '\n';
    visitParameterFields(parameters, [&](const auto&... fields) { writeFields(out, fields...) << '\n'; });
    return out.str();
}

}  // namespace dunmarch
