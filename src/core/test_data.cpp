#include "core/test_data.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "core/app.h"
#include "core/factory_marker.h"
#include "core/fixed_text.h"
#include "platform/record_file.h"

namespace kt {

static_assert(sizeof(factory_marker::kText) == 33,
              "KT38W_FACTORY_MARKER must be exactly 32 characters");

namespace {

constexpr std::size_t kTestDataSize = std::tuple_size_v<TestData>;

}  // namespace

bool IsFactoryMarkerRecord(std::string_view record, std::string_view marker) {
    return TrimFixStr(record) == marker;
}

void InitTestData(App& app) {
    app.model.gTestData.fill(0);
    app.model.gFileTestData = app.model.gTestData;
    app.settings.gTestMode = false;

    // A hidden file does not count (its name would start with a dot; ours never does), and
    // neither does anything but a regular file: ReadRecord refuses those.
    std::vector<std::uint8_t> record;
    const auto path = app.paths.programDir / kTestDataMarkerFile;
    if (platform::ReadRecord(path, kMarkerRecordLength, 1, record) != platform::RecordFileResult::Ok) return;
    const std::string_view text(reinterpret_cast<const char*>(record.data()), record.size());
    app.settings.gTestMode = IsFactoryMarkerRecord(text, factory_marker::kText);
}

bool ReadTestDataFile(App& app, const std::filesystem::path& path, TestData& bytes) {
    std::vector<std::uint8_t> record;
    if (platform::ReadRecord(path, kTestDataSize, 1, record) != platform::RecordFileResult::Ok) return false;
    // A short file would leave bytes nobody wrote; it is not a test-data file.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size < kTestDataSize) return false;
    std::copy(record.begin(), record.end(), bytes.begin());
    app.model.gLastTedPath = path.string();
    return true;
}

bool WriteTestDataFile(App& app, const std::filesystem::path& path, const TestData& bytes) {
    if (platform::WriteRecord(path, kTestDataSize, 1, bytes) != platform::RecordFileResult::Ok) return false;
    app.model.gLastTedPath = path.string();
    return true;
}

}  // namespace kt
