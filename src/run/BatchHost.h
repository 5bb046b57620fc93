#pragma once
#include "script/Host.h"
#include "script/TextBuffer.h"

#include <deque>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

namespace quandril {

// The host of the batch runner: every message and question goes to standard
// error, every dialog takes the next line of the answers file. Nobody sits at
// the keyboard, so time is not waited out and endless questions end the run.
class BatchHost : public Host {
public:
    // After the answers are used up, this many questions in a row end the run.
    static constexpr int MaxUnansweredQuestions = 1000;
    // The longest a wait really sleeps.
    static constexpr int WaitCapMs = 50;

    // `text`, when given, tells the line a guard stopped at.
    BatchHost(std::deque<std::string> answers, std::ostream& err, const TextBuffer* text = nullptr);

    void showMessage(const std::string& text, const std::string& caption) override;
    std::string promptText(const std::string& label, const std::string& prefilled) override;
    int selectNumber(const std::string& prompt, int count) override;
    std::string inputGrid(const InputRequest& request) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& prefilled) override;
    void lineFailed(int lineNumber, const std::string& lineText) override;
    bool keyHeld(HeldKey key) override;
    std::uint64_t tickMs() override { return clockMs_; }
    void sleepMs(int ms) override;
    std::optional<Picture> loadPicture(const std::string& path, std::string& error) override;

    // Why a guard of this host ended the run ("no more answers at line 7"),
    // nothing while none did.
    const std::optional<std::string>& stopReason() const { return stopReason_; }

private:
    // The next answer; a key answer such as <ESC> holds its key and reads as
    // Enter. nullopt when the answers have run out or the answer is Enter.
    std::optional<std::string> nextAnswer();
    void ask(const std::string& label);

    std::deque<std::string> answers_;
    std::ostream& err_;
    const TextBuffer* text_;
    std::set<HeldKey> held_;
    std::uint64_t clockMs_ = 0;
    int unanswered_ = 0;
    std::optional<std::string> stopReason_;
};

} // namespace quandril
