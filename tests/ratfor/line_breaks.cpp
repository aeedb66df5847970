#include "ratfor/line_breaks.hpp"

#include <regex>

namespace mavo::test {
namespace {

// A name, a number or a dot operator; a string, a comment or a module's name; an operator of
// several characters; or any other character. ",," stands in a call that gfortran is to reject,
// which has as many tokens as the call that it stands for.
const std::regex kToken(R"re((\s*)([A-Za-z0-9_.$]+|"[^"]*"|/\*.*?\*/|@<.*?@>|)re"
                        R"re([-+*/=!<>]=|\+\+|--|&&|\|\||\(/|/\)|,,|\S))re");

// "++" and "--" end a statement, though they end in an operator's character.
bool goes_on_after(const std::string& token) {
  if (token == "++" || token == "--") return false;
  return std::string_view("&(*+,-:<=>[\\^{|").find(token.back()) != std::string_view::npos;
}

}  // namespace

std::string broken_over_lines(std::string_view code, GoesOn goes_on, int odds, std::mt19937& random,
                              std::string_view indent) {
  using Tokens = std::regex_iterator<std::string_view::const_iterator>;
  std::string laid_out;
  std::string last;
  for (Tokens token(code.begin(), code.end(), kToken), end; token != end; ++token) {
    const bool may_break = !last.empty() && (goes_on == GoesOn::anywhere || goes_on_after(last));
    if (may_break && odds > 0 && random() % static_cast<unsigned>(odds) == 0) {
      laid_out += '\n';
      laid_out += indent;
    } else {
      laid_out += (*token)[1].str();
    }
    last = (*token)[2].str();
    laid_out += last;
  }
  return laid_out;
}

}  // namespace mavo::test
