/*
 * Reduces each description's harvested shifts to the columns of the statistics table and writes
 * them. compute_stats must follow the harvest, which fills cs_val, cs_count, res_count and the
 * sums held in cs_mean. print_stats then opens out and writes the rows, and finish_output commits
 * the file or exits.
 */
#include "statistics.h"

#include <cfloat>
#include <cmath>

#include "atoms.h"
#include "diagnostics.h"
#include "guarded.h"
#include "stats_format.h"

void compute_stats(TallyData& data) {
  const std::size_t n = static_cast<std::size_t>(data.desc_count);
  GUARDED_RESIZE(data.cs_stdev, n, "data->cs_stdev");
  GUARDED_RESIZE(data.cs_min, n, "data->cs_min");
  GUARDED_RESIZE(data.cs_max, n, "data->cs_max");
  GUARDED_RESIZE(data.cs_missing, n, "data->cs_missing");

  for (std::size_t d = 0; d < n; ++d) {
    float lo = FLT_MAX;
    float hi = -FLT_MAX;
    for (const InstanceShift& s : data.cs_val[d]) {
      if (s.value < lo) lo = s.value;
      if (s.value > hi) hi = s.value;
    }
    // lo stays at FLT_MAX only when no shift was stored, and then both minimum and maximum print
    // as 0.
    const bool none = lo == FLT_MAX;
    data.cs_min[d] = none ? 0.0f : lo;
    data.cs_max[d] = none ? 0.0f : hi;
    // The sum covers every accepted row, the stored shifts one per instance: under -gan the
    // two differ, and the mean is that of the rows.
    data.cs_mean[d] =
        data.cs_count[d] > 0 ? data.cs_mean[d] / static_cast<float>(data.cs_count[d]) : 0.0f;
  }

  // Deviations are summed over the stored shifts but divided by cs_count - 1, the row count. Under
  // -gan, HB2 1.5 and HB3 1.7 store only 1.7 with a mean of 1.6, giving sqrt(0.01 / 1) = 0.1. With
  // a single row there is no division.
  for (std::size_t d = 0; d < n; ++d) {
    data.cs_stdev[d] = 0.0f;
    if (data.cs_count[d] == 0) continue;
    for (const InstanceShift& s : data.cs_val[d]) {
      const float deviation = s.value - data.cs_mean[d];
      data.cs_stdev[d] += deviation * deviation;
    }
    if (data.cs_count[d] > 1) data.cs_stdev[d] /= static_cast<float>(data.cs_count[d] - 1);
    data.cs_stdev[d] = std::sqrt(data.cs_stdev[d]);
  }

  // This goes negative when rows outnumber instances: one instance with two grouped rows gives -1.
  for (std::size_t d = 0; d < n; ++d)
    data.cs_missing[d] = data.res_count[data.cs_res[d]] - data.cs_count[d];
}

float missing_percentage(int count, int missing) {
  const int total = count + missing;
  if (total == 0) return 0.0f;
  // The division is done in double, then rounded to float: 2 shifts with 1 missing give 33.333332.
  return static_cast<float>(missing * 100.0 / total);
}

void print_stats(const TallyData& data, const TallyParams& params, OutputFile& out) {
  GUARDED_OUTPUT_OPEN(out, params.out_fname.c_str());
  FILE* fp = out.fp;
  std::fputs(stats_header_line1, fp);
  std::fputs(stats_header_line2, fp);
  for (int d = 0; d < data.desc_count; ++d) {
    const DescParts parts = split_description(data.atom_desc[d]);
    std::fprintf(fp, STATS_ROW_FORMAT, parts.residue.c_str(), parts.atom.c_str(), parts.type,
                 data.cs_count[d], static_cast<double>(data.cs_min[d]),
                 static_cast<double>(data.cs_max[d]), static_cast<double>(data.cs_mean[d]),
                 static_cast<double>(data.cs_stdev[d]), data.cs_missing[d],
                 static_cast<double>(missing_percentage(data.cs_count[d], data.cs_missing[d])));
  }
}

void finish_output(const TallyParams& params, OutputFile& out) {
  // The guard returns true when the output was committed. Any failure falls through to tally_fail,
  // which exits.
  if (GUARDED_OUTPUT_CLOSE(out, "fp")) return;
  tally_fail(params.verbosity, level_always, msg_output_failed, out.target.c_str(),
             output_failure_reason());
}
