#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct CommandOptions;

// The options that choose the rules the textbook searches walk by:
// --moves, --corners, --diagonal and --cost. Kept apart from the reading of
// the others, which hands them here.
class CRulesOptionReader {
 public:
  using NextValue = std::function<std::optional<std::string_view>()>;

  // Reads the option `name` (with its value attached after "=", or else the
  // next argument) into the options' search rules. False when `name` is
  // none of these; `error` is set when its value is bad.
  bool Read(std::string_view name, std::optional<std::string_view> attached, const NextValue& nextValue,
            CommandOptions& options, std::string& error);

  // Once every argument is read: whether the rules go together and with
  // the search, and for jump point search its own rules where none were
  // given. Returns the error, or empty.
  [[nodiscard]] std::string Settle(CommandOptions& options) const;

 private:
  bool m_bGiven = false;
  bool m_bCornersGiven = false;
  bool m_bDiagonalGiven = false;
};
