// The jobs that are measured. Each lasts from the user's last click until its result is drawn, and
// leaves its figures in the station. One that goes wrong throws.
#pragma once

#include <cstddef>

#include "bench/station.h"

namespace korvane::bench {

extern const Setting k2KEprom;
extern const Setting k32KEprom;
extern const Setting k512KEprom;
extern const Setting kGal22V10;

void LoadBinary(Station& station, std::size_t size);
void LoadIntelHex(Station& station, std::size_t size);

// These work on what was loaded last.
void SaveBinary(Station& station, std::size_t size);
void ProgramAndVerify(Station& station);
void FailToVerify(Station& station);  // the chip must still be blank

// For kGal22V10.
void LoadJedec(Station& station);
void SaveJedec(Station& station);

}  // namespace korvane::bench
