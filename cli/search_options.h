#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct CommandOptions;

// The options that choose the search and how much it is asked: --search,
// --estimate and --weight, --compare, and --survey with --from, --csv and
// --jobs. Kept apart from the reading of the others, which hands them here.
class CSearchOptionReader {
 public:
  using NextValue = std::function<std::optional<std::string_view>()>;

  // Reads the option `name` (with its value attached after "=", or else the
  // next argument) into `options`. False when `name` is none of these;
  // `error` is set when its value is bad.
  bool Read(std::string_view name, std::optional<std::string_view> attached, const NextValue& nextValue,
            CommandOptions& options, std::string& error);

  // Once every argument is read: whether the options go together. Returns
  // the error, or empty.
  [[nodiscard]] std::string CheckCombination(const CommandOptions& options,
                                             std::span<const std::string_view> positions) const;

 private:
  bool m_bEstimateGiven = false;
  bool m_bWeightGiven = false;
};

// A whole number as a user writes it, digits only, from `least` to
// `most`; nothing for anything else.
[[nodiscard]] std::optional<std::size_t> ReadWholeNumber(std::string_view text, std::size_t least, std::size_t most);

// The most threads --jobs takes.
inline constexpr std::size_t kMostJobs = 1024;
