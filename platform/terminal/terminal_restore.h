// Giving the terminal back on every way out: a normal end, exit(), the
// termination signals and a crash. The restore is prepared in advance so
// that a signal handler only has to write bytes and set the mode.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <termios.h>

namespace dos {

// From now on every way out writes the restore sequence to out_fd and puts
// in_fd back into user_mode; a stop does the same, and continuing in the
// foreground puts suite_mode back and raises the resize flag so that the
// screen is drawn again. A Ctrl-C or Ctrl-\ whose signal comes once the
// terminal is in the suite's mode (the key was read before) is no way out.
// Installs the signal handlers (and the SIGWINCH flag) the first time; a
// second call only changes what is restored.
void arm_terminal_restore(int in_fd, int out_fd, const termios& user_mode, const termios& suite_mode);
// While the terminal is lent to another program (the command interpreter),
// a stop and a continue leave its mode and screen alone, and a way out
// sends that program (holder, once it runs) a hangup.
void lend_terminal(bool lent, pid_t holder = 0);
// Blocks the signals that end or stop a program, keeping the mask before in
// old: across the exec of a program of the suite they wait until the new
// program has armed its own restore (and unblocks them with
// let_ways_out_through), instead of killing it with the terminal still raw.
void hold_ways_out(sigset_t* old);
void let_ways_out_through();
// Gives the terminal back now (once; later calls do nothing) and puts the
// signal handlers back as they were.
void restore_terminal();
// Gives the terminal's foreground to the process group, from the
// background too (SIGTTOU held meanwhile); safe in a signal handler.
void give_foreground(int in_fd, pid_t group);
// A file that a way out by a signal or exit() removes, such as a start-up
// file a child process is still to read; null: none. The caller removes it
// itself on its own way back.
void remove_on_way_out(const char* path);
// False while the user has the terminal back from a stopped program that
// has not been brought to the foreground again: nothing is drawn then.
bool terminal_held();
// True once after the window size changed.
bool take_resize_flag();
// Whether the window size changed, leaving the flag for take_resize_flag.
bool resize_pending();

}  // namespace dos
