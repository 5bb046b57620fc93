/*
 * Holds the parser's out-of-line parts: the stack overflow notice and the plain parse, which runs
 * the shared Parser with hooks that record nothing.
 */
#include "formula/FormulaParser.h"

#include <cstdio>

namespace quandril::formula {

void ReportStackOverflow() {
    std::fputs("\n STACK-ÜBERLAUF BEI DER FORMELAUSWERTUNG ! \n\n", stderr);
}

ParseOutcome ParseFormula(std::string_view input, const VariableStore& variables) {
    NoRecording none;
    return Parser<NoRecording>(input, variables, none).Run();
}

} // namespace quandril::formula
