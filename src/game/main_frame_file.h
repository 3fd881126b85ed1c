#pragma once

#include "game/app/start_options.h"
#include "game/file/new_battle_dialogs.h"
#include "game/main_frame_view.h"

namespace dunmarch {

/// The File menu and the start-up: which kind of file holds a battle in each play mode, and the hot-seat hand-over.
class MainFrameFile : public MainFrameView {
public:
    explicit MainFrameFile(const StartOptions& options);

    /// Starts a new battle, after asking how it is to be played.
    bool readScenarioFile(const HeapString& file);
    void readBattleFile(const HeapString& file);

    bool onBattleLoaded() override;
    bool endPhase(bool record) override;

protected:
    bool performStartup() override;
    void onEncryptionKeyReceived() override;

    bool onNewDocument() override;
    bool readDocument(std::istream& in) override { return readBattle(in); }
    bool writeDocument(std::ostream& out) override { return writeBattle(out); }
    HeapString writeRefusal() const override;
    FileDialogSpec getOpenSpec() override;
    FileDialogSpec getSaveSpec() override;

private:
    void onNew();
    void onOpen();
    void onSelection();
    void onSnapshot();
    void onReplay();
    // These show their refusal.
    bool mayReplaceBattle(std::string_view asCaller, std::string_view withoutControl);
    bool maySave();

    void enterStartMode();
    void openStartFile();
    void prepareForAnotherBattle();
    NewBattleOptions askNewBattleOptions();
    void greetHotSeatPlayer();
    bool isHotSeatTurnOver() const;
    /// Once the finished turn has been saved, reads it back for the other player.
    void handOverHotSeat();
    bool readBattle(std::istream& in);
    bool writeBattle(std::ostream& out);

    /// Stays as it was last chosen: a host opens its file only when a caller's key arrives.
    StartOptions start;
};

}  // namespace dunmarch
