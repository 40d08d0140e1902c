/*
 * Checks which interpreter is chosen from the COMSPEC and SHELL values, and that the start-up
 * scripts teach real shells the word EXIT. The choice is tested on values alone; the scripts are
 * written to a temporary file and run in a child shell.
 */
#include "platform/terminal/command_interpreter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using dos::ExitWord;

TEST(CommandInterpreter, ComspecThenShellThenBinSh) {
  struct Case {
    const char* comspec;
    const char* shell;
    const char* path;
    ExitWord how;
  };
  // An empty value counts as unset: an empty COMSPEC falls through to SHELL, and with both gone
  // /bin/sh is left.
  const Case cases[] = {
      {"/bin/dash", "/bin/bash", "/bin/dash", ExitWord::posix_env},
      {nullptr, "/usr/bin/bash", "/usr/bin/bash", ExitWord::bash_rcfile},
      {"", "/bin/zsh", "/bin/zsh", ExitWord::none},
      {nullptr, "", "/bin/sh", ExitWord::posix_env},
      {nullptr, nullptr, "/bin/sh", ExitWord::posix_env},
      {nullptr, "/bin/mksh", "/bin/mksh", ExitWord::posix_env},
  };
  for (const Case& c : cases) {
    const dos::CommandInterpreter ci = dos::choose_interpreter(c.comspec, c.shell);
    EXPECT_EQ(ci.path, c.path);
    EXPECT_EQ(ci.exit_word, c.how) << c.path;
  }
}

// The start-up scripts really make EXIT leave, with its status.
TEST(CommandInterpreter, ExitWordScriptsEndTheInterpreter) {
  struct Case {
    const char* shell;
    ExitWord how;
  };
  for (const Case c : {Case{"/bin/sh", ExitWord::posix_env}, Case{"/bin/bash", ExitWord::bash_rcfile}}) {
    // A shell not installed here is passed over.
    if (::access(c.shell, X_OK) != 0) continue;
    char path[] = "/tmp/exitword-XXXXXX";
    int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string_view script = dos::exit_word_script(c.how);
    ASSERT_EQ(::write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    ::close(fd);
    // If EXIT were not understood the shell would go on to exit 1, so status 7 shows that the
    // script worked.
    const std::string cmd =
        std::string("HOME=/nonexistent ") + c.shell + " -c '. " + path + "; EXIT 7; exit 1'";
    const int status = std::system(cmd.c_str());
    ::unlink(path);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << c.shell;
  }
  EXPECT_EQ(dos::exit_word_script(ExitWord::none), "");
}
