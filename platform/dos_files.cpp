// Files of the current directory, as DOS kept them: 8.3 names found whatever
// their case, new files in upper case, a file always replaced whole.
#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/cp437.h"
#include "platform/platform.h"

namespace dos {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upper(c);
  return out;
}

bool refused_char(unsigned char c) {
  if (c < 32 || c == 127) return true;
  static constexpr std::string_view kRefused = "/\\\"*?<>|:+=;,[]";
  return kRefused.find(static_cast<char>(c)) != std::string_view::npos;
}

std::string drop_trailing_blanks(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

[[noreturn]] void raise_errno(int err, std::string_view what) {
  raise_error(error_number_for_errno(err), std::string(what));
}

std::string path_of(const std::string& dir, const std::string& entry) { return dir + "/" + entry; }

// The host name of a directory entry that stands for the DOS name, or ""
// when the directory holds none. Names are compared without regard to case.
std::string find_entry(const std::string& dir, const std::string& canonical) {
  // The file as the suite names new files (upper case), or as the
  // programs are installed (lower case), needs no scan.
  const std::string as_named = cp437_to_utf8(canonical);
  struct stat st;
  if (::lstat(path_of(dir, as_named).c_str(), &st) == 0) return as_named;
  std::string lower = as_named;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower != as_named && ::lstat(path_of(dir, lower).c_str(), &st) == 0) return lower;
  DIR* d = opendir(dir.c_str());
  if (!d) raise_errno(errno, dir);
  std::string found;
  while (dirent* e = readdir(d)) {
    if (upper_ascii(e->d_name) == as_named) {
      found = e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

// Whether a host name is one a DOS name finds: a file the suite could not
// name ("session notes.tmp") is none of its business.
bool is_dos_name(const std::string& host_name) {
  try {
    return canonical_dos_name(host_name) == upper_ascii(host_name);
  } catch (const DosError&) {
    return false;
  }
}

bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A file replaced quickly keeps a hidden twin, ".~" + its name + ".old",
// that holds the file as it was before the last replace. The new contents
// are written into the twin in place, and the two names trade places in one
// rename: no file is made or removed, which costs a journaled file system
// far more than the write itself. False where that cannot be done here (no
// twin can be made, or it is not a plain file of its own); the caller then
// replaces the usual way.
bool replace_through_twin(const std::string& target, const std::string& twin, std::string_view data) {
  struct stat old;
  const bool target_there = ::lstat(target.c_str(), &old) == 0;
  if (target_there && !S_ISREG(old.st_mode)) return false;
  const int fd = ::open(twin.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat own;
  bool written = ::fstat(fd, &own) == 0 && S_ISREG(own.st_mode) && own.st_nlink == 1;
  // The twin takes the permissions the user gave the file.
  if (written && target_there && (old.st_mode & 0777) != (own.st_mode & 0777))
    written = ::fchmod(fd, old.st_mode & 0777) == 0;
  // Written over from the start and cut after: a twin cut to nothing first
  // would be flushed to the disk at its close.
  written = written && write_all(fd, data) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0;
  ::close(fd);
  if (!written) return false;
  if (::renameat2(AT_FDCWD, twin.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return true;
  // No file to trade with yet, or a file system that cannot trade: the
  // twin, whole by now, becomes the file.
  return ::rename(twin.c_str(), target.c_str()) == 0;
}

}  // namespace

std::string canonical_dos_name(std::string_view name) {
  for (unsigned char c : name)
    if (refused_char(c)) raise_error(bad_file_name, std::string(name));
  size_t dot = name.find('.');
  std::string stem = drop_trailing_blanks(name.substr(0, dot));
  std::string ext = dot == std::string_view::npos ? "" : drop_trailing_blanks(name.substr(dot + 1));
  if (stem.empty() || stem.size() > 8 || ext.size() > 3 || ext.find('.') != std::string::npos)
    raise_error(bad_file_name, std::string(name));
  return upper_ascii(ext.empty() ? stem : stem + "." + ext);
}

bool matches_dos_pattern(std::string_view name, std::string_view pattern) {
  // Plain glob over the whole name: '*' any run, '?' one character.
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (size_t i = 0; i <= name.size(); ++i)
      if (matches_dos_pattern(name.substr(i), pattern.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && upper(pattern[0]) != upper(name[0])) return false;
  return matches_dos_pattern(name.substr(1), pattern.substr(1));
}

std::string Platform::read_file(std::string_view name) {
  const std::string canonical = canonical_dos_name(name);
  const std::string entry = find_entry(directory_, canonical);
  if (entry.empty()) raise_error(file_not_found, canonical);
  // Opened without waiting, so that a named pipe in the file's place is not
  // waited on; anything but a plain file is then refused unread.
  int fd = ::open(path_of(directory_, entry).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) raise_errno(errno, canonical);
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    raise_error(permission_denied, canonical);
  }
  // Read to the bound and one byte on: a file longer than the bound is
  // refused, however long it is or grows.
  std::string data;
  char buf[8192];
  for (;;) {
    const size_t room = kLargestDataFile + 1 - data.size();
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int err = errno;
      ::close(fd);
      raise_errno(err, canonical);
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
    if (data.size() > kLargestDataFile) {
      ::close(fd);
      raise_error(permission_denied, canonical);
    }
  }
  ::close(fd);
  return data;
}

// Written to a hidden temporary file, flushed and renamed over the old one,
// so a crash or a full disk leaves the old file whole.
void Platform::replace_file(std::string_view name, std::string_view data, Durability durability) {
  const bool synced = durability == Durability::synced;
  const std::string canonical = canonical_dos_name(name);
  std::string entry = find_entry(directory_, canonical);
  if (entry.empty()) entry = cp437_to_utf8(canonical);
  const std::string target = path_of(directory_, entry);
  if (!synced && replace_through_twin(target, path_of(directory_, ".~" + entry + ".old"), data)) return;
  const std::string temp = path_of(directory_, ".~" + entry + ".new");
  // Made afresh: whatever sits at the temporary name (one left by a crash,
  // or a link to a file elsewhere) is removed, never written through.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = ::open(temp.c_str(), kFlags, 0644);
  if (fd < 0) raise_errno(errno, canonical);
  // The new file keeps the permissions the user gave the old one.
  struct stat old;
  const bool keep_mode = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if ((keep_mode && ::fchmod(fd, old.st_mode & 0777) != 0) || !write_all(fd, data) ||
      (synced && ::fsync(fd) != 0)) {
    int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    raise_errno(err, canonical);
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    raise_errno(err, canonical);
  }
  // The rename reaches the disk too, so a power cut after the program went
  // on cannot bring the old file back.
  if (!synced) return;
  const int dir = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// The temporaries replace_file makes are ".~" + the file's name + ".new".
void remove_stale_temporaries(const std::string& directory) {
  DIR* d = opendir(directory.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    const std::string_view n = e->d_name;
    if (n.size() <= 6 || !n.starts_with(".~") || !n.ends_with(".new")) continue;
    const std::string p = path_of(directory, std::string(n));
    struct stat st;
    if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(p.c_str());
  }
  closedir(d);
}

void Platform::delete_file(std::string_view name) {
  const std::string canonical = canonical_dos_name(name);
  const std::string entry = find_entry(directory_, canonical);
  if (entry.empty()) raise_error(file_not_found, canonical);
  if (::unlink(path_of(directory_, entry).c_str()) != 0) raise_errno(errno, canonical);
}

void Platform::delete_files(std::string_view pattern) {
  DIR* d = opendir(directory_.c_str());
  if (!d) raise_errno(errno, directory_);
  int deleted = 0;
  int failure = 0;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n[0] == '.') continue;  // ".", ".." and hidden files
    if (!is_dos_name(n) || !matches_dos_pattern(n, pattern)) continue;
    struct stat st;
    std::string p = path_of(directory_, n);
    if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(p.c_str()) == 0)
      ++deleted;
    else
      failure = errno;
  }
  closedir(d);
  if (failure) raise_errno(failure, std::string(pattern));
  if (deleted == 0) raise_error(file_not_found, std::string(pattern));
}

std::string Platform::host_path(std::string_view name) {
  const std::string entry = find_entry(directory_, canonical_dos_name(name));
  return entry.empty() ? std::string() : path_of(directory_, entry);
}

bool Platform::file_exists(std::string_view name) {
  return !find_entry(directory_, canonical_dos_name(name)).empty();
}

}  // namespace dos
