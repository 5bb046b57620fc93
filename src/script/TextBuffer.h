#pragma once
#include <string>
#include <vector>

namespace quandril {

// The editor's lines as the interpreter sees them. The application adapts its
// text document; the batch runner and the tests use VectorTextBuffer.
class TextBuffer {
public:
    virtual ~TextBuffer() = default;

    virtual int lineCount() const = 0;
    virtual std::string line(int index) const = 0;
    virtual void setLine(int index, const std::string& text) = 0;
    // Inserts before index; index == lineCount() appends.
    virtual void insertLine(int index, const std::string& text) = 0;
    virtual void removeLine(int index) = 0;

    virtual int caretLine() const = 0;
    virtual int caretColumn() const = 0;
    virtual void setCaret(int line, int column) = 0;

    bool hasLine(int index) const { return index >= 0 && index < lineCount(); }
};

class VectorTextBuffer : public TextBuffer {
public:
    VectorTextBuffer() = default;
    explicit VectorTextBuffer(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    int lineCount() const override { return static_cast<int>(lines_.size()); }
    std::string line(int index) const override { return hasLine(index) ? lines_[index] : ""; }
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

} // namespace quandril
