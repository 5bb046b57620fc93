/*
 * Answers dialogs for an unattended run: each dialog logs its question to the error stream through
 * ask, then takes the front line of the answers queue through nextAnswer. A key answer such as
 * <ESC> fills held_, which keyHeld reports until the next answer is taken. Once ask sets
 * stopReason_, Esc stays held for the rest of the run.
 */
#include "run/BatchHost.h"

#include "raster/JpegCodec.h"
#include "script/TextUtil.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <map>
#include <ostream>
#include <thread>

namespace quandril {

namespace {
// Flattens line breaks so each logged question stays on one line; "\r\n" goes first, otherwise a
// CRLF pair would become two "\\n" marks.
std::string oneLine(std::string text) {
    text::replaceAll(text, "\r\n", "\\n");
    text::replaceAll(text, "\n", "\\n");
    text::replaceAll(text, "\r", "\\n");
    return text;
}
} // namespace

BatchHost::BatchHost(std::deque<std::string> answers, std::ostream& err, const TextBuffer* text)
    : answers_(std::move(answers)), err_(err), text_(text) {}

void BatchHost::lineFailed(int lineNumber, const std::string& lineText) {
    err_ << "error: " << lineNumber << ": " << lineText << '\n';
}

bool BatchHost::keyHeld(HeldKey key) {
    // After a guard has set stopReason_, Esc reads as held on every later check, so each loop that
    // polls for Esc ends.
    return held_.count(key) > 0 || (key == HeldKey::Esc && stopReason_);
}

// A wait sleeps briefly once; then its whole time counts as passed, so the
// clock moves on by more than any wait can ask for.
void BatchHost::sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp(ms, 0, WaitCapMs)));
    clockMs_ += std::numeric_limits<std::uint64_t>::max();
}

std::optional<std::string> BatchHost::nextAnswer() {
    static const std::map<std::string, HeldKey> keys = {{"<ESC>", HeldKey::Esc},
                                                        {"<F2>", HeldKey::F2},
                                                        {"<F5>", HeldKey::F5},
                                                        {"<F7>", HeldKey::F7}};
    // Keys held by the previous answer are released here, so a key answer affects only the dialog
    // that reads it.
    held_.clear();
    if (answers_.empty()) return std::nullopt;
    std::string answer = answers_.front();
    answers_.pop_front();
    // A trailing carriage return from a CRLF answers file is dropped before the key lookup, so
    // "<ESC>\r" still matches.
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    if (auto key = keys.find(answer); key != keys.end()) {
        held_.insert(key->second);
        return std::nullopt;
    }
    if (answer.empty()) return std::nullopt;
    return answer;
}

// Without answers a question loop would ask until the step limit; after a
// run of unanswered questions Esc is held for good, which ends the run.
void BatchHost::ask(const std::string& label) {
    err_ << "ask: " << oneLine(label) << '\n';
    // Questions are counted only once the answers are exhausted; the queue is never refilled, so
    // the count runs over consecutive questions.
    if (!answers_.empty() || stopReason_) return;
    if (++unanswered_ < MaxUnansweredQuestions) return;
    stopReason_ = "no more answers";
    if (text_) *stopReason_ += " at line " + std::to_string(text_->caretLine() + 1);
}

void BatchHost::showMessage(const std::string& text, const std::string&) {
    err_ << "message: " << oneLine(text) << '\n';
    // A message takes one answer as its OK press, but it skips ask and so never counts toward the
    // unanswered limit.
    nextAnswer();
}

std::string BatchHost::promptText(const std::string& label, const std::string& prefilled) {
    ask(label);
    return nextAnswer().value_or(prefilled);
}

int BatchHost::selectNumber(const std::string& prompt, int count) {
    ask(prompt);
    auto answer = nextAnswer();
    // Esc is tested after nextAnswer has set or cleared the held key for this dialog; an empty,
    // non-digit or too large answer gives 0.
    if (keyHeld(HeldKey::Esc)) return -1;
    if (!answer || !text::isDigits(*answer)) return 0;
    // Only the first three digits count: "0042" reads as 4, and "12" with count 10 gives 0.
    int chosen = std::stoi(answer->substr(0, 3));
    return chosen <= count ? chosen : 0;
}

std::string BatchHost::inputGrid(const InputRequest& request) {
    ask(request.prompt);
    return nextAnswer().value_or(request.initialValues);
}

std::optional<std::string> BatchHost::inputBox(const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& prefilled) {
    ask(prompt.empty() ? caption : prompt);
    auto answer = nextAnswer();
    if (keyHeld(HeldKey::Esc)) return std::nullopt;
    return answer.value_or(prefilled);
}

std::optional<Picture> BatchHost::loadPicture(const std::string& path, std::string& error) {
    return LoadJpegFile(path, error);
}

} // namespace quandril
