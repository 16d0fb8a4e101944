// What each experiment shows at one amide: which carbons (own, i-1), how often a picked list
// holds the peak of a carbon the residue has, and the sign a carbon's peak takes. The grouping
// scores a strip's labels against these patterns: an HN(CO)CA peak can only be CA(i-1), an
// HNCA peak with no HN(CO)CA partner is likely the own CA, an HNCACB peak of negative sign a CB.
#pragma once

#include "model/carbon_label.h"
#include "peak_list.h"

// The carbons experiment shows (none for the HSQC and unknown experiments).
CarbonGroup experiment_carbons(Experiment experiment);

// Chance, 0..1, that a list of experiment holds the peak of label's carbon at an amide whose
// residues have that carbon; 0 when the experiment never shows it.
double observed_chance(Experiment experiment, CarbonLabel label);

// Typical height of label's peak in experiment relative to the experiment's strongest peak at
// one amide (0..1], 0 for labels it does not show. From the HNCACB strips of a real CcpNmr
// project (../shared/nef/ccpn_sec5part3.nef: own CA 31 million, own CB -20, CA(i-1) 12, CB(i-1)
// -9.5), the other experiments by the same transfers: the i-1 peak about half the own one.
double typical_height(Experiment experiment, CarbonLabel label);

// Sign of label's peaks in experiment's usual set-up: -1 for CB and CB(i-1) in the HNCACB
// (CA and CB of opposite sign), +1 for every other peak the experiment shows, 0 for labels it
// does not show. A list whose signs are the other way round is told by its peaks (see
// grouping/sign_convention.h).
int usual_sign(Experiment experiment, CarbonLabel label);
