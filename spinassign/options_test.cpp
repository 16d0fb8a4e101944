/*
 * Tests parse_command_line, apply_shipped_defaults and report_settings through a helper that puts
 * a program name before the arguments. The tests cover the value each option stores and the
 * default left when it is absent, which shipped files fill the gaps, the exact settings rows of
 * the report, which of -h and -v wins, and the exact message of each refusal. Messages are
 * compared whole, so changing a wording in the parser means changing the expected string here too.
 */
#include "options.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// parse_command_line reads from argv[1], so the program name goes in front. args.data() stays
// valid for the call because args lives until the return.
CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "spinassign");
  return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(Options, ValuesAndDefaults) {
  // One -noise pair fills three fields: the first value sets both noise_c and noise_n, and the
  // second sets noise_h. The seed is the largest value the -seed message allows, so it must reach
  // SearchParams without narrowing.
  const CommandLine line =
      parse({"-sf", "s.txt", "-af", "a.in", "-noise", "0.3,0.03", "-runs", "6", "-steps", "500",
             "-seed", "18446744073709551615", "-o", "out.nef", "-o-min", "0.5", "in.nef"});
  ASSERT_EQ(line.action, CommandAction::run) << line.message;
  const AssignOptions& o = line.options;
  EXPECT_EQ(o.stats_fname, "s.txt");
  EXPECT_EQ(o.atoms_fname, "a.in");
  EXPECT_EQ(o.nef_fname, "in.nef");
  EXPECT_EQ(o.output_fname, "out.nef");
  EXPECT_EQ(o.output_min_confidence, 0.5);
  EXPECT_EQ(o.energy.noise_c, 0.3);
  EXPECT_EQ(o.energy.noise_n, 0.3);
  EXPECT_EQ(o.energy.noise_h, 0.03);
  EXPECT_EQ(o.search.runs, 6);
  EXPECT_EQ(o.search.steps_per_spin, 500);
  EXPECT_EQ(o.search.seed, 18446744073709551615ULL);
  // With no -noise, -seed or -o-min given, the fields keep their defaults: seed 1, noise_c 0.2 and
  // output_min_confidence at confident_threshold.
  const AssignOptions defaults = parse({"-sf", "s", "-af", "a", "in.nef"}).options;
  EXPECT_EQ(defaults.search.seed, 1u);
  EXPECT_EQ(defaults.energy.noise_c, 0.2);
  EXPECT_EQ(defaults.output_min_confidence, confident_threshold);
}

TEST(Options, ShippedFilesForWhatIsNotGiven) {
  // Only the NEF file is given, so all three file fields are filled. Paths are checked by their
  // ending alone, since this test does not fix their leading part.
  AssignOptions shipped = parse({"in.nef"}).options;
  EXPECT_EQ(apply_shipped_defaults(shipped), "");
  const auto ends_with = [](const std::string& path, const std::string& end) {
    return path.size() >= end.size() &&
           path.compare(path.size() - end.size(), end.size(), end) == 0;
  };
  EXPECT_TRUE(ends_with(shipped.stats_fname, "statistics/backbone.txt")) << shipped.stats_fname;
  EXPECT_TRUE(ends_with(shipped.structure_prefix, "statistics/backbone"))
      << shipped.structure_prefix;
  EXPECT_TRUE(ends_with(shipped.atoms_fname, "atoms_backbone.in")) << shipped.atoms_fname;
  // A statistics file of the user's own gets no class files; -noss turns the shipped ones off.
  AssignOptions own = parse({"-sf", "s.txt", "in.nef"}).options;
  EXPECT_EQ(apply_shipped_defaults(own), "");
  EXPECT_EQ(own.stats_fname, "s.txt");
  EXPECT_EQ(own.structure_prefix, "");
  EXPECT_TRUE(ends_with(own.atoms_fname, "atoms_backbone.in"));
  // -noss keeps the class files off even though -sf is absent. The statistics file is still the
  // shipped one.
  AssignOptions plain = parse({"-noss", "-af", "a.in", "in.nef"}).options;
  EXPECT_EQ(apply_shipped_defaults(plain), "");
  EXPECT_EQ(plain.structure_prefix, "");
  EXPECT_EQ(plain.atoms_fname, "a.in");
  EXPECT_TRUE(ends_with(plain.stats_fname, "statistics/backbone.txt"));
}

TEST(Options, SettingsAsTheReportListsThem) {
  // report_settings is called without apply_shipped_defaults, so the rows show the names as given.
  // The 15000 moves come from the default steps_per_spin, since -steps is not given.
  AssignOptions options = parse({"-sf", "s.txt", "-af", "a.in", "-ss", "p", "-noise", "0.3,0.03",
                                 "-runs", "6", "-reref", "in.nef"})
                              .options;
  const std::vector<ReportSetting> settings = report_settings(options);
  std::string text;
  for (const ReportSetting& setting : settings) text += setting.name + ": " + setting.value + "\n";
  EXPECT_EQ(text,
            "NEF file: in.nef\n"
            "statistics (-sf): s.txt\n"
            "statistics by secondary structure (-ss): p.helix, .strand, .coil\n"
            "atom list (-af): a.in\n"
            "noise between experiments (-noise): 0.3 ppm 13C and 15N, 0.03 ppm 1H\n"
            "searches (-runs, -steps): 6 runs of 15000 moves per spin system\n"
            "seed (-seed): 1\n"
            "re-referencing (-reref): on\n"
            "program: spinassign 1.0\n");
  // Row 2 is the -ss row. With the prefix cleared and no_structure set, it reads "none (-noss)".
  // The index relies on the row order checked above.
  options.structure_prefix.clear();
  options.no_structure = true;
  EXPECT_EQ(report_settings(options)[2].value, "none (-noss)");
}

TEST(Options, HelpAndVersionDecideFirst) {
  // Parsing stops at the first error, so -x fails before -h is reached. --help counts as help and,
  // coming first, wins over the unknown -x after it.
  EXPECT_EQ(parse({"-x", "-h"}).action, CommandAction::fail);
  EXPECT_EQ(parse({"--help", "-x"}).action, CommandAction::help);
  EXPECT_EQ(parse({"-v"}).action, CommandAction::version);
}

// Each case must give fail with exactly its message. A missing NEF file is reported only after
// every option has parsed. Values are refused whole: "1e3" is no whole number for -steps, a single
// -noise value lacks its pair, and 0 or 1e200 lies outside the range. Two outputs naming one path
// are refused even when spelled differently.
TEST(Options, Refusals) {
  const struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{"-sf", "s", "-af", "a"}, "Error: no NEF file given.\n"},
      {{"-ss", "p", "-noss", "in.nef"}, "Error: -ss and -noss cannot be given together.\n"},
      {{"-o", "out", "-html", "./out", "in.nef"},
       "Error: the outputs 'out' and './out' are one file; give each output its own name.\n"},
      {{"-html", "", "in.nef"}, "Error: you should provide a value for the '-html' option.\n"},
      {{"-sf", "s", "-af", "a", "x.nef", "y.nef"},
       "Error: only one NEF file can be given ('x.nef' and 'y.nef').\n"},
      {{"-sf"}, "Error: you should provide a value for the '-sf' option.\n"},
      {{"-sf", "s", "-af", "a", "-o", "", "in.nef"},
       "Error: you should provide a value for the '-o' option.\n"},
      {{"-sf", "s", "-af", "a", "-ss", "", "in.nef"},
       "Error: you should provide a value for the '-ss' option.\n"},
      {{"-cspi"}, "Error: unknown tag: '-cspi'\n"},
      {{"-noise", "0.2"},
       "Error: -noise takes two deviations in ppm from above 0 to 10, C,H (for example 0.2,0.02), "
       "not '0.2'.\n"},
      {{"-noise", "0,0.02"},
       "Error: -noise takes two deviations in ppm from above 0 to 10, C,H (for example 0.2,0.02), "
       "not '0,0.02'.\n"},
      {{"-noise", "1e200,0.02"},
       "Error: -noise takes two deviations in ppm from above 0 to 10, C,H (for example 0.2,0.02), "
       "not '1e200,0.02'.\n"},
      {{"-runs", "0"}, "Error: -runs takes a whole number from 1 to 1000, not '0'.\n"},
      {{"-steps", "1e3"}, "Error: -steps takes a whole number from 1 to 10000000, not '1e3'.\n"},
      {{"-seed", "-1"},
       "Error: -seed takes a whole number from 0 to 18446744073709551615, not '-1'.\n"},
      {{"-o-min", "1.01"}, "Error: -o-min takes a confidence from 0 to 1, not '1.01'.\n"},
      {{"-o-min", "-0.1"}, "Error: -o-min takes a confidence from 0 to 1, not '-0.1'.\n"},
  };
  for (const auto& c : cases) {
    const CommandLine line = parse(c.args);
    EXPECT_EQ(line.action, CommandAction::fail) << c.message;
    EXPECT_EQ(line.message, c.message);
  }
}

}  // namespace
