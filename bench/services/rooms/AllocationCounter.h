#pragma once

#include <cstddef>

// Counts every operator new of the program that links AllocationCounter.cpp.
std::size_t AllocationCount();
