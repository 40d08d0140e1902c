// The platform on a real terminal: raw mode, VT output of the cells that
// changed, keys decoded from the terminal's sequences, program switching by
// exec and the command interpreter in a child process.
#pragma once

#include <termios.h>

#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/printer.h"
#include "platform/terminal/vt_output.h"

namespace dos {

class TerminalPlatform : public Platform {
 public:
  // Takes the terminal on in_fd / out_fd into the suite's mode. A program
  // started by another of the suite (the environment says so) finds the
  // terminal as that one left it; the first one saves the user's mode and
  // opens the alternate screen. Glyphs go out in the locale's character
  // set (glyph_encoding.h).
  explicit TerminalPlatform(std::string directory, int in_fd = 0, int out_fd = 1);
  ~TerminalPlatform() override;

  // The user's own mode and screen back; later calls do nothing.
  void give_back();

  DateTime now() override;
  void lpt_write(std::string_view bytes) override;
  void run_shell() override;
  void present() override;

 protected:
  bool fetch_key(Key& key, int wait_ms) override;
  void pause_for(double seconds) override;
  void start_program(std::string_view name) override;

 private:
  // Waits up to wait_ms for input and decodes what came; false on a timeout.
  bool read_input(int wait_ms);
  void write_out(std::string_view bytes);
  void enter_raw_mode();
  // Checks the window size; false while it is smaller than 80 x 25.
  bool check_size(bool first);

  int in_;
  int out_;
  termios user_mode_{};
  KeyDecoder decoder_;
  std::deque<Key> carried_;  // keys the previous program had read ahead
  void take_shown_screen(const char* fd_text);
  // A printout sent to a print command ends when the program next waits for
  // the baker (or switches, or lends the terminal): one job a printout.
  void end_printout();
  PrintJob print_job_;
  ShownScreen shown_;
  ColourDepth depth_ = ColourDepth::ansi16;
  bool erase_in_colour_ = false;
  bool size_checked_ = false;
  bool too_small_ = false;
  bool given_back_ = false;
};

}  // namespace dos
