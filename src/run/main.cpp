// quandril-run: executes a script or single lines without a window and prints
// the editor text afterwards; messages and questions go to standard error.
#include "numerics/StatisticsKey.h"
#include "raster/PictureFile.h"
#include "raster/RasterCanvas.h"
#include "run/BatchHost.h"
#include "run/CalculatorSession.h"
#include "run/RunFiles.h"
#include "run/RunOptions.h"
#include "script/Encoding.h"
#include "script/Interpreter.h"
#include "script/RtfText.h"

#include <QGuiApplication>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

using namespace quandril;

namespace {

// An RTF script is read as its plain text; a malformed one gives nullopt.
std::optional<std::string> scriptText(const std::string& content, std::string& error) {
    return isRtf(content) ? RtfToPlainText(content, error) : decodeScriptFile(content);
}

// Standard error carries only the user's messages; Qt's own diagnostics
// (missing runtime folder, font fallbacks) would garble it.
void dropQtDiagnostics(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) std::cerr << "quandril-run: " << text.toStdString() << '\n';
}

int fail(const std::string& message) {
    std::cerr << "quandril-run: " << message << '\n';
    return 2;
}

bool readFile(const std::string& path, std::string& content, std::string& error) {
    std::string reason;
    if (readInputFile(path, content, reason)) return true;
    error = "cannot read " + path + ": " + reason;
    return false;
}

// The text from the start of line first to the end of line last, as F9 sees it selected.
std::string selectedLines(const TextBuffer& text, int first, int last) {
    std::string selection;
    for (int i = first; i <= last; ++i)
        selection += text.line(i) + (i < last ? "\n" : "");
    return selection;
}

// The option that asked for the key, as given.
std::string optionText(const KeyAction& key) {
    if (key.key == KeyAction::Key::F1) return "--f1 " + std::to_string(key.first);
    return "--f9 " + std::to_string(key.first) + "-" + std::to_string(key.last);
}

// The keys in the order given; false with the reason for a line that is not there.
bool pressKeys(const std::vector<KeyAction>& keys, VectorTextBuffer& text, BatchHost& host,
               Interpreter& interpreter, std::string& error) {
    for (const KeyAction& key : keys) {
        const int first = key.first - 1, last = key.last - 1;
        if (!text.hasLine(first) || !text.hasLine(last)) {
            error = optionText(key) + ": no such line";
            return false;
        }
        if (key.key == KeyAction::Key::F1) {
            text.setCaret(first, 0);
            interpreter.ExecuteF1(first);
        } else {
            const int endColumn = static_cast<int>(text.line(last).size());
            ApplyStatisticsKey(text, host, selectedLines(text, first, last), last, endColumn);
        }
    }
    return true;
}

void runScript(const RunOptions& options, VectorTextBuffer& text, BatchHost& host,
               Interpreter& interpreter) {
    text.setCaret(std::clamp(options.line - 1, 0, std::max(0, text.lineCount() - 1)), 0);
    interpreter.script.stepLimit = options.maxSteps;
    interpreter.RunScript();
    if (interpreter.script.stepLimitReached)
        std::cerr << "stopped: step limit " << options.maxSteps << " reached at line "
                  << text.caretLine() + 1 << '\n';
    else if (host.stopReason())
        std::cerr << "stopped: " << *host.stopReason() << '\n';
    host.showMessage("Skript-Ende", {});
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe on standard output is a write error to report, not a kill.
    std::signal(SIGPIPE, SIG_IGN);
    RunOptions options;
    std::string error;
    if (!parseRunOptions(argc, argv, options, error)) return fail(error + "\n" + runUsage());
    if (options.help) {
        std::cout << runUsage() << '\n';
        return std::cout.flush() ? 0 : 2;
    }

    std::string content, answerText;
    if (!options.calculator.empty()) {
        if (!readFile(options.calculator, content, error)) return fail(error);
        const int status = RunCalculatorSession(decodeScriptFile(content), std::cout, std::cerr);
        if (!std::cout.flush()) return fail("cannot write standard output");
        return status;
    }
    if (!readFile(options.script, content, error)) return fail(error);
    if (!options.answers.empty() && !readFile(options.answers, answerText, error))
        return fail(error);
    std::optional<std::string> script = scriptText(content, error);
    if (!script) return fail("cannot read " + options.script + ": Daten-Fehler (" + error + ")");
    content = {};
    std::deque<std::string> answers;
    for (auto& line : VectorTextBuffer::splitLines(decodeScriptFile(answerText)))
        answers.push_back(std::move(line));

    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtDiagnostics);
    QGuiApplication app(argc, argv);

    VectorTextBuffer text(VectorTextBuffer::splitLines(*script));
    script.reset();
    RasterCanvas canvas(options.size);
    BatchHost host(std::move(answers), std::cerr, &text);
    Interpreter interpreter(text, host, canvas);

    if (options.keys.empty())
        runScript(options, text, host, interpreter);
    else if (!pressKeys(options.keys, text, host, interpreter, error))
        return fail(error);

    std::string reason;
    if (!writeOutputLines(text.lines(), reason))
        return fail("cannot write standard output: " + reason);
    if (!options.picture.empty() && !writePicture(canvas.image(), options.picture, reason))
        return fail("cannot write " + options.picture + ": " + reason);
    return 0;
}
