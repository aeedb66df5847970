#include "ratfor/random_program.hpp"

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace mavo::test {
namespace {

using std::to_string;

constexpr int kDeepest = 4;

// The same piece of program in both languages.
struct Code {
  std::string ratfor;
  std::string c;
  bool is_open = false;  // An "else" or "until" that followed might be taken for a part of it.

  Code& operator+=(const Code& more) {
    ratfor += more.ratfor;
    c += more.c;
    is_open = more.is_open;
    return *this;
  }
  friend Code operator+(Code code, const Code& more) { return code += more; }
};

Code both(const std::string& text) { return {text, text}; }

// Where a statement stands.
struct Place {
  int depth = 0;
  bool may_break = false;
  bool may_next = false;

  Place inside() const { return {depth + 1, may_break, may_next}; }
  Place inside_loop() const { return {depth + 1, true, true}; }
  Place inside_switch() const { return {depth + 1, true, may_next}; }

  // Nested loops count with different variables.
  std::string counter() const { return "i" + to_string(depth); }
};

// The operands of + are evaluated in no fixed order, so no expression here makes two random
// choices: a seed means the same program to every compiler.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : random_(seed), auto_semi_((seed & 2) != 0) {
    options_ = (seed & 1) != 0 ? "-r9" : "-r";
    if (auto_semi_) options_ += " -r;";
    if ((seed & 4) != 0) options_ += " -rk";
    for (const char* option : {" -v", " --#"})
      if (one_in(2)) options_ += option;
  }

  RandomProgram program() {
    const Code body = statements({}, 8);
    const std::string variables = " s, i0, i1, i2, i3, i4";
    return {options_, "@m STEP(n) s = mod(s*31 + n, 10007)\n@m TEST(m,r) mod(s,m) < r\n",
            "program main\n{\n" + ended("integer" + variables) + ended("s = 1") + body.ratfor +
                "}\n" + modules_,
            "#include <stdio.h>\nint main(void) {\nint" + variables + ";\ns = 1;\n" + body.c +
                "return 0;\n}\n"};
  }

 private:
  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool one_in(std::size_t n) { return below(n) == 0; }

  std::string ended(const std::string& text) const { return text + (auto_semi_ ? "\n" : ";\n"); }
  Code simple(const std::string& ratfor, const std::string& c) const {
    return {ended(ratfor), c + ";\n"};
  }

  static Code block(const Code& inner) { return both("{\n") + inner + both("}\n"); }

  Code step(const std::string& amount) const {
    return simple("STEP(" + amount + ")", "s = (s*31 + " + amount + ") % 10007");
  }
  Code print() const { return simple("print *, s", "printf(\"%d\\n\", s)"); }

  Code condition() {
    const std::string modulus = to_string(2 + below(4));
    const std::string bound = to_string(1 + below(2));
    return {one_in(2) ? "TEST(" + modulus + "," + bound + ")" : "mod(s," + modulus + ") < " + bound,
            "s % " + modulus + " < " + bound};
  }

  Code remark() {
    switch (below(12)) {
      case 0: return {"/* a comment */\n", ""};
      case 1: return {"\n", ""};
      default: return {};
    }
  }

  Code in_module(const Code& code) {
    const std::string name = "@<Piece " + to_string(++module_count_) + " of it@>";
    modules_ += "@ \n" + name + "=\n" + code.ratfor;
    return {name + "\n", code.c, code.is_open};
  }

  Code statements(Place place, int count) {
    Code code;
    while (count-- > 0) {
      code += remark();
      if (one_in(2)) code += step(to_string(below(100))) + print();
      code += statement(place);
    }
    return code;
  }

  // One statement, which needs no braces to be the body of a construct.
  Code statement(Place place) {
    const Code code = place.depth > kDeepest ? leaf(place) : any_statement(place);
    return one_in(12) ? in_module(code) : code;
  }

  Code any_statement(Place place) {
    switch (below(12)) {
      case 0:
      case 1: return conditional(place);
      case 2: return while_loop(place);
      case 3: return repeat_loop(place);
      case 4: return do_loop(place);
      case 5: return for_loop(place);
      case 6:
      case 7: return switch_statement(place);
      case 8: return unrolled(place);
      default: return leaf(place);
    }
  }

  Code leaf(Place place) {
    if (place.may_break && one_in(5)) return simple("break", "break");
    if (place.may_next && one_in(5)) return simple("next", "continue");
    return one_in(2) ? print() : step(to_string(below(100)));
  }

  Code body(Place place) {
    const Code before = remark();
    return before + (one_in(2) ? statement(place) : block(statements(place, below(3))));
  }

  Code conditional(Place place) {
    Code code = both("if (") + condition() + both(")\n");
    for (bool last = false; !last;) {
      const Code branch = body(place.inside());
      if (one_in(3)) {
        code += branch;
        break;
      }
      code += branch.is_open ? block(branch) : branch;
      code += remark();
      last = one_in(2);
      if (last) {
        code += both("else\n") + body(place.inside());
      } else {
        code += {one_in(2) ? "else if (" : "elseif (", "else if ("};
        code += condition() + both(")\n");
      }
    }
    code.is_open = true;
    return code;
  }

  // The counter steps first, so that "next" cannot keep the loop from ending.
  Code counted_block(Place place, const Code& exit = {}) {
    const std::string count = place.counter() + " += 1";
    return block(simple(count, count) + exit + statements(place.inside_loop(), 1 + below(2)));
  }
  Code with_counter(Place place, const Code& loop) const {
    const std::string reset = place.counter() + " = 0";
    return block(simple(reset, reset) + loop);
  }
  Code break_when_counted(Place place) const {
    return both("if (" + place.counter() + " > 3)\n") + simple("break", "break");
  }

  Code while_loop(Place place) {
    const std::string head = "while (" + place.counter() + " < 3)\n";
    const Code opening{one_in(4) ? "do " + head : head, head};
    return with_counter(place, opening + counted_block(place));
  }

  Code repeat_loop(Place place) {
    if (one_in(3)) {
      return with_counter(
          place, Code{"repeat\n", "for (;;)\n"} + counted_block(place, break_when_counted(place)));
    }
    Code loop = Code{"repeat\n", "do\n"} + counted_block(place);
    loop += remark();
    const std::string done = place.counter() + " >= 3";
    return with_counter(place, loop + simple("until (" + done + ")", "while (!(" + done + "))"));
  }

  Code do_loop(Place place) {
    const std::string i = place.counter();
    return Code{ended("do " + i + " = 1, 3"),
                "for (" + i + " = 1; " + i + " <= 3; ++" + i + ")\n"} +
           body(place.inside_loop());
  }

  Code for_loop(Place place) {
    const std::string i = place.counter();
    if (one_in(4)) {
      return both("for (" + i + " = 0; ; )\n") + counted_block(place, break_when_counted(place));
    }
    return both("for (" + i + " = 0; " + i + " < 3; " + i + "++)\n") + body(place.inside_loop());
  }

  Code unrolled(Place place) {
    const std::string k = "k" + to_string(place.depth);
    const Code round = step(k) + statement(place.inside());
    const auto copy = [&](int value) {
      return "{ const int " + k + " = " + to_string(value) + ";\n" + round.c + "}\n";
    };
    return block({"$DO(" + k + ", 5, 2, -3)\n{\n" + round.ratfor + "}\n", copy(5) + copy(2)});
  }

  // Some of the values that the switch can have, and perhaps the default, in any order.
  std::vector<std::string> case_heads(int stride, int offset) {
    std::vector<std::string> heads;
    for (int i = 0; i < 5; ++i)
      if (!one_in(3)) heads.push_back("case " + to_string(i * stride - offset) + ":\n");
    if (!one_in(3)) heads.emplace_back("default:\n");
    for (std::size_t i = heads.size(); i > 1; --i)
      std::swap(heads[i - 1], heads[static_cast<std::size_t>(below(i))]);
    return heads;
  }

  Code switch_statement(Place place) {
    const int stride = one_in(2) ? 1 : 50;
    const int offset = below(3);
    const std::string scale = "*" + to_string(stride) + " - " + to_string(offset);
    const Code value{"mod(s,5)" + scale, "s % 5" + scale};

    Code cases;
    for (const std::string& head : case_heads(stride, offset)) {
      cases += {head, head + ";\n"};
      cases += statements(place.inside_switch(), below(2));
      if (one_in(3)) cases += step("1") + print();
      if (one_in(2)) cases += simple("break", "break");
    }
    if (one_in(2)) return both("switch (") + value + both(")\n") + block(cases);
    const std::string i = place.counter();
    return block(simple(i + " = " + value.ratfor, i + " = " + value.c) +
                 both("switch (" + i + ")\n") + block(cases));
  }

  std::mt19937 random_;
  bool auto_semi_;
  std::string options_;
  std::string modules_;
  int module_count_ = 0;
};

}  // namespace

RandomProgram random_program(std::uint32_t seed) { return Generator(seed).program(); }

}  // namespace mavo::test
