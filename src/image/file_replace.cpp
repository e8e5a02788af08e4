/*
 * Reads the start of a regular file and replaces a set of files through temporary files beside
 * them. ReplaceFiles first has WriteTemporary create, fill, chmod, fsync and close one hidden,
 * uniquely named file per target, using CreateUnique and WriteAll. Only after every temporary
 * exists does it rename them over their targets, in order. A failure while writing removes all
 * temporaries; a failed rename removes that temporary and the ones after it, while targets renamed
 * before it already hold their new content.
 */
#include "image/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "platform/unique_fd.h"

namespace kt {

namespace {

// Loops because write may accept fewer bytes than asked. EINTR retries, and a zero-byte write
// counts as failure so the loop cannot spin without progress.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a new file with a name no other file has; the usual permissions under the umask.
int CreateUnique(const std::filesystem::path& dir, const std::string& name, std::string& path) {
    std::random_device random;
    // Each name is .<name>.<pid>-<random tag>. Because of O_EXCL an existing file makes open fail
    // with EEXIST instead of being reused, and only that error leads to another of the 100 tries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Two random draws are combined into one wider tag, so names are unlikely to collide.
        const unsigned long long tag = (static_cast<unsigned long long>(random()) << 32) | random();
        path = (dir / ("." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(tag)))
                   .string();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any other open error returns -1 at once, with errno still set.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes one temporary file beside `file`; its path goes to tempPath. False on any failure,
// with nothing left behind.
bool WriteTemporary(const FileContent& content, std::filesystem::path& tempPath) {
    // A bare file name has no parent, so its temporary goes into the current directory, which is
    // also where the rename target resolves.
    const std::filesystem::path dir = content.file.has_parent_path() ? content.file.parent_path()
                                                                      : std::filesystem::path(".");
    const std::string name = content.file.filename().string();
    // An empty path, or one ending in a separator, has no file name to base the temporary on.
    if (name.empty()) return false;
    std::string path;
    platform::UniqueFd fd(CreateUnique(dir, name, path));
    if (fd.get() < 0) return false;
    // Set before writing so the cleanup below, and ReplaceFiles' cleanup, can remove the file.
    tempPath = path;

    // A replaced file keeps its permissions.
    struct stat old {};
    // Only an existing regular file lends its mode; otherwise the mode from creation stays. The
    // 07777 mask keeps the permission, setuid, setgid and sticky bits.
    const bool keepMode = ::stat(content.file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const bool ok = (!keepMode || ::fchmod(fd.get(), old.st_mode & 07777) == 0) &&
                    WriteAll(fd.get(), content.bytes) && ::fsync(fd.get()) == 0 && fd.Close();
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(tempPath, ec);
    }
    return ok;
}

}  // namespace

FileReadResult ReadFilePrefix(const std::filesystem::path& file, std::size_t maxBytes,
                              std::vector<std::uint8_t>& out) {
    out.clear();
    // Non-blocking, so a FIFO under the name cannot hold the open; only a regular file is read.
    platform::UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // ENOENT alone maps to Missing; any other open error maps to Error.
    if (fd.get() < 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Error;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return FileReadResult::Error;
    const auto size = static_cast<std::size_t>(st.st_size);
    // Reads min(size, maxBytes): a 10-byte file with maxBytes 4 gives 4 bytes.
    out.resize(size < maxBytes ? size : maxBytes);
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd.get(), out.data() + done, out.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.clear();
            return FileReadResult::Error;
        }
        if (n == 0) break;  // the file shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    // Trimmed to what was read, so a file that shrank still gives Ok with fewer bytes.
    out.resize(done);
    return FileReadResult::Ok;
}

bool ReplaceFiles(const std::vector<FileContent>& files) {
    std::vector<std::filesystem::path> temps;
    // Deletes temps from index `from` onward and ignores errors; temporaries before that index
    // were already renamed away.
    const auto removeTemps = [&](std::size_t from) {
        std::error_code ec;
        for (std::size_t i = from; i < temps.size(); ++i) std::filesystem::remove(temps[i], ec);
    };
    for (const FileContent& content : files) {
        std::filesystem::path temp;
        if (!WriteTemporary(content, temp)) {
            removeTemps(0);
            return false;
        }
        temps.push_back(temp);
    }
    // temps[i] belongs to files[i] because the first loop pushes exactly one temporary per entry,
    // in order.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temps[i].c_str(), files[i].file.c_str()) != 0) {
            removeTemps(i);
            return false;
        }
    }
    return true;
}

}  // namespace kt
