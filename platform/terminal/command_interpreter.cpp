/*
 * Picks an interpreter path, then goes by the last part of that path to choose the start-up script
 * that defines EXIT as a shell function.
 */
#include "platform/terminal/command_interpreter.h"

namespace dos {

namespace {

std::string_view base_name(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

CommandInterpreter choose_interpreter(const char* comspec, const char* shell) {
  CommandInterpreter ci;
  if (comspec && *comspec)
    ci.path = comspec;
  else if (shell && *shell)
    ci.path = shell;
  else
    ci.path = "/bin/sh";
  // Only the exact name counts: /bin/bash gives "bash", while /bin/zsh matches nothing and keeps
  // ExitWord::none.
  const std::string_view name = base_name(ci.path);
  if (name == "bash") {
    ci.exit_word = ExitWord::bash_rcfile;
  } else if (name == "sh" || name == "dash" || name == "ash" || name == "ksh" || name == "mksh" ||
             name == "ksh93" || name == "posh") {
    ci.exit_word = ExitWord::posix_env;
  }
  return ci;
}

std::string_view exit_word_script(ExitWord how) {
  switch (how) {
    // EXIT comes after the user's file and so replaces an EXIT function defined there; builtin
    // reaches the shell's own exit even past a function of that name.
    case ExitWord::bash_rcfile:
      // The user's own settings first, as a plain interactive bash has them.
      return "if [ -f ~/.bashrc ]; then . ~/.bashrc; fi\n"
             "EXIT() { builtin exit \"$@\"; }\n";
    case ExitWord::posix_env:
      return "EXIT() { exit \"$@\"; }\n";
    case ExitWord::none:
      break;
  }
  return {};
}

}  // namespace dos
