#pragma once

#include <string>
#include <string_view>

// The settings that outlive a run. Each program (by its application name) has its own, under "Brackwater".
namespace dunmarch {

/// `fallback` when the key is missing or holds no number.
int profileInt(std::string_view section, std::string_view key, int fallback);
std::string profileString(std::string_view section, std::string_view key, std::string_view fallback = {});

void writeProfileInt(std::string_view section, std::string_view key, int value);
void writeProfileString(std::string_view section, std::string_view key, std::string_view value);

/// Forgets every setting.
void clearProfile();

}  // namespace dunmarch
