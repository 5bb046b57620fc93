#include "numerics/LinearAlgebraCommands.h"

#include "numerics/CommandSupport.h"
#include "numerics/LinearSolver.h"
#include "numerics/QuadraticSolver.h"
#include "script/ArgumentReaders.h"
#include "script/Interpreter.h"
#include "script/NumberFormat.h"
#include "script/ResultLines.h"

#include <string>
#include <vector>

namespace quandril {

namespace {

const std::string NotSolvable = " System nicht eindeutig lösbar !";

// Values row by row: n coefficients per row, then the right-hand sides in
// order (the column point of LGS), or n + 1 numbers per row (LG2..LG4).
LinearSystem systemFromColumns(int n, const ValueList& v) {
    LinearSystem s(n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            s.at(r, c) = v[r * n + c];
        s.at(r, n) = v[n * n + r];
    }
    return s;
}

LinearSystem systemFromRows(int n, const ValueList& v) {
    LinearSystem s(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c <= n; ++c)
            s.at(r, c) = v[r * (n + 1) + c];
    return s;
}

// Solves and writes either the solution lines or the one line of a singular
// system (shown as a message too while a script runs).
template <class Lines>
void solveAndWrite(Interpreter& in, int line, const LinearSystem& system, Lines solutionLines) {
    in.errorFlag = false;
    const LinearSolution solution = SolveLinearSystem(system);
    if (solution.singular) {
        in.errorFlag = true;
        in.InsertResultLine(line, 1, "= " + NotSolvable);
        if (in.scriptRunning) in.host.showMessage(NotSolvable);
        return;
    }
    InsertResultLines(in, line, solutionLines(solution));
}

void commandDET(Interpreter& in, const CommandCall& call) {
    const int n = in.mode3D ? 3 : 2;
    const ValueList v = ReadPointValues(SplitItems(call.args), in.mode3D, in.points);
    if (!requireOutsideScripts(in, v.count() == n * n)) return;
    LinearSystem m(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            m.at(r, c) = v[r * n + c];
    in.errorFlag = false;
    const DeterminantValue det = Determinant(m);
    in.errorFlag = det.singular;
    InsertZValue(in, call, det.value);
}

void commandLGS(Interpreter& in, const CommandCall& call) {
    const int n = in.mode3D ? 3 : 2;
    const ValueList v = ReadPointValues(SplitItems(call.args), in.mode3D, in.points);
    if (!requireOutsideScripts(in, v.count() == n * (n + 1))) return;
    solveAndWrite(in, call.line, systemFromColumns(n, v), [&](const LinearSolution& s) {
        const Vec3 z{s.x[0], s.x[1], n == 3 ? s.x[2] : 0.0};
        return std::vector<std::string>{PointResultText(in, 'Z', z, n)};
    });
}

// LG2, LG3, LG4: coefficients from the variables a, b, c, ... row by row,
// results as assignments of x, y (and z; w, x, y, z for four unknowns).
void solveFromVariables(Interpreter& in, const CommandCall& call, int n) {
    std::string letters;
    for (int i = 0; i < n * (n + 1); ++i) {
        if (i > 0) letters += ',';
        letters += static_cast<char>('A' + i);
    }
    const ValueList v = ReadNumbers(letters, in.variables);
    if (!requireOutsideScripts(in, v.count() == n * (n + 1))) return;
    solveAndWrite(in, call.line, systemFromRows(n, v), [&](const LinearSolution& s) {
        const std::string names = n == 4 ? "wxyz" : std::string("xyz").substr(0, n);
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back(VariableResultText(in, std::string(1, names[i]), s.x[i]));
        return lines;
    });
}

void commandLG2(Interpreter& in, const CommandCall& call) {
    solveFromVariables(in, call, 2);
}
void commandLG3(Interpreter& in, const CommandCall& call) {
    solveFromVariables(in, call, 3);
}
void commandLG4(Interpreter& in, const CommandCall& call) {
    solveFromVariables(in, call, 4);
}

void commandQUA(Interpreter& in, const CommandCall& call) {
    const ValueList v = ReadNumbers(call.args, in.variables);
    if (!requireOutsideScripts(in, v.count() == 3)) return;
    const QuadraticSolution s = SolveQuadratic(v[0], v[1], v[2]);
    // a = b = 0 divides by zero: a fault, so nothing is written.
    checkFinite(s.first);
    checkFinite(s.second);
    const std::string first = in.FormatNumber(s.first);
    const std::string second = in.FormatNumber(s.second);
    const std::string solutionText = s.count > 0 ? " Reelle Lösungen: " + first + " / " + second
                                                 : " Komplexe Lösungen: " + first + " + i*" +
                                                       second + " / " + first + " - i*" + second;
    InsertResultLines(
        in, call.line,
        {"= " + solutionText, "z = " + std::to_string(s.count), "x = " + first, "y = " + second});
    if (in.scriptRunning) in.script.funtex1 = solutionText;
}

} // namespace

void registerLinearAlgebra(CommandTable& table) {
    table.bind("DET", &commandDET);
    table.bind("LGS", &commandLGS);
    table.bind("LG2", &commandLG2);
    table.bind("LG3", &commandLG3);
    table.bind("LG4", &commandLG4);
    table.bind("QUA", &commandQUA);
}

} // namespace quandril
