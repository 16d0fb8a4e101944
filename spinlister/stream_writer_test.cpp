/*
 * Checks write_spin_systems end to end on a known two-residue entry. It writes into in-memory
 * streams and compares the whole stream text, the truth text and the returned count. The first
 * case keeps every shift with known types, and the second is blind with a filter that keeps only
 * two MET atoms.
 */
#include "stream_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Two residues: MET 1 with H, C and O-free shifts, GLY 3 with H shifts only.
EntryResidues two_residues() {
  EntryResidues entry;
  entry.entry_id = "777";
  entry.residues = {
      {"1", "MET", {{"H", 'H', "8.25"}, {"CA", 'C', "55.5"}, {"HA", 'H', "4.4"}}},
      {"3", "GLY", {{"HA2", 'H', "3.97"}, {"HA3", 'H', "3.9"}}},
  };
  return entry;
}

// What write_spin_systems writes, on the stream and on the truth stream, and the count.
struct Written {
  std::string stream, truth;
  int records = 0;
};

// The memstream buffers and sizes are only final after fclose, so the strings are copied after
// closing and the buffers are then freed here.
Written write(const EntryResidues& entry, const AtomFilter& filter, bool unknown) {
  char* out_text = nullptr;
  char* truth_text = nullptr;
  std::size_t out_size = 0, truth_size = 0;
  FILE* out = open_memstream(&out_text, &out_size);
  FILE* truth = open_memstream(&truth_text, &truth_size);
  Written w;
  w.records = write_spin_systems(out, truth, entry, filter, unknown);
  std::fclose(out);
  std::fclose(truth);
  w.stream.assign(out_text, out_size);
  w.truth.assign(truth_text, truth_size);
  std::free(out_text);
  std::free(truth_text);
  return w;
}

// In the first case MET's H list keeps list order (8.25, then 4.4), C holds only CA, and there is
// no N list because there are no N shifts. In the blind case the record shows record="1" instead
// of num and label, yet the truth line still gives residue 1 and MET.
TEST(StreamWriter, RecordsPerResidueWithOneListPerType) {
  struct Case {
    const char* name;
    AtomFilter filter;
    bool unknown;
    std::string stream, truth;
    int records;
  } cases[] = {
      {"every shift, types known",
       {},
       false,
       "<spin_systems entry=\"777\">\n"
       "<res type=\"MET\" entry=\"777\" num=\"1\" label=\"MET\">\n"
       "  <cs type=\"H\" n=\"2\">\n8.25 4.4\n  </cs>\n"
       "  <cs type=\"C\" n=\"1\">\n55.5\n  </cs>\n</res>\n"
       "<res type=\"GLY\" entry=\"777\" num=\"3\" label=\"GLY\">\n"
       "  <cs type=\"H\" n=\"2\">\n3.97 3.9\n  </cs>\n</res>\n</spin_systems>\n",
       "# record\tresidue\tlabel\n1\t1\tMET\n2\t3\tGLY\n",
       2},
      {"blind, filtered: GLY keeps no atom and gets no record",
       {true, {"MET CA C", "MET HA H"}},
       true,
       "<spin_systems entry=\"777\">\n"
       "<res type=\"UNK\" entry=\"777\" record=\"1\">\n"
       "  <cs type=\"H\" n=\"1\">\n4.4\n  </cs>\n"
       "  <cs type=\"C\" n=\"1\">\n55.5\n  </cs>\n</res>\n</spin_systems>\n",
       "# record\tresidue\tlabel\n1\t1\tMET\n",
       1},
  };
  // Each case writes a fresh entry, and the case name tags any failing expectation.
  for (const Case& c : cases) {
    const Written w = write(two_residues(), c.filter, c.unknown);
    EXPECT_EQ(w.stream, c.stream) << c.name;
    EXPECT_EQ(w.truth, c.truth) << c.name;
    EXPECT_EQ(w.records, c.records) << c.name;
  }
}

}  // namespace
