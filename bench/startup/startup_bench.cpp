// Starts each program and the empty window turn about, several rounds, each
// with the first-paint hook preloaded, and prints the medians of the ratios
// program / empty window of the time to the first paint (start to exit) and
// of the peak memory (the child's largest resident set); the ratio of the CPU
// time, which other work on the machine disturbs less, is shown beside.
//   tm_startup_bench [--smoke] HOOK EMPTY PROGRAM...
// Exits 1 when a program takes more than 1.25 times the empty window's time,
// 2 when one cannot be measured.
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeLimit = 1.25, kMemoryLimit = 1.15;
// One start on a busy machine, or one just after the X server reset, moves a
// single ratio by a tenth or more; the median of 21 holds.
constexpr int kRounds = 21;

struct Run {
  double ms = 0;
  double cpuMs = 0;
  double rssKb = 0;
};

double ms(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool start(const std::string& exe, const std::vector<char*>& env, Run& run) {
  char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
  // The platform's notes would bury the figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const double t0 = now();
  const int spawned = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    fprintf(stderr, "%s: cannot start: %s\n", exe.c_str(), strerror(errno));
    return false;
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  run.ms = now() - t0;
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  run.rssKb = static_cast<double>(usage.ru_maxrss);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s: ended without painting (status %d)\n", exe.c_str(), status);
    return false;
  }
  return true;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string base(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  int a = 1;
  const bool smoke = a < argc && std::strcmp(argv[a], "--smoke") == 0;
  if (smoke) ++a;
  if (argc - a < 3) {
    fprintf(stderr, "usage: %s [--smoke] HOOK EMPTY PROGRAM...\n", argv[0]);
    return 2;
  }
  const std::string hook = argv[a], empty = argv[a + 1];
  const std::vector<std::string> programs(argv + a + 2, argv + argc);

  std::vector<std::string> envText{"LD_PRELOAD=" + hook};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) envText.emplace_back(*e);
  if (!getenv("QT_QPA_PLATFORM")) envText.emplace_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> env;
  for (std::string& s : envText) env.push_back(s.data());
  env.push_back(nullptr);

  // One start each first, so that every file the programs read is in the cache.
  Run warm;
  if (!start(empty, env, warm)) return 2;
  for (const std::string& p : programs)
    if (!start(p, env, warm)) return 2;

  const int rounds = smoke ? 1 : kRounds;
  const size_t n = programs.size();
  std::vector<std::vector<double>> timeRatio(n), cpuRatio(n), memRatio(n), times(n), emptyTimes(n), rss(n);
  for (int r = 0; r < rounds; ++r) {
    for (size_t i = 0; i < n; ++i) {
      // Each program beside an empty window of its own, the order turned every round.
      Run e, p;
      const bool emptyFirst = (r + static_cast<int>(i)) % 2 == 0;
      if (emptyFirst && !start(empty, env, e)) return 2;
      if (!start(programs[i], env, p)) return 2;
      if (!emptyFirst && !start(empty, env, e)) return 2;
      timeRatio[i].push_back(p.ms / e.ms);
      cpuRatio[i].push_back(p.cpuMs / e.cpuMs);
      rss[i].push_back(p.rssKb / 1024);
      memRatio[i].push_back(p.rssKb / e.rssKb);
      times[i].push_back(p.ms);
      emptyTimes[i].push_back(e.ms);
    }
  }

  if (rounds == 1) printf("one round\n");
  else printf("median of %d rounds\n", rounds);
  bool over = false;
  for (size_t i = 0; i < n; ++i) {
    const double t = median(timeRatio[i]), m = median(memRatio[i]);
    const char* verdict = smoke ? "(one run)" : (t <= kTimeLimit ? "within 1.25" : "OVER 1.25");
    printf("start-up %-9s %6.1f ms  %4.2f x empty window (%5.1f ms)  %-11s  CPU %4.2f x  memory %5.1f MB %4.2f x %s\n",
           base(programs[i]).c_str(), median(times[i]), t, median(emptyTimes[i]), verdict, median(cpuRatio[i]),
           median(rss[i]), m, smoke ? "" : (m <= kMemoryLimit ? "(within 1.15)" : "(over 1.15)"));
    if (t > kTimeLimit) over = true;
  }
  return smoke || !over ? 0 : 1;
}
