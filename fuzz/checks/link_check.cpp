// The receive side of the exchange fed any reply bytes, in any split, through a fake port and
// a hand-driven timer; and the frame recognisers on any bytes.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "core/app.h"
#include "core/lang_texts.h"
#include "fuzz_checks.h"
#include "image/codecs.h"
#include "link/block_plan.h"
#include "link/frame_constants.h"
#include "link/frames.h"
#include "link/link_engine.h"
#include "link/link_fakes.h"
#include "link/test_data.h"
#include "platform/prompts.h"

namespace kt::fuzz {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;

// Reads the input front to back; past its end every read gives 0.
class Cursor {
public:
    explicit Cursor(Input in) : in_(in) {}
    bool Empty() const { return at_ >= in_.size(); }
    std::uint8_t Next() { return Empty() ? 0 : in_[at_++]; }
    Bytes Take(std::size_t n) {
        n = std::min(n, in_.size() - std::min(at_, in_.size()));
        Bytes out(in_.begin() + static_cast<std::ptrdiff_t>(at_), in_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        return out;
    }

private:
    Input in_;
    std::size_t at_ = 0;
};

// Message boxes answered from the input: Retry or Cancel, Yes or No; Cancel once it is used up.
class InputPrompts : public platform::Prompts {
public:
    explicit InputPrompts(Cursor& cursor) : cursor_(cursor) {}
    PromptAnswer Show(std::string_view, PromptButtons buttons, platform::PromptIcon, std::string_view) override {
        ++shown;
        const bool first = !cursor_.Empty() && (cursor_.Next() & 1) == 0;
        switch (buttons) {
        case PromptButtons::Ok: return PromptAnswer::Ok;
        case PromptButtons::OkCancel: return first ? PromptAnswer::Ok : PromptAnswer::Cancel;
        case PromptButtons::YesNo:
        case PromptButtons::YesNoCancel: return first ? PromptAnswer::Yes : PromptAnswer::No;
        case PromptButtons::RetryCancel: return first ? PromptAnswer::Retry : PromptAnswer::Cancel;
        }
        return PromptAnswer::Cancel;
    }
    int shown = 0;

private:
    Cursor& cursor_;
};

const std::filesystem::path& LinkProgramDir() {
    static const std::filesystem::path dir = [] {
        const auto d = ScratchDir() / "link";
        std::filesystem::create_directories(d / "language");
        std::string ini = "[OTHER]\r\n";
        for (int id = 2002; id <= 2008; ++id) ini += std::to_string(id) + "=T" + std::to_string(id) + "\r\n";
        test::WriteFileText(d / "language/english.ini", ini);
        return d;
    }();
    return dir;
}

// The program with language texts, made once and copied for each input (a fresh App per
// input would cost more than the exchange).
App& FreshLinkApp() {
    static const std::unique_ptr<App> pristine = [] {
        auto app = std::make_unique<App>();
        app->paths.programDir = LinkProgramDir();
        app->paths.userDir = LinkProgramDir();
        SetLanguage(app->texts, 1);
        InitMessageTexts(app->texts);
        app->settings.gComPort = 1;
        return app;
    }();
    static const std::unique_ptr<App> app = std::make_unique<App>(*pristine);
    ResetApp(*app, *pristine);
    return *app;
}

test::FakeRadio& FreshRadio() {
    static const auto pristine = std::make_unique<test::FakeRadio>();
    static const auto radio = std::make_unique<test::FakeRadio>();
    *radio = *pristine;
    return *radio;
}

// The recognisers on any bytes: none accepts a reply of another length than its frame's.
void CheckRecognisers(Cursor& c) {
    App& app = FreshLinkApp();
    LinkState& st = app.link;
    st.gEchoLen = c.Next() % 24;
    st.gCommAddress = (c.Next() << 8 | c.Next()) & 0x7FF0;
    st.gReadBlockSize = 16;
    st.gCommStep = link::kStepPassWord;
    st.gCommMode = link::kModeRead;
    st.gLastFrame = LinkFrame::TestRead;
    st.gTestAddress = (c.Next() & 1) * 16;
    const Bytes rx = c.Take(c.Next());
    const std::size_t e = static_cast<std::size_t>(st.gEchoLen);
    const link::Received r(rx);
    Require(!link::IsProgramAck(st, r) || rx.size() == e + link::kHandshakeReplyLength, "program answer length");
    Require(!link::IsAck(st, r) || rx.size() == e + 1, "ACK length");
    Require(!link::IsRepeatRequest(st, r) || rx.size() == e + 1, "repeat request length");
    Require(!link::ParseIdentReply(app, r) || rx.size() == e + link::kIdentReplyLength, "identification length");
    Require(!link::IsReadReplyOK(st, r) || rx.size() == e + link::kBlockReplyLength, "block reply length");
    Require(!link::IsPassWordReply(st, r) || rx.size() == e + link::kBlockReplyLength, "password reply length");
    Require(!link::IsTestDataReply(st, r) || rx.size() == e + link::kBlockReplyLength, "test-data reply length");
}

// What reaches the port for one frame sent, chosen by a control byte: the radio's own answer
// as it is or with one byte changed, one byte fewer or more; bytes of the input; nothing.
// Bits 3 to 7 split the line into pieces of that many bytes.
void Answer(Cursor& c, test::FakeRadio& radio, test::FakePort& port, const Bytes& frame) {
    const std::uint8_t control = c.Next();
    if (c.Empty() && control == 0) return;  // silence once the input is used up
    Bytes line = frame;  // the cable's echo
    const Bytes own = radio.Answer(frame);
    switch (control & 7) {
    case 0:
    case 4: line.insert(line.end(), own.begin(), own.end()); break;
    case 1: {
        line.insert(line.end(), own.begin(), own.end());
        const std::size_t at = c.Next() % line.size();
        line[at] = static_cast<std::uint8_t>(line[at] ^ (c.Next() | 1));
        break;
    }
    case 2: line.insert(line.end(), own.begin(), own.end()); line.pop_back(); break;
    case 3: line.insert(line.end(), own.begin(), own.end()); line.push_back(c.Next()); break;
    case 5: {
        const Bytes raw = c.Take(c.Next());
        line.insert(line.end(), raw.begin(), raw.end());
        break;
    }
    case 6: line = c.Take(c.Next()); break;  // no echo either
    case 7: return;                           // silence
    }
    const std::size_t piece = control >> 3;
    if (piece == 0) {
        port.Push(line);
        return;
    }
    for (std::size_t at = 0; at < line.size(); at += piece) {
        port.Push(std::span(line).subspan(at, std::min(piece, line.size() - at)));
    }
}

struct LinkRun {
    explicit LinkRun(Cursor& c) : prompts(c) {
        app.prompts = &prompts;
        link.portList = [] { return std::vector<int>{1, 2}; };
        link::AttachLink(link);
    }

    App& app = FreshLinkApp();
    test::FakeRadio& radio = FreshRadio();
    test::FakePort port;
    test::FakeTimer timer;
    test::FakeLinkUi ui;
    InputPrompts prompts;
    link::Link link{app, port, timer, ui};
};

void CheckExchange(Cursor& c) {
    const std::uint8_t setup = c.Next();
    LinkRun run(c);
    App& app = run.app;
    run.radio.band = setup & 0x10 ? 1 : 0;
    if (setup & 0x20) run.radio.SetPassword("AB");
    if (setup & 0x40) run.ui.passWordAnswers.push_back("AB");
    const int choice = setup % 8;
    switch (choice) {
    case 0:
    case 1:
    case 5:
    case 6: {  // read or write; 5 and 6 in the factory mode
        const int mode = choice == 0 || choice == 5 ? link::kModeRead : link::kModeWrite;
        app.settings.gTestMode = choice >= 5;
        if (!link::BeginExchange(run.link, mode)) Fail("an exchange did not start");
        if (mode == link::kModeRead) {
            InitCommData(app);
            link::InitReadProgress(app, false);
        } else {
            link::InitWriteProgress(app);
        }
        run.ui.progressVisible = true;
        if (mode == link::kModeWrite && app.settings.gTestMode) link::SendFactoryCommand(run.link);
        else link::SendProgramCommand(run.link);
        break;
    }
    case 2: link::ReadRMGDataFromRadio(run.link); break;
    case 3:
    case 4:
    case 7: {  // the port search, after an opening nobody answers
        if (!link::BeginExchange(run.link, choice == 4 ? link::kModeWrite : link::kModeRead)) {
            Fail("an exchange did not start");
        }
        if (choice != 4) link::InitReadProgress(app, false);
        else link::InitWriteProgress(app);
        run.ui.progressVisible = true;
        link::SendProgramCommand(run.link);
        for (int i = 0; i < 40 && app.link.gCommMode != link::kModeSearch && app.link.gCommMode != 0; ++i) {
            run.port.sent.clear();
            run.timer.Fire();
        }
        break;
    }
    }

    // Answers for every frame sent, the timer when nothing is on its way; the exchange must
    // end once the input is used up and nothing answers any more.
    std::size_t answered = 0;
    int ticks = 0;
    for (int guard = 0; guard < 200000; ++guard) {
        if (answered < run.port.sent.size()) {
            const Bytes frame = run.port.sent[answered++];
            Answer(c, run.radio, run.port, frame);
            continue;
        }
        if (app.link.gCommMode == link::kModeIdle) break;
        if (!run.timer.IsRunning() && app.link.gCommMode != link::kModeIdle) {
            Fail("an exchange waits without its timer");
        }
        if (c.Empty() && ++ticks > 3000) Fail("an exchange did not end without answers");
        run.timer.Fire();
    }
    Require(app.link.gCommMode == link::kModeIdle, "an exchange did not end");
    for (const int p : run.ui.progress) Require(p >= 0 && p <= 100, "progress outside 0 to 100");
    RequireModelInTables(app, "data read from the radio");
}

}  // namespace

void CheckLink(Input in) {
    Cursor c(in);
    CheckRecognisers(c);
    CheckExchange(c);
}

}  // namespace kt::fuzz
