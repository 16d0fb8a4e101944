// The run-control file "coilset.rc": a header line and three rows ("rc", "exper", "err") of
// a label and eight reference shift values (ppm) in the column order N15, Hn, Ha, Hb2, Hb3,
// CO, Ca, Cb. Read at start-up into cs_ref_shifts, cs_exper_shifts and cs_error_shifts;
// written with zero references and typical errors when the directory has none.
#pragma once

#include <string>

// Reads `name` (creating it with the default lines first when it cannot be opened) into the
// difference fields of the three reference rows; a short "rc" row is reported on errout and
// the fields it lacks keep their values. Returns false, with the reason in failure, when the
// file can be neither read nor created.
bool read_coilset(const char* name, std::string& failure);
