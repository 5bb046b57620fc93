// The text view's label and page-marker lines against a plain scan of the
// text, through a long run of edits of every kind.
#include "script/TextBuffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quandril;

namespace {

// Reference for findLabel: it searches from line onward, starting at column only on that first
// line, for the label with an underscore in front, and returns the first line that holds it. The
// match is a case-sensitive substring, so "a" is found in "__a_b" but not in "_A"; a column past
// the end skips that line.
std::optional<int> scanForLabel(const VectorTextBuffer& text, const std::string& label, int line,
                                int column) {
    for (int i = line; i < text.lineCount(); ++i) {
        const std::size_t from = i == line ? static_cast<std::size_t>(column) : 0;
        if (from <= text.line(i).size() &&
            text.line(i).find("_" + label, from) != std::string::npos)
            return i;
    }
    return std::nullopt;
}

// Reference for pageMarkerLines: each line, in ascending order, whose lower-cased text contains
// pag(0) anywhere, so "PAG(0)", "Pag(0)" and a marker after // all count.
std::vector<int> scanForMarkers(const VectorTextBuffer& text) {
    std::vector<int> lines;
    for (int i = 0; i < text.lineCount(); ++i) {
        std::string lower = text.line(i);
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("pag(0)") != std::string::npos) lines.push_back(i);
    }
    return lines;
}

} // namespace

TEST(IndexedText, LabelAndMarkerLinesFollowEveryEdit) {
    VectorTextBuffer lines({"begin", "_a", "PAG(0)", "x = 1", "_b // pag(0)", "end."});
    IndexedText text(lines);
    const std::vector<std::string> texts = {"_a", "y = 2", "Pag(0)", "_b", "__a_b", "", "_A"};
    unsigned seed = 7;
    // A fixed-seed linear congruential generator, so all 500 steps repeat exactly; each call gives
    // a value in [0, n).
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    for (int step = 0; step < 500; ++step) {
        const std::string& t = texts[next(texts.size())];
        switch (next(3)) {
        case 0:
            // Positions run from -1 to one past the end (two past for insert), so out-of-range
            // edits are part of the mix.
            text.setLine(next(lines.lineCount() + 2) - 1, t);
            break;
        case 1:
            text.insertLine(next(lines.lineCount() + 3) - 1, t);
            break;
        default:
            text.removeLine(next(lines.lineCount() + 2) - 1);
            break;
        }
        ASSERT_EQ(text.pageMarkerLines(), scanForMarkers(lines)) << step;
        for (const char* label : {"a", "b", "A", "a_b"}) {
            const int from = next(lines.lineCount() + 1);
            const int column = next(3);
            ASSERT_EQ(text.findLabel(label, from, column), scanForLabel(lines, label, from, column))
                << step << " " << label;
        }
    }
}

// Changes made around the view (the editor typing) count once it reindexes.
TEST(IndexedText, ReindexTakesInChangesMadeAroundIt) {
    VectorTextBuffer lines({"begin", "x = 1", "end."});
    IndexedText text(lines);
    EXPECT_FALSE(text.findLabel("loop", 0, 0));
    lines.setLine(1, "_loop");
    lines.insertLine(0, "pag(0)");
    text.reindex();
    EXPECT_EQ(text.findLabel("loop", 0, 0), 2);
    EXPECT_EQ(text.pageMarkerLines(), std::vector<int>{0});
}
