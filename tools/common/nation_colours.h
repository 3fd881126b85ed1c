#pragma once

#include <QColor>

#include "model/base/nationality.h"

namespace dunmarch::art {

struct NationColours {
    /// The face of the nation's counters: light enough to carry black print.
    QRgb counter;
    /// A deep tone of the same hue, for borders, emblems and lettering.
    QRgb ink;
};

/// The nations of the first side are cool (blue, teal, green), those of the second warm (red, orange, warm grey).
inline NationColours nationColours(Nationality nationality) {
    static constexpr EnumArray<Nationality, QRgb, nationalityCount> counters{{
        0xffd9705c,  // German
        0xffe0a04e,  // Italian
        0xffe3c04f,  // Rumanian
        0xffc98763,  // Hungarian
        0xffdcaaa2,  // Finnish
        0xff55a88c,  // Russian
        0xff9b9fe0,  // Polish
        0xff8cc6e0,  // Norwegian
        0xff6ba3dd,  // British
        0xff7f94e2,  // French
        0xff69c0c8,  // Netherland
        0xff8aa9c0,  // Belgian
        0xffcf86a0,  // French-Vichy
        0xff5fb4e6,  // Greecian
        0xff74b8a8,  // Yugoslavian
        0xff5aa5b8,  // American
        0xff7cc49a,  // Italian-Allied
        0xff93b5e4,  // Rumanian-Allied
        0xffa592dc,  // French-Free
        0xffa3918d,  // German-SS
        0xff45b56e,  // Russian-Guards
        0xff4cb8b0,  // American-Airborne
        0xff8588cc,  // British-Airborne
        0xff6f9cb4,  // Canadian
        0xff86b9cb,  // Commonwealth
        0xffe69a6a,  // Egyptian
        0xff72aef0,  // Israeli
        0xffd08e48,  // Iraqi
        0xff62c2a6,  // Kuwaiti
        0xffe0626a,  // Republican-Guard
        0xffc97c78,  // Syrian
        0xffe8ae80,  // Jordanian
        0xff7c9ccb,  // West-German
        0xffbb9688,  // East-German
        0xff58b2d2,  // South-Korean
        0xffe67f4c,  // North-Korean
    }};
    const QRgb counter = counters[nationality];
    return {counter, QColor(counter).darker(290).rgb()};
}

}  // namespace dunmarch::art
