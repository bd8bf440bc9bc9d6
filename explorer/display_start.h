#pragma once

// Watches the start of Qt's window system for the life of the object. Qt
// ends a program whose platform cannot start with abort(): a signal, a
// core file and advice to reinstall. Meanwhile such a failure writes one
// line naming what Qt said and what to set, and ends with exit code 1.
class CDisplayStart {
 public:
  CDisplayStart();
  ~CDisplayStart();
  CDisplayStart(const CDisplayStart&) = delete;
  CDisplayStart& operator=(const CDisplayStart&) = delete;
};

inline constexpr int kExitNoDisplay = 1;
