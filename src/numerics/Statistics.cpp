/*
 * Computes summary statistics of the numbers in a selected text. selectedNumbers splits the
 * selection into lines, lineNumbers keeps a line only when every comma-separated piece reads as a
 * plain number, and MarkedNumberStatistics makes one pass for minimum, maximum, sum and sum of
 * squares. The results come back as nine lines framed by a dashed rule, or as a message when no
 * number was found or a floating-point fault was raised.
 */
#include "numerics/Statistics.h"

#include "script/Host.h"
#include "script/NumberFormat.h"
#include "script/TextUtil.h"

#include <cmath>

namespace quandril {

namespace {

// The same text as the message in StatisticsKey, which passes a report message on unchanged only
// when the two texts are equal.
const std::string NoNumbersMessage = "Kein Zahlenbereich markiert ! ";
const std::string Rule(60, '-');

// The numbers of one selected line; none unless every comma-separated piece is one.
std::vector<double> lineNumbers(std::string_view line) {
    std::vector<double> numbers;
    for (std::size_t start = 0;;) {
        const auto comma = line.find(',', start);
        double v;
        // A piece that fails discards the whole line, so "1, 2, x" adds nothing, not even 1 and 2.
        // After the last comma, comma is npos and substr takes the rest of the line.
        if (!text::readPlainNumber(text::trim(line.substr(start, comma - start)), v)) return {};
        numbers.push_back(v);
        if (comma == std::string_view::npos) return numbers;
        start = comma + 1;
    }
}

std::vector<double> selectedNumbers(std::string_view selection) {
    std::vector<double> numbers;
    while (!selection.empty()) {
        const auto end = selection.find('\n');
        const auto line = lineNumbers(text::trim(selection.substr(0, end)));
        numbers.insert(numbers.end(), line.begin(), line.end());
        selection = end == std::string_view::npos ? std::string_view() : selection.substr(end + 1);
    }
    return numbers;
}

std::string twoDecimals(double v) {
    return FormatNumber(v, 2);
}

} // namespace

StatisticsReport MarkedNumberStatistics(std::string_view selection) {
    const std::vector<double> numbers = selectedNumbers(selection);
    if (numbers.empty()) return {{}, NoNumbersMessage};

    double min = numbers[0], max = numbers[0], sum = 0, sumOfSquares = 0;
    for (double x : numbers) {
        sum += x;
        sumOfSquares += x * x;
        if (x < min) min = x;
        if (x > max) max = x;
    }
    const double n = static_cast<double>(numbers.size());
    const double mean = sum / n;
    // Rounding can leave the variance of equal numbers a hair below 0.
    const double deviation = std::sqrt(std::fmax(sumOfSquares / n - mean * mean, 0.0));
    try {
        return {{Rule, "Anzahl = " + std::to_string(numbers.size()),
                 "Minimum = " + twoDecimals(min), "Maximum = " + twoDecimals(max),
                 "Schwankung = " + twoDecimals(max - min), "Summe = " + twoDecimals(sum),
                 "Mittelwert = " + twoDecimals(mean), "Streuung = " + twoDecimals(deviation), Rule},
                {}};
    } catch (const FloatingPointFault&) {
        // Sums of numbers near the largest double overflow.
        return {{}, EvaluationErrorMessage};
    }
}

} // namespace quandril
