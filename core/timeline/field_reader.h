#pragma once
// The three ways the game's text files are read, shared by every reader
// (timelines, settings, sound list, hall of fame):
//  - whole line: the line without its line end, commas and quotes included;
//  - count line: the number at the start of the line, blanks skipped wherever
//    they stand, the rest of the line ignored (so it may carry a comment);
//  - fields: comma-separated values read as a stream, each ending at a comma
//    or a line end (a number also at a blank), quoted texts up to their quote.
// Line ends are CR LF; LF alone and CR alone read the same.
//
// The reader works on a byte buffer it does not own and allocates nothing per
// field: texts come back as views into the buffer.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kvt {

// A failed read: what went wrong, worded for the person who mends the file,
// and the 1-based line where it happened.
class ReadFailure : public std::runtime_error {
public:
    enum class Kind { PastEnd, Overflow, NotANumber, Invalid };
    ReadFailure(Kind kind, int line, const std::string& description)
        : std::runtime_error(description), m_kind(kind), m_line(line) {}
    Kind kind() const { return m_kind; }
    int line() const { return m_line; }

private:
    Kind m_kind;
    int m_line;
};

// A field that may hold a number or a text (the settings' free values).
struct FreeField {
    bool isNumber = false;
    double number = 0;
    std::string_view text;
};

class FieldReader {
public:
    explicit FieldReader(std::string_view data) : m_data(data) {}

    bool atEnd() const { return m_pos >= m_data.size(); }
    // The line the next read starts on, counted from 1.
    int lineNumber() const { return m_line; }

    void skipLine();
    std::string_view wholeLine();
    double countLine();
    // A whole decimal number within [min, max]; an empty field reads as 0.
    std::int32_t numberField(std::int32_t min, std::int32_t max);
    std::int16_t int16Field() { return static_cast<std::int16_t>(numberField(-32768, 32767)); }
    std::int32_t int32Field() { return numberField(INT32_MIN, INT32_MAX); }
    std::string_view textField();
    FreeField freeField();

    [[noreturn]] void fail(ReadFailure::Kind kind, const std::string& description) const;

private:
    void requireInput() const;
    void skipBlanks();
    bool atLineEnd() const;
    // Consumes one line end at the current position, if there is one.
    void consumeLineEnd();
    // After a field: a comma or a line end closes it.
    void consumeDelimiter();
    // After a number that ended at a blank: blanks, then a comma or line end.
    void finishNumber();

    std::string_view m_data;
    std::size_t m_pos = 0;
    int m_line = 1;
};

}  // namespace kvt
