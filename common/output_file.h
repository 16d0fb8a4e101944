// Output that a failed run never damages and that is never reported as written when it was not.
// A file output is written to a temporary file beside its target and renamed over the target
// only after every byte was written and the file closed without error (a run that exits before
// has its temporaries removed at exit); standard output is
// flushed and checked before a program reports success. A target that is not a regular file (a
// terminal, /dev/null, /dev/full, a pipe) is written in place, since it cannot be replaced.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

// Messages shared by every program that writes through these helpers.
inline constexpr char msg_output_failed[] = "Error: unable to write file '%s' (%s).\n";
inline constexpr char msg_stdout_failed[] = "Error: unable to write the standard output (%s).\n";
inline constexpr char msg_outputs_one_file[] =
    "Error: the outputs '%s' and '%s' are one file; give each output its own name.\n";
inline constexpr char msg_output_is_input[] =
    "Error: the output '%s' is the input '%s'; give the output another name.\n";

struct OutputFile {
  std::string target;       // the file named by the user, as messages name it
  std::string temporary;    // the temporary file being written; empty when the target is
                            // written in place
  std::string destination;  // what the temporary replaces: the target, or the file that a
                            // symbolic link named as target points to
  FILE* fp = nullptr;       // open for writing until output_commit or output_discard
};

// Opens out for writing to target. Returns false (errno telling why, nothing created) when
// the temporary file, or a target that is written in place, cannot be opened.
bool output_open(OutputFile& out, const std::string& target);

// Flushes out. Returns false (errno telling why) when something written to it did not arrive:
// a program that writes several outputs checks them all before it puts any in place.
bool output_flush(OutputFile& out);

// Flushes and closes out and puts it in place. Returns true when target now holds every byte
// written; false (errno telling why) when a write, the close or the rename failed: the
// temporary is then removed and the target left as it was. out.fp is null afterwards.
bool output_commit(OutputFile& out);

// Closes out and removes its temporary file; the target is left as it was.
void output_discard(OutputFile& out);

// Whether the output names a and b lead to one regular file (the same path once symbolic links,
// "." and ".." are resolved, or one existing file under two names), so that the output put in
// place last would silently replace the other. Devices such as /dev/null, written in place,
// can take any number of outputs.
bool same_output_file(const std::string& a, const std::string& b);

// Whether writing the output named output would replace the input named input: both name one
// existing regular file (the same device and inode, symbolic links followed, so a hard link or
// another path to the file counts). A program checks every output against every input before
// it writes anything. Devices (/dev/null, /dev/stdin) are never one file with anything.
// Defined here, so that starsheet, which links none of the toolkit, shares the check.
inline bool output_names_input(const std::string& output, const std::string& input) {
  struct stat out, in;
  return stat(output.c_str(), &out) == 0 && stat(input.c_str(), &in) == 0 && S_ISREG(out.st_mode) &&
         out.st_dev == in.st_dev && out.st_ino == in.st_ino;
}

// Flushes standard output. Returns false (errno telling why) when something written to it
// since the start of the run did not arrive.
bool stdout_flushed();

// The exit status of a run that wrote to standard output: status when everything arrived;
// otherwise 1, after msg_stdout_failed on standard error.
int stdout_status(int status);

// The reason of the last failure, as strerror gives it for errno (an input/output error when
// errno is not set).
const char* output_failure_reason();
