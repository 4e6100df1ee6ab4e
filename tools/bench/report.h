#pragma once

#include "bench/measure.h"

#include <string_view>

/// The benchmark's table. A figure that is over its budget is marked with "!".
namespace thistlecap::bench {

void printHeading();
void printScene(std::string_view name, const SceneCost& cost);
void printWork(std::string_view name, Elapsed time);
void printMemory(double megabytes);

} // namespace thistlecap::bench
