// The About box and the I/O set-up, which both editions share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/shell/shell.h"

namespace korvane {

inline constexpr std::string_view kModelBanner = "Korvane Vorn-5";

// The About box's two banners.
inline constexpr int kModelText = 1026;
inline constexpr int kDriverText = 1027;
// The I/O set-up: the ports, the rates, and whether the programmer answers.
inline constexpr int kPortList = 1196;
inline constexpr int kRateList = 1197;
inline constexpr int kStatusText = 1198;

struct Banners {
  std::string_view model = kModelBanner;
  std::string driver;
};

// The driver's banner followed by the version that the programmer gives.
Banners QueryBanners(Shell& shell);

void RunAboutBox(ui::Desktop& desktop, const Banners& banners);

// `reconnect` is called after each OK whose link test has passed.
void RunIoSetup(Shell& shell, const std::function<void()>& reconnect);

}  // namespace korvane
