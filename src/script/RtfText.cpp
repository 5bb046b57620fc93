/*
 * Recognises RTF by its first five bytes and flattens a read document to plain text.
 */
#include "script/RtfText.h"

namespace quandril {

bool isRtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

std::optional<std::string> RtfToPlainText(std::string_view rtf, std::string& error) {
    const std::optional<RtfDocument> document = ReadRtf(rtf, error);
    if (!document) return std::nullopt;
    std::string text;
    for (const RtfParagraph& paragraph : document->paragraphs) {
        // Compares addresses, so a newline goes before every paragraph but the first and never
        // after the last.
        if (&paragraph != &document->paragraphs.front()) text += '\n';
        for (const RtfRun& run : paragraph)
            text += run.text;
    }
    return text;
}

} // namespace quandril
