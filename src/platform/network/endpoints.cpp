/*
 * Finds out where a session takes place, either from the player through a dialog or from a line of
 * text. The dialog proposes the values kept in the profile and writes them back only after OK, so
 * Cancel leaves the former answer alone. Hosting and calling share one remembered port.
 */
#include "platform/network/endpoints.h"

#include <QApplication>
#include <QRegularExpression>

#include "platform/dialog.h"
#include "platform/profile.h"

namespace dunmarch {
namespace {

constexpr int defaultPort = 4700;
constexpr int highestPort = 65'535;

class AddressDialog : public Dialog {
public:
    explicit AddressDialog(std::string_view explanation)
        : Dialog(QApplication::activeWindow(), "AddressDialog", "TCP/IP Connection", Buttons::OkCancel) {
        setMinimumWidth(360);
        body().paragraph(explanation);
    }

    std::optional<std::uint16_t> runForPort() {
        const QSpinBox* port =
            body().field("&Port:").numberField("port", 1, highestPort, profileInt("Network", "port", defaultPort));
        if (!runModal()) return std::nullopt;
        writeProfileInt("Network", "port", port->value());
        return port->value();
    }
};

}  // namespace

std::optional<Endpoint> askWhereToHost() {
    const auto port = AddressDialog("The other players will need this computer's address and this port.").runForPort();
    if (!port) return std::nullopt;
    return Endpoint{.port = *port};
}

std::optional<Endpoint> askWhereToCall() {
    AddressDialog dialog("Enter the name or address of the host's computer, and the port that the host chose.");
    // Must be added before `runForPort`, which appends the port field and runs the dialog at once.
    const QLineEdit* field = dialog.body().field("&Address:").textField("address", profileString("Network", "address"));
    const auto port = dialog.runForPort();
    if (!port) return std::nullopt;

    const std::string address = toBytes(field->text().trimmed());
    writeProfileString("Network", "address", address);
    return Endpoint{address, *port};
}

std::optional<LobbySettings> parseLobbySettings(const std::string& text) {
    // The address runs to the last colon before the port, so "join ::1:4700 Bob" yields "::1" even
    // without brackets. The name keeps its inner spaces but not those at its end.
    const QRegularExpression form(R"(^\s*(host|join)[\s,]+\[?([^\s,\]]*)\]?:(\d{1,5})[\s,]+(\S.*?)\s*$)");
    const QRegularExpressionMatch match = form.match(toQString(text));
    // Without a match the capture is empty and gives 0, so reading it early does no harm. Five
    // digits can exceed a port: 70000 is refused below, where the cast would have made it 4464.
    const int port = match.captured(3).toInt();
    if (!match.hasMatch() || port > highestPort) return std::nullopt;
    return LobbySettings{.createsSession = match.captured(1) == "host",
                         .endpoint = {toBytes(match.captured(2)), static_cast<std::uint16_t>(port)},
                         .playerName = toBytes(match.captured(4))};
}

}  // namespace dunmarch
