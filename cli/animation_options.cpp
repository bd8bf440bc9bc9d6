/*
 * Reads the command-line options that replay a search, one option at a time, and afterwards judges
 * whether they fit together. Read's result says only whether the name belongs here: a bad value
 * still returns true, with `error` filled and the option's field left as it was. Read also keeps
 * the name of a pacing option for CheckCombination, so one reader object has to see every argument
 * before that check runs.
 */
#include "cli/animation_options.h"

#include "cli/options.h"
#include "cli/output_text.h"
#include "cli/search_options.h"

namespace {

// A decimal number from `least` to `most`, written as a weight is.
std::optional<double> ReadNumber(std::string_view text, double least, double most) {
  const std::optional<double> number = ReadWeight(text);
  // Both ends are accepted, so "--hold 0" passes.
  if (!number || *number < least || *number > most) return std::nullopt;
  return number;
}

std::string NumberText(double number) { return WeightText(number); }

}  // namespace

bool CAnimationOptionReader::Read(std::string_view name, std::optional<std::string_view> attached,
                                  const NextValue& nextValue, CommandOptions& options, std::string& error) {
  // These two are settled before nextValue can be called, so the argument after them is left
  // alone. When both are given, the last one wins.
  if (name == "--loop" || name == "--no-loop") {
    if (attached) {
      error = "option " + std::string(name) + " takes no value";
    } else {
      options.pace.loop = name == "--loop";
      if (m_paceOption.empty()) m_paceOption = name;
    }
    return true;
  }
  const char* what = name == "--animate"                   ? "a FILE"
                     : name == "--fps"                     ? "a number N"
                     : name == "--hold"                    ? "a number of SECONDS"
                     : name == "--every" || name == "--step" ? "a number K"
                                                             : nullptr;
  // Leaving before nextValue is called keeps the next argument for whoever reads this option.
  if (what == nullptr) return false;
  // "--fps=12" leaves the next argument untouched, and "--fps=" is an error rather than a reason
  // to take it.
  const std::optional<std::string_view> value = attached ? attached : nextValue();
  if (!value || value->empty()) {
    error = "option " + std::string(name) + " needs " + what;
    return true;
  }
  // --step is left out because it depends on --png, not on --animate.
  if (name != "--animate" && name != "--step" && m_paceOption.empty()) m_paceOption = name;
  using Pace = AnimationPace;
  if (name == "--animate") {
    options.animatePath = std::string(*value);
  } else if (name == "--fps") {
    if (const std::optional<double> fps = ReadNumber(*value, Pace::kFewestFramesPerSecond, Pace::kMostFramesPerSecond)) {
      options.pace.framesPerSecond = *fps;
    } else {
      error = "--fps " + QuotedForMessage(*value) + " is not a number of frames a second from " +
              NumberText(Pace::kFewestFramesPerSecond) + " to " + NumberText(Pace::kMostFramesPerSecond);
    }
  } else if (name == "--hold") {
    if (const std::optional<double> hold = ReadNumber(*value, 0, Pace::kLongestHoldSeconds)) {
      options.pace.holdSeconds = *hold;
    } else {
      error = "--hold " + QuotedForMessage(*value) + " is not a number of seconds from 0 to " +
              NumberText(Pace::kLongestHoldSeconds);
    }
  } else if (name == "--every") {
    if (const std::optional<std::size_t> every = ReadWholeNumber(*value, 1, Pace::kMostEvery)) {
      options.pace.every = static_cast<std::int32_t>(*every);
    } else {
      error = "--every " + QuotedForMessage(*value) + " is not a whole number from 1 to " +
              std::to_string(Pace::kMostEvery);
    }
  } else if (const std::optional<std::size_t> step = ReadWholeNumber(*value, 0, kMostStep)) {
    // Only --step gets this far. Zero is a valid step, and CheckCombination tests whether a step
    // is present, not its value.
    options.step = step;
  } else {
    error = "--step " + QuotedForMessage(*value) + " is not a whole number of expansions from 0 to " +
            std::to_string(kMostStep);
  }
  return true;
}

std::string CAnimationOptionReader::CheckCombination(const CommandOptions& options) const {
  if (options.animatePath) {
    if (options.batch || options.survey) {
      return std::string("option --animate replays one request; it cannot be used with ") +
             (options.batch ? "--batch" : "--survey");
    }
  } else if (!m_paceOption.empty()) {
    // With "--fps 10 --hold 2" and no --animate, the message names --fps.
    return "option " + m_paceOption + " needs --animate FILE";
  }
  if (options.step) {
    if (options.survey) return "option --step draws one request; it cannot be used with --survey";
    if (!options.pngPath) return "option --step needs --png FILE";
  }
  return {};
}
