#pragma once

#include <QProcess>
#include <string>
#include <string_view>

namespace dunmarch {

/// Another process with the whole game in it: the running test started once more, in the same working directory.
class NetworkPlayer {
public:
    /// The test must begin with this, and return at once when it is true: the process was a player, and has played.
    static bool playIfStartedAsOne();

    /// The host listens at `port` on the loopback address, and the others call there.
    NetworkPlayer(const std::string& name, int port);
    ~NetworkPlayer() { kill(); }

    /// Gives one of the orders in network_player.cpp and waits for its answer. Throws when there is none.
    std::string ask(std::string_view order, std::string_view argument = {});
    void kill();

private:
    QProcess process;
};

}  // namespace dunmarch
