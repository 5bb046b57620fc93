#pragma once
#include "script/Host.h"

#include <deque>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

namespace quandril {

// The host of the batch runner: every message and question goes to standard
// error, every dialog takes the next line of the answers file.
class BatchHost : public Host {
public:
    BatchHost(std::deque<std::string> answers, std::ostream& err);

    void showMessage(const std::string& text, const std::string& caption) override;
    std::string promptText(const std::string& label, const std::string& prefilled) override;
    int selectNumber(const std::string& prompt, int count) override;
    std::string inputGrid(const InputRequest& request) override;
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& prefilled) override;
    void lineFailed(int lineNumber, const std::string& lineText) override;
    bool keyHeld(HeldKey key) override { return held_.count(key) > 0; }
    std::optional<Picture> loadPicture(const std::string& path, std::string& error) override;

    void holdEsc() { held_.insert(HeldKey::Esc); }

private:
    // The next answer; a key answer such as <ESC> holds its key and reads as
    // Enter. nullopt when the answers have run out or the answer is Enter.
    std::optional<std::string> nextAnswer();
    void ask(const std::string& label);

    std::deque<std::string> answers_;
    std::ostream& err_;
    std::set<HeldKey> held_;
};

} // namespace quandril
