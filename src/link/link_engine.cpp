/*
 * Runs a read, a write or an embedded-information read as a state machine kept in LinkState.
 * OpenCommPort sets the address window, the tries and the port, and a first frame is sent. After
 * that, each receive event (OnComm) and each wait-timer tick (WaitTimerTick) either moves
 * gCommStep on through CommNextStep, sends the frame again, or gives up. The steps run through
 * opening, identification, password and blocks, and writes can add test-data steps and a factory
 * part. When a step's tries are used up, TriesUsedUp ends the session, starts a port search, or
 * asks Retry/Cancel. A Retry restarts the exchange through an end frame. EndCommSession closes the
 * port, reports the result and sets the mode back to idle.
 */
#include "link/link_engine.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/app.h"
#include "core/lang_texts.h"
#include "image/codecs.h"
#include "image/data_files.h"
#include "link/block_plan.h"
#include "link/frame_constants.h"
#include "link/frames.h"
#include "link/port_search.h"
#include "link/test_data.h"
#include "platform/numbers.h"

namespace kt::link {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

constexpr char kCrLf[] = "\r\n";
// When a read advances exactly onto this address, the read progress is set up again.
constexpr std::int32_t kHeaderEndAddress = 0x03A0;

PromptAnswer Show(Link& link, const std::string& text, PromptButtons buttons = PromptButtons::Ok,
                  PromptIcon icon = PromptIcon::None) {
    // With no prompt object, the answer is the one a user would give by choosing the safe button:
    // Ok for an Ok prompt, Cancel for anything else. A Retry/Cancel question therefore ends the
    // session.
    if (!link.app.prompts) return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    return link.app.prompts->Show(text, buttons, icon);
}

void ClosePort(Link& link) {
    if (link.port.IsOpen()) link.port.Close();
}

// The try counter of the block at gCommAddress; null before the window (test-data reads).
std::int16_t* BlockCounter(LinkState& st) {
    // The index is one per 16 bytes from the window start. For example, with start 0x0020 and
    // address 0x0040 the index is 2. The result is also null past the last counter.
    if (st.gCommAddress < st.gCommStartAddress) return nullptr;
    const auto index = static_cast<std::size_t>((st.gCommAddress - st.gCommStartAddress) / 16);
    if (index >= st.gBlockRetries.size()) return nullptr;
    return &st.gBlockRetries[index];
}

// Lowers a counter; true while tries are left. A counter already at or below 0 stays used up.
bool UseTry(std::int16_t& counter) {
    // With kTries of 3, the ticks give 3→2 (true), 2→1 (true), then 1→0 (false). So a frame is
    // sent again twice and then given up on.
    counter = counter > 0 ? static_cast<std::int16_t>(counter - 1) : 0;
    return counter > 0;
}

// The next block of the plan, or, after a Retry in the block phase, the block that failed.
void NextBlock(Link& link, bool write) {
    LinkState& st = link.app.link;
    // Set by AskRetryCancel; the failed block at gCommAddress is sent again without advancing the
    // address.
    if (st.gResumeBlock) {
        st.gResumeBlock = false;
        write ? SendWriteBlock(link) : SendReadBlock(link);
        return;
    }
    write ? WriteNextBlock(link) : ReadNextBlock(link);
}

void AskRetryCancel(Link& link) {
    LinkState& st = link.app.link;
    // A late reply must not move the exchange on while the question is open; the next frame
    // sets the threshold again.
    link.port.SetReceiveThreshold(0);
    // Cancel, or having no prompt object, fails the session.
    if (Show(link, LangText(link.app, kTextRetryCancel), PromptButtons::RetryCancel) != PromptAnswer::Retry) {
        EndCommSession(link, false);
        return;
    }
    const int step = st.gCommStep;
    // TriesUsedUp closes the port in the test steps, so it is opened again here.
    if (step == kStepTestRead || step == kStepTestWrite) {
        if (!link.port.IsOpen()) link.port.Open();
    }
    if (step == kStepPassWord || step == kStepBlocks || step == kStepTestRead || step == kStepTestWrite) {
        InitRetryCounters(link);
    }
    if (step == kStepBlocks && st.gCommAddress >= st.gCommStartAddress) st.gResumeBlock = true;
    // The end frame puts the step at RestartEnd. Its acknowledgement leads CommNextStep to send a
    // new opening, so a Retry always starts from the opening again.
    SendEndAndRestart(link);
}

// The frame of the current step has met silence (or too many repeat requests) with its tries
// used up.
void TriesUsedUp(Link& link) {
    LinkState& st = link.app.link;
    const int mode = st.gCommMode;
    switch (st.gCommStep) {
        case kStepOpening:
        case kStepIdent:
            // In embedded mode silence ends the exchange; in the other modes it starts a port
            // search.
            if (mode == kModeEmbedded) {
                EndCommSession(link, false);
            } else {
                StartCommSearch(link);
            }
            break;
        case kStepPassWord:
        case kStepBlocks:
            if (mode == kModeEmbedded) {
                EndCommSession(link, false);
            } else {
                AskRetryCancel(link);
            }
            break;
        case kStepTestRead:
        case kStepTestWrite:
            ClosePort(link);
            AskRetryCancel(link);
            break;
        case kStepRestartEnd:
            AskRetryCancel(link);
            break;
        case kStepFinalEnd:
            EndCommSession(link, true);  // the final end frame needs no answer
            break;
        default:
            break;
    }
}

void OnRepeatRequest(Link& link) {
    LinkState& st = link.app.link;
    // Repeat requests count only after write frames; for any other frame they are ignored and the
    // timer keeps running.
    if (st.gLastFrame != LinkFrame::WriteBlock && st.gLastFrame != LinkFrame::TestWrite) return;
    link.waitTimer.Stop();
    if (st.gRepeatCount >= kMaxRepeatRequests) {
        if (st.gLastFrame == LinkFrame::WriteBlock) {
            // The block's counter is zeroed so the block counts as used up.
            if (std::int16_t* counter = BlockCounter(st)) *counter = 0;
        }
        TriesUsedUp(link);
        return;
    }
    // The count is stored after the resend, so the stored value is one more than before, whatever
    // the send does to gRepeatCount.
    const int answered = st.gRepeatCount + 1;
    if (st.gLastFrame == LinkFrame::WriteBlock) {
        SendWriteBlock(link);
    } else {
        ResendTestBlock(link);
    }
    st.gRepeatCount = answered;
}

void OnPassWordReply(Link& link, Received rx) {
    LinkState& st = link.app.link;
    if (IsPassWordOK(st, rx)) {
        CommNextStep(link, -1);
        return;
    }
    // The timer is stopped so that no tick sends again while the dialog is open, and
    // askingPassWord makes OnComm drop bytes meanwhile.
    link.waitTimer.Stop();
    link.askingPassWord = true;
    const auto entered = link.ui.AskPassWord(st.gEnteredPassWord);
    link.askingPassWord = false;
    StorePassWordEntry(st, entered);
    // The same reply is checked again against the new entry. A match resets the tries and restarts
    // through an end frame and a new opening.
    if (st.gPassWordEntered && IsPassWordOK(st, rx)) {
        InitRetryCounters(link);
        SendEndAndRestart(link);
    } else {
        EndCommSession(link, false);
    }
}

std::string IdentityMessage(const LangTable& table, int langIndex, const std::string& ours,
                            const std::string& radio) {
    // The result is the message in the current language, then a "PC is" line and a "Radio is"
    // line, with the radio's text made printable.
    return LangPick(table, langIndex) + kCrLf + "PC is " + ours + kCrLf + "Radio is " + VisibleRadioText(radio);
}

}  // namespace

void AttachLink(Link& link) {
    link.waitTimer.SetInterval(kWaitTimerInterval);
    // Both handlers capture the link by reference, which is why it must outlive them.
    link.waitTimer.SetTickHandler([&link] { WaitTimerTick(link); });
    link.port.SetReceiveHandler([&link] { OnComm(link); });
}

bool BeginExchange(Link& link, int mode) {
    LinkState& st = link.app.link;
    if (st.gCommMode != kModeIdle) return false;
    // The mode is set before OpenCommPort because it chooses the window by gCommMode. It is set
    // back on failure so a later BeginExchange is not refused.
    st.gCommMode = mode;
    if (!OpenCommPort(link)) {
        st.gCommMode = kModeIdle;
        return false;
    }
    return true;
}

bool OpenCommPort(Link& link) {
    LinkState& st = link.app.link;
    switch (st.gCommMode) {
        case kModeRead:
            st.gCommStartAddress = 0x0020;
            st.gCommEndAddress = 0x7FF0;
            // The address starts one block before the window, so the first ReadNextBlock lands on
            // the start. For example, with a block size of 16: 0x0020−16 = 0x0010, then +16 =
            // 0x0020.
            st.gCommAddress = st.gCommStartAddress - st.gReadBlockSize;
            break;
        case kModeWrite:
            st.gCommStartAddress = 0x0100;
            st.gCommEndAddress = 0x7FF0;
            st.gCommAddress = st.gCommStartAddress - st.gWriteBlockSize;
            break;
        case kModeEmbedded:
            st.gCommStartAddress = 0x0020;
            st.gCommEndAddress = 0x00FF;
            st.gCommAddress = st.gCommStartAddress - st.gReadBlockSize;
            break;
        default:
            // Idle and search modes are refused without touching the port or the state.
            return false;
    }
    st.gCommCancel = false;
    st.gResumeBlock = false;
    st.gTestWritePending = false;
    link.waitTimer.Stop();
    // At step None a leftover tick reaches TriesUsedUp's default case and does nothing.
    st.gCommStep = kStepNone;

    ClosePort(link);
    const Settings& s = link.app.settings;
    link.port.SetPortNumber(s.gComPort);
    link.port.SetHandshaking(s.gHandshaking);
    // 9600 baud, no parity, 8 data bits, and the stop bits from the settings.
    link.port.SetSettings("9600,N,8," + std::to_string(s.gStopBit));
    // A threshold of 1 makes every byte raise the handler until SendFrame sets the threshold to
    // the echo plus the reply.
    link.port.SetReceiveThreshold(1);
    // This must follow the switch, because the block counters are sized from the window just set.
    InitRetryCounters(link);
    if (!link.port.Open()) {
        Show(link, CannotOpenPortText(link));
        return false;
    }
    // Reset so that the first StepProgress percentage differs and is shown.
    st.gLastPercent = 0;
    return true;
}

void InitRetryCounters(Link& link) {
    LinkState& st = link.app.link;
    st.gHandshakeRetries = kTries;
    st.gIdentRetries = kTries;
    st.gPassWordRetries = kTries;
    const std::int32_t span = st.gCommEndAddress - st.gCommStartAddress;
    // There is one counter per 16-byte block, both ends included. A read window gives
    // (0x7FF0−0x0020)/16+1 = 2046 counters, and the embedded window gives 0xDF/16+1 = 14. A
    // negative span gives none, so BlockCounter returns null and the tick ends the session.
    const std::size_t blocks = span >= 0 ? static_cast<std::size_t>(span / 16 + 1) : 0;
    st.gBlockRetries.assign(blocks, kTries);
}

std::string PortFailureText(const App& app, const Port& port) {
    // "%1" stands for the port: its number, or "COM3" followed by the device in brackets.
    static const LangTable kReasons[] = {
        {"", "", ""},  // None
        {"", "Port number %1 is outside 1 to 255.", "端口号 %1 不在 1 到 255 之间。"},
        {"", "The port settings cannot be used.", "端口设置无法使用。"},
        {"", "%1 is not present.", "%1 不存在。"},
        {"", "%1 is in use by another program.", "%1 正被其他程序占用。"},
        {"", "%1: no permission: add the user to the dialout group.", "%1：没有权限：请将用户加入 dialout 组。"},
        {"", "%1 cannot be used.", "%1 无法使用。"},
    };
    const auto reason = static_cast<std::size_t>(port.FailureReason());
    // A reason outside the table gives an empty text.
    std::string text = reason < std::size(kReasons) ? LangPick(app.texts, kReasons[reason]) : std::string();
    // %1 becomes the bare number for a bad port number. Otherwise it becomes "COM" and the number,
    // with the device name in brackets when the port reports one.
    if (const auto at = text.find("%1"); at != std::string::npos) {
        std::string name = std::to_string(port.PortNumber());
        if (port.FailureReason() != PortFailure::BadNumber) {
            name = "COM" + name;
            if (const std::string device = port.FailureDevice(); !device.empty()) name += " (" + device + ")";
        }
        text.replace(at, 2, name);
    }
    const std::string detail = port.FailureDetail();
    // The driver's detail goes on a new line, or stands alone when there was no reason text.
    if (!detail.empty()) text += (text.empty() ? "" : kCrLf) + detail;
    return text;
}

std::string CannotOpenPortText(Link& link) {
    std::string text = LangText(link.app, kTextCannotOpenPort);
    // A reason is added only while the port is still closed.
    if (!link.port.IsOpen()) {
        const std::string reason = PortFailureText(link.app, link.port);
        if (!reason.empty()) text += kCrLf + reason;
    }
    return text;
}

void ReadRMGDataFromRadio(Link& link) {
    if (!BeginExchange(link, kModeEmbedded)) return;
    InitCommData(link.app);
    // From here on, the replies and ticks drive the exchange. The exchange has no progress window,
    // as only the read and write paths update progress.
    SendProgramCommand(link);
}

void CommNextStep(Link& link, int step) {
    LinkState& st = link.app.link;
    link.waitTimer.Stop();
    // A cancel asked for while waiting is honoured at the next reply, before any step runs.
    if (st.gCommCancel) {
        st.gCommCancel = false;
        EndCommSession(link, false);
        return;
    }
    // A step above 0 jumps to that step; −1 continues from gCommStep. Each case sets the next step
    // before sending, so the reply to that frame is handled as that step.
    if (step > 0) st.gCommStep = static_cast<std::int16_t>(step);
    const int mode = st.gCommMode;
    // Idle and search modes never advance here.
    if (mode != kModeRead && mode != kModeWrite && mode != kModeEmbedded) return;

    switch (st.gCommStep) {
        case kStepOpening:
            st.gCommStep = kStepIdent;
            if (mode != kModeEmbedded) link.ui.SetProgressValue(0);
            SendIdentRequest(link);
            break;
        case kStepIdent:
            st.gCommStep = kStepPassWord;
            SendPassWordRequest(link);
            break;
        case kStepPassWord:
            st.gCommStep = kStepBlocks;
            // A test-mode read keeps the step at Blocks. The test blocks are routed by gLastFrame
            // in OnComm instead.
            if (mode == kModeRead && link.app.settings.gTestMode) {
                StartReadTestData(link);
            } else if (mode == kModeWrite && link.app.settings.gTestMode && st.gFactorySession) {
                st.gCommStep = kStepTestRead;
                StartReadTestData(link);
            } else {
                NextBlock(link, mode == kModeWrite);
            }
            break;
        case kStepBlocks:
            if (mode == kModeWrite && st.gFactorySession) {
                // The factory part is over; the ordinary write opens.
                InitRetryCounters(link);
                st.gCommStep = kStepOpening;
                SendProgramCommand(link);
            } else {
                NextBlock(link, mode == kModeWrite);
            }
            break;
        case kStepTestRead:
            if (mode == kModeWrite) {
                st.gCommStep = kStepTestWrite;
                StartWriteTestData(link);
            }
            break;
        case kStepTestWrite:
            if (mode == kModeWrite) {
                if (st.gTestWriteDone) {
                    st.gCommStep = kStepBlocks;
                    // Re-enters at once with the step now Blocks, so the Blocks case runs without
                    // waiting for a reply.
                    CommNextStep(link, -1);
                } else {
                    WriteNextTestBlock(link);
                }
            }
            break;
        case kStepRestartEnd:
            st.gCommStep = kStepOpening;
            // The end frame of a Retry was answered, so a new opening begins.
            SendOpeningCommand(link);
            break;
        case kStepFinalEnd:
            EndCommSession(link, true);
            break;
        default:
            break;
    }
}

void ReadNextBlock(Link& link) {
    LinkState& st = link.app.link;
    st.gCommAddress += st.gReadBlockSize;
    // This is checked before SkipAddress, so it fires only when the advance itself lands on
    // 0x03A0.
    if (st.gCommAddress == kHeaderEndAddress) InitReadProgress(link.app, true);
    st.gCommAddress = SkipAddress(st, st.gCommAddress);
    // Past the window the final end frame is sent, whose answer, or silence, ends the session
    // successfully.
    if (st.gCommAddress > st.gCommEndAddress) {
        SendEnd(link);
        return;
    }
    if (st.gCommMode != kModeEmbedded) StepProgress(link);
    SendReadBlock(link);
}

void WriteNextBlock(Link& link) {
    LinkState& st = link.app.link;
    st.gCommAddress = SkipAddress(st, st.gCommAddress + st.gWriteBlockSize);
    StepProgress(link);  // also past the end: the last count reaches 100 %
    // A write ends against kHighestBlockAddress, not against gCommEndAddress.
    if (st.gCommAddress > static_cast<std::int32_t>(kHighestBlockAddress)) {
        SendEnd(link);
    } else {
        SendWriteBlock(link);
    }
}

void SendEnd(Link& link) {
    // The step is set before the frame goes out, so the acknowledgement is routed by CommNextStep
    // to a successful end.
    link.app.link.gCommStep = kStepFinalEnd;
    SendEndCommand(link);
}

void SendEndAndRestart(Link& link) {
    // Likewise, the acknowledgement here leads to a new opening instead of an end.
    link.app.link.gCommStep = kStepRestartEnd;
    SendEndCommand(link);
}

void StepProgress(Link& link) {
    LinkState& st = link.app.link;
    ++st.gProgressCount;
    // Percent is count×100/(total+1), rounded half to even. For example, count 1 with total 2
    // gives 100/3 = 33.3, which is 33. Only a change reaches the progress bar.
    const double exact = st.gProgressCount * 100.0 / (st.gProgressTotal + 1);
    const auto percent = static_cast<std::int16_t>(platform::RoundHalfEven(exact));
    if (percent == st.gLastPercent) return;
    st.gLastPercent = percent;
    if (link.ui.IsProgressVisible()) link.ui.SetProgressValue(percent);
}

void EndCommSession(Link& link, bool success) {
    App& app = link.app;
    LinkState& st = app.link;
    // Progress, timer and port are shut first, so no tick or reply runs while a message below is
    // open.
    link.ui.CloseProgress();
    link.waitTimer.Stop();
    ClosePort(link);
    const int mode = st.gCommMode;
    if (success) {
        switch (mode) {
            case kModeRead: {
                // The text is fetched before the data is applied.
                const std::string text = LangText(app, kTextReadDone);
                ApplyRadioBandType(app);
                SetAllDataByCommData(app);
                app.model.gUntitled = true;
                app.model.gDataFileName = "new.dat";
                CopyDataToFileImage(app);
                if (app.view) app.view->ReShowListByData();
                Show(link, text);
                break;
            }
            case kModeWrite:
                if (st.gTestWritePending) {
                    Show(link, LangText(app, kTextWriteDone) + kCrLf + TestDataNotWrittenText(app.texts.gLangIndex),
                         PromptButtons::Ok, PromptIcon::Warning);
                } else {
                    Show(link, LangText(app, kTextWriteDone));
                }
                break;
            case kModeEmbedded:
                SetEmbeddedInfoByCommData(app);
                link.ui.ShowEmbeddedInfo();
                break;
            default:
                break;
        }
    } else {
        // A search that fails reports the mode that was running before the search. Text 0 means no
        // message, for example for an idle mode.
        const int failedMode = mode == kModeSearch ? st.gSearchSavedMode : mode;
        int text = 0;
        if (failedMode == kModeRead) text = kTextReadFailed;
        if (failedMode == kModeWrite) text = kTextWriteFailed;
        if (failedMode == kModeEmbedded) text = kTextEmbeddedFailed;
        if (text != 0) Show(link, LangText(app, text));
    }
    // The state is back to idle on every path, so BeginExchange accepts a new exchange.
    st.gCommStep = kStepNone;
    st.gCommMode = kModeIdle;
    st.gTestWritePending = false;
}

bool IsVersionCompatible(std::string_view program, std::string_view radio) {
    // An exact match, or this program's V101 with a V100 radio. A V101 radio is not accepted by a
    // V100 program.
    return program == radio || (program == "V101" && radio == "V100");
}

bool CheckRadioIdentity(Link& link) {
    App& app = link.app;
    const LinkState& st = app.link;
    const int lang = app.texts.gLangIndex;
    link.waitTimer.Stop();
    bool result = true;
    // Only one of the model and version messages is shown, while the band check always runs.
    // Killed and stunned are checked only for a write that passed everything else.
    if (app.settings.gModelName != kOwnModel) {
        Show(link, IdentityMessage(app.texts.gMsgModelWrong, lang, kOwnModel, app.settings.gModelName));
        result = false;
    } else if (!IsVersionCompatible(kOwnVersion, app.settings.gFileVersion)) {
        Show(link, IdentityMessage(app.texts.gMsgVersionWrong, lang, kOwnVersion, app.settings.gFileVersion));
        result = false;
    }
    // A band type the program does not know fails in every mode; a write also needs the
    // program's own band type.
    const bool bandKnown = st.gRadioBandType == 0 || st.gRadioBandType == 1;
    // For example, a write with program band 0 and radio band 1 fails, and a read from a radio
    // reporting band 2 fails.
    const bool bandWrong = st.gCommMode == kModeWrite ? st.gRadioBandType != app.bands.gBandType : !bandKnown;
    if (bandWrong) {
        Show(link, LangPick(app.texts.gMsgBandWrong, lang), PromptButtons::Ok, PromptIcon::Warning);
        result = false;
    }
    if (st.gCommMode == kModeWrite && result) {
        if (app.model.gRadioKilled) {
            Show(link, LangPick(app.texts.gMsgRadioKilled, lang));
            result = false;
        } else if (app.model.gRadioStunned) {
            Show(link, LangPick(app.texts.gMsgRadioStunned, lang));
            result = false;
        }
    }
    return result;
}

void ResumeAfterSearch(Link& link) {
    InitRetryCounters(link);
    CommNextStep(link, -1);
}

void RestartAfterSearch(Link& link) {
    InitRetryCounters(link);
    SendOpeningCommand(link);
}

void OnComm(Link& link) {
    // Only receive events count. The bytes are read before the idle check, so the buffer is
    // emptied even when nothing waits.
    if (link.port.LastEvent() != kCommEventReceive) return;
    App& app = link.app;
    LinkState& st = app.link;
    const std::vector<std::uint8_t> bytes = link.port.ReadAll();
    const Received rx(bytes);
    if (st.gCommMode == kModeIdle) return;  // nothing is waiting for these bytes
    if (link.askingPassWord) return;        // the open dialog's answer decides

    if (st.gCommMode == kModeSearch) {
        // During a search, a program acknowledgement or an identity reply counts as having found
        // the radio.
        if (IsProgramAck(st, rx) || ParseIdentReply(app, rx)) CommSearchReply(link);
        return;
    }
    // The first recogniser that accepts decides. Bytes that none accepts are left to the timer,
    // whose tick sends again.
    if (IsAck(st, rx)) {
        CommNextStep(link, -1);
    } else if (IsRepeatRequest(st, rx)) {
        OnRepeatRequest(link);
    } else if (IsProgramAck(st, rx)) {
        CommNextStep(link, -1);
    } else if (ParseIdentReply(app, rx)) {
        if (CheckRadioIdentity(link)) {
            CommNextStep(link, -1);
        } else {
            link.waitTimer.Stop();
            EndCommSession(link, false);
        }
    } else if (IsPassWordReply(st, rx)) {
        OnPassWordReply(link, rx);
    } else if (st.gLastFrame == LinkFrame::TestRead) {
        // Only the test block asked for is taken; anything else waits for the timer, so no
        // stray block reply can move a test-data read on.
        if (!IsTestDataReply(st, rx)) return;
        if (st.gCommMode == kModeRead) {
            StoreTestBlock(app, rx);
        } else {
            StoreTestBlockKeep01(app, rx);
        }
        link.waitTimer.Stop();
        ReadNextTestBlock(link);
    } else if (IsReadReplyOK(st, rx)) {
        // A block is stored only after IsReadReplyOK accepts it, then the next block is sent.
        StoreReadBlock(app, rx);
        CommNextStep(link, -1);
    }
}

void WaitTimerTick(Link& link) {
    LinkState& st = link.app.link;
    // The timer stops at every tick; the next send starts it again.
    link.waitTimer.Stop();
    if (st.gCommCancel) {
        st.gCommCancel = false;
        EndCommSession(link, false);
        return;
    }
    if (st.gCommMode == kModeSearch) {
        SearchWaitTick(link);
        return;
    }
    if (st.gCommMode == kModeIdle) return;  // a tick left over from an ended exchange

    const int mode = st.gCommMode;
    switch (st.gCommStep) {
        case kStepOpening:
            if (UseTry(st.gHandshakeRetries)) {
                SendOpeningCommand(link);
            } else {
                TriesUsedUp(link);
            }
            break;
        case kStepIdent:
            if (UseTry(st.gIdentRetries)) {
                SendIdentRequest(link);
            } else {
                TriesUsedUp(link);
            }
            break;
        case kStepPassWord:
            if (UseTry(st.gPassWordRetries)) {
                SendPassWordRequest(link);
            } else {
                TriesUsedUp(link);
            }
            break;
        case kStepBlocks: {
            // A null counter, for an address before the window or past the counters, fails the
            // session.
            std::int16_t* counter = BlockCounter(st);
            if (!counter) {
                EndCommSession(link, false);
            } else if (UseTry(*counter)) {
                mode == kModeWrite ? SendWriteBlock(link) : SendReadBlock(link);
            } else {
                TriesUsedUp(link);
            }
            break;
        }
        default:
            // Test steps, RestartEnd and FinalEnd have no counter of their own. One silent tick
            // gives up: Retry/Cancel for the first three, and success for FinalEnd.
            TriesUsedUp(link);
            break;
    }
}

}  // namespace kt::link
