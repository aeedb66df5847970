// Finding the name that a typedef declares, without parsing C.
//
// After "struct", "union" or "enum" and one more word, which is the old type, it is the first
// identifier outside braces that is not a reserved word. A header that two others include is read
// twice: there the name is a type already, and no other name may take its place.

#pragma once

#include "core/names.hpp"
#include "formatter/scan/codes.hpp"

namespace mavo {

// Is given the tokens that follow "typedef", one at a time, until it has finished.
class TypedefScan {
 public:
  // Where the tokens come from. In a header, only the two names that make the typedef count.
  enum class Source { document, header };

  explicit TypedefScan(Source source) : source_(source) {}
  TypedefScan(const TypedefScan&) = delete;
  TypedefScan& operator=(const TypedefScan&) = delete;
  ~TypedefScan();

  void take(Code token);
  bool has_finished() const { return stage_ == Stage::finished; }

 private:
  enum class Stage { old_type, new_name, rest, finished };

  void take_identifier();

  Source source_;
  Stage stage_ = Stage::old_type;
  int depth_ = 0;
  const NAME_ENTRY* old_type_ = nullptr;  // Or the "struct" of one that has no name.
};

}  // namespace mavo
