// The settings block of the data model: DTMF, two-tone, five-tone, option, scan and alarm
// records, kept end to end so the signalling dialogs can edit a copy of all of it.
// Fields are listed in their disk order; every field starts at zero. Bytes(2) fields of the
// two-tone records are plain 16-bit values here: their byte order exists only on disk.
#pragma once

#include <array>
#include <cstdint>

#include "core/fixed_text.h"

namespace kt {

// One DTMF code memory; digits "0"-"9", "A"-"D", "E" for "*" and "F" for "#".
struct DTMFCode {
    FixedText<24> Code{};
    std::int16_t Len{};  // valid digits at the front of Code; 0 = empty
};

// Remote kill or stun code.
struct DTMFRemoteCode {
    FixedText<14> Code{};
    std::int16_t Len{};
};

struct DTMFBlock {
    std::array<DTMFCode, 16> Codes{};  // "M1" to "M16"
    DTMFCode PttIdBegin{};
    DTMFCode PttIdEnd{};
    DTMFRemoteCode KillCode{};
    DTMFRemoteCode StunCode{};
    std::int16_t Ani{};
    std::int16_t SendTime{};        // index of 30, 50, 80, 100, 150, 200, 250 ms
    std::int16_t PttIdMode{};
    FixedText<3> OwnId{};
    std::int16_t Separator{};       // digit code 10 to 15
    std::int16_t GroupCode{};       // digit code 10 to 15; 255 = off
    std::int16_t DecodeResponse{};
    std::int16_t FirstDigitDelay{};  // 10 ms steps
    std::int16_t PreSendDelay{};     // index of 100, 300, 500, 800, 1000 ms
    std::int16_t ResetTime{};        // 0.1 s steps
    std::int16_t PostSendDelay{};    // 10 ms units
    std::int16_t PauseTime{};
    std::int16_t SideTone{};
};

// One two-tone code entry. On disk Count1..Tone2 are high byte first.
struct TwoToneCode {
    std::int16_t Empty{};      // 0 = in use, 1 = empty
    std::uint16_t Count1{};    // 9600000 / (16 * f1)
    std::uint16_t Count2{};
    std::uint16_t Tone1{};     // tenths of a hertz
    std::uint16_t Tone2{};
    FixedText<7> Name{};
};

// On disk the pair tones and pair counts are high byte first, tones A to D low byte first.
struct TwoToneBlock {
    std::uint16_t PairTone1{};   // tenths of a hertz
    std::uint16_t PairTone2{};   // 0 for a long tone
    std::uint8_t PairIndex{};    // index into kTwoTonePairTexts
    std::uint16_t PairCount1{};  // 9600000 / (2 * f)
    std::uint16_t PairCount2{};
    std::uint8_t ResetTime{};
    std::uint8_t PairOption{};
    std::uint8_t SideTone{};
    std::uint16_t ToneA{};       // tenths of a hertz
    std::uint16_t ToneB{};
    std::uint16_t ToneC{};
    std::uint16_t ToneD{};
    std::uint8_t Duration1{};    // tenths of a second
    std::uint8_t Duration2{};
    std::uint8_t Duration3{};
    std::uint8_t Delay{};        // 100 ms units
    std::array<TwoToneCode, 24> Codes{};  // element k shows as code number k
};

// One five-tone information (decode) code.
struct Tone5InfoCode {
    std::uint8_t Function{};  // 3 kill, 4 stun, 5 wake-up
    std::uint8_t Response{};
    std::uint8_t Len{};
    FixedText<12> Code{};     // hexadecimal digits
    FixedText<7> Name{};
};

// One five-tone code: code-list entry or PTT-ID code.
struct Tone5Code {
    std::int16_t Empty{};       // 1 = not in use
    std::uint8_t Spare{};
    std::uint8_t Standard{};    // 15 = user-defined standard
    std::uint8_t Len{};
    std::uint8_t ToneLength{};  // ms
    FixedText<40> Code{};       // hexadecimal digits, "E" repeats the previous digit
    FixedText<7> Name{};
};

struct FiveToneBlock {
    std::uint8_t RadioByte{};   // only passed through to and from the radio
    std::uint8_t OwnIdResponse{};
    std::uint8_t Standard{};
    std::uint8_t OwnIdLen{};
    std::uint8_t ToneLength{};
    FixedText<6> OwnId{};
    std::uint8_t ResetTime{};
    std::uint8_t Delay1{};
    std::uint8_t Delay2{};
    std::uint8_t Interval{};
    std::int16_t FirstDigitDelay{};
    std::int16_t PauseTime{};
    std::int16_t PauseDigit{};
    std::int16_t FirstCodeDelay{};
    std::int16_t SideTone{};
    std::int16_t AniSeparator{};
    std::array<Tone5InfoCode, 16> InfoCodes{};
    Tone5Code PttIdBegin{};
    Tone5Code PttIdEnd{};
    std::array<Tone5Code, 100> Codes{};      // element k shows as code number k
    std::array<std::int16_t, 16> UserFreqs{};  // digit 0 to F, tenths of a hertz
};

// Function options: list indexes and check states of the option dialog.
struct OptionInfo {
    std::int16_t DisplayMode{};
    std::int16_t SquelchLeft{};
    std::int16_t SquelchRight{};
    std::int16_t DisplayManner{};
    std::int16_t ScanTime{};
    std::int16_t ScanMode{};
    std::int16_t BackRed{};
    std::int16_t BackGreen{};
    std::int16_t BackBlue{};
    std::int16_t Tbst{};
    std::int16_t Tot{};
    std::int16_t PttLock{};
    std::int16_t AutoPowerOff{};
    std::int16_t KeyLight{};
    std::int16_t LongPressTime{};
    std::int16_t SubChannelMute{};
    std::int16_t DisplaySub{};
    std::int16_t KeyLock{};
    std::int16_t ClearMemLock{};
    std::int16_t MicLock{};
    std::int16_t SetupLock{};
    std::int16_t TxSpread{};
    std::int16_t Arts{};
    std::int16_t ClkShift{};
    std::int16_t Am{};
    std::int16_t RightBandKey{};
    std::int16_t Beep{};
    std::int16_t TailNoSignal{};
    std::int16_t SqlKey{};
    std::int16_t TailMode{};
    std::int16_t KeyPA{};
    std::int16_t KeyPB{};
    std::int16_t KeyPC{};
    std::int16_t KeyPD{};
    std::int16_t PassWordOn{};
    FixedText<7> PassWord{};
    std::int16_t RfSquelchLeft{};
    std::int16_t RfSquelchRight{};
    std::int32_t Scrambler1{};
    std::int32_t Scrambler2{};
    FixedText<14> PowerOnText{};
};

struct ScanInfo {
    std::uint8_t ScanMode{};
    std::uint8_t PriorityMode{};
    std::uint8_t RevertChannel{};
    std::uint8_t LookBackA{};
    std::uint8_t LookBackB{};
    std::uint8_t RxResume{};
    std::uint8_t TxResume{};
    std::uint8_t ScanType{};
    std::uint8_t EntryTone{};
    std::uint8_t WaitTime{};
    std::int16_t Priority1{};  // channel number - 1
    std::int16_t Priority2{};
};

struct AlertInfo {
    std::uint8_t AlarmType{};
    std::uint8_t IdType{};       // 0 none, 1 DTMF, 2 five-tone
    std::uint8_t IdGroup{};
    std::uint8_t AlarmTime{};
    std::uint8_t TxTime{};
    std::uint8_t RxTime{};
    std::uint8_t ChannelChoice{};
    std::int16_t EmergencyChannel{};  // channel number - 1
    std::uint8_t Cycle{};
    std::uint8_t LoneWorkerDetect{};
    std::uint8_t PreAlertTime{};
    std::uint8_t ValidTime{};
};

struct SettingsBlock {
    DTMFBlock Dtmf{};
    TwoToneBlock TwoTone{};
    FiveToneBlock Tone5{};
    OptionInfo Option{};
    ScanInfo Scan{};
    AlertInfo Alert{};
};

}  // namespace kt
