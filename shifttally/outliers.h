// Outlier removal (-outliers K): deposited shifts hold gross errors (a side-chain carbon filed
// as CB, a shift referenced to the wrong standard) that inflate an atom's standard deviation
// several times over. After harvesting, every atom's stored shifts further than K standard
// deviations from their mean are dropped, and the mean and deviation computed again, until no
// shift is dropped. A dropped shift counts as missing and takes no part in covariances.
#pragma once

#include "tally_data.h"

// Drops the outliers of every description of data (k > 0). For a description that loses
// shifts, the count and the running sum become those of its remaining stored shifts. At
// verbosity 3, writes one line per such description on standard output. Returns the number of
// shifts dropped.
int drop_outliers(TallyData& data, double k, int verbosity);
