#include "core/timeline/field_reader.h"

#include <charconv>

namespace kvt {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void FieldReader::fail(ReadFailure::Kind kind, const std::string& description) const {
    throw ReadFailure(kind, m_line, description + " at line " + std::to_string(m_line));
}

void FieldReader::requireInput() const {
    if (atEnd()) fail(ReadFailure::Kind::PastEnd, "Input past end of file");
}

bool FieldReader::atLineEnd() const { return m_pos >= m_data.size() || isLineEnd(m_data[m_pos]); }

void FieldReader::consumeLineEnd() {
    if (m_pos >= m_data.size()) return;
    if (m_data[m_pos] == '\r') {
        ++m_pos;
        if (m_pos < m_data.size() && m_data[m_pos] == '\n') ++m_pos;
        ++m_line;
    } else if (m_data[m_pos] == '\n') {
        ++m_pos;
        ++m_line;
    }
}

void FieldReader::skipBlanks() {
    while (m_pos < m_data.size() && isBlank(m_data[m_pos])) ++m_pos;
}

void FieldReader::consumeDelimiter() {
    if (m_pos < m_data.size() && m_data[m_pos] == ',') {
        ++m_pos;
    } else {
        consumeLineEnd();
    }
}

void FieldReader::finishNumber() {
    skipBlanks();
    if (m_pos < m_data.size() && m_data[m_pos] == ',') {
        ++m_pos;
    } else if (atLineEnd()) {
        consumeLineEnd();
    }
    // Anything else starts the next field on the same line ("1 2").
}

void FieldReader::skipLine() { wholeLine(); }

std::string_view FieldReader::wholeLine() {
    requireInput();
    const std::size_t start = m_pos;
    while (m_pos < m_data.size() && !isLineEnd(m_data[m_pos])) ++m_pos;
    std::string_view line = m_data.substr(start, m_pos - start);
    consumeLineEnd();
    return line;
}

double FieldReader::countLine() {
    const int line = m_line;
    std::string_view text = wholeLine();
    // Blanks are skipped wherever they stand, so collect the number's
    // characters into a small buffer first.
    char buffer[80];
    std::size_t n = 0;
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (char c : text) {
        if (isBlank(c)) continue;
        bool take = false;
        if (isDigit(c)) {
            take = true;
            if (exponent) expDigits = true; else digits = true;
        } else if ((c == '+' || c == '-') && (n == 0 || (exponent && !expDigits &&
                   (buffer[n - 1] == 'e')))) {
            take = true;
        } else if (c == '.' && !point && !exponent) {
            take = point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && digits && !exponent) {
            take = exponent = true;
            c = 'e';
        }
        if (!take) break;
        if (n + 1 >= sizeof buffer) {
            throw ReadFailure(ReadFailure::Kind::Overflow, line,
                              "Number too long at line " + std::to_string(line));
        }
        buffer[n++] = c;
    }
    if (!digits) return 0;
    // An exponent mark without digits is not part of the number.
    if (exponent && !expDigits) {
        while (n > 0 && (buffer[n - 1] == 'e' || buffer[n - 1] == '+' || buffer[n - 1] == '-')) --n;
    }
    const char* begin = buffer;
    if (*begin == '+') ++begin;
    double value = 0;
    auto result = std::from_chars(begin, buffer + n, value);
    if (result.ec != std::errc()) {
        throw ReadFailure(ReadFailure::Kind::Overflow, line,
                          "Number too large at line " + std::to_string(line));
    }
    return value;
}

std::int32_t FieldReader::numberField(std::int32_t min, std::int32_t max) {
    skipBlanks();
    requireInput();
    const std::size_t start = m_pos;
    while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]) &&
           !isBlank(m_data[m_pos])) {
        ++m_pos;
    }
    std::string_view token = m_data.substr(start, m_pos - start);
    const int line = m_line;
    finishNumber();
    if (token.empty()) return 0;
    const char* begin = token.data();
    const char* end = begin + token.size();
    if (*begin == '+') ++begin;
    long long value = 0;
    auto result = std::from_chars(begin, end, value);
    if (result.ptr != end || begin == end) {
        throw ReadFailure(ReadFailure::Kind::NotANumber, line,
                          "Not a whole number at line " + std::to_string(line) + ": " +
                              std::string(token));
    }
    if (result.ec != std::errc() || value < min || value > max) {
        throw ReadFailure(ReadFailure::Kind::Overflow, line,
                          "Number too large for its field at line " + std::to_string(line) +
                              ": " + std::string(token));
    }
    return static_cast<std::int32_t>(value);
}

std::string_view FieldReader::textField() {
    skipBlanks();
    requireInput();
    std::string_view text;
    if (m_data[m_pos] == '"') {
        const std::size_t start = ++m_pos;
        while (m_pos < m_data.size() && m_data[m_pos] != '"' && !isLineEnd(m_data[m_pos])) ++m_pos;
        text = m_data.substr(start, m_pos - start);
        // What follows the closing quote up to the comma or line end is dropped.
        while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos])) ++m_pos;
    } else {
        const std::size_t start = m_pos;
        while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos])) ++m_pos;
        std::size_t end = m_pos;
        while (end > start && isBlank(m_data[end - 1])) --end;
        text = m_data.substr(start, end - start);
    }
    consumeDelimiter();
    return text;
}

FreeField FieldReader::freeField() {
    skipBlanks();
    requireInput();
    FreeField field;
    if (m_data[m_pos] == '"') {
        field.text = textField();
        return field;
    }
    std::size_t end = m_pos;
    while (end < m_data.size() && m_data[end] != ',' && !isLineEnd(m_data[end]) &&
           !isBlank(m_data[end])) {
        ++end;
    }
    std::string_view token = m_data.substr(m_pos, end - m_pos);
    const char* begin = token.data();
    if (!token.empty() && *begin == '+') ++begin;
    double value = 0;
    auto result = std::from_chars(begin, token.data() + token.size(), value);
    if (!token.empty() && result.ec == std::errc() && result.ptr == token.data() + token.size()) {
        m_pos = end;
        finishNumber();
        field.isNumber = true;
        field.number = value;
        field.text = token;
        return field;
    }
    if (token.empty()) {
        // An empty field: reads as the number 0, like an empty numeric field.
        consumeDelimiter();
        field.isNumber = true;
        return field;
    }
    field.text = textField();
    return field;
}

}  // namespace kvt
