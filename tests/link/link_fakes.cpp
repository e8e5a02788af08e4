#include "link/link_fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/lang_texts.h"
#include "image/codecs.h"
#include "link/block_plan.h"
#include "link/frame_constants.h"
#include "link/frames.h"
#include "link/link_engine.h"

namespace kt::test {

using platform::PromptAnswer;
using platform::PromptButtons;

Bytes AsciiBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

FakeRadio::FakeRadio() {
    // The byte cast keeps i * 7 + 3 modulo 256, giving each block distinct, predictable data.
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 7 + 3);
    // Header flags: every channel, limit record and code entry in use; no password.
    std::fill(memory.begin() + 0x0100, memory.begin() + 0x0280, 0x00);
    std::fill(memory.begin() + 0x0380, memory.begin() + 0x0390, 0x00);
    SetPassword("");
}

void FakeRadio::SetPassword(std::string_view password) {
    // The password occupies four bytes at 0x006C. Unused positions are 0xFF and characters beyond
    // the fourth are dropped.
    for (std::size_t i = 0; i < 4; ++i) {
        memory[0x006C + i] = i < password.size() ? static_cast<std::uint8_t>(password[i]) : 0xFF;
    }
}

Bytes FakeRadio::IdentReply() const {
    // The reply is laid out as the start byte, 7 model bytes, band, 4 version bytes, features,
    // status and ack. Short model and version strings are padded with 0xFF.
    Bytes r{link::kIdentReplyStart};
    for (std::size_t i = 0; i < 7; ++i) r.push_back(i < model.size() ? static_cast<std::uint8_t>(model[i]) : 0xFF);
    r.push_back(band);
    for (std::size_t i = 0; i < 4; ++i) {
        r.push_back(i < version.size() ? static_cast<std::uint8_t>(version[i]) : 0xFF);
    }
    r.push_back(features);
    r.push_back(status);
    r.push_back(link::kAck);
    return r;
}

Bytes FakeRadio::BlockReply(std::uint32_t address) const {
    // The reply is shaped like a write frame: command, address high and low bytes, length 0x10, 16
    // data bytes, a zero byte and the ack. The checksum is then applied to that frame.
    Bytes r{link::kWriteCommand, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
            0x10};
    // The 0x7FFF mask wraps addresses past the top back to the start of memory.
    for (std::uint32_t i = 0; i < 16; ++i) r.push_back(memory[(address + i) & 0x7FFF]);
    r.push_back(0);
    r.push_back(link::kAck);
    link::SetFrameChecksum(r, 1);
    return r;
}

Bytes FakeRadio::Answer(const Bytes& frame) {
    if (hook) {
        // Any value returned by the hook wins, including an empty one; nullopt falls through to
        // the normal answers.
        if (auto answer = hook(frame)) return *answer;
    }
    if (frame == AsciiBytes("PROGRAM") || frame == AsciiBytes("CALBSET")) return {'Q', 'X', 0x06};
    if (frame == Bytes{0x02}) return IdentReply();
    if (frame.size() == 4 && frame[0] == 'R') return BlockReply(frame[1] * 256u + frame[2]);
    if (frame.size() == 22 && frame[0] == 'W') {
        const std::uint32_t address = frame[1] * 256u + frame[2];
        // The write is stored before the ack is returned, so later reads see the new data.
        for (std::uint32_t i = 0; i < 16; ++i) memory[(address + i) & 0x7FFF] = frame[4 + i];
        return {link::kAck};
    }
    if (frame == AsciiBytes("END")) return {link::kAck};
    // Any other frame gets no answer, so the port receives only the echo.
    return {};
}

bool FakePort::Open() {
    // Opening fails when forced or when the port number is listed as absent. openCount counts
    // successful opens only.
    if (openFails || std::find(absentPorts.begin(), absentPorts.end(), number_) != absentPorts.end()) return false;
    open_ = true;
    ++openCount;
    return true;
}

bool FakePort::Send(const Bytes& bytes) {
    // A refused send records nothing and queues no reply.
    if (!open_ || sendFails) return false;
    sent.push_back(bytes);
    if (radio) {
        // The reply is queued rather than pushed, so the engine's send returns before any receive
        // handler runs.
        Bytes line = bytes;  // the cable's echo
        const Bytes answer = radio->Answer(bytes);
        line.insert(line.end(), answer.begin(), answer.end());
        pending_.push_back(line);
    }
    return true;
}

Bytes FakePort::ReadAll() {
    Bytes all;
    // The swap hands over the buffered bytes and leaves the input empty.
    all.swap(input_);
    return all;
}

void FakePort::Push(std::span<const std::uint8_t> bytes) {
    // Bytes pushed to a closed port are dropped.
    if (!open_) return;
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    // The handler runs on each push once the buffer holds at least threshold bytes. A threshold of
    // zero or less never fires it.
    if (threshold_ > 0 && static_cast<int>(input_.size()) >= threshold_ && handler_) {
        lastEvent_ = link::kCommEventReceive;
        handler_();
    }
}

bool FakePort::DeliverPending() {
    if (pending_.empty()) return false;
    const Bytes next = pending_.front();
    pending_.pop_front();
    if (pieceSize == 0) {
        Push(next);
        return true;
    }
    // A 22-byte line with pieceSize 5 is pushed as pieces of 5, 5, 5, 5 and 2 bytes.
    for (std::size_t at = 0; at < next.size(); at += pieceSize) {
        Push(std::span(next).subspan(at, std::min(pieceSize, next.size() - at)));
    }
    return true;
}

bool FakeTimer::Fire() {
    // A stopped timer neither ticks nor calls the handler, and the false result ends Run.
    if (!running_) return false;
    ++ticks;
    if (handler_) handler_();
    return true;
}

std::optional<std::string> FakeLinkUi::AskPassWord(const std::string& current) {
    passWordShownWith.push_back(current);
    if (duringAsk) duringAsk();
    // An empty answer queue stands for cancelling the dialog.
    if (passWordAnswers.empty()) return std::nullopt;
    auto answer = passWordAnswers.front();
    passWordAnswers.pop_front();
    return answer;
}

PromptAnswer RecordingPrompts::Show(std::string_view text, PromptButtons buttons, platform::PromptIcon icon,
                                    std::string_view) {
    // Each prompt records whether the wait timer was running when it appeared.
    shown.push_back({std::string(text), buttons, icon, timer_.IsRunning()});
    if (duringShow) duringShow();
    if (!answers.empty()) {
        const PromptAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Without a queued answer, Ok and YesNo prompts are accepted and every other button set is
    // cancelled.
    if (buttons == PromptButtons::Ok) return PromptAnswer::Ok;
    if (buttons == PromptButtons::YesNo) return PromptAnswer::Yes;
    return PromptAnswer::Cancel;
}

std::vector<std::string> RecordingPrompts::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.text);
    return out;
}

LinkFixture::LinkFixture() {
    std::string ini = "[OTHER]\r\n";
    // Each text id from 2002 to 2008 maps to "T" plus the id, so tests can match message texts
    // exactly.
    for (int id = 2002; id <= 2008; ++id) ini += std::to_string(id) + "=T" + std::to_string(id) + "\r\n";
    std::filesystem::create_directories(dir.path() / "language");
    WriteFileText(dir / "language/english.ini", ini);
    app.paths.programDir = dir.path();
    app.paths.userDir = dir.path();
    SetLanguage(app.texts, 1);
    InitMessageTexts(app.texts);
    app.prompts = &prompts;
    app.settings.gComPort = 1;
    port.radio = &radio;
    // The port search finds no other port.
    link.portList = [] { return std::vector<int>{}; };  // the port search finds no other port
    link::AttachLink(link);
}

void LinkFixture::Begin(int mode) {
    ASSERT_TRUE(link::BeginExchange(link, mode));
    if (mode == link::kModeRead) {
        InitCommData(app);
        link::InitReadProgress(app, false);
    } else {
        link::InitWriteProgress(app);
    }
    ui.progressVisible = true;
    if (mode == link::kModeWrite && app.settings.gTestMode) {
        link::SendFactoryCommand(link);
    } else {
        link::SendProgramCommand(link);
    }
}

void LinkFixture::BeginEmbedded() { link::ReadRMGDataFromRadio(link); }

void LinkFixture::Run(int maxTicks) {
    // The guard bounds the loop. Each round first delivers every queued reply, including those
    // queued by frames sent from the receive handler. It stops once the mode is idle, and
    // otherwise fires one timer tick. A tick limit or a stopped timer also ends the run.
    for (int guard = 0; guard < 100000; ++guard) {
        while (port.DeliverPending()) {
        }
        if (app.link.gCommMode == link::kModeIdle) return;
        if (timer.ticks >= maxTicks || !timer.Fire()) return;
    }
}

std::vector<std::string> LinkFixture::SentHex(std::size_t from) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < port.sent.size(); ++i) out.push_back(ToHex(port.sent[i]));
    return out;
}

std::size_t LinkFixture::CountSent(const Bytes& frame) const {
    return static_cast<std::size_t>(std::count(port.sent.begin(), port.sent.end(), frame));
}

}  // namespace kt::test
