// Disk forms of the records: the fields in declaration order without gaps, integers low byte
// first unless a field says otherwise, texts as their raw bytes. Written field by field, never
// by copying memory, so the in-memory layout stays free.
//
//   std::vector<std::uint8_t> bytes = ToDisk(record);
//   bool ok = FromDisk(bytes, record);              // bytes must be exactly DiskSize<R>()
//   WriteDisk(record.Book, span, 6910);             // any record, array or field at an offset
//   ReadDisk(span, 6910, record.Book);
//
// Reading takes the bytes faithfully; no value is range-checked here.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "core/fixed_text.h"
#include "core/records.h"

namespace kt {

namespace disk_detail {

// IsArray and IsText pick the visitor branch: a std::array is visited element by element, and a
// FixedText is handled as its N raw bytes.
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsText : std::false_type {};
template <std::size_t N>
struct IsText<FixedText<N>> : std::true_type {};

// These are the only integer field types, each stored as sizeof(T) bytes. A type that is neither
// scalar, text nor array is treated as a record and needs a DiskFields overload, or the visit does
// not compile.
template <class T>
constexpr bool kIsScalar = std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> ||
                           std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint8_t>;

}  // namespace disk_detail

// The field list of one record, shared by writing, reading and sizing. R is the record type,
// const or not.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// Counts the bytes of a disk form; usable at compile time.
class DiskSizer {
public:
    constexpr std::size_t size() const { return n_; }

    // Adds the bytes of one field, array or record. It is defined after the field lists because a
    // record's size comes from running its DiskFields with this sizer.
    template <class T>
    constexpr void operator()(const T& v);
    // Counts the same 2 bytes that DiskWriter and DiskReader move for such a field; the value
    // itself is not needed.
    constexpr void HighByteFirst(const std::uint16_t&) { n_ += 2; }

private:
    // Running total; it starts at 0, and every visit only adds to it.
    std::size_t n_ = 0;
};

// Writes a disk form straight into raw memory without bound checks, so kDiskSize<T> bytes must be
// free at out before a visit, as WriteDisk ensures.
class DiskWriter {
public:
    explicit DiskWriter(std::uint8_t* out) : p_(out) {}

    template <class T>
    void operator()(const T& v);
    // A 16-bit value stored high byte first.
    void HighByteFirst(const std::uint16_t& v) {
        // For example, 0x1234 is written as 0x12, then 0x34.
        p_[0] = static_cast<std::uint8_t>(v >> 8);
        p_[1] = static_cast<std::uint8_t>(v & 0xFF);
        p_ += 2;
    }

private:
    // Writes low byte first: count 2 with 0x1234 gives 0x34, 0x12. An int16_t is widened to
    // uint32_t first, so -2 becomes 0xFFFFFFFE and its low two bytes are 0xFE 0xFF.
    void Bytes(std::uint32_t v, int count) {
        for (int i = 0; i < count; ++i) *p_++ = static_cast<std::uint8_t>(v >> (8 * i));
    }
    // Next byte to write. Each step advances it, so after a whole record it sits just past that
    // record's disk form.
    std::uint8_t* p_;
};

// Mirror of DiskWriter. It reads the same field order from raw memory without bound checks;
// ReadDisk provides them.
class DiskReader {
public:
    explicit DiskReader(const std::uint8_t* in) : p_(in) {}

    template <class T>
    void operator()(T& v);
    void HighByteFirst(std::uint16_t& v) {
        // The bytes 0x12, 0x34 give 0x1234; both bytes are promoted to int before the shift.
        v = static_cast<std::uint16_t>(p_[0] << 8 | p_[1]);
        p_ += 2;
    }

private:
    // Assembles count bytes low byte first. The caller's cast to a signed type restores the sign,
    // e.g. 0xFE 0xFF gives 0xFFFE, which reads as -2 in an int16_t.
    std::uint32_t Bytes(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) v |= static_cast<std::uint32_t>(*p_++) << (8 * i);
        return v;
    }
    const std::uint8_t* p_;
};

// ---- Field lists -------------------------------------------------------------------------

template <class Io, RecordOf<DTMFCode> R>
constexpr void DiskFields(Io& io, R& r) {
    // Each DiskFields lists its fields in disk order, and the sizer, writer and reader all run the
    // same list. Inserting, removing or reordering a line therefore moves every later byte and
    // changes the sizes asserted in disk_form.cpp.
    io(r.Code);
    io(r.Len);
}

template <class Io, RecordOf<DTMFRemoteCode> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Code);
    io(r.Len);
}

template <class Io, RecordOf<DTMFBlock> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Codes);
    io(r.PttIdBegin);
    io(r.PttIdEnd);
    io(r.KillCode);
    io(r.StunCode);
    io(r.Ani);
    io(r.SendTime);
    io(r.PttIdMode);
    io(r.OwnId);
    io(r.Separator);
    io(r.GroupCode);
    io(r.DecodeResponse);
    io(r.FirstDigitDelay);
    io(r.PreSendDelay);
    io(r.ResetTime);
    io(r.PostSendDelay);
    io(r.PauseTime);
    io(r.SideTone);
}

template <class Io, RecordOf<TwoToneCode> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Empty);
    // These four values are stored high byte first. A plain io() call would write them low byte
    // first and swap their bytes on disk.
    io.HighByteFirst(r.Count1);
    io.HighByteFirst(r.Count2);
    io.HighByteFirst(r.Tone1);
    io.HighByteFirst(r.Tone2);
    io(r.Name);
}

template <class Io, RecordOf<TwoToneBlock> R>
constexpr void DiskFields(Io& io, R& r) {
    io.HighByteFirst(r.PairTone1);
    io.HighByteFirst(r.PairTone2);
    io(r.PairIndex);
    io.HighByteFirst(r.PairCount1);
    io.HighByteFirst(r.PairCount2);
    io(r.ResetTime);
    io(r.PairOption);
    io(r.SideTone);
    io(r.ToneA);  // low byte first, unlike the pair
    io(r.ToneB);
    io(r.ToneC);
    io(r.ToneD);
    io(r.Duration1);
    io(r.Duration2);
    io(r.Duration3);
    io(r.Delay);
    io(r.Codes);
}

template <class Io, RecordOf<Tone5InfoCode> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Function);
    io(r.Response);
    io(r.Len);
    io(r.Code);
    io(r.Name);
}

template <class Io, RecordOf<Tone5Code> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Empty);
    io(r.Spare);
    io(r.Standard);
    io(r.Len);
    io(r.ToneLength);
    io(r.Code);
    io(r.Name);
}

template <class Io, RecordOf<FiveToneBlock> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.RadioByte);
    io(r.OwnIdResponse);
    io(r.Standard);
    io(r.OwnIdLen);
    io(r.ToneLength);
    io(r.OwnId);
    io(r.ResetTime);
    io(r.Delay1);
    io(r.Delay2);
    io(r.Interval);
    io(r.FirstDigitDelay);
    io(r.PauseTime);
    io(r.PauseDigit);
    io(r.FirstCodeDelay);
    io(r.SideTone);
    io(r.AniSeparator);
    io(r.InfoCodes);
    io(r.PttIdBegin);
    io(r.PttIdEnd);
    io(r.Codes);
    io(r.UserFreqs);
}

template <class Io, RecordOf<OptionInfo> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.DisplayMode);
    io(r.SquelchLeft);
    io(r.SquelchRight);
    io(r.DisplayManner);
    io(r.ScanTime);
    io(r.ScanMode);
    io(r.BackRed);
    io(r.BackGreen);
    io(r.BackBlue);
    io(r.Tbst);
    io(r.Tot);
    io(r.PttLock);
    io(r.AutoPowerOff);
    io(r.KeyLight);
    io(r.LongPressTime);
    io(r.SubChannelMute);
    io(r.DisplaySub);
    io(r.KeyLock);
    io(r.ClearMemLock);
    io(r.MicLock);
    io(r.SetupLock);
    io(r.TxSpread);
    io(r.Arts);
    io(r.ClkShift);
    io(r.Am);
    io(r.RightBandKey);
    io(r.Beep);
    io(r.TailNoSignal);
    io(r.SqlKey);
    io(r.TailMode);
    io(r.KeyPA);
    io(r.KeyPB);
    io(r.KeyPC);
    io(r.KeyPD);
    io(r.PassWordOn);
    io(r.PassWord);
    io(r.RfSquelchLeft);
    io(r.RfSquelchRight);
    io(r.Scrambler1);
    io(r.Scrambler2);
    io(r.PowerOnText);
}

template <class Io, RecordOf<ScanInfo> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.ScanMode);
    io(r.PriorityMode);
    io(r.RevertChannel);
    io(r.LookBackA);
    io(r.LookBackB);
    io(r.RxResume);
    io(r.TxResume);
    io(r.ScanType);
    io(r.EntryTone);
    io(r.WaitTime);
    io(r.Priority1);
    io(r.Priority2);
}

template <class Io, RecordOf<AlertInfo> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.AlarmType);
    io(r.IdType);
    io(r.IdGroup);
    io(r.AlarmTime);
    io(r.TxTime);
    io(r.RxTime);
    io(r.ChannelChoice);
    io(r.EmergencyChannel);
    io(r.Cycle);
    io(r.LoneWorkerDetect);
    io(r.PreAlertTime);
    io(r.ValidTime);
}

template <class Io, RecordOf<SettingsBlock> R>
constexpr void DiskFields(Io& io, R& r) {
    // The nested records follow one another without gaps, so each one's offset is the sum of the
    // sizes before it.
    io(r.Dtmf);
    io(r.TwoTone);
    io(r.Tone5);
    io(r.Option);
    io(r.Scan);
    io(r.Alert);
}

template <class Io, RecordOf<ChannelInfo> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.ChannelNo);
    io(r.Used);
    io(r.ScanSkip);
    io(r.RxFreq);
    io(r.Offset);
    io(r.Name);
    io(r.Step);
    io(r.TxInhibit);
    io(r.Reverse);
    io(r.Bandwidth);
    io(r.EnDcsInvert);
    io(r.DeDcsInvert);
    io(r.EnDcsHigh);
    io(r.DeDcsHigh);
    io(r.OffsetDir);
    io(r.Power);
    io(r.Modulation);
    io(r.AmAuto);
    io(r.Compander);
    io(r.Talkaround);
    io(r.En_CTC_Type);
    io(r.De_CTC_Type);
    io(r.DtmfCode);
    io(r.En_CTCSS);
    io(r.De_CTCSS);
    io(r.En_CDCSS);
    io(r.De_CDCSS);
    io(r.BusyLock);
    io(r.PttId);
    io(r.SquelchMode);
    io(r.OptSignal);
    io(r.TwoToneCode);
    io(r.FiveToneCode);
    io(r.Scrambler);
    io(r.CustomCtcss);
}

template <class Io, RecordOf<HyperSettings> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.W0);
    io(r.W1);
    io(r.W2);
    io(r.W3);
    io(r.W4);
    io(r.W5);
    io(r.W6);
    io(r.W7);
    io(r.W8);
    io(r.W9);
    io(r.W10);
    io(r.W11);
    io(r.W12);
    io(r.W13);
    io(r.W14);
    io(r.W15);
    io(r.W16);
    io(r.W17);
    io(r.W18);
    io(r.W19);
    io(r.W20);
}

template <class Io, RecordOf<HyperInfo> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.LowerSlots);
    io(r.Settings);
    io(r.UpperSlots);
}

template <class Io, RecordOf<FreqListEntry> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Number);
    io(r.Flag);
    io(r.Freq);
}

template <class Io, RecordOf<BookEntry> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Number);
    io(r.CallId);
    io(r.Name);
}

template <class Io, RecordOf<NoteInfo> R>
constexpr void DiskFields(Io& io, R& r) {
    io(r.Notes);
    io(r.NoteLast);
}

template <class Io, RecordOf<RadioData> R>
constexpr void DiskFields(Io& io, R& r) {
    // Book's offset is the bytes of BandType, plus 6906 for Settings, plus the bytes of
    // ChannelCount. Resizing any of them moves Book and everything after it.
    io(r.BandType);
    io(r.Settings);
    io(r.ChannelCount);
    io(r.Book);
    io(r.Tone5DecodeTime);
    io(r.LimitChannels);
    io(r.Hyper);
    io(r.FreqList);
    io(r.NoteData);
    io(r.SpeakerMode);
    io(r.BeepTone);
    io(r.ExtSpeaker);
}

// ---- Visitors ----------------------------------------------------------------------------

template <class T>
constexpr void DiskSizer::operator()(const T& v) {
    // Scalars and texts add a fixed count, and a record recurses through its field list. An array
    // adds its first element's size times its length, which holds because every element of one
    // type has the same disk size.
    if constexpr (disk_detail::kIsScalar<T>) {
        n_ += sizeof(T);
    } else if constexpr (disk_detail::IsText<T>::value) {
        n_ += T::kSize;
    } else if constexpr (disk_detail::IsArray<T>::value) {
        DiskSizer one;
        one(v[0]);
        // For 100 BookEntry elements of 14 bytes each, this adds 1400.
        n_ += one.size() * v.size();
    } else {
        DiskFields(*this, v);
    }
}

template <class T>
void DiskWriter::operator()(const T& v) {
    // uint8_t is written directly, other scalars go through Bytes, texts are copied byte for byte,
    // arrays element by element, and records through their field list. The writer therefore
    // advances exactly as many bytes as DiskSizer counts.
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        *p_++ = v;
    } else if constexpr (disk_detail::kIsScalar<T>) {
        Bytes(static_cast<std::uint32_t>(v), sizeof(T));
    } else if constexpr (disk_detail::IsText<T>::value) {
        // All N stored bytes are written, blanks and NULs included; nothing is trimmed on disk.
        for (char c : v.bytes) *p_++ = static_cast<std::uint8_t>(c);
    } else if constexpr (disk_detail::IsArray<T>::value) {
        for (const auto& e : v) (*this)(e);
    } else {
        DiskFields(*this, v);
    }
}

template <class T>
void DiskReader::operator()(T& v) {
    // Each branch consumes exactly the bytes the matching writer branch produced, so a written
    // form reads back into equal fields.
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        v = *p_++;
    } else if constexpr (disk_detail::kIsScalar<T>) {
        v = static_cast<T>(Bytes(sizeof(T)));
    } else if constexpr (disk_detail::IsText<T>::value) {
        // The raw bytes go back into the text unchanged, so Trimmed() afterwards applies the usual
        // blank and NUL rule to what was on disk.
        for (char& c : v.bytes) c = static_cast<char>(*p_++);
    } else if constexpr (disk_detail::IsArray<T>::value) {
        for (auto& e : v) (*this)(e);
    } else {
        DiskFields(*this, v);
    }
}

// ---- Public operations -------------------------------------------------------------------

// Bytes of the disk form of T (a record, an array of records or a single field).
template <class T>
constexpr std::size_t DiskSize() {
    // Sizes T by visiting a value-initialised T, since only the types matter. T must therefore be
    // default-constructible and, for kDiskSize, usable in a constant expression.
    DiskSizer sizer;
    const T value{};
    sizer(value);
    return sizer.size();
}

// Computed once per type at compile time; the static_asserts and all four public operations rely
// on it.
template <class T>
inline constexpr std::size_t kDiskSize = DiskSize<T>();

// Writes v at out[offset]; false, writing nothing, when it does not fit.
template <class T>
bool WriteDisk(const T& v, std::span<std::uint8_t> out, std::size_t offset = 0) {
    // Offset is tested first so that the subtraction cannot wrap: offset 10 into 8 bytes fails the
    // first test. An offset equal to out.size() passes it and then fails the second test.
    if (offset > out.size() || out.size() - offset < kDiskSize<T>) return false;
    DiskWriter writer(out.data() + offset);
    writer(v);
    return true;
}

// Reads v from in[offset]; false, leaving v unchanged, when the bytes are too few.
template <class T>
bool ReadDisk(std::span<const std::uint8_t> in, std::size_t offset, T& v) {
    // Uses the same order of checks as WriteDisk, so an offset past the end never reaches the
    // subtraction.
    if (offset > in.size() || in.size() - offset < kDiskSize<T>) return false;
    DiskReader reader(in.data() + offset);
    reader(v);
    return true;
}

// The vector is sized exactly to the disk form, so WriteDisk at offset 0 always fits and its
// result needs no check.
template <class T>
std::vector<std::uint8_t> ToDisk(const T& v) {
    std::vector<std::uint8_t> out(kDiskSize<T>);
    WriteDisk(v, out);
    return out;
}

// Reads a whole disk form; false, leaving v unchanged, unless `in` holds exactly its bytes.
template <class T>
bool FromDisk(std::span<const std::uint8_t> in, T& v) {
    // Adds an exact-size check on top of ReadDisk's at-least check, so trailing extra bytes also
    // make it fail.
    if (in.size() != kDiskSize<T>) return false;
    return ReadDisk(in, 0, v);
}

}  // namespace kt
