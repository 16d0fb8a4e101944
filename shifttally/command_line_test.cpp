/*
 * Tests the option parser through parse, which builds an argv behind a program path, starts from
 * init_parameters and runs process_command_line. Accepted argument lists are compared as a
 * one-line summary of the fields they can change. Refusals run as death tests that check exit
 * status 1 and the start of standard error, so each message's verbosity level is checked along
 * with its text.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Parses the arguments after the program name into fresh parameters.
TallyParams parse(std::vector<const char*> args) {
  // The usage text names the program by the last component of argv[0], so the refusal patterns can
  // expect "Usage: shifttally ".
  args.insert(args.begin(), "/usr/local/bin/shifttally");
  TallyParams params;
  init_parameters(params);
  // argc is the vector's size, so the parser reads only argv[0] to argv[argc-1] and the vector
  // needs no null terminator.
  process_command_line(static_cast<int>(args.size()), const_cast<char**>(args.data()), params);
  return params;
}

// Leaves out outliers and structure_prefix, which no case here sets.
std::string params_to_string(const TallyParams& p) {
  return "verb=" + std::to_string(p.verbosity) + " pcc=" + std::to_string(p.pcc) +
         " plcc=" + std::to_string(p.plcc) + " gan=" + std::to_string(p.gan) + " i=" + p.in_fname +
         " o=" + p.out_fname + " bd=" + p.BMRB_dir;
}

TEST(CommandLine, AcceptedArguments) {
  struct Case {
    std::vector<const char*> args;
    const char* expected;
  };
  // Only one final slash is stripped ("//" keeps one), a value is taken even when it looks like an
  // option, the last -o wins, and "-verb 2x" keeps only its leading digit 2.
  const Case cases[] = {
      {{}, "verb=2 pcc=0 plcc=0 gan=0 i=cs.in o=shifttally.out bd=/home/share/BMRB"},
      {{"-bd", "/data/BMRB/"}, "verb=2 pcc=0 plcc=0 gan=0 i=cs.in o=shifttally.out bd=/data/BMRB"},
      {{"-bd", "/data/BMRB//"},
       "verb=2 pcc=0 plcc=0 gan=0 i=cs.in o=shifttally.out bd=/data/BMRB/"},
      {{"-bd", "-pcc"}, "verb=2 pcc=0 plcc=0 gan=0 i=cs.in o=shifttally.out bd=-pcc"},
      {{"-o", "a.out", "-o", "b.out", "-i", "atoms.in"},
       "verb=2 pcc=0 plcc=0 gan=0 i=atoms.in o=b.out bd=/home/share/BMRB"},
      {{"-pcc", "-plcc", "-pcc", "-verb", "2x"},
       "verb=2 pcc=1 plcc=1 gan=0 i=cs.in o=shifttally.out bd=/home/share/BMRB"},
      {{"-verb", "0", "-verb", "3"},
       "verb=3 pcc=0 plcc=0 gan=0 i=cs.in o=shifttally.out bd=/home/share/BMRB"},
  };
  for (const Case& c : cases) EXPECT_EQ(params_to_string(parse(c.args)), c.expected);
}

TEST(CommandLine, GroupingWarnsOnStandardOutputAtEveryOccurrence) {
  testing::internal::CaptureStdout();
  // -verb 0 does not silence the warning, which is written at level_always, once for each -gan.
  TallyParams p = parse({"-verb", "0", "-gan", "-gan"});
  const std::string warning =
      "WARNING: grouping atom names is only usefull for studying\n"
      "         statistics, but CAN'T be used for prediction.\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), warning + warning);
  EXPECT_EQ(p.gan, 1);
}

TEST(CommandLineDeathTest, ErrorsEndTheRunWithStatusOne) {
  struct Refusal {
    std::vector<const char*> args;
    const char* stderr_start;  // regular expression for the start of standard error
  };
  // 99999999999 saturates at INT_MAX, and the range error is written even after -verb 0; an
  // unknown tag is silent after -verb 0 but not before it, and a missing -verb value is reported
  // under '-v'.
  const Refusal refusals[] = {
      {{"-verb", "7"}, "^Error: verbosity level out of range: 7.\n\nUsage: shifttally "},
      {{"-verb", "0", "-verb", "7"}, "^Error: verbosity level out of range: 7.\n\nUsage: "},
      {{"-verb", "99999999999"}, "^Error: verbosity level out of range: 2147483647.\n"},
      {{"-verb", "-1"},
       "^Error: the value for the '-v' option should be a positive digit \\[0-3\\] \\(you "
       "provided: -1\\).\n\nUsage: "},
      {{"-verb3"}, "^Error: unknown tag: '-verb3'.\n\nUsage: "},
      {{"-verb", "0", "-zz"}, "^$"},
      {{"-zz", "-verb", "0"}, "^Error: unknown tag: '-zz'.\n"},
      {{"-verb"}, "^Error: you should provide a value for the '-v' option.\n"},
      {{"-i"}, "^Error: you should provide a value for the '-i' option.\n"},
  };
  for (const Refusal& r : refusals)
    EXPECT_EXIT(parse(r.args), testing::ExitedWithCode(1), r.stderr_start) << r.args[0];
}

TEST(CommandLineDeathTest, EmptyDirectoryIsRefusedAtEveryLevel) {
  // Stripping the final slash of "/" leaves an empty directory, which check_parameters refuses
  // even at verbosity 0.
  TallyParams p = parse({"-verb", "0", "-bd", "/"});
  EXPECT_EQ(p.BMRB_dir, "");
  char* argv[] = {const_cast<char*>("shifttally"), nullptr};
  EXPECT_EXIT(check_parameters(p, argv), testing::ExitedWithCode(1),
              "^Error: BMRB directory is mandatory.\n\nUsage: shifttally \\[options\\]");
}

}  // namespace
