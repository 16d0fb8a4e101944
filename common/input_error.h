// A reader's refusal of its input, carried up to the program instead of ending the process:
// the shared readers throw it with the complete message, and the program prints it at its one
// exit point (status 1). Tests read the message without a death test.
#pragma once

#include <string>

// The refusal of a file that opens but cannot be read (a directory, an I/O error), with the
// file's name and the reason, shared by the readers of every program.
inline constexpr char msg_file_unreadable[] = "Error: unable to read file '%s' (%s).\n";

struct InputError {
  std::string message;  // the whole text to write on standard error, line feeds included
};

// Throws InputError with the printf-style message.
[[noreturn]] void throw_input_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
