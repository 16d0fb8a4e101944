// The values of command-line options that several programs read alike: a finite number in
// decimal or exponent notation, and a random seed (a whole number of 0 .. 2^64 - 1). Each
// returns false on anything else, so the program can print its own message for the option.
#pragma once

#include <cstdint>

// A finite number that takes the whole of text; with stop, the number may be followed by more
// text, and *stop is set to its first character.
bool parse_finite_number(const char* text, double& value, const char** stop = nullptr);

// A decimal whole number of 0 .. 2^64 - 1 taking the whole of text (no sign, no blanks).
bool parse_seed(const char* text, std::uint64_t& seed);
