// Which command interpreter the Shell runs, and how the word EXIT is made to
// end it.
#pragma once

#include <string>
#include <string_view>

namespace dos {

// How EXIT is taught to the interpreter: bash reads a start-up file given
// with --rcfile, the POSIX shells (sh, dash, ksh ...) the file that ENV names.
enum class ExitWord { none, bash_rcfile, posix_env };

struct CommandInterpreter {
  std::string path;
  ExitWord exit_word = ExitWord::none;
};

// COMSPEC where it is set, else SHELL, else /bin/sh (either may be null).
CommandInterpreter choose_interpreter(const char* comspec, const char* shell);
// The start-up file that defines EXIT for the interpreter ("" for none).
std::string_view exit_word_script(ExitWord how);

}  // namespace dos
