#include "extractor/macros/arguments.hpp"

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "extractor/macros/buffer.hpp"
#include "extractor/macros/diagnostics.hpp"
#include "extractor/macros/macro_text.hpp"
#include "extractor/name_spellings.hpp"
#include "extractor/token_store.hpp"
#include "extractor/tokens.hpp"

namespace mavo {
namespace {

std::size_t max_margs = 0;

void report_unclosed(NameNumber name) {
  macro_err(Chain::shown, "! No ')' in call to macro \"%s\"", name_of(name));
}

// Steps to the next token that may have a part in the shape of a list; false if there is none.
inline bool skip_to_punctuation(std::string_view& text) {
  static constexpr PlainTokens kPunctuation([](char c) { return is_one_of(c, ",()[]`#"); });
  while (!text.empty() && !kPunctuation.contains(text.front()))
    text.remove_prefix(at_identifier(text) ? 2 : first_unit(text).size());
  return !text.empty();
}

// Steps over a parenthesised list; false if `text` ends inside it.
bool skip_list(std::string_view& text) {
  std::size_t depth = 0;
  while (skip_to_punctuation(text)) {
    const char first = take_token(text).front();
    if (first == '(') ++depth;
    if (first == ')' && --depth == 0) return true;
  }
  return false;
}

// Follows the punctuation of one argument list, after its '('.
class Separators {
 public:
  // Whether the punctuation at `mark` ends an argument; `rest` is what comes after it.
  bool ends_argument(const char* mark, std::string_view& rest) {
    switch (*mark) {
      case ',': return !quoted_ && parentheses_ == 1 && brackets_ == 0;
      case ')': return --parentheses_ == 0 && !quoted_;
      case '(': ++parentheses_; break;
      case '[': ++brackets_; break;
      case ']': close_bracket(); break;
      case '`':
        quoted_ = !quoted_;
        macro_buffer.erase(mark);
        break;
      case '#':
        if (rest.starts_with(',')) {
          macro_buffer.erase(mark);
          rest.remove_prefix(1);
        }
        break;
      default: break;
    }
    return false;
  }

 private:
  void close_bracket() {
    if (brackets_ == 0) return macro_err(Chain::shown, "Unexpected ']' in macro argument");
    --brackets_;
  }

  int parentheses_ = 1;
  int brackets_ = 0;
  bool quoted_ = false;
};

}  // namespace

void ini_arguments() { max_margs = row_count("ma"); }

void args_to_macrobuf(NameNumber name, std::string_view& unread) {
  // A macro with variable arguments may stand alone. Whatever follows it then stays where it is.
  if (!unread.starts_with('(')) {
    if (mac_lookup(name)->var_args) return;
    if (unread.empty()) report_unclosed(name);
    if (unread.starts_with(')'))
      macro_err(Chain::shown, "! Missing '(' in call to macro \"%s\"", name_of(name));
    return;
  }
  const char* const start = unread.data();
  if (!skip_list(unread)) report_unclosed(name);
  macro_buffer.append({start, unread.data()}, "arg to macrobuf");
}

void get_margs0(NameNumber name, std::string_view& text, std::vector<std::string_view>& list) {
  if (!text.starts_with('(')) return;
  std::string_view rest = text.substr(1);

  Separators separators;
  const char* start = rest.data();
  while (skip_to_punctuation(rest)) {
    const char* const mark = rest.data();
    rest.remove_prefix(1);
    if (!separators.ends_argument(mark, rest)) continue;
    list.emplace_back(start, mark);
    if (list.size() > max_margs) mac_args(name);
    if (*mark == ')') break;
    start = rest.data();
  }
  text = rest;
}

void chk_args(std::string_view function, std::size_t expected, Arguments args) {
  if (args.count() == expected) return;
  macro_err(Chain::hidden, "Built-in macro %s should be called with %d argument(s), not %d",
            function, expected, args.count());
}

bool expect_literal(std::string_view function, std::string_view argument) {
  if (!argument.empty() && first_unit(argument).is_literal()) return true;
  macro_err(Chain::shown, "Argument of \"%s\" must be constant or string", function);
  return false;
}

}  // namespace mavo
