#pragma once

// Standard library features that older standard libraries lack, in one
// place: each is the standard's own where the library has it, and a small
// fallback of ours where it does not (libc++ 13 and 14, as emscripten's
// toolchain on Debian 12 brings, have neither make_unique_for_overwrite nor
// from_chars and to_chars for double). Nothing here adds a name to std.
// The fallbacks are public, so that a test can set them beside the
// library's own wherever the library has them.

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

// An array whose elements are left uninitialised, for buffers that are
// written before they are read.
template <typename Array>
  requires std::is_unbounded_array_v<Array>
[[nodiscard]] std::unique_ptr<Array> MakeUniqueForOverwrite(std::size_t count) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
  return std::make_unique_for_overwrite<Array>(count);
#else
  return std::unique_ptr<Array>(new std::remove_extent_t<Array>[count]);
#endif
}

namespace library_fallback {

// The C library's conversions follow the locale's decimal point; ours are
// always written and read with '.', as std::from_chars and std::to_chars are.
inline char LocaleDecimalPoint() {
  const std::lconv* conventions = std::localeconv();
  return conventions != nullptr && conventions->decimal_point != nullptr && conventions->decimal_point[0] != '\0'
             ? conventions->decimal_point[0]
             : '.';
}

inline void ToDecimalPoint(std::string& text, char from, char to) {
  for (char& c : text) {
    if (c == from) c = to;
  }
}

inline bool StartsWithNoCase(const char* first, const char* last, const char* word) {
  const std::size_t length = std::strlen(word);
  if (static_cast<std::size_t>(last - first) < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if ((first[i] | 0x20) != word[i]) return false;
  }
  return true;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What std::from_chars(first, last, value) reads in the general format: an
// optional minus sign, then "inf", "infinity" or "nan" (with an optional
// parenthesised tail), or digits with an optional point and exponent.
inline std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
  const char* at = first;
  bool negative = false;
  if (at != last && *at == '-') {
    negative = true;
    ++at;
  }
  if (StartsWithNoCase(at, last, "inf")) {
    at += StartsWithNoCase(at, last, "infinity") ? 8 : 3;
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {at, std::errc()};
  }
  if (StartsWithNoCase(at, last, "nan")) {
    at += 3;
    if (at != last && *at == '(') {
      const char* close = at + 1;
      while (close != last && (IsDigit(*close) || ((*close | 0x20) >= 'a' && (*close | 0x20) <= 'z') || *close == '_')) {
        ++close;
      }
      if (close != last && *close == ')') at = close + 1;
    }
    value = negative ? -std::nan("") : std::nan("");
    return {at, std::errc()};
  }
  const char* digits = at;
  std::size_t count = 0;
  while (at != last && IsDigit(*at)) {
    ++at;
    ++count;
  }
  if (at != last && *at == '.') {
    ++at;
    while (at != last && IsDigit(*at)) {
      ++at;
      ++count;
    }
  }
  if (count == 0) return {first, std::errc::invalid_argument};
  if (at != last && (*at | 0x20) == 'e') {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    if (exponent != last && IsDigit(*exponent)) {
      while (exponent != last && IsDigit(*exponent)) ++exponent;
      at = exponent;
    }
  }
  std::string text(digits, at);
  ToDecimalPoint(text, '.', LocaleDecimalPoint());
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  // The C library also says ERANGE for a subnormal result, which
  // from_chars reads; only a value beyond the range either way is out of it.
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {at, std::errc::result_out_of_range};
  value = negative ? -read : read;
  return {at, std::errc()};
}

// Writes `text` into [first, last), or says that it does not fit.
inline std::to_chars_result Written(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// What std::to_chars(first, last, value, std::chars_format::fixed, decimals) writes.
inline std::to_chars_result FormatFixed(char* first, char* last, double value, int decimals) {
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
  text.pop_back();
  ToDecimalPoint(text, LocaleDecimalPoint(), '.');
  return Written(first, last, text);
}

// What std::to_chars(first, last, value) writes: the fewest significant
// digits that read back as `value`, in plain or exponent notation,
// whichever is shorter (plain on a tie), the exponent with at least two
// digits.
inline std::to_chars_result FormatShortest(char* first, char* last, double value) {
  if (std::isnan(value)) return Written(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value)) return Written(first, last, value < 0 ? "-inf" : "inf");
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return Written(first, last, sign + "0");
  const char point = LocaleDecimalPoint();
  // The correctly rounded p-digit decimal is the nearest of p digits, so
  // the first p at which it reads back is the shortest form.
  std::string digits;
  int exponent = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    std::string text = buffer;
    ToDecimalPoint(text, point, '.');
    std::string local = buffer;
    if (std::strtod(local.c_str(), nullptr) == std::fabs(value) || precision == 17) {
      const std::size_t e = text.find('e');
      exponent = std::atoi(text.c_str() + e + 1);
      for (std::size_t i = 0; i < e; ++i) {
        if (IsDigit(text[i])) digits += text[i];
      }
      break;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const auto count = static_cast<int>(digits.size());
  std::string plain;
  if (exponent >= count - 1) {
    plain = digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
  } else if (exponent >= 0) {
    plain = digits;
    plain.insert(static_cast<std::size_t>(exponent) + 1, 1, '.');
  } else {
    plain = "0.";
    plain.append(static_cast<std::size_t>(-exponent - 1), '0');
    plain += digits;
  }
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string scientific(1, digits[0]);
  if (count > 1) {
    scientific += '.';
    scientific.append(digits, 1);
  }
  scientific += power;
  if (scientific.size() < plain.size()) return Written(first, last, sign + scientific);
  if (exponent >= count) {
    // A whole number beyond the shortest digits is written with every
    // digit of its exact value, as printf's %f writes it.
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
    plain = whole;
  }
  return Written(first, last, sign + plain);
}

}  // namespace library_fallback

// std::from_chars for a double, in the general format.
[[nodiscard]] inline std::from_chars_result ParseDouble(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return library_fallback::ParseDouble(first, last, value);
#endif
}

// std::to_chars for a double: the shortest text that reads back as it.
[[nodiscard]] inline std::to_chars_result FormatShortest(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return library_fallback::FormatShortest(first, last, value);
#endif
}

// std::to_chars for a double in fixed notation with `decimals` digits after the point.
[[nodiscard]] inline std::to_chars_result FormatFixed(char* first, char* last, double value, int decimals) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
#else
  return library_fallback::FormatFixed(first, last, value, decimals);
#endif
}
