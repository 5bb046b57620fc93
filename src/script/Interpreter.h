#pragma once
#include "formula/FormulaEvaluator.h"
#include "formula/VariableStore.h"
#include "graphics/Canvas.h"
#include "graphics/DrawingState.h"
#include "graphics/ObliqueProjection.h"
#include "graphics/PolygonMemory.h"
#include "numerics/DataLists.h"
#include "numerics/RandomGenerator.h"
#include "script/CommandTable.h"
#include "script/ErrorFlag.h"
#include "script/Host.h"
#include "script/NumberFormat.h"
#include "script/PointStore.h"
#include "script/ScriptState.h"
#include "script/TextBuffer.h"

#include <string>
#include <string_view>
#include <vector>

namespace quandril {

// All interpreter state and the execution of lines. One object per editor;
// tests make a fresh one. It talks to the outside only through the text
// buffer, the host and the canvas.
class Interpreter {
public:
    Interpreter(TextBuffer& text, Host& host, Canvas& canvas);

    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // --- state -----------------------------------------------------------
    VariableStore variables;
    PointStore points;
    bool mode3D = false;
    ErrorFlag errorFlag;
    bool scriptRunning = false;
    bool keepLine = false;
    int decimalPlaces = 2;
    ScriptState script;
    DrawingState drawing;
    RandomGenerator random;
    DataLists dataLists;
    PolygonMemory polygon;
    ProjectionParameters projection;

    IndexedText text;
    Host& host;
    Canvas& canvas;
    const CommandTable& commands() const { return commands_; }

    // --- lines -------------------------------------------------------------
    // Executes one editor line as F1 does (with scriptRunning off) or as the
    // script runner does. lineText is only used to compose a rewritten assignment.
    void ExecuteLine(int index, const std::string& lineText);
    // F1 on a line: turns the script-running flag off and executes the line
    // (the line "compress" compresses the whole text).
    void ExecuteF1(int index);
    // Runs the script from the caret line to "end.".
    void RunScript();

    // --- shared helpers for commands --------------------------------------
    // An overflow in the arithmetic is a floating-point fault, thrown for
    // ExecuteLine to catch.
    EvalResult Evaluate(std::string_view formula) const {
        const EvalResult r = evaluator_.Evaluate(formula);
        if (r.overflow) throw FloatingPointFault();
        return r;
    }
    // A formula at sample points (plots, numeric methods): an overflow there
    // is only a failed sample.
    void EvaluateBlock(std::string_view formula, int variable, const double* xs, int n,
                       EvalResult* out) const {
        evaluator_.EvaluateBlock(formula, variable, xs, n, out);
    }
    std::string FormatNumber(double value) const;
    void ReportError();
    void InsertResultLine(int commandLine, int k, const std::string& text);
    void ClearStores();
    void CleanBelow(int commandLine);
    void Compress(int start, bool stopAtEnd, bool squeeze);
    void DispatchCommand(const std::string& name, const std::string& args,
                         const std::string& rawArgs, int line);

    // Whether the text holds a page marker "PAG(0)". A running script sees the
    // text as it is now; outside a run the value of the last run stands.
    // Answered from the marker lines the text view keeps current.
    bool PageBackLabel();

    // The status label text "Spalte/Zeile: c / l".
    std::string ShowCaretPosition() const;

private:
    void executeCommand(int index, const std::string& source, const std::string& work);
    bool executePointDefinition(const std::string& work);
    bool executeAssignment(int index, const std::string& lineText, const std::string& work);
    bool executeFormula(int index, const std::string& work);

    FormulaEvaluator evaluator_;
    CommandTable commands_;
    std::string rewrittenLine_; // its storage serves every rewritten assignment
};

} // namespace quandril
