// A fake port with a scripted radio behind it, a hand-driven wait timer, a fake link UI and
// message boxes that record the timer's state, for driving the link without a serial line.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/app.h"
#include "link/link.h"
#include "link/link_ui.h"
#include "platform/prompts.h"

namespace kt::test {

using Bytes = std::vector<std::uint8_t>;

Bytes AsciiBytes(std::string_view text);

// Answers frames as the radio does (after the cable's echo). A hook can replace an answer:
// it returns nullopt to keep the radio's own, an empty vector for silence.
struct FakeRadio {
    std::array<std::uint8_t, 0x8000> memory{};
    std::string model = "KT-38W";
    std::uint8_t band = 0;
    std::string version = "V101";
    std::uint8_t features = 0;
    std::uint8_t status = 0;
    std::function<std::optional<Bytes>(const Bytes& frame)> hook;

    FakeRadio();
    void SetPassword(std::string_view password);
    Bytes IdentReply() const;
    Bytes BlockReply(std::uint32_t address) const;
    Bytes Answer(const Bytes& frame);
};

class FakePort : public link::Port {
public:
    void SetPortNumber(int number) override { number_ = number; }
    int PortNumber() const override { return number_; }
    void SetSettings(const std::string& settings) override { settings_ = settings; }
    void SetHandshaking(int mode) override { handshaking_ = mode; }
    bool Open() override;
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    link::PortFailure FailureReason() const override { return failureReason; }
    std::string FailureDevice() const override { return failureDevice; }
    std::string FailureDetail() const override { return failureDetail; }
    void ClearBuffers() override { input_.clear(); }
    bool Send(const Bytes& bytes) override;
    void SetReceiveThreshold(int count) override { threshold_ = count; }
    Bytes ReadAll() override;
    int LastEvent() const override { return lastEvent_; }
    void SetReceiveHandler(ReceiveHandler handler) override { handler_ = std::move(handler); }

    // Bytes arriving from the line; raises the receive event once the threshold is reached.
    void Push(std::span<const std::uint8_t> bytes);
    // Delivers the radio's answers (echo included) to frames sent so far; true when any.
    bool DeliverPending();

    FakeRadio* radio = nullptr;
    std::size_t pieceSize = 0;  // > 0: the line hands replies over in pieces of this size
    bool openFails = false;
    std::vector<int> absentPorts;  // port numbers that do not open
    link::PortFailure failureReason = link::PortFailure::None;  // what a failed open reports
    std::string failureDevice;
    std::string failureDetail;
    bool sendFails = false;
    std::vector<Bytes> sent;
    int openCount = 0;
    std::string settings_;
    int number_ = 0;
    int handshaking_ = 0;
    int threshold_ = 0;

private:
    bool open_ = false;
    Bytes input_;
    std::deque<Bytes> pending_;
    int lastEvent_ = 0;
    ReceiveHandler handler_;
};

class FakeTimer : public link::Timer {
public:
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }
    int Interval() const override { return interval_; }
    void Start() override { running_ = true; }
    void Stop() override { running_ = false; }
    bool IsRunning() const override { return running_; }
    void SetTickHandler(TickHandler handler) override { handler_ = std::move(handler); }
    // One interval passes: the handler runs when the timer is running.
    bool Fire();
    int ticks = 0;

private:
    int interval_ = 0;
    bool running_ = false;
    TickHandler handler_;
};

class FakeLinkUi : public link::LinkUi {
public:
    bool IsProgressVisible() const override { return progressVisible; }
    void SetProgressValue(int percent) override { progress.push_back(percent); }
    void CloseProgress() override { progressVisible = false; ++closeCount; }
    std::string ProgressCaption() const override { return caption; }
    void SetProgressCaption(const std::string& text) override { caption = text; }
    void SetProgressCancelVisible(bool visible) override { cancelVisible = visible; }
    std::optional<std::string> AskPassWord(const std::string& current) override;
    void ShowEmbeddedInfo() override { ++embeddedShown; }

    bool progressVisible = false;
    std::vector<int> progress;
    int closeCount = 0;
    std::string caption;
    bool cancelVisible = false;
    std::deque<std::optional<std::string>> passWordAnswers;  // empty: Cancel
    std::vector<std::string> passWordShownWith;
    std::function<void()> duringAsk;  // runs while the password dialog is open
    int embeddedShown = 0;
};

// Message boxes: answers from a script (default Ok/Cancel), and whether the wait timer was
// running while each was shown.
class RecordingPrompts : public platform::Prompts {
public:
    explicit RecordingPrompts(const FakeTimer& timer) : timer_(timer) {}
    platform::PromptAnswer Show(std::string_view text, platform::PromptButtons buttons,
                                platform::PromptIcon icon, std::string_view title) override;
    struct Shown {
        std::string text;
        platform::PromptButtons buttons;
        platform::PromptIcon icon;
        bool timerRunning;
    };
    std::vector<Shown> shown;
    std::deque<platform::PromptAnswer> answers;
    std::function<void()> duringShow;  // runs while a message is open
    std::vector<std::string> texts() const;

private:
    const FakeTimer& timer_;
};

// An App with language texts, the fakes wired into a Link, and a loop that runs the exchange.
struct LinkFixture {
    LinkFixture();
    void Begin(int mode);        // a read or write as its command starts it, progress shown
    void BeginEmbedded();        // the embedded-information read
    // Delivers replies and fires the timer until the exchange has ended (or maxTicks ticks).
    void Run(int maxTicks = 50);
    // Frames sent, as hex, from index `from` on.
    std::vector<std::string> SentHex(std::size_t from = 0) const;
    std::size_t CountSent(const Bytes& frame) const;

    TempDir dir;
    App app;
    FakeRadio radio;
    FakePort port;
    FakeTimer timer;
    FakeLinkUi ui;
    RecordingPrompts prompts{timer};
    link::Link link{app, port, timer, ui};
};

}  // namespace kt::test
