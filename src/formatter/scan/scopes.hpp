// Stretches of input that both passes read by rules of their own.

#pragma once

#include "core/input/state.hpp"
#include "core/language_switch.hpp"
#include "core/params.hpp"
#include "core/scoped.hpp"
#include "formatter/scan/state.hpp"

namespace mavo {

// Takes up the options of the document or of a module. The input mode is the section's own affair.
inline void restore_options(const PARAMS& options) {
  const bool N_mode = params.N_mode;
  params = options;
  params.N_mode = N_mode;
  frz_params();
}

// Code between bars. It may switch the language or open a FORMAT statement; none of that outlasts
// the closing bar.
class InnerCode {
 public:
  InnerCode() = default;
  InnerCode(const InnerCode&) = delete;
  InnerCode& operator=(const InnerCode&) = delete;
  ~InnerCode() {
    params = params_;
    frz_params();
    parse_params = parse_params_;
  }

 private:
  PARAMS params_ = params;
  ParseParams parse_params_ = parse_params;
  Scoped<ParsingMode> mode_{parsing_mode, ParsingMode::inner};
  Scoped<bool> may_span_lines_{stop_at_line_end, false};
};

// The arguments of a command are names, strings and operators even in a section of TeX code, where
// they are therefore read as C.
class TeXAsC {
 public:
  TeXAsC() {
    if (was_TeX_) params.language = Language::c;
  }
  TeXAsC(const TeXAsC&) = delete;
  TeXAsC& operator=(const TeXAsC&) = delete;
  ~TeXAsC() {
    if (!was_TeX_) return;
    params.language = Language::tex;
    params.lan_no = lan_num(Language::tex);
  }

 private:
  bool was_TeX_ = params.language == Language::tex;
};

}  // namespace mavo
