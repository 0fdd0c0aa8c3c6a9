#include <charconv>
#include <optional>
#include <vector>

#include "params/failures.h"
#include "params/formatted_file.h"
#include "params/line_ends_p.h"
#include "params/parameter_fields.h"
#include "params/text_file_reader_p.h"
#include "params/value_text.h"

namespace velmor {

namespace {

constexpr std::size_t kIntegerTokenLimit = 32;
constexpr std::size_t kRealTokenLimit = 64;

// The file as a stream of characters, read block by block.
class CharSource {
 public:
  explicit CharSource(TextFileReader& file) : file_(file), block_(TextFileReader::kBlockSize) {}

  // The next character, or -1 at the end of the file.
  int Peek() {
    if (position_ == end_ && !Fill()) return -1;
    return static_cast<unsigned char>(block_[position_]);
  }
  void Advance() { ++position_; }

  // Skips up to and including the next line end: a CR LF, a CR or a LF.
  void SkipLine() {
    for (;;) {
      if (position_ == end_ && !Fill()) return;
      const char* const from = block_.data() + position_;
      const char* const stop = FindLineEnd(from, block_.data() + end_);
      position_ += static_cast<std::size_t>(stop - from);
      if (position_ != end_) {
        const bool cr = *stop == '\r';
        Advance();
        if (cr && Peek() == '\n') Advance();
        return;
      }
    }
  }

 private:
  bool Fill() {
    position_ = 0;
    end_ = file_.Read(block_.data(), block_.size());
    return end_ > 0;
  }

  TextFileReader& file_;
  std::vector<char> block_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
};

// Passes over every character of code 32 or less, across line ends; then the token up to
// the next such character, at most `limit` characters. Empty at the end of the file.
std::string NextToken(CharSource& in, std::size_t limit) {
  int c;
  while ((c = in.Peek()) != -1 && c <= 32) in.Advance();
  std::string token;
  while (token.size() < limit && (c = in.Peek()) != -1 && c > 32) {
    token += static_cast<char>(c);
    in.Advance();
  }
  return token;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The power of ten of the first significant digit, near enough to tell a value too large
// for a double from one too small.
long long RoughDecimalExponent(std::string_view mantissa, long long exponent) {
  const std::size_t point = mantissa.find('.');
  const std::string_view integer = mantissa.substr(0, point);
  const std::size_t first = integer.find_first_not_of('0');
  if (first != std::string_view::npos) {
    return static_cast<long long>(integer.size() - first - 1) + exponent;
  }
  if (point == std::string_view::npos) return 0;
  const std::size_t significant = mantissa.substr(point + 1).find_first_not_of('0');
  if (significant == std::string_view::npos) return 0;
  return exponent - static_cast<long long>(significant) - 1;
}

// A real token: sign, digits, '.', digits, then 'E', sign, at least one digit; the point is
// always '.'. Empty when the token is no valid real; throws on a value beyond a double.
std::optional<double> RealTokenValue(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const std::size_t mantissaBegin = i;
  if (i == token.size()) return std::nullopt;
  bool digits = false;
  for (; i < token.size() && IsDigit(token[i]); ++i) digits = true;
  if (i < token.size() && token[i] == '.') {
    for (++i; i < token.size() && IsDigit(token[i]); ++i) digits = true;
  }
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
      negativeExponent = token[i++] == '-';
    }
    if (i == token.size() || !IsDigit(token[i])) return std::nullopt;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (token[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != token.size()) return std::nullopt;
  if (!digits) return negative ? -0.0 : 0.0;  // a lone '.' reads as 0

  // The checked token without its '+', which from_chars does not take.
  const std::string_view number = token.substr(negative ? 0 : mantissaBegin);
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    const auto mantissa = token.substr(mantissaBegin, mantissaEnd - mantissaBegin);
    if (RoughDecimalExponent(mantissa, exponent) > 0) throw OverflowError();
    return negative ? -0.0 : 0.0;  // below the smallest double
  }
  if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> IntegerTokenValue(std::string_view token) {
  if (token.empty()) return std::nullopt;
  try {
    return TextToInt(token);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// Reads one line's value by its kind into its field. A failure is raised only after the rest
// of the line has been passed over.
class LineReader {
 public:
  explicit LineReader(CharSource& in) : in_(in) {}

  void Real(double& field) {
    const std::string token = NextToken(in_, kRealTokenLimit);
    std::optional<double> value = 0.0;
    bool overflow = false;
    if (!token.empty()) {
      try {
        value = RealTokenValue(token);
      } catch (const OverflowError&) {
        overflow = true;
      }
    }
    in_.SkipLine();
    if (overflow) throw OverflowError();
    if (!value) throw FileAccessError(kInvalidNumericInput);
    field = *value;
  }

  void Integer(std::int32_t& field) {
    const std::string token = NextToken(in_, kIntegerTokenLimit);
    const std::optional<std::int32_t> value = token.empty() ? 0 : IntegerTokenValue(token);
    in_.SkipLine();
    if (!value) throw FileAccessError(kInvalidNumericInput);
    field = *value;
  }

  // Up to the next CR or LF, leading blanks included, cut to the capacity.
  void String(std::string& field, std::size_t capacity) {
    std::string text;
    // Enough bytes for `capacity` characters of any encoding; the line's rest is skipped.
    const std::size_t byteLimit = capacity * 4;
    int c;
    while (text.size() < byteLimit && (c = in_.Peek()) != -1 && !IsLineEnd(static_cast<char>(c))) {
      text += static_cast<char>(c);
      in_.Advance();
    }
    in_.SkipLine();
    field = FitToCapacity(text, capacity);
  }

 private:
  CharSource& in_;
};

void ReadFormatted(TRunParameters& params, TextFileReader& file) {
  CharSource source(file);
  LineReader line(source);
  for (const FieldInfo* field : FormattedLines()) {
    switch (KindOf(*field)) {
      case ValueKind::Integer:
        line.Integer(params.*std::get<IntMember>(field->member));
        break;
      case ValueKind::Real:
        line.Real(params.*std::get<RealMember>(field->member));
        break;
      case ValueKind::String:
        line.String(params.*std::get<StringMember>(field->member), field->capacity);
        break;
    }
  }
  file.Close();
}

}  // namespace

void ReadFormattedFile(TRunParameters& params, const std::string& filename) {
  TextFileReader file(filename);
  ReadFormatted(params, file);
}

void ReadFormattedBytes(TRunParameters& params, std::string_view bytes) {
  TextFileReader file(TextFileReader::InMemory{bytes});
  ReadFormatted(params, file);
}

}  // namespace velmor
