// Runs one program on a fresh 80 x 25 pseudo-terminal and reports what it
// writes and what it costs, as "name value" lines for a script to read:
//
//   first_ms first_bytes      start to the last byte of the first screen
//   first_writes first_wchar  write calls and bytes since the start (/proc io)
//   peak_kb first_faults      the resident peak and the page faults (minor
//                             and major) at the first screen
//   idle_seconds idle_wakeups idle_cpu_ms idle_bytes idle_minute_turns
//                             with -i: the program left waiting for a key
//                             that long, and the turns of the clock's minute
//   keyN_ms keyN_first_ms keyN_bytes   for the Nth -k: from its bytes sent
//                             to the last and to the first byte of the
//                             answer, and the answer's bytes
//   keyN_after_mark           with -m: the answer's bytes from its last mark on
//
// A screen is over when the program has written nothing for the quiet time.
//
// Usage: pty_probe [-C DIR] [-q QUIET_MS] [-i SECONDS] [-m MARK] [-o FILE]
//                  [-l FILE] [-k KEYS]... -- COMMAND [ARG...]
//   -o FILE  everything the program wrote up to the last answer's end
//   -l FILE  the last answer alone (the first screen when no key is sent)
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
  std::string dir = ".";
  int quiet_ms = 300;
  double idle_seconds = 0;
  std::string mark;
  std::string all_file, last_file;
  std::vector<std::string> keys;
  std::vector<char*> command;
};

double now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The program's side as seen from the terminal's: what it wrote, and when
// the last of it came.
struct Session {
  pid_t pid = -1;
  int master = -1;
  bool ended = false;
  std::string all;
};

// Reads until the program has been quiet for quiet_ms (or has ended, or
// limit_ms has passed); returns the bytes read and the time of the last one.
std::string read_until_quiet(Session& s, int quiet_ms, double& last_byte_ms, double* first_byte_ms = nullptr,
                             double limit_ms = 20000) {
  std::string got;
  const double start = now_ms();
  last_byte_ms = -1;
  if (first_byte_ms) *first_byte_ms = -1;
  while (!s.ended) {
    const double since = got.empty() ? now_ms() - start : now_ms() - last_byte_ms;
    const double left = quiet_ms - since;
    if (left <= 0 || now_ms() - start > limit_ms) break;
    pollfd p{s.master, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left) + 1) <= 0) continue;
    char buf[65536];
    const ssize_t n = read(s.master, buf, sizeof buf);
    if (n <= 0) {
      s.ended = true;  // the program closed the terminal
      break;
    }
    last_byte_ms = now_ms();
    if (first_byte_ms && got.empty()) *first_byte_ms = last_byte_ms;
    got.append(buf, static_cast<size_t>(n));
  }
  s.all += got;
  return got;
}

// Drains the terminal for the given time, keeping what comes.
std::string read_for(Session& s, double ms) {
  std::string got;
  const double end = now_ms() + ms;
  while (!s.ended) {
    const double left = end - now_ms();
    if (left <= 0) break;
    pollfd p{s.master, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left) + 1) <= 0) continue;
    char buf[65536];
    const ssize_t n = read(s.master, buf, sizeof buf);
    if (n <= 0) {
      s.ended = true;
      break;
    }
    got.append(buf, static_cast<size_t>(n));
  }
  s.all += got;
  return got;
}

// A number from a "Key: value" line of a /proc file, or -1.
long long proc_field(pid_t pid, const char* file, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  const std::string want = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.starts_with(want)) return std::atoll(line.c_str() + want.size());
  return -1;
}

// The scheduler's run time of the process, in nanoseconds.
long long run_ns(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return ns;
}

// Fields 10 and 12 of /proc/<pid>/stat, after the command name's ")".
long long page_faults(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const size_t end = stat.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(stat.substr(end + 2));
  std::string f;
  long long minor = -1, major = -1;
  for (int i = 3; fields >> f; ++i) {
    if (i == 10) minor = std::atoll(f.c_str());
    if (i == 12) major = std::atoll(f.c_str());
  }
  return minor < 0 || major < 0 ? -1 : minor + major;
}

long long context_switches(pid_t pid) {
  return proc_field(pid, "status", "voluntary_ctxt_switches") +
         proc_field(pid, "status", "nonvoluntary_ctxt_switches");
}

void save(const std::string& path, const std::string& bytes) {
  if (path.empty()) return;
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

Session start(const Options& o) {
  Session s;
  winsize ws{25, 80, 0, 0};
  s.pid = forkpty(&s.master, nullptr, nullptr, &ws);
  if (s.pid < 0) {
    std::perror("forkpty");
    std::exit(2);
  }
  if (s.pid == 0) {
    if (chdir(o.dir.c_str()) != 0) _exit(126);
    execvp(o.command[0], o.command.data());
    _exit(127);
  }
  return s;
}

// Hangs the terminal up, as closing the window would, then makes sure.
void finish(Session& s) {
  kill(-s.pid, SIGHUP);
  (void)read_for(s, 50);
  close(s.master);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(s.pid, nullptr, WNOHANG) == s.pid) return;
    usleep(10000);
  }
  kill(-s.pid, SIGKILL);
  waitpid(s.pid, nullptr, 0);
}

bool parse(int argc, char** argv, Options& o) {
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") break;
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "-C")
      o.dir = v;
    else if (a == "-q")
      o.quiet_ms = std::atoi(v);
    else if (a == "-i")
      o.idle_seconds = std::atof(v);
    else if (a == "-m")
      o.mark = v;
    else if (a == "-o")
      o.all_file = v;
    else if (a == "-l")
      o.last_file = v;
    else if (a == "-k")
      o.keys.emplace_back(v);
    else
      return false;
  }
  for (++i; i < argc; ++i) o.command.push_back(argv[i]);
  o.command.push_back(nullptr);
  return o.command.size() > 1 && o.quiet_ms > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: pty_probe [-C DIR] [-q QUIET_MS] [-i SECONDS] [-m MARK] [-o FILE] [-l FILE] "
                 "[-k KEYS]... -- COMMAND [ARG...]\n");
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  const double t0 = now_ms();
  Session s = start(o);
  double last = 0;
  std::string answer = read_until_quiet(s, o.quiet_ms, last);
  std::ostringstream out;
  out << "first_ms " << (last < 0 ? -1 : last - t0) << "\n";
  out << "first_bytes " << answer.size() << "\n";
  out << "first_writes " << proc_field(s.pid, "io", "syscw") << "\n";
  out << "first_wchar " << proc_field(s.pid, "io", "wchar") << "\n";
  out << "peak_kb " << proc_field(s.pid, "status", "VmHWM") << "\n";
  out << "first_faults " << page_faults(s.pid) << "\n";

  if (o.idle_seconds > 0 && !s.ended) {
    const long long switches0 = context_switches(s.pid), ns0 = run_ns(s.pid);
    const double w0 = now_ms();
    const time_t minute0 = time(nullptr) / 60;
    const std::string idle = read_for(s, o.idle_seconds * 1e3);
    const long long switches1 = context_switches(s.pid), ns1 = run_ns(s.pid);
    const time_t minute1 = time(nullptr) / 60;
    out << "idle_seconds " << (now_ms() - w0) / 1e3 << "\n";
    out << "idle_wakeups " << switches1 - switches0 << "\n";
    out << "idle_cpu_ms " << static_cast<double>(ns1 - ns0) / 1e6 << "\n";
    out << "idle_bytes " << idle.size() << "\n";
    out << "idle_minute_turns " << minute1 - minute0 << "\n";
  }

  for (size_t k = 0; k < o.keys.size() && !s.ended; ++k) {
    const std::string& keys = o.keys[k];
    const double sent = now_ms();
    if (write(s.master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) break;
    double first = 0;
    answer = read_until_quiet(s, o.quiet_ms, last, &first);
    const std::string n = "key" + std::to_string(k + 1);
    out << n << "_ms " << (last < 0 ? -1 : last - sent) << "\n";
    out << n << "_first_ms " << (first < 0 ? -1 : first - sent) << "\n";
    out << n << "_bytes " << answer.size() << "\n";
    if (!o.mark.empty()) {
      const size_t at = answer.rfind(o.mark);
      out << n << "_after_mark "
          << (at == std::string::npos ? -1 : static_cast<long long>(answer.size() - at)) << "\n";
    }
  }
  std::fputs(out.str().c_str(), stdout);
  std::fflush(stdout);
  save(o.last_file, answer);
  save(o.all_file, s.all);
  finish(s);
  return 0;
}
