#include "harvest_star3.h"

#include <vector>

#include "diagnostics.h"
#include "messages.h"
#include "nmrstar3_shifts.h"
#include "star3_scan.h"
#include "star_reader.h"

bool harvest_star3_text(TallyData& data, const TallyParams& params, std::string_view text,
                        HarvestScratch& scratch, Star3Reading reading) {
  std::vector<Star3ShiftList>& lists = scratch.shift_lists;
  // The scanner reads the entries the STAR reader has nothing to say about, which is nearly
  // all of them; the others are read again by the STAR reader, for its messages.
  if (reading == Star3Reading::star_reader || !scan_nmrstar3_shift_lists(text, lists)) {
    StarReader reader;
    star_reader_init(reader, text);
    lists = read_nmrstar3_shift_lists(reader);
    for (const StarProblem& p : reader.problems)
      tally_say(params.verbosity, level_warnings, stderr,
                p.fatal ? msg_star_fatal : msg_star_problem, p.what.c_str(), scratch.path.c_str(),
                p.line);
    if (reader.failed) return false;
  }
  ShiftRow row{};
  for (const Star3ShiftList& list : lists) {
    LoopState loop;
    for (const Star3ShiftRow& in : list.rows)
      if (star3_shift_row(in, row)) take_shift_row(data, params, row, loop, scratch);
  }
  return true;
}
