/*
 * Searches for a serial setting on which a radio answers. It tries each listed port with every
 * stop-bit and handshaking combination. On each setting that opens, it sends the "PROGRAM" frame
 * and then an identification request. All search state lives in app.link. StartCommSearch saves
 * the mode and the progress caption, and NextSearchSetting moves the port, stop-bit and
 * handshaking counters. SearchWaitTick spends tries on the wait timer's ticks, and CommSearchReply
 * moves from the opening to the identification and keeps the first setting where the radio is the
 * program's own model. When the list runs out, EndCommSearch falls back to the first radio of
 * another model or ends the session.
 */
#include "link/port_search.h"

#include <algorithm>
#include <array>

#include "core/app.h"
#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "link/frame_constants.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/serial_ports.h"

namespace kt::link {
namespace {

// Entries follow the language index (1 English, 2 Chinese); slot 0 stays empty.
const LangTable kSearchCaption = {
    "",
    "Search for communication setting,please wait for a few minutes...",
    "正在匹配串口配置，可能需要几分钟，请等待。。。",
};

void ClosePort(Link& link) {
    if (link.port.IsOpen()) link.port.Close();
}

// The progress window as it was before the search.
void RestoreProgress(Link& link) {
    // Puts back the caption saved in StartCommSearch, so it must run only after that save.
    link.ui.SetProgressCaption(link.app.link.gSearchSavedCaption);
    link.ui.SetProgressCancelVisible(false);
}

// On gIsVista, ports 1..kSearchVistaPorts are tried without reading any list. Otherwise the
// injected portList is used when set, else the platform's list.
std::vector<std::int16_t> SearchPortList(const Link& link) {
    std::vector<int> numbers;
    if (link.app.settings.gIsVista) {
        for (int n = 1; n <= kSearchVistaPorts; ++n) numbers.push_back(n);
    } else if (link.portList) {
        numbers = link.portList();
    } else {
        numbers = platform::GetComPortList();
    }
    std::vector<std::int16_t> ports;
    for (const int n : numbers) {
        // The cap counts kept ports only, so numbers outside the valid range do not use up places.
        if (ports.size() >= platform::kMaxListedPorts) break;
        if (n >= platform::kMinPortNumber && n <= platform::kMaxPortNumber) ports.push_back(static_cast<std::int16_t>(n));
    }
    return ports;
}

// Lowers a try counter; true while tries are left.
bool TriesLeft(std::int16_t& counter) {
    // A counter at 0 stays 0 and gives false. Example with 3: the first tick leaves 2 (true) and
    // the second leaves 1 (true). The third leaves 0 (false). Counting the first send, a setting
    // therefore gets three sends before the search moves on.
    counter = counter > 0 ? static_cast<std::int16_t>(counter - 1) : 0;
    return counter > 0;
}

}  // namespace

void StartCommSearch(Link& link) {
    LinkState& st = link.app.link;
    st.gSearchSavedMode = static_cast<std::int16_t>(st.gCommMode);
    st.gCommMode = kModeSearch;
    // Cleared so that a fallback radio from an earlier search is not reused.
    st.gOtherModelFound = false;

    st.gSearchCaption = kSearchCaption;
    // Saved before the search caption replaces it; RestoreProgress writes it back.
    st.gSearchSavedCaption = link.ui.ProgressCaption();
    link.ui.SetProgressCaption(LangPick(st.gSearchCaption, link.app.texts.gLangIndex));
    link.ui.SetProgressCancelVisible(true);

    ClosePort(link);
    st.gSearchPorts = SearchPortList(link);
    // With no port to try, EndCommSearch restores the mode and caption. Because gOtherModelFound
    // was just cleared, it ends the session as failed.
    if (st.gSearchPorts.empty()) {
        EndCommSearch(link);
        return;
    }
    st.gSearchPortIndex = 0;
    st.gSearchHandshaking = 0;
    st.gSearchStopBit = 1;
    NextSearchSetting(link, false);
}

// Handshaking changes fastest, then stop bits, then the port. Example: port index 0, stop 1,
// handshaking 3 advances to stop 2, handshaking 0. From stop 2, handshaking 3 it moves to port
// index 1, stop 1, handshaking 0. Each port that opens thus gets eight settings.
void NextSearchSetting(Link& link, bool advance) {
    LinkState& st = link.app.link;
    const auto count = static_cast<std::int16_t>(st.gSearchPorts.size());
    if (advance) {
        if (++st.gSearchHandshaking > 3) {
            st.gSearchHandshaking = 0;
            if (++st.gSearchStopBit > 2) {
                st.gSearchStopBit = 1;
                ++st.gSearchPortIndex;
            }
        }
    }
    while (st.gSearchPortIndex >= 0 && st.gSearchPortIndex < count) {
        st.gSearchPort = st.gSearchPorts[static_cast<std::size_t>(st.gSearchPortIndex)];
        // The first setting that opens stops the loop and starts its probe. The search then waits
        // for a reply or a tick.
        if (TryOpenPort(link, st.gSearchPort, st.gSearchHandshaking, st.gSearchStopBit)) {
            RestartSearchProbe(link);
            return;
        }
        // A port that does not open is passed over with all its settings.
        ++st.gSearchPortIndex;
        st.gSearchHandshaking = 0;
        st.gSearchStopBit = 1;
    }
    EndCommSearch(link);
}

bool TryOpenPort(Link& link, int port, int handshaking, int stopBits) {
    // Settings are taken only by the next Open(), so the port is closed before they change.
    ClosePort(link);
    link.port.SetPortNumber(port);
    link.port.SetHandshaking(handshaking);
    // For example, stop bits 2 gives "9600,N,8,2".
    link.port.SetSettings("9600,N,8," + std::to_string(stopBits));
    // A threshold of 1 raises the receive event for every byte that arrives.
    link.port.SetReceiveThreshold(1);
    if (link.port.Open()) return true;
    return link.port.LastEvent() == kCommEventRxParity;
}

void RestartSearchProbe(Link& link) {
    LinkState& st = link.app.link;
    // Both counters restart for each setting, so tries spent on the previous setting do not carry
    // over.
    st.gHandshakeRetries = kTries;
    st.gIdentRetries = kTries;
    SendSearchProgram(link);
}

void SendSearchProgram(Link& link) {
    LinkState& st = link.app.link;
    // Only the search and the read through embedded-information modes keep their mode with the
    // opening step. Any other mode is reset to idle with no step.
    if (st.gCommMode == kModeSearch || (st.gCommMode >= kModeRead && st.gCommMode <= kModeEmbedded)) {
        st.gCommStep = kStepOpening;
    } else {
        st.gCommMode = kModeIdle;
        st.gCommStep = kStepNone;
    }
    // A frame the port does not take counts as unanswered: the wait timer moves on.
    SendFrame(link, std::vector<std::uint8_t>(kProgramCommand.begin(), kProgramCommand.end()),
              kHandshakeReplyLength, LinkFrame::Program);
}

void SearchWaitTick(Link& link) {
    LinkState& st = link.app.link;
    // Steps other than the opening and the identification ignore the tick.
    switch (st.gCommStep) {
        case kStepOpening:
            if (TriesLeft(st.gHandshakeRetries)) {
                SendSearchProgram(link);
            } else {
                NextSearchSetting(link, true);
            }
            break;
        case kStepIdent:
            if (TriesLeft(st.gIdentRetries)) {
                SendIdentRequest(link);
            } else {
                NextSearchSetting(link, true);
            }
            break;
        default:
            break;
    }
}

void CommSearchReply(Link& link) {
    App& app = link.app;
    LinkState& st = app.link;
    // Stopped first, so no tick spends a try while the reply is handled.
    link.waitTimer.Stop();
    // A cancel wins over any reply and ends the session as failed.
    if (st.gCommCancel) {
        st.gCommCancel = false;
        EndCommSession(link, false);
        return;
    }
    // A reply that arrives after the search has ended is ignored.
    if (st.gCommMode != kModeSearch) return;
    if (st.gCommStep == kStepOpening) {
        st.gCommStep = kStepIdent;
        SendIdentRequest(link);
    } else if (st.gCommStep == kStepIdent) {
        if (!IsSearchModelOK(link)) {
            NextSearchSetting(link, true);
            return;
        }
        // The saved mode comes back with the opening step, before ResumeAfterSearch continues the
        // exchange. The found setting becomes the program's setting and is written to the settings
        // file.
        st.gCommMode = st.gSearchSavedMode;
        st.gCommStep = kStepOpening;
        app.settings.gComPort = st.gSearchPort;
        app.settings.gHandshaking = st.gSearchHandshaking;
        app.settings.gStopBit = st.gSearchStopBit;
        SaveCommSetting(app);
        RestoreProgress(link);
        // On with the identification, which the radio now passes through the ordinary checks.
        ResumeAfterSearch(link);
    }
}

bool IsSearchModelOK(Link& link) {
    LinkState& st = link.app.link;
    link.waitTimer.Stop();
    // Compares the model name stored from the identification with the program's own model, with
    // trailing blanks trimmed on both sides.
    if (TrimFixStr(link.app.settings.gModelName) == TrimFixStr(kOwnModel)) return true;
    // Only the first radio of another model is kept; later ones do not replace it.
    if (!st.gOtherModelFound) {
        st.gOtherModelFound = true;
        st.gOtherModelPort = st.gSearchPort;
        st.gOtherModelHandshaking = st.gSearchHandshaking;
        st.gOtherModelStopBit = st.gSearchStopBit;
    }
    return false;
}

void EndCommSearch(Link& link) {
    App& app = link.app;
    LinkState& st = app.link;
    // Mode and progress window are restored however the search ended.
    st.gCommMode = st.gSearchSavedMode;
    RestoreProgress(link);
    if (!st.gOtherModelFound) {
        EndCommSession(link, false);
        return;
    }
    // The other model's setting is stored and saved before the port is reopened, so it stays the
    // program's setting even when that open fails.
    app.settings.gComPort = st.gOtherModelPort;
    app.settings.gHandshaking = st.gOtherModelHandshaking;
    app.settings.gStopBit = st.gOtherModelStopBit;
    st.gCommStep = kStepOpening;
    SaveCommSetting(app);
    if (TryOpenPort(link, st.gOtherModelPort, st.gOtherModelHandshaking, st.gOtherModelStopBit)) {
        // The exchange starts again; its model check then refuses the radio.
        RestartAfterSearch(link);
    } else {
        EndCommSession(link, false);
    }
}

void SaveCommSetting(const App& app) {
    const auto file = platform::SettingsFilePath(app.paths);
    const Settings& s = app.settings;
    // All three keys go under the "language" section as decimal text.
    platform::WriteProfileString(file, "language", "comPort", std::to_string(s.gComPort));
    platform::WriteProfileString(file, "language", "Handshaking", std::to_string(s.gHandshaking));
    platform::WriteProfileString(file, "language", "StopBit", std::to_string(s.gStopBit));
}

}  // namespace kt::link
