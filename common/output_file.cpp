#include "output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Temporary files not yet renamed or removed. A run that ends early (exit after an error while
// other outputs are still being written) removes them at exit, so it leaves nothing behind.
std::vector<std::string>& pending_temporaries() {
  static std::vector<std::string> pending;
  return pending;
}

void remove_pending_temporaries() {
  for (const std::string& path : pending_temporaries()) std::remove(path.c_str());
}

void track_temporary(const std::string& path) {
  // The list exists before the handler is registered, so it is destroyed only after it ran.
  std::vector<std::string>& pending = pending_temporaries();
  static const bool registered = std::atexit(remove_pending_temporaries) == 0;
  (void)registered;
  pending.push_back(path);
}

void untrack_temporary(const std::string& path) {
  std::vector<std::string>& pending = pending_temporaries();
  for (std::size_t i = 0; i < pending.size(); ++i)
    if (pending[i] == path) {
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// The permissions fopen(path, "w") gives a new file: 0666 less the process's umask.
mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The file a write to target lands in: the target, or what a symbolic link there points to
// (a link is followed, not replaced). A link whose file does not exist yet is kept as named.
std::string resolved_destination(const std::string& target) {
  struct stat link;
  if (lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
  char resolved[PATH_MAX];
  return realpath(target.c_str(), resolved) != nullptr ? std::string(resolved) : target;
}

// Opens target itself for writing (a device, a pipe, a dangling link).
bool open_in_place(OutputFile& out) {
  out.temporary.clear();
  out.fp = std::fopen(out.target.c_str(), "w");
  return out.fp != nullptr;
}

}  // namespace

bool output_open(OutputFile& out, const std::string& target) {
  out = OutputFile{};
  out.target = target;
  out.destination = resolved_destination(target);
  struct stat info;
  const bool exists = stat(out.destination.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return open_in_place(out);
  if (!exists && out.destination != target) return open_in_place(out);  // dangling link
  // An existing file the user may not write to stays refused, as opening it would be.
  if (exists && access(out.destination.c_str(), W_OK) != 0) return false;
  out.temporary = out.destination + ".XXXXXX";
  const int fd = mkstemp(out.temporary.data());
  if (fd < 0) {
    out.temporary.clear();
    return false;
  }
  track_temporary(out.temporary);
  const mode_t mode = exists ? (info.st_mode & 07777) : new_file_mode();
  out.fp = fchmod(fd, mode) == 0 ? fdopen(fd, "w") : nullptr;
  if (out.fp == nullptr) {
    const int reason = errno;
    close(fd);
    std::remove(out.temporary.c_str());
    untrack_temporary(out.temporary);
    out.temporary.clear();
    errno = reason;
    return false;
  }
  return true;
}

bool output_flush(OutputFile& out) {
  if (out.fp == nullptr) return false;
  errno = 0;
  return std::fflush(out.fp) == 0 && !std::ferror(out.fp);
}

bool output_commit(OutputFile& out) {
  if (out.fp == nullptr) return false;
  errno = 0;
  bool ok = std::fflush(out.fp) == 0 && !std::ferror(out.fp);
  int reason = errno;
  if (std::fclose(out.fp) != 0 && ok) {
    ok = false;
    reason = errno;
  }
  out.fp = nullptr;
  if (out.temporary.empty()) {
    errno = reason;
    return ok;
  }
  untrack_temporary(out.temporary);
  if (ok && std::rename(out.temporary.c_str(), out.destination.c_str()) == 0) return true;
  if (ok) reason = errno;
  std::remove(out.temporary.c_str());
  errno = reason;
  return false;
}

void output_discard(OutputFile& out) {
  if (out.fp != nullptr) std::fclose(out.fp);
  out.fp = nullptr;
  if (!out.temporary.empty()) {
    std::remove(out.temporary.c_str());
    untrack_temporary(out.temporary);
  }
}

bool same_output_file(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status_a = fs::status(a, error);
  const fs::file_status status_b = fs::status(b, error);
  if (fs::exists(status_a) && fs::exists(status_b)) {
    if (!fs::is_regular_file(status_a)) return false;
    const bool same = fs::equivalent(a, b, error);
    return !error && same;
  }
  if (fs::exists(status_a) || fs::exists(status_b)) return false;
  // Made absolute first: a relative path whose first part does not exist comes back as given.
  std::error_code error_a, error_b;
  const fs::path path_a = fs::weakly_canonical(fs::absolute(a, error_a), error_a);
  const fs::path path_b = fs::weakly_canonical(fs::absolute(b, error_b), error_b);
  return error_a || error_b ? a == b : path_a == path_b;
}

bool stdout_flushed() {
  errno = 0;
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

const char* output_failure_reason() { return std::strerror(errno != 0 ? errno : EIO); }

int stdout_status(int status) {
  if (stdout_flushed()) return status;
  std::fprintf(stderr, msg_stdout_failed, output_failure_reason());
  return 1;
}
