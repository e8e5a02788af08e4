/*
 * Decides whether the working radio data differ from the copy kept as loaded from file, comparing
 * them field by field and stopping at the first difference. Texts are compared after trimming, and
 * tone codes only in the digits their length puts in use, so padding and unused digits never count
 * as a change. Main-table channels are matched by channel number; hyper slots, limit channels,
 * book entries and the other arrays are compared by position. The factory test data join the
 * comparison only in factory mode.
 */
#include "image/change_detection.h"

#include <algorithm>
#include <cstddef>

#include "core/app.h"
#include "core/fixed_text.h"
#include "image/data_files.h"

namespace kt {

namespace {

// A count of zero or less gives an empty table; a larger count is capped at kMaxChannels so the
// loops stay within the arrays.
std::size_t TableCount(std::int16_t count) {
    if (count <= 0) return 0;
    return std::min(static_cast<std::size_t>(count), kMaxChannels);
}

// A text as every reader sees it.
template <std::size_t N>
bool SameRead(const FixedText<N>& a, const FixedText<N>& b) {
    return a.Trimmed() == b.Trimmed();
}

// The digits in use of a code: the same length, and the first `len` characters when the
// length is 1 to maxLen.
template <std::size_t N, class L>
bool SameCode(L lenA, const FixedText<N>& a, L lenB, const FixedText<N>& b, int maxLen) {
    if (lenA != lenB) return false;
    const int len = static_cast<int>(lenA);
    // A length outside 1..maxLen makes the stored digits irrelevant: with both lengths 0 the codes
    // match even if their characters differ. Otherwise only the first len characters count, capped
    // at N; length 3 makes "123AB" and "123CD" equal.
    if (len < 1 || len > maxLen) return true;
    const auto n = static_cast<std::size_t>(std::min<int>(len, static_cast<int>(N)));
    return a.Raw().substr(0, n) == b.Raw().substr(0, n);
}

bool SameChannel(const ChannelInfo& a, const ChannelInfo& b, bool withNumber) {
    // The channel table passes false because it has already paired channels by number; array slots
    // pass true, so a renumbered slot counts as a change.
    if (withNumber && a.ChannelNo != b.ChannelNo) return false;
    return a.Used == b.Used && a.ScanSkip == b.ScanSkip && SameRead(a.RxFreq, b.RxFreq) &&
           SameRead(a.Offset, b.Offset) && SameRead(a.Name, b.Name) && a.Step == b.Step &&
           a.TxInhibit == b.TxInhibit && a.Reverse == b.Reverse && a.Bandwidth == b.Bandwidth &&
           a.EnDcsInvert == b.EnDcsInvert && a.DeDcsInvert == b.DeDcsInvert &&
           a.OffsetDir == b.OffsetDir && a.Power == b.Power && a.Modulation == b.Modulation &&
           a.AmAuto == b.AmAuto && a.Compander == b.Compander && a.Talkaround == b.Talkaround &&
           a.En_CTC_Type == b.En_CTC_Type && a.De_CTC_Type == b.De_CTC_Type &&
           a.DtmfCode == b.DtmfCode && a.En_CTCSS == b.En_CTCSS && a.De_CTCSS == b.De_CTCSS &&
           a.En_CDCSS == b.En_CDCSS && a.De_CDCSS == b.De_CDCSS && a.BusyLock == b.BusyLock &&
           a.PttId == b.PttId && a.SquelchMode == b.SquelchMode && a.OptSignal == b.OptSignal &&
           a.TwoToneCode == b.TwoToneCode && a.FiveToneCode == b.FiveToneCode &&
           a.Scrambler == b.Scrambler && a.CustomCtcss == b.CustomCtcss;
}

// Slot-by-slot comparison including channel numbers, used for the limit channels and both hyper
// slot arrays.
template <std::size_t N>
bool SameChannels(const std::array<ChannelInfo, N>& a, const std::array<ChannelInfo, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!SameChannel(a[i], b[i], true)) return false;
    return true;
}

bool SameChannelTable(const App& app) {
    const Model& m = app.model;
    // The file's count serves both tables because IsDataSame has already required the two
    // ChannelCount values to be equal.
    const std::size_t count = TableCount(m.gFileRadioData.ChannelCount);
    for (std::size_t i = 0; i < count; ++i) {
        const ChannelInfo& file = m.gFileChannels[i];
        std::int16_t w = static_cast<std::int16_t>(i);
        // When the working channel at the same position has another number, the match is searched
        // by number, so channels that were only reordered still count as unchanged; a file channel
        // missing from the working table gives -1 and a change.
        if (m.gChannels[i].ChannelNo != file.ChannelNo) w = FindChannelIndex(app, file.ChannelNo);
        if (w < 0 || !SameChannel(m.gChannels[static_cast<std::size_t>(w)], file, false))
            return false;
    }
    return true;
}

bool SameHyper(const RadioData& a, const RadioData& b, std::size_t h) {
    // h selects hyper entry 0 or 1; IsDataSame checks both.
    const HyperInfo& x = a.Hyper[h];
    const HyperInfo& y = b.Hyper[h];
    if (!SameChannels(x.LowerSlots, y.LowerSlots)) return false;
    // The hyper settings are compared word by word through Word(k) rather than field by field.
    for (int k = 0; k < HyperSettings::kWordCount; ++k)
        if (x.Settings.Word(k) != y.Settings.Word(k)) return false;
    return a.SpeakerMode[h] == b.SpeakerMode[h] && SameChannels(x.UpperSlots, y.UpperSlots);
}

bool SameNotes(const NoteInfo& a, const NoteInfo& b) {
    // NoteLast must match exactly; every note is compared trimmed, including positions past it.
    if (a.NoteLast != b.NoteLast) return false;
    for (std::size_t i = 0; i < kNoteCount; ++i)
        if (!SameRead(a.Notes[i], b.Notes[i])) return false;
    return true;
}

bool SameDtmf(const DTMFBlock& a, const DTMFBlock& b) {
    // Every timing and mode field of the DTMF block must match exactly before any code is looked
    // at.
    if (a.OwnId != b.OwnId || a.Ani != b.Ani || a.SendTime != b.SendTime ||
        a.PttIdMode != b.PttIdMode || a.Separator != b.Separator || a.GroupCode != b.GroupCode ||
        a.FirstDigitDelay != b.FirstDigitDelay || a.PreSendDelay != b.PreSendDelay ||
        a.ResetTime != b.ResetTime || a.PostSendDelay != b.PostSendDelay ||
        a.PauseTime != b.PauseTime || a.SideTone != b.SideTone)
        return false;
    // Kill and stun codes use at most 14 digits; the PTT ID codes and the code list use 24.
    if (!SameCode(a.KillCode.Len, a.KillCode.Code, b.KillCode.Len, b.KillCode.Code, 14) ||
        !SameCode(a.StunCode.Len, a.StunCode.Code, b.StunCode.Len, b.StunCode.Code, 14) ||
        !SameCode(a.PttIdBegin.Len, a.PttIdBegin.Code, b.PttIdBegin.Len, b.PttIdBegin.Code, 24) ||
        !SameCode(a.PttIdEnd.Len, a.PttIdEnd.Code, b.PttIdEnd.Len, b.PttIdEnd.Code, 24))
        return false;
    for (std::size_t i = 0; i < a.Codes.size(); ++i)
        if (!SameCode(a.Codes[i].Len, a.Codes[i].Code, b.Codes[i].Len, b.Codes[i].Code, 24))
            return false;
    return true;
}

bool SameTwoTone(const TwoToneBlock& a, const TwoToneBlock& b) {
    if (a.PairIndex != b.PairIndex || a.PairCount1 != b.PairCount1 ||
        a.PairCount2 != b.PairCount2 || a.ResetTime != b.ResetTime ||
        a.PairOption != b.PairOption || a.SideTone != b.SideTone ||
        a.Duration1 != b.Duration1 || a.Duration2 != b.Duration2 ||
        a.Duration3 != b.Duration3 || a.Delay != b.Delay)
        return false;
    // Only the two counts of each two-tone code are compared.
    for (std::size_t i = 0; i < a.Codes.size(); ++i)
        if (a.Codes[i].Count1 != b.Codes[i].Count1 || a.Codes[i].Count2 != b.Codes[i].Count2)
            return false;
    return true;
}

bool SameTone5Code(const Tone5Code& a, const Tone5Code& b, int maxLen) {
    // Spare, standard and tone length must match as well as the digits in use.
    return a.Spare == b.Spare && a.Standard == b.Standard && a.ToneLength == b.ToneLength &&
           SameCode(a.Len, a.Code, b.Len, b.Code, maxLen);
}

bool SameFiveTone(const FiveToneBlock& a, const FiveToneBlock& b) {
    if (a.UserFreqs != b.UserFreqs) return false;
    if (a.RadioByte != b.RadioByte || a.OwnIdResponse != b.OwnIdResponse ||
        a.Standard != b.Standard || a.OwnIdLen != b.OwnIdLen || a.ToneLength != b.ToneLength ||
        a.ResetTime != b.ResetTime || a.Delay1 != b.Delay1 || a.Delay2 != b.Delay2 ||
        a.Interval != b.Interval || a.FirstDigitDelay != b.FirstDigitDelay ||
        a.PauseTime != b.PauseTime || a.PauseDigit != b.PauseDigit ||
        a.FirstCodeDelay != b.FirstCodeDelay || a.SideTone != b.SideTone ||
        a.AniSeparator != b.AniSeparator)
        return false;
    // The length is compared above; here only the digits in use.
    if (!SameCode(a.OwnIdLen, a.OwnId, b.OwnIdLen, b.OwnId, 5)) return false;
    // PTT ID codes are compared up to 22 digits, info codes up to 12 together with their trimmed
    // name, and the code list up to 40.
    if (!SameTone5Code(a.PttIdBegin, b.PttIdBegin, 22) || !SameTone5Code(a.PttIdEnd, b.PttIdEnd, 22))
        return false;
    for (std::size_t i = 0; i < a.InfoCodes.size(); ++i) {
        const Tone5InfoCode& x = a.InfoCodes[i];
        const Tone5InfoCode& y = b.InfoCodes[i];
        if (x.Function != y.Function || x.Response != y.Response ||
            !SameCode(x.Len, x.Code, y.Len, y.Code, 12) || !SameRead(x.Name, y.Name))
            return false;
    }
    for (std::size_t i = 0; i < a.Codes.size(); ++i)
        if (!SameTone5Code(a.Codes[i], b.Codes[i], 40)) return false;
    return true;
}

bool SameFreqList(const RadioData& a, const RadioData& b) {
    for (std::size_t i = 0; i < kFreqListSize; ++i) {
        const FreqListEntry& x = a.FreqList[i];
        const FreqListEntry& y = b.FreqList[i];
        // Each entry is compared by position: trimmed frequency text, flag and number must all
        // match.
        if (!SameRead(x.Freq, y.Freq) || x.Flag != y.Flag || x.Number != y.Number) return false;
    }
    return true;
}

bool SameOption(const OptionInfo& a, const OptionInfo& b) {
    // The password and power-on text are compared trimmed; every other option must match exactly.
    return a.DisplayMode == b.DisplayMode && a.SquelchLeft == b.SquelchLeft &&
           a.SquelchRight == b.SquelchRight && a.DisplayManner == b.DisplayManner &&
           a.ScanTime == b.ScanTime && a.ScanMode == b.ScanMode && a.BackRed == b.BackRed &&
           a.BackGreen == b.BackGreen && a.BackBlue == b.BackBlue && a.Tbst == b.Tbst &&
           a.Tot == b.Tot && a.PttLock == b.PttLock && a.AutoPowerOff == b.AutoPowerOff &&
           a.KeyLight == b.KeyLight && a.LongPressTime == b.LongPressTime &&
           a.SubChannelMute == b.SubChannelMute && a.DisplaySub == b.DisplaySub &&
           a.KeyLock == b.KeyLock && a.ClearMemLock == b.ClearMemLock && a.MicLock == b.MicLock &&
           a.SetupLock == b.SetupLock && a.TxSpread == b.TxSpread && a.Arts == b.Arts &&
           a.ClkShift == b.ClkShift && a.Am == b.Am && a.RightBandKey == b.RightBandKey &&
           a.Beep == b.Beep && a.TailNoSignal == b.TailNoSignal && a.SqlKey == b.SqlKey &&
           a.TailMode == b.TailMode && a.KeyPA == b.KeyPA && a.KeyPB == b.KeyPB &&
           a.KeyPC == b.KeyPC && a.KeyPD == b.KeyPD && a.PassWordOn == b.PassWordOn &&
           SameRead(a.PassWord, b.PassWord) && a.RfSquelchLeft == b.RfSquelchLeft &&
           a.RfSquelchRight == b.RfSquelchRight && a.Scrambler1 == b.Scrambler1 &&
           a.Scrambler2 == b.Scrambler2 && SameRead(a.PowerOnText, b.PowerOnText);
}

bool SameBook(const RadioData& a, const RadioData& b) {
    // Entries are compared by position on name and Call ID only; the Number field is not compared.
    for (std::size_t i = 0; i < kBookSize; ++i)
        if (!SameRead(a.Book[i].Name, b.Book[i].Name) ||
            !SameRead(a.Book[i].CallId, b.Book[i].CallId))
            return false;
    return true;
}

bool SameScan(const ScanInfo& a, const ScanInfo& b) {
    return a.ScanMode == b.ScanMode && a.PriorityMode == b.PriorityMode &&
           a.RevertChannel == b.RevertChannel && a.LookBackA == b.LookBackA &&
           a.LookBackB == b.LookBackB && a.RxResume == b.RxResume && a.TxResume == b.TxResume &&
           a.ScanType == b.ScanType && a.EntryTone == b.EntryTone && a.WaitTime == b.WaitTime &&
           a.Priority1 == b.Priority1 && a.Priority2 == b.Priority2;
}

bool SameAlert(const AlertInfo& a, const AlertInfo& b) {
    return a.AlarmType == b.AlarmType && a.IdType == b.IdType && a.IdGroup == b.IdGroup &&
           a.AlarmTime == b.AlarmTime && a.TxTime == b.TxTime && a.RxTime == b.RxTime &&
           a.ChannelChoice == b.ChannelChoice && a.EmergencyChannel == b.EmergencyChannel &&
           a.Cycle == b.Cycle && a.LoneWorkerDetect == b.LoneWorkerDetect &&
           a.PreAlertTime == b.PreAlertTime && a.ValidTime == b.ValidTime;
}

}  // namespace

bool IsDataSame(const App& app) {
    const Model& m = app.model;
    const RadioData& w = m.gRadioData;
    const RadioData& f = m.gFileRadioData;
    // Checking ChannelCount first lets SameChannelTable and FindChannelIndex use one count for
    // both tables.
    if (w.ChannelCount != f.ChannelCount || w.Tone5DecodeTime != f.Tone5DecodeTime) return false;
    if (!SameChannelTable(app)) return false;
    if (!SameChannels(w.LimitChannels, f.LimitChannels)) return false;
    if (!SameHyper(w, f, 0) || !SameHyper(w, f, 1)) return false;
    if (!SameNotes(w.NoteData, f.NoteData)) return false;
    if (!SameDtmf(w.Settings.Dtmf, f.Settings.Dtmf)) return false;
    if (!SameTwoTone(w.Settings.TwoTone, f.Settings.TwoTone)) return false;
    if (!SameFiveTone(w.Settings.Tone5, f.Settings.Tone5)) return false;
    if (!SameFreqList(w, f)) return false;
    if (!SameOption(w.Settings.Option, f.Settings.Option)) return false;
    if (w.BeepTone != f.BeepTone || w.ExtSpeaker != f.ExtSpeaker) return false;
    if (!SameBook(w, f)) return false;
    if (!SameScan(w.Settings.Scan, f.Settings.Scan) || !SameAlert(w.Settings.Alert, f.Settings.Alert))
        return false;
    // Test data count as a change only while FactoryTestMode(app) is true; otherwise differences
    // in them are ignored.
    if (FactoryTestMode(app) && m.gTestData != m.gFileTestData) return false;
    return true;
}

bool IsDataModified(const App& app) { return !IsDataSame(app); }

std::int16_t FindChannelIndex(const App& app, std::int16_t channelNo) {
    const Model& m = app.model;
    const std::size_t count = TableCount(m.gRadioData.ChannelCount);
    // Only positions within the working ChannelCount are searched; with duplicate numbers the
    // earliest position wins, and -1 means none.
    for (std::size_t i = 0; i < count; ++i)
        if (m.gChannels[i].ChannelNo == channelNo) return static_cast<std::int16_t>(i);
    return -1;
}

}  // namespace kt
