#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quandril {

// The editor's lines as the interpreter sees them. The application adapts its
// text document; the batch runner and the tests use VectorTextBuffer.
class TextBuffer {
public:
    virtual ~TextBuffer() = default;

    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;
    // The line without a copy where the buffer holds it as a string; valid
    // until the text changes or the next call.
    virtual const std::string& lineText(int index) const {
        scratch_ = line(index);
        return scratch_;
    }
    virtual void setLine(int index, const std::string& text) = 0;
    // Inserts before index; index == lineCount() appends.
    virtual void insertLine(int index, const std::string& text) = 0;
    virtual void removeLine(int index) = 0;

    virtual int caretLine() const = 0;
    virtual int caretColumn() const = 0;
    virtual void setCaret(int line, int column) = 0;

    bool hasLine(int index) const { return index >= 0 && index < lineCount(); }

private:
    mutable std::string scratch_;
};

class VectorTextBuffer : public TextBuffer {
public:
    VectorTextBuffer() = default;
    explicit VectorTextBuffer(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    int lineCount() const override { return static_cast<int>(lines_.size()); }
    std::string line(int index) const override { return lineText(index); }
    const std::string& lineText(int index) const override {
        static const std::string none;
        return hasLine(index) ? lines_[index] : none;
    }
    void setLine(int index, const std::string& text) override {
        if (hasLine(index)) lines_[index] = text;
    }
    void insertLine(int index, const std::string& text) override;
    void removeLine(int index) override;

    int caretLine() const override { return caretLine_; }
    int caretColumn() const override { return caretColumn_; }
    void setCaret(int line, int column) override {
        caretLine_ = line;
        caretColumn_ = column;
    }

    const std::vector<std::string>& lines() const { return lines_; }

    // Splits text at LF (a CR before it is dropped); a final line break adds no empty line.
    static std::vector<std::string> splitLines(const std::string& text);

private:
    std::vector<std::string> lines_;
    int caretLine_ = 0;
    int caretColumn_ = 0;
};

// The lines among all that pass a test, as a sorted list of line indices
// kept current through every change: finding them needs no scan of the text.
class LineSet {
public:
    using Test = bool (*)(std::string_view line);
    explicit LineSet(Test test) : test_(test) {}

    void rebuild(const TextBuffer& text);
    void setLine(int index, std::string_view text);
    void insertLine(int index, std::string_view text);
    void removeLine(int index);

    const std::vector<int>& lines() const { return lines_; }

private:
    void shiftFrom(int index, int by);

    Test test_;
    std::vector<int> lines_;
};

// The interpreter's view of the editor text: every change goes through to
// the editor's buffer and keeps the lines holding a label mark "_" and the
// lines holding a page marker "PAG(0)" current, so jumps and the page-back
// label cost no scan of the text. Changes made around it (typing in the
// editor) are taken in by reindex, which each script run starts with.
class IndexedText : public TextBuffer {
public:
    explicit IndexedText(TextBuffer& lines);

    int lineCount() const override { return lines_.lineCount(); }
    std::string line(int index) const override { return lines_.line(index); }
    const std::string& lineText(int index) const override { return lines_.lineText(index); }
    void setLine(int index, const std::string& text) override;
    void insertLine(int index, const std::string& text) override;
    void removeLine(int index) override;
    int caretLine() const override { return lines_.caretLine(); }
    int caretColumn() const override { return lines_.caretColumn(); }
    void setCaret(int line, int column) override { lines_.setCaret(line, column); }

    void reindex();
    // Counts the changes made through this view.
    unsigned long long revision() const { return revision_; }
    const std::vector<int>& pageMarkerLines() const { return pageMarkers_.lines(); }
    // The first line from (line, column) on that holds the label mark "_" +
    // label, case-sensitively.
    std::optional<int> findLabel(std::string_view label, int line, int column) const;

private:
    TextBuffer& lines_;
    LineSet labelLines_;
    LineSet pageMarkers_;
    unsigned long long revision_ = 0;
};

} // namespace quandril
