// starsheet: converts one NMR-STAR entry of the BMRB into a tab-separated chemical-shift
// table on standard output (usage: starsheet bmrbfile > outfile).
#include "converter.h"

int main(int argc, char** argv) { return run_starsheet(argc, argv); }
