#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexitile {

inline constexpr const char* kSettingsFile = "corvanelexitile.ini";

// What a settings file holds; a value it does not give (or gives unreadably) is empty.
struct Settings {
    std::optional<double> top;
    std::optional<double> left;
    std::optional<double> timeLimit;
    std::string tooltips;
};

Settings ParseSettings(std::string_view text);
std::string SettingsText(double top, double left, double timeLimit, bool tooltips);
// "True"/"False" in any case, or a number (true unless 0); anything else is true.
bool TruthValue(std::string_view text);

// The per-user configuration folder: $XDG_CONFIG_HOME, else $HOME/.config, ending in '/'.
std::string SettingsFolder();

}  // namespace lexitile
