#pragma once

#include "game/main_frame_ai.h"

namespace dunmarch {

/// The Units menu: reinforcements, releases, withdrawals, attachments, deception units and strategies.
class MainFrameUnits : public MainFrameAI {
public:
    MainFrameUnits();

protected:
    /// Lets the player place arrived groups. True when he did.
    bool onArrived();
    /// For the dialogs in which the player browses places.
    CallbackWith<HexCoord> hexBrowser();

private:
    /// `position` counts from 1 in the placement list. True when the battle changed.
    bool placeArrivedGroup(int position);
    void showPlacement(Placement& placed);
    template <class EventDialog>
    void showEventDialog(std::string_view refusal);
    /// Refuses, with the first text that applies, a player without control, a side under fog, and all but the
    /// Commander.
    bool mayManage(std::string_view withoutControl, std::string_view underFog, std::string_view notCommander);
    void onCorpsAttachments();
    void onDeceptionUnits();
};

}  // namespace dunmarch
