// The command-line texts that the suite's programs write alike: the usage line of the version
// option, the version line, and the error for an option given without its value. Each
// program's messages.h includes this header, so the wording cannot drift between programs.
#pragma once

// Usage line of -v/--version, with the program's release.
inline constexpr char usage_version_line[] =
    "    -v, --version : print version only (current version = %s).\n\n";

// The version line: program name, release.
inline constexpr char msg_version[] = "This is %s release number %s\n";

// An option that takes a value came last on the command line.
inline constexpr char msg_option_value[] =
    "Error: you should provide a value for the '%s' option.\n";
