#pragma once

#include <QColor>

/// The inks of the map. They are muted, so that the counters stand out.
namespace dunmarch::art::ink {

/// What half-covered pixels are blended with, since a sheet has no partial transparency.
inline constexpr QColor typicalGround{190, 197, 146};
inline constexpr QColor snow{236, 240, 242};
inline constexpr QColor shadow{38, 44, 30, 95};
inline constexpr QColor outline{62, 54, 46};

inline constexpr QColor sand{231, 216, 168};
inline constexpr QColor earth{152, 122, 84};
inline constexpr QColor darkEarth{98, 74, 50};
inline constexpr QColor rock{158, 150, 134};
inline constexpr QColor stone{206, 199, 182};
inline constexpr QColor timber{176, 134, 86};
inline constexpr QColor steel{98, 108, 116};

inline constexpr QColor water{122, 168, 192};
inline constexpr QColor deepWater{84, 138, 174};
inline constexpr QColor ripple{176, 208, 220};
inline constexpr QColor wetland{156, 186, 158};
inline constexpr QColor reed{66, 108, 84};

inline constexpr QColor forestFloor{116, 150, 94};
inline constexpr QColor foliage{96, 140, 80};
inline constexpr QColor conifer{62, 108, 76};
inline constexpr QColor hedge{88, 126, 68};
inline constexpr QColor scrub{128, 144, 78};
inline constexpr QColor fruitTree{112, 156, 76};
inline constexpr QColor palm{48, 122, 84};
inline constexpr QColor grape{116, 82, 122};

inline constexpr QColor plaster{236, 226, 202};
inline constexpr QColor roofTile{186, 98, 70};
inline constexpr QColor slate{112, 112, 124};
inline constexpr QColor brick{160, 106, 84};
inline constexpr QColor warning{196, 58, 44};

/// `share` of the way from one colour to the other.
inline QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return qBound(0, qRound(a + (b - a) * share), 255); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

/// Toward sunlight for a positive amount, toward shade for a negative one.
inline QColor lit(const QColor& colour, double amount) {
    return amount > 0 ? mix(colour, {255, 252, 226}, amount) : mix(colour, {22, 28, 34}, -amount);
}

}  // namespace dunmarch::art::ink
