// Starting inputs: the default data files the program writes, the simulated radio's fresh
// memory and the shipped language and settings files.
#include <array>
#include <fstream>
#include <iterator>
#include <string>

#include "core/app.h"
#include "core/bands.h"
#include "core/default_data.h"
#include "fuzz_checks.h"
#include "image/book_file.h"
#include "image/codecs.h"
#include "image/data_files.h"
#include "radio_memory.h"

namespace kt::fuzz {
namespace {

// A file that cannot be opened reads as no bytes, since the iterator over an unopened stream
// starts at its end.
Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The default data of a band type with a few channels, as the data-file writer saves it.
std::pair<Bytes, Bytes> DefaultFileSet(std::int16_t bandType, bool factoryMode) {
    App app;
    app.bands.gBandType = bandType;
    app.settings.gTestMode = factoryMode;
    SetBandTypeTexts(app, bandType);
    NewData(app);
    // The default channels are cleared so the seed holds only the four added below, numbered 1 to
    // 4; all four lie within 136-174 or 400-470 MHz.
    app.model.gChannelCount() = 0;
    const char* freqs[] = {"145.0000", "155.0000", "435.0000", "450.0000"};
    std::int16_t no = 1;
    for (const char* f : freqs) AddChannelRecord(app, no++, f, 0, 0);
    const auto file = ScratchDir() / "seed.dat";
    app.model.gDataFileName = file.string();
    if (!SaveDataFile(app)) Fail("cannot write a seed data file");
    return {ReadAll(file), ReadAll(ChannelFilePath(file))};
}

std::vector<Bytes> DataFileSeeds() {
    std::vector<Bytes> out;
    for (std::int16_t band = 0; band < 2; ++band) {
        const auto [data, channels] = DefaultFileSet(band, false);
        // The header is five bytes: three zero bytes, then the channel file's length low byte
        // first, so a 300-byte channel file gives 0x2C, 0x01. The data file and then the channel
        // file follow it.
        Bytes seed{0, 0, 0, static_cast<std::uint8_t>(channels.size() & 0xFF),
                   static_cast<std::uint8_t>(channels.size() >> 8)};
        Append(seed, data);
        Append(seed, channels);
        out.push_back(seed);
    }
    // The factory mode with a test-data file, and the older layout's length.
    Bytes factory = out.front();
    factory[0] = 8 | 16;
    factory.insert(factory.end(), 32, 0x5A);
    out.push_back(factory);
    // A bare header with first byte 1, a zero channel length and no file bytes after it.
    Bytes old{1, 0, 0, 0, 0};
    out.push_back(old);
    return out;
}

std::vector<Bytes> ImageSeeds() {
    std::vector<Bytes> out;
    for (std::uint8_t band = 0; band < 2; ++band) {
        const auto memory = radiosim::FreshRadioMemory(band);
        // The first byte is the band with 4 added; the radio's fresh memory for that band follows
        // unchanged.
        Bytes seed{static_cast<std::uint8_t>(band | 4)};
        seed.insert(seed.end(), memory.begin(), memory.end());
        out.push_back(seed);

        // The program's own default data, encoded.
        App app;
        platform::ScriptedPrompts prompts;
        app.prompts = &prompts;
        SetBandTypeTexts(app, band);
        NewData(app);
        InitCommData(app);
        app.image.gEncodeOK = true;
        SetCommDataByAllData(app);
        Bytes own{static_cast<std::uint8_t>(band | 2 | 4)};
        own.insert(own.end(), app.image.gCommData.begin(), app.image.gCommData.end());
        out.push_back(own);
    }
    return out;
}

std::vector<Bytes> LinkSeeds() {
    // Recogniser bytes, then each way of starting, then the radio's own answers throughout.
    std::vector<Bytes> out;
    for (std::uint8_t setup = 0; setup < 8; ++setup) {
        // The first five bytes and the 29 after them are what CheckRecognisers reads; the fifth
        // byte, 29, is the count it takes as a reply.
        Bytes seed{7, 0, 0x60, 0, 29, 'P', 'R', 'O', 'G', 'R', 'A', 'M', 'W', 0, 0x60, 0x10};
        // Pads the reply with zeros to its 29 bytes, so the setup byte always lands at index 34.
        seed.resize(5 + 29, 0);
        // This is the setup byte that CheckExchange reads, where setup modulo 8 picks how the
        // exchange starts. Seed 1, a write, also gets 0x60: a radio with the password "AB" and the
        // same password answered in the dialog.
        seed.push_back(static_cast<std::uint8_t>(setup | (setup == 1 ? 0x60 : 0)));
        // The zero bytes that follow make each frame get the radio's own reply in one piece, and
        // each message box get Ok, Yes or Retry. The read and write seeds get 2200 of them, the
        // others 60.
        seed.resize(seed.size() + (setup == 0 || setup == 1 ? 2200 : 60), 0);
        out.push_back(seed);
    }
    return out;
}

std::vector<Bytes> IniSeeds() {
    std::vector<Bytes> out;
    const std::filesystem::path resources = KT_FUZZ_RESOURCES_DIR;
    struct Seed {
        const char* file;
        const char* section;
        const char* key;
        const char* value;
        const char* number;
    };
    const Seed seeds[] = {
        {"language/english.ini", "OTHER", "2002", "Cannot open the port", "145.6125"},
        {"language/chinese.ini", "OPTION", "10", "x", "-3.5"},
        {"mysetup.ini", "language", "comPort", "3", " +.5 "},
    };
    for (const Seed& s : seeds) {
        // Each seed is the file's bytes, then section, key, value and a number text, each after a
        // zero byte; a missing resource file adds no file bytes.
        Bytes seed = ReadAll(resources / s.file);
        for (const char* part : {s.section, s.key, s.value, s.number}) {
            seed.push_back(0);
            seed.insert(seed.end(), part, part + std::char_traits<char>::length(part));
        }
        out.push_back(seed);
    }
    return out;
}

std::vector<Bytes> BookSeeds() {
    // An empty book and one with entries, as the book file writer saves them.
    BookTable book{};
    // The empty book comes first; entries 0 to 2 then get the call IDs "1", "22" and "333" and the
    // names NAME0 to NAME2.
    std::vector<Bytes> out{EncodeBookFile(book)};
    for (std::size_t k = 0; k < 3; ++k) {
        book[k].CallId = std::string(k + 1, static_cast<char>('1' + k));
        book[k].Name = "NAME" + std::to_string(k);
    }
    out.push_back(EncodeBookFile(book));
    return out;
}

}  // namespace

std::vector<Bytes> Seeds(std::string_view target) {
    if (target == kDataFilesTarget) return DataFileSeeds();
    if (target == kImageTarget) return ImageSeeds();
    if (target == kLinkTarget) return LinkSeeds();
    if (target == kIniTarget) return IniSeeds();
    if (target == kBookTarget) return BookSeeds();
    // An unknown target gets no seeds, which the seed writer reports as an error.
    return {};
}

}  // namespace kt::fuzz
