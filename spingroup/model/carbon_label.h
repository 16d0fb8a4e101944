// What the carbon of a triple-resonance peak is: the amide's own CA, CB or C, or the preceding
// residue's (i-1), or nothing of the backbone (an artefact, a side chain's carbon). The grouping
// gives every carbon peak one of these.
#pragma once

enum class CarbonLabel { ca, cb, ca_prev, cb_prev, c, c_prev, noise };

// The labels other than noise, in the order of CarbonLabel; arrays indexed by label use it.
inline constexpr int carbon_label_count = 6;

// Which carbons a spectrum shows: the aliphatic ones (CA, CB) of HNCA, HN(CO)CA, HNCACB and
// CBCA(CO)NH, the carbonyl (C) of HNCO and HN(CA)CO, or none (the HSQC).
enum class CarbonGroup { none, aliphatic, carbonyl };

// NEF atom name of label's carbon: "CA", "CB" or "C" (own and i-1 alike); "" for noise.
const char* carbon_atom_name(CarbonLabel label);

// True for the preceding residue's carbons (ca_prev, cb_prev, c_prev).
bool is_previous(CarbonLabel label);

// The group label belongs to (noise: none).
CarbonGroup carbon_group(CarbonLabel label);

// The own label of label's carbon: ca for ca and ca_prev, and so on; noise stays noise.
CarbonLabel own_label(CarbonLabel label);
