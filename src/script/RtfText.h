#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quandril {

// Formatted text as the editor keeps it: paragraphs of runs, each run one
// piece of text in one style. Text is UTF-8 without line breaks.
struct RtfStyle {
    std::string font; // empty: the reader's default font
    double pointSize = 12;
    bool bold = false, italic = false, underline = false;
    std::uint32_t colour = 0; // 0xRRGGBB
    friend bool operator==(const RtfStyle&, const RtfStyle&) = default;
};

struct RtfRun {
    std::string text;
    RtfStyle style;
    friend bool operator==(const RtfRun&, const RtfRun&) = default;
};

using RtfParagraph = std::vector<RtfRun>;

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    friend bool operator==(const RtfDocument&, const RtfDocument&) = default;
};

// Whether the bytes are an RTF document ("{\rtf" at the start).
bool isRtf(std::string_view bytes);

// Reads the subset of RTF an editor writes: paragraphs (\par, \line), bold,
// italic and underline, font and colour tables with \f, \fs and \cf,
// characters as \'hh in the document's code page (\ansicpg, Windows-1252
// unless it says otherwise) and as \uN with its \ucN substitutes. Pictures,
// style sheets, \* destinations and other hidden groups are skipped, \binN
// data exactly N bytes. A document that is cut off (a group that never
// closes, \bin data beyond the end) is malformed: nullopt, and error says why.
// The document always has at least one paragraph; runs are never empty and
// neighbours always differ in style.
std::optional<RtfDocument> ReadRtf(std::string_view rtf, std::string& error);

// The document as RTF that ReadRtf reads back to the same document.
std::string WriteRtf(const RtfDocument& document);

// The plain text of an RTF document, paragraphs separated by "\n";
// nullopt with the reason for a malformed document.
std::optional<std::string> RtfToPlainText(std::string_view rtf, std::string& error);

} // namespace quandril
