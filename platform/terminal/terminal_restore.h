// Giving the terminal back on every way out: a normal end, exit(), the
// termination signals and a crash. The restore is prepared in advance so
// that a signal handler only has to write bytes and set the mode.
#pragma once

#include <termios.h>

namespace dos {

// From now on every way out writes the restore sequence to out_fd and puts
// in_fd back into user_mode. Installs the signal handlers (and the SIGWINCH
// flag) the first time; a second call only changes what is restored.
void arm_terminal_restore(int in_fd, int out_fd, const termios& user_mode);
// Gives the terminal back now (once; later calls do nothing) and puts the
// signal handlers back as they were.
void restore_terminal();
// A file that a way out by a signal or exit() removes, such as a start-up
// file a child process is still to read; null: none. The caller removes it
// itself on its own way back.
void remove_on_way_out(const char* path);
// True once after the window size changed.
bool take_resize_flag();
// Whether the window size changed, leaving the flag for take_resize_flag.
bool resize_pending();

}  // namespace dos
