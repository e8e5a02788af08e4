// Bounds every decoded model keeps: the channel count and the code lengths the encoders and
// the dialogs take digits by. Other fields may hold any value a damaged image gives; their
// users cope with that.
#include <string>

#include "core/app.h"
#include "fuzz_checks.h"

namespace kt::fuzz {
namespace {

template <class T>
bool Within(T value, long low, long high) {
    return static_cast<long>(value) >= low && static_cast<long>(value) <= high;
}

}  // namespace

void RequireModelInTables(const App& app, std::string_view where) {
    const auto check = [where](bool ok, const char* what) {
        if (!ok) Fail(std::string(where) + ": " + what);
    };
    const Model& m = app.model;
    const RadioData& d = m.gRadioData;
    check(Within(d.ChannelCount, 0, static_cast<long>(kMaxChannels)), "channel count");

    const DTMFBlock& dtmf = d.Settings.Dtmf;
    for (const DTMFCode& c : dtmf.Codes) check(Within(c.Len, 0, 24), "DTMF code length");
    check(Within(dtmf.PttIdBegin.Len, 0, 24) && Within(dtmf.PttIdEnd.Len, 0, 24), "PTT-ID length");
    check(Within(dtmf.KillCode.Len, 0, 14) && Within(dtmf.StunCode.Len, 0, 14), "remote code length");

    const FiveToneBlock& five = d.Settings.Tone5;
    check(five.OwnIdLen <= 6, "five-tone own ID length");
    for (const Tone5InfoCode& c : five.InfoCodes) check(c.Len <= 12, "five-tone info code length");
    for (const Tone5Code& c : five.Codes) check(c.Len <= 40, "five-tone code length");
    check(five.PttIdBegin.Len <= 40 && five.PttIdEnd.Len <= 40, "five-tone PTT-ID length");
}

}  // namespace kt::fuzz
