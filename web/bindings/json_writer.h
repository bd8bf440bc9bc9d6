#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The small pieces of JSON that the bindings write beyond the command's own
// answers: objects of numbers, truth values, strings and lists of numbers,
// written straight into a string.
class CJsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  // A member's key; the value follows.
  void Key(std::string_view key);
  void Number(std::int64_t value);
  void Real(double value);  // the shortest text that reads back as it
  void Bool(bool value);
  void String(std::string_view text);
  void Null();
  // Text that is JSON already, such as the command's answer.
  void Raw(std::string_view json);

  [[nodiscard]] const std::string& Text() const { return m_text; }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void BeforeValue();

  std::string m_text;
  bool m_bFirst = true;      // nothing written yet in the innermost object or array
  bool m_bAfterKey = false;  // a key was written, its value is next
};
