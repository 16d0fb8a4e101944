// Roots that are no backbone amide: the two protons of an Asn or Gln side-chain NH2 (two HSQC
// peaks at one 15N near 112 ppm, their protons 0.35 to 1.2 ppm apart between 6.3 and 8.0
// ppm), an Arg NE (15N 70 to 95 ppm) and a Trp NE1 (1H above 9.7 ppm, 15N 125 to 134 ppm).
// Where the input has a spectrum that shows the own CA (HNCA, HNCACB), a root whose strip holds
// an own CA is a backbone amide whatever its position. Such roots are flagged side-chain and
// kept out of the shift list.
#pragma once

#include <vector>

#include "grouping/strips.h"

// Flags state's side-chain roots; labels holds the final labelling of each root's strip.
void flag_side_chains(GroupingState& state, const std::vector<StripLabelling>& labels);
