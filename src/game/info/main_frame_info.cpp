/*
 * Binds the information commands to dialogs that are built from the current game state when the
 * command is given, and run modally. Lists of places go through browsePlaces, which connects them
 * to the map first. The weather report is composed as text and shown in a message box instead.
 */
#include "game/main_frame_info.h"

#include "game/info/counter_list_dialog.h"
#include "game/info/place_list_dialog.h"
#include "game/info/strength_dialog.h"
#include "game/info/victory_dialog.h"
#include "model/battle/weather.h"
#include "platform/message_box.h"

namespace dunmarch {

MainFrameInfo::MainFrameInfo() {
    commands.bind(Command::Strength, [this] { StrengthDialog(this, gameState).runModal(); });
    commands.bind(Command::ListObjectives, [this] { browsePlaces(ObjectiveDialog(this, gameState)); });
    commands.bind(Command::ListSupplySources, [this] { browsePlaces(SourceDialog(this, gameState)); });
    commands.bind(Command::RemovedUnits, [this] { CounterListDialog(this, gameState.exitedUnits).runModal(); });
    commands.bind(Command::Victory, {this, &MainFrameInfo::showVictoryDialog});
    commands.bind(Command::Weather, {this, &MainFrameInfo::showWeatherReport});
}

// The listener has to be set before the dialog runs, because selecting a row calls it. A temporary
// passed here lives until the modal run has returned.
void MainFrameInfo::browsePlaces(PlaceListDialog&& dialog) {
    dialog.selectionListener = hexBrowser();
    dialog.runModal();
}

void MainFrameInfo::showVictoryDialog() {
    VictoryDialog(this, gameState).runModal();
}

void MainFrameInfo::showWeatherReport() {
    showMessage(this,
                formatText("Current Weather: %s\nVisibility: %d mi\nTomorrow's Forecast: %s",
                           groundConditionName(gameState.groundCondition), gameState.maxVisibility(), forecastText()),
                "Weather Report");
}

HeapString MainFrameInfo::forecastText() const {
    // The day is added to a copy, so the battle's own clock does not move.
    GameDate tomorrow = gameState.clock.date;
    tomorrow.addHours(24);
    // The weather file is read only under the programmed weather rule.
    const std::optional<WeatherForecast> forecast =
        gameState.hasRule(Rule::ProgrammedWeather) ? readWeatherFile(tomorrow).forecast : std::nullopt;
    if (!forecast) return "None\n";

    HeapString text = "\n";
    for (const GroundCondition condition : allGroundConditions) {
        const int chance = forecast->percentages[condition];
        // Conditions without a chance are left out: 70, 0 and 30 give two lines.
        if (chance != 0) text += formatText("    %d%% chance of %s\n", chance, groundConditionName(condition));
    }
    return text + formatText("    Visibility from %d to %d  mi\n", forecast->visibilityMin, forecast->visibilityMax);
}

}  // namespace dunmarch
