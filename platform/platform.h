// The machine the suite was written for: an 80 x 25 colour text screen, a
// keyboard buffer, a clock, 8.3 files in the current directory, a printer
// port, program chaining and a command interpreter. Programs see only this
// class; the terminal backend and the scripted test backend fill in the
// few operations that differ.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "platform/dos_error.h"
#include "platform/keys.h"

namespace dos {

constexpr int kRows = 25;
constexpr int kCols = 80;
// The longest file read_file takes: far above any data file of the suite
// (a name list of 200 names, a recipe of 40 ingredients and 10 notes).
constexpr size_t kLargestDataFile = 4 << 20;

struct Cell {
  std::uint8_t ch = ' ';                 // code page 437
  std::uint8_t fg = Colour::light_grey;  // 0-15, 16-31 blinking
  std::uint8_t bg = Colour::black;       // 0-7 (taken modulo 8 when set)
  bool operator==(const Cell&) const = default;
};

// Video memory and the cursor, 1-based as the suite counts them.
struct Video {
  Cell cells[kRows][kCols];
  // Cells this program has written; the others still show what the
  // previous program left on the terminal.
  bool written[kRows][kCols] = {};
  int row = 1;
  int col = 1;
  int fg = Colour::light_grey;
  int bg = Colour::black;
  int border = Colour::black;
  bool cursor_shown = false;  // only while the line editor waits
  const Cell& at(int r, int c) const { return cells[r - 1][c - 1]; }
};

struct DateTime {
  int year = 2026, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Platform {
 public:
  explicit Platform(std::string directory = ".");
  virtual ~Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // ---- text screen -------------------------------------------------------
  const Video& video() const { return video_; }
  // Row 1-25, column 1-80; anything else is error 5.
  void locate(int row, int col);
  // Foreground 0-31 (a Colour, or blinking(colour)), background 0-15 (kept
  // modulo 8); anything else is error 5.
  void color(int fg, int bg);
  // Prints code page 437 bytes at the cursor in the current colours. Past
  // column 80 the cursor goes to column 1 of the next row; printing never
  // scrolls (past column 80 of row 25 the cursor goes to column 1 of row 25).
  void print(std::string_view text);
  void print_char(std::uint8_t ch, int count = 1);
  // Moves the cursor to column 1 of the next row; on row 25 the screen
  // scrolls up one row instead, the new last row blank in the current colours.
  void new_line();
  // Blanks the whole screen in the current colours; cursor to 1,1.
  void cls();
  void set_border(int colour);

  // ---- keyboard ----------------------------------------------------------
  // Returns at once: the next key, or "" when none is waiting. A poll that
  // finds nothing brings the terminal up to date and gives the processor up
  // for a short while, so a polling loop costs nothing.
  Key inkey();
  // Waits for the next key, asleep until it comes.
  Key wait_key();
  // Waits at most ms for the next key (asleep meanwhile); "" when none came.
  Key wait_key_for(int ms);
  // True when a key is waiting; the key stays for the next read.
  bool key_waiting();

  // ---- line editor -------------------------------------------------------
  // Prints the prompt at the cursor and reads a line in the current colours.
  // The text is trimmed; an answer holding a comma is refused with
  // "Redo from start" and asked again.
  std::string input_text(std::string_view prompt);
  // As input_text, but the answer must be a number followed by blanks only;
  // the empty answer is 0.
  float input_number(std::string_view prompt);
  // Takes the line exactly as typed, commas included.
  std::string input_line(std::string_view prompt);

  // ---- clock -------------------------------------------------------------
  virtual DateTime now() = 0;
  // Waits the given seconds or until a key is pressed; the key is not taken.
  void timed_pause(double seconds);

  // ---- files of the current directory (8.3 names, not case-sensitive) ----
  // 53 when missing; 70 (as a file that cannot be read) for anything but a
  // plain file, and for a file longer than kLargestDataFile.
  std::string read_file(std::string_view name);
  // Replaced whole, through a temporary and a rename: a crash leaves the old
  // file or the new one. Synced, the new file and its name are on the disk
  // before the call returns; quick, a power cut may bring the old one back.
  enum class Durability { synced, quick };
  void replace_file(std::string_view name, std::string_view data, Durability durability = Durability::synced);
  void delete_file(std::string_view name);      // 53 when missing
  void delete_files(std::string_view pattern);  // "*.tmp"; 53 when none
  bool file_exists(std::string_view name);
  const std::string& directory() const { return directory_; }

  // ---- printer LPT1 ------------------------------------------------------
  virtual void lpt_write(std::string_view bytes) = 0;

  // ---- programs ----------------------------------------------------------
  // Ends this program and starts the named program file of the current
  // directory in its place; error 53 when there is no such file.
  [[noreturn]] void switch_program(std::string_view name);
  // Runs the command interpreter until the user leaves it.
  virtual void run_shell() = 0;
  // Brings the real screen up to date with video memory.
  virtual void present() {}

 protected:
  // Backend: fetch one key, waiting at most wait_ms (0: do not wait; -1:
  // until a key comes).
  // Returns false when none arrived.
  virtual bool fetch_key(Key& key, int wait_ms) = 0;
  // Backend: the pause of timed_pause, ended early by a key (left unread).
  virtual void pause_for(double seconds) = 0;
  // Backend: replaces this program by the named one; returns only by
  // throwing (error 53 for a missing file).
  virtual void start_program(std::string_view name) = 0;
  // The host path of the file of the current directory that stands for the
  // DOS name, or "" when there is none (error 64 for a name DOS refuses).
  std::string host_path(std::string_view name);
  // Keys read ahead by key_waiting and not yet taken, oldest first.
  const std::deque<Key>& unread_keys() const { return pending_; }
  Video video_;

 private:
  std::string read_answer(std::string_view prompt);
  std::string directory_;
  std::deque<Key> pending_;
};

}  // namespace dos
