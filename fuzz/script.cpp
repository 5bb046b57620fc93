// Arbitrary script text: every line once under F1, then the whole text as a
// script with a step limit, against a host that confirms every dialog. Data
// lists go to a scratch folder that is emptied before every input, so no
// input reads what an earlier one wrote and every run can be repeated.
#include "graphics/RecordingCanvas.h"
#include "script/Encoding.h"
#include "script/Interpreter.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Time runs fast and a user holds Esc after a while, so waits and long
// searches end as they would for someone at the keyboard.
class FuzzHost : public quandril::Host {
public:
    std::uint64_t tickMs() override { return clock_ += 1000; }
    void sleepMs(int) override {}
    bool keyHeld(quandril::HeldKey key) override {
        return key == quandril::HeldKey::Esc && ++polls_ > 20000;
    }

private:
    std::uint64_t clock_ = 0;
    long polls_ = 0;
};

// The folder of this process for the files a script writes; removed at exit.
class ScratchFolder {
public:
    ScratchFolder() {
        path_ = (std::filesystem::temp_directory_path() / "quandril-fuzz-XXXXXX").string();
        if (!mkdtemp(path_.data())) std::abort();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // The folder, emptied.
    const std::string& empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry.path());
        return path_;
    }

private:
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quandril;
    if (size > 4000) return 0;
    const std::string content(reinterpret_cast<const char*>(data), size);
    VectorTextBuffer text(VectorTextBuffer::splitLines(decodeScriptFile(content)));
    FuzzHost host;
    RecordingCanvas canvas(200);
    canvas.recording = false;
    Interpreter in(text, host, canvas);
    static const ScratchFolder scratch;
    in.dataLists.folder = scratch.empty();
    for (int i = 0; i < text.lineCount() && i < 30; ++i)
        in.ExecuteF1(i);
    text.setCaret(0, 0);
    in.script.stepLimit = 2000;
    in.RunScript();
    return 0;
}
