/*
 * Handles the statistics key. An empty selection, or one without numbers, shows the no-numbers
 * message, and any other report message shows the data-error message. Otherwise one blank line is
 * appended and the report lines are inserted below the selection's last line.
 */
#include "numerics/StatisticsKey.h"

#include "numerics/Statistics.h"
#include "script/Host.h"
#include "script/TextBuffer.h"

namespace quandril {

namespace {
const std::string NoSelectionMessage = "Kein Zahlenbereich markiert ! ";
const std::string StatisticsFailedMessage = "Datenfehler !";
} // namespace

void ApplyStatisticsKey(TextBuffer& text, Host& host, std::string_view selection, int endLine,
                        int endColumn) {
    if (selection.empty()) {
        host.showMessage(NoSelectionMessage);
        return;
    }
    const StatisticsReport report = MarkedNumberStatistics(selection);
    if (!report.message.empty()) {
        // Only the no-numbers text passes through; every other message becomes the data-error
        // text.
        host.showMessage(report.message == NoSelectionMessage ? report.message
                                                              : StatisticsFailedMessage);
        return;
    }
    text.setCaret(endLine, endColumn);
    text.insertLine(text.lineCount(), " ");
    for (std::size_t i = 0; i < report.lines.size(); ++i)
        text.insertLine(endLine + 1 + static_cast<int>(i), report.lines[i]);
}

} // namespace quandril
