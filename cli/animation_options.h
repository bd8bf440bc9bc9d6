#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct CommandOptions;

// The options that replay a request's search: --animate with --fps,
// --hold, --every, --loop and --no-loop, and --step for --png. Kept apart
// from the reading of the others, which hands them here.
class CAnimationOptionReader {
 public:
  using NextValue = std::function<std::optional<std::string_view>()>;

  // Reads the option `name` (with its value attached after "=", or else the
  // next argument) into `options`. False when `name` is none of these;
  // `error` is set when its value is bad.
  bool Read(std::string_view name, std::optional<std::string_view> attached, const NextValue& nextValue,
            CommandOptions& options, std::string& error);

  // Once every argument is read: whether the options go together. Returns
  // the error, or empty.
  [[nodiscard]] std::string CheckCombination(const CommandOptions& options) const;

 private:
  // The first option given that paces an animation, for the error when
  // there is none.
  std::string m_paceOption;
};

// The most expansions --step names: what a picture's strip can count.
inline constexpr std::size_t kMostStep = 2147483647;
