// shifttally: builds the chemical-shift statistics file that spintype reads, from the NMR-STAR
// entries named on standard input. The steps always run in this order; the statistics file is
// created only after every entry has been read, so a run that fails while harvesting leaves an
// earlier statistics file of the same name untouched.
#include "atoms.h"
#include "command_line.h"
#include "covariance.h"
#include "harvest.h"
#include "latex_chart.h"
#include "outliers.h"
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
  get_data(data, params);
  if (params.outliers > 0.0) drop_outliers(data, params.outliers, params.verbosity);

  compute_stats(data);
  print_stats(data, params);
  compute_covariances(data, params);
  print_covariances(data, params);
  if (params.pcc || params.plcc) calculate_correlation_coefficients(data);
  if (params.pcc) print_correlation_coefficients(data, params);
  if (params.plcc) print_latex_cor_coefs(data);
  if (params.structure_prefix) write_structure_statistics(data, params);
  return 0;
}
