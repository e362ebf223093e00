// Times one run of a command for the benchmarks: wall time to the
// microsecond, the CPU time (user + system) and the peak resident memory of
// the command, without a shell or /usr/bin/time in between (their start-up
// would be timed too, and /usr/bin/time rounds wall time to 10 ms).
//
//   runtime DIR OUT_FILE COMMAND [ARG...]
//
// Runs COMMAND in DIR with its standard output in OUT_FILE and prints
// "<wall seconds> <cpu seconds> <peak KB>" on one line. The exit status is
// the command's (1 when it could not be started or ended by a signal).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: runtime DIR OUT_FILE COMMAND [ARG...]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("runtime: fork");
    return 1;
  }
  if (child == 0) {
    const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (chdir(argv[1]) != 0 || out < 0 || dup2(out, STDOUT_FILENO) < 0) {
      std::perror("runtime");
      _exit(127);
    }
    close(out);
    execvp(argv[3], argv + 3);
    std::perror("runtime: exec");
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("runtime: wait4");
    return 1;
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::printf("%.6f %.6f %ld\n", wall.count(), cpu, usage.ru_maxrss);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 1;
}
