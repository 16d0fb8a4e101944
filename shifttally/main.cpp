// shifttally: builds the chemical-shift statistics file that spintype reads, from the NMR-STAR
// entries named on standard input. The steps always run in this order; the statistics file is
// written only after every entry has been read, to a temporary file that replaces the earlier
// statistics file of the same name only once it is complete, so a run that fails leaves that
// file untouched.
#include "atoms.h"
#include "command_line.h"
#include "covariance.h"
#include "diagnostics.h"
#include "harvest.h"
#include "input_error.h"
#include "latex_chart.h"
#include "messages.h"
#include "outliers.h"
#include "output_file.h"
#include "statistics.h"
#include "structure_statistics.h"
#include "tally_data.h"

int main(int argc, char** argv) {
  TallyParams params;
  init_parameters(params);
  process_command_line(argc, argv, params);
  check_parameters(params, argv);

  TallyData data;
  get_atoms_to_analyse(params, data);
  init_htbl_AA3(data, params);
  init_htbl(data, params);
  data.structure.on = params.structure_prefix.has_value();
  int entries_read = 0;
  try {
    entries_read = get_data(data, params);
  } catch (const InputError& refused) {
    tally_fail(params.verbosity, level_errors, "%s", refused.message.c_str());
  }
  // A statistics file of zero counts would replace a good one: nothing is written.
  if (entries_read == 0)
    tally_fail(params.verbosity, level_errors, msg_no_entry_read, params.out_fname.c_str());
  if (params.outliers > 0.0) drop_outliers(data, params.outliers, params.verbosity);

  compute_stats(data);
  OutputFile statistics;
  print_stats(data, params, statistics);
  compute_covariances(data, params);
  print_covariances(data, statistics);
  if (params.pcc || params.plcc) calculate_correlation_coefficients(data);
  if (params.pcc) print_correlation_coefficients(data, statistics);
  // The class files of -ss are written and checked before the usual file is put in place, and
  // put in place right after it: a failure on any of them leaves every earlier file as it was,
  // and a chart that fails after them leaves the four files of one run side by side.
  StructureOutputs class_files;
  if (params.structure_prefix) write_structure_statistics(data, params, class_files);
  finish_output(params, statistics);
  if (params.structure_prefix)
    for (OutputFile& out : class_files) finish_output(params, out);
  if (params.plcc) {
    OutputFile chart;
    print_latex_cor_coefs(data, chart);
    finish_output(params, chart);
  }
  // Warnings and close reports go to standard output: the run succeeds only if they arrived.
  return stdout_status(0);
}
