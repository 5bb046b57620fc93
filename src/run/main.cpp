// quandril-run: executes a script or single lines without a window and prints
// the editor text afterwards; messages and questions go to standard error.
#include "raster/PictureFile.h"
#include "raster/RasterCanvas.h"
#include "run/BatchHost.h"
#include "run/RunOptions.h"
#include "script/Encoding.h"
#include "script/Interpreter.h"
#include "script/RtfText.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

using namespace quandril;

namespace {

bool readWhole(const std::string& path, std::string& content) {
    try {
        if (path == "-") {
            content.assign(std::istreambuf_iterator<char>(std::cin), {});
            return true;
        }
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return false;
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        content.assign(std::istreambuf_iterator<char>(in), {});
        return !in.bad();
    } catch (const std::exception&) {
        return false; // a read error deep in the stream buffer
    }
}

// An RTF script is read as its plain text. Taken over rather than copied, so
// a huge script is not held twice.
std::string scriptText(std::string content) {
    if (isRtf(content)) return RtfToPlainText(content);
    if (isValidUtf8(content)) return content;
    return decodeScriptFile(content);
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

} // namespace

int main(int argc, char** argv) {
    RunOptions options;
    std::string error;
    if (!parseRunOptions(argc, argv, options, error)) return fail(error + "\n" + runUsage());

    std::string content;
    if (!readWhole(options.script, content)) return fail("cannot read " + options.script);
    std::deque<std::string> answers;
    if (!options.answers.empty()) {
        std::string answerText;
        if (!readWhole(options.answers, answerText)) return fail("cannot read " + options.answers);
        for (auto& line : VectorTextBuffer::splitLines(decodeScriptFile(answerText)))
            answers.push_back(line);
    }

    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtDiagnostics);
    QGuiApplication app(argc, argv);

    VectorTextBuffer text(VectorTextBuffer::splitLines(scriptText(std::move(content))));
    RasterCanvas canvas(options.size);
    BatchHost host(std::move(answers), std::cerr);
    Interpreter interpreter(text, host, canvas);

    if (!options.f1Lines.empty()) {
        for (int line : options.f1Lines) {
            if (line < 1 || line > text.lineCount())
                return fail("--f1 " + std::to_string(line) + ": no such line");
            text.setCaret(line - 1, 0);
            interpreter.ExecuteF1(line - 1);
        }
    } else {
        text.setCaret(std::clamp(options.line - 1, 0, std::max(0, text.lineCount() - 1)), 0);
        interpreter.script.stepLimit = options.maxSteps;
        interpreter.RunScript();
        host.showMessage("Skript-Ende", {});
    }

    for (const auto& line : text.lines())
        std::cout << line << '\n';
    std::cout.flush();

    if (!options.picture.empty() && !writePicture(canvas.image(), options.picture))
        return fail("cannot write " + options.picture);
    return 0;
}
