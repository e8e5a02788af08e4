/*
 * Reads and writes fixed-length records at byte offset (recordNo - 1) * recordLength using pread
 * and pwrite, so no shared file position is moved and no other record is touched. Both open
 * non-blocking and give Error for anything fstat does not report as a regular file. ReadRecord
 * zero-fills its buffer first, so a short file yields trailing zeros. WriteRecord pads or cuts the
 * data to the record length and reports a failing final close.
 */
#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/unique_fd.h"

namespace kt::platform {
namespace {

// Record 1 starts at 0: length 64, record 3 gives 128. Zero length or record 0 fails. Offsets
// above INT64_MAX / 2 are refused, leaving headroom for the pos + done sums below.
bool PositionOf(std::size_t recordLength, std::size_t recordNo, off_t& pos) {
    if (recordLength == 0 || recordNo == 0) return false;
    auto offset = static_cast<unsigned long long>(recordNo - 1) * recordLength;
    if (offset > static_cast<unsigned long long>(INT64_MAX / 2)) return false;
    pos = static_cast<off_t>(offset);
    return true;
}

}  // namespace

RecordFileResult ReadRecord(const std::filesystem::path& file, std::size_t recordLength,
                            std::size_t recordNo, std::vector<std::uint8_t>& out,
                            bool createIfMissing) {
    // Sized and zeroed before any check, so on Error or Missing, out still holds recordLength
    // zeros.
    out.assign(recordLength, 0);
    off_t pos = 0;
    if (!PositionOf(recordLength, recordNo, pos)) return RecordFileResult::Error;
    // Non-blocking, so a FIFO or device under the name cannot hold the open; only a regular
    // file is read.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (createIfMissing) flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK;
    UniqueFd fd(::open(file.c_str(), flags, 0644));
    // A missing file or directory gives Missing. Any other open failure is Error.
    if (fd.get() < 0) return errno == ENOENT ? RecordFileResult::Missing : RecordFileResult::Error;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return RecordFileResult::Error;
    std::size_t done = 0;
    while (done < recordLength) {
        ssize_t n = ::pread(fd.get(), out.data() + done, recordLength - done, pos + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return RecordFileResult::Error;
        }
        if (n == 0) break;  // past the end: the rest stays 0
        done += static_cast<std::size_t>(n);
    }
    return RecordFileResult::Ok;
}

RecordFileResult WriteRecord(const std::filesystem::path& file, std::size_t recordLength,
                             std::size_t recordNo, std::span<const std::uint8_t> data) {
    off_t pos = 0;
    if (!PositionOf(recordLength, recordNo, pos)) return RecordFileResult::Error;
    std::vector<std::uint8_t> record(recordLength, 0);
    // Longer data is cut off. Shorter data leaves zeros: 3 bytes into length 8 writes 3 data bytes
    // and 5 zeros.
    for (std::size_t i = 0; i < recordLength && i < data.size(); ++i) record[i] = data[i];
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644));
    if (fd.get() < 0) return RecordFileResult::Error;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return RecordFileResult::Error;
    std::size_t done = 0;
    while (done < recordLength) {
        ssize_t n = ::pwrite(fd.get(), record.data() + done, recordLength - done, pos + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return RecordFileResult::Error;
        }
        done += static_cast<std::size_t>(n);
    }
    // Closed explicitly so a write error reported only at close becomes Error. The destructor
    // would ignore it.
    return fd.Close() ? RecordFileResult::Ok : RecordFileResult::Error;
}

}  // namespace kt::platform
