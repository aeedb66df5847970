#include "ratfor/random_program.hpp"

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ratfor/line_breaks.hpp"

namespace mavo::test {
namespace {

using std::to_string;

constexpr int kDeepest = 4;
constexpr const char* kCounters = " i0, i1, i2, i3, i4";  // Each unit has its own.

// The same piece of program in both languages.
struct Code {
  std::string ratfor;
  std::string c;
  bool is_open = false;  // An "else" or "until" that followed might be taken for a part of it.

  // What C alone has leaves the Ratfor as open as it was.
  Code& operator+=(const Code& more) {
    if (!more.ratfor.empty()) is_open = more.is_open;
    ratfor += more.ratfor;
    c += more.c;
    return *this;
  }
  friend Code operator+(Code code, const Code& more) { return code += more; }
};

Code both(const std::string& text) { return {text, text}; }
Code only_c(const std::string& text) { return {"", text}; }

// A loop or a switch with a construct name, which "break" and "next" may give. In C such a jump is
// a goto, to the end of the body or to just behind the construct.
struct Named {
  std::string name;
  bool is_loop = false;
};

std::string next_label(const std::string& name) { return name.empty() ? "" : "next_" + name; }
std::string break_label(const std::string& name) { return name.empty() ? "" : "break_" + name; }

// In C, a named construct is a block that ends with the place behind it.
Code ended_as(const std::string& name, Code code) {
  if (!name.empty()) code.c = "{\n" + code.c + break_label(name) + ":;\n}\n";
  return code;
}

enum class Unit { main, subroutine, function };

// Where a statement stands.
struct Place {
  Unit unit = Unit::main;
  int depth = 0;
  bool may_break = false;
  bool may_next = false;
  bool may_name = true;  // A text that is copied would repeat its names and labels.
  std::vector<Named> named{};
  std::vector<std::string> exits{};  // Labels just behind the constructs around.

  Place inside() const {
    Place place = *this;
    ++place.depth;
    return place;
  }
  Place inside_loop(const std::string& name) const { return around({name, true}, true); }
  Place inside_switch(const std::string& name) const { return around({name, false}, may_next); }
  Place copied() const {
    Place place = inside();
    place.may_name = false;
    return place;
  }

  // Nested loops count with different variables.
  std::string counter() const { return "i" + to_string(depth); }

 private:
  Place around(const Named& construct, bool next) const {
    Place place = inside();
    place.may_break = true;
    place.may_next = next;
    if (!construct.name.empty()) place.named.push_back(construct);
    return place;
  }
};

// The operands of + are evaluated in no fixed order, so no expression here makes two random
// choices: a seed means the same program to every compiler. Where the lines of a statement end is
// chosen apart, so that it changes nothing else.
class Generator {
 public:
  explicit Generator(std::uint32_t seed)
      : random_(seed),
        is_90_((seed & 1) != 0),
        auto_semi_((seed & 2) != 0),
        layout_(~seed),
        goes_on_(auto_semi_ ? GoesOn::after_operators : GoesOn::anywhere) {
    const int kLineOdds[] = {0, 3, 8};  // Of a line end between two tokens of a statement.
    line_odds_ = kLineOdds[layout_() % std::size(kLineOdds)];
    options_ = is_90_ ? "-r9" : "-r";
    if (auto_semi_) options_ += " -r;";
    if ((seed & 4) != 0) {
      options_ += " -rk";
    } else if (one_in(2)) {
      // Echo comments for some constructs only.
      std::string letters;
      for (const char letter : std::string("wbnpdfihsctr"))
        if (one_in(2)) letters += letter;
      if (!letters.empty()) options_ += (one_in(2) ? " -rk" : " -rK") + letters;
    }
    for (const char* option : {" -v", " --#"})
      if (one_in(2)) options_ += option;
  }

  // The main program calls a subroutine and a function, which share the state with it.
  RandomProgram program() {
    Code code{"", "#include <stdio.h>\nint s;\n"};
    code += unit("subroutine sub(n)", "void sub(int n)", Unit::subroutine, 3);
    code += unit("integer function pick(n)", "int pick(int n)", Unit::function, 3);
    code += {"program main\n{\n", "int main(void) {\n"};
    code += simple(std::string("integer s, t, pick, v(4),") + kCounters,
                   std::string("int t, v[4] = {1, 2, 3, 4},") + kCounters);
    code += {ended("common /state/ s"), ""};
    code += simple("s = 1", "s = 1");
    code += {ended("v = (/1, 2, 3, 4/)"), ""};
    code += statements({}, 8);
    code += only_c("return 0;\n");
    code += both("}\n");
    return {options_, "@m STEP(n) s = mod(s*31 + n, 10007)\n@m TEST(m,r) mod(s,m) < r\n",
            code.ratfor + modules_, code.c};
  }

 private:
  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool one_in(std::size_t n) { return below(n) == 0; }

  // Code that goes on in the next line now and then, where the reader lets it.
  std::string broken(const std::string& code) {
    return broken_over_lines(code, goes_on_, line_odds_, layout_, "    ");
  }

  // A statement may end in a comment, and the next one may follow on the same line: with automatic
  // semicolons, after one that is typed. Without them lines are read as they stand, so '#' begins
  // no comment.
  std::string ended(const std::string& text) {
    const std::string code = broken(text);
    const std::string end = auto_semi_ ? "" : ";";
    switch (below(16)) {
      case 0: return code + end + (auto_semi_ ? " # a remark\n" : " /* a remark */ ");
      case 1: return code + end + " /* a remark */\n";
      default: break;
    }
    if (auto_semi_) return code + (layout_() % 4 == 0 ? "; " : "\n");
    return code + end + (one_in(4) ? " " : "\n");
  }
  Code simple(const std::string& ratfor, const std::string& c) {
    return {ended(ratfor), c + ";\n"};
  }

  // What parts a head or a brace from what follows.
  std::string gap() { return one_in(3) ? " " : "\n"; }
  Code head(const std::string& ratfor, const std::string& c) {
    return {broken(ratfor) + gap(), c + "\n"};
  }
  Code head(const std::string& text) { return head(text, text); }

  // A block whose C may end with a label.
  Code block(const Code& inner, const std::string& c_label = {}) {
    Code code = head("{") + inner;
    if (!c_label.empty()) code += only_c(c_label + ":;\n");
    return code + head("}");
  }

  // The name of a construct, if it gets one.
  std::string construct_name(const Place& place) {
    if (!is_90_ || !place.may_name || !one_in(3)) return {};
    return "n" + to_string(++name_count_);
  }
  static std::string labelled(const std::string& name, const std::string& text) {
    return name.empty() ? text : name + ": " + text;
  }

  Code step(const std::string& amount) {
    return simple("STEP(" + amount + ")", "s = (s*31 + " + amount + ") % 10007");
  }
  Code print() { return simple("print *, s", "printf(\"%d\\n\", s)"); }
  Code step_and_print(const std::string& amount) {
    const Code code = step(amount);
    return code + print();
  }

  // A condition, which may hold a comment or go on in the next line.
  Code condition() {
    const std::string modulus = to_string(2 + below(4));
    const std::string bound = to_string(1 + below(2));
    const std::string written = broken(one_in(2) ? "TEST(" + modulus + "," + bound + ")"
                                                 : "mod(s," + modulus + ") < " + bound);
    switch (below(8)) {
      case 0: return {"/* why */ " + written, "s % " + modulus + " < " + bound};
      case 1: return {written + " ||\ns < 0", "s % " + modulus + " < " + bound + " || s < 0"};
      default: return {written, "s % " + modulus + " < " + bound};
    }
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
    modules_ += "\n@ \n" + name + "=\n" + code.ratfor;
    return {name + "\n", code.c, code.is_open};
  }

  Code statements(const Place& place, int count) {
    Code code;
    while (count-- > 0) {
      code += remark();
      if (one_in(2)) code += step_and_print(to_string(below(100)));
      code += statement(place);
    }
    return code;
  }

  // One statement, which needs no braces to be the body of a construct.
  Code statement(const Place& place) {
    if (place.depth <= kDeepest && place.may_name && one_in(10)) return with_labels(place);
    const Code code = place.depth > kDeepest ? leaf(place) : any_statement(place);
    return one_in(12) ? in_module(code) : code;
  }

  // A construct with a label of the author's on it, and another behind it for jumps out of it.
  Code with_labels(const Place& place) {
    const std::string label = to_string(1000 + 2 * ++label_count_);
    const std::string exit = to_string(1001 + 2 * label_count_);
    Place inner = place;
    inner.exits.push_back(exit);
    Code code{label + " ", ""};
    code += any_statement(inner);
    code += simple(exit + " continue", "L" + exit + ":");
    return block(code);
  }

  Code any_statement(const Place& place) {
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

  Code unit(const std::string& ratfor, const std::string& c, Unit kind, int count) {
    Code code = both("\n") + Code{ratfor + "\n{\n", c + " {\n"};
    code += simple(std::string("integer n, s,") + kCounters, std::string("int") + kCounters);
    code += {ended("common /state/ s"), ""};
    code += statements({.unit = kind}, count);
    if (kind == Unit::function) code += simple("return (n)", "return n");
    return code + both("}\n");
  }

  // A jump out of the unit, or a call of another.
  Code call_or_return(const Place& place) {
    switch (place.unit) {
      case Unit::subroutine: return simple("return", "return");
      case Unit::function: return simple("return (s)", "return s");
      case Unit::main: break;
    }
    const std::string n = to_string(below(100));
    if (one_in(2)) return simple("call sub(" + n + ")", "sub(" + n + ")");
    Code code = head("{");
    code += simple("t = pick(" + n + ")", "t = pick(" + n + ")");
    code += step("t");
    return code + head("}");
  }

  // An assignment to the elements of an array that a mask chooses, and perhaps to the others.
  Code masked() {
    const std::string bound = to_string(below(5));
    const bool braced = one_in(2);
    Code code = head("where (v > " + bound + ")", "for (int j = 0; j < 4; ++j) {");
    code +=
        {braced ? "{ v = v - 1; }\n" : ended("v = v - 1"), "if (v[j] > " + bound + ") v[j] -= 1;"};
    switch (below(4)) {
      case 0: code += {"elsewhere " + ended("v = v + 1"), " else v[j] += 1;"}; break;
      case 1: code += {"else where " + ended("v = v + 1"), " else v[j] += 1;"}; break;
      case 2: code += {"else { v = 2*v }\n", " else v[j] *= 2;"}; break;
      default: break;
    }
    code += only_c("}\n");
    return code + simple("print *, v", "printf(\"%d %d %d %d\\n\", v[0], v[1], v[2], v[3])");
  }

  Code leaf(const Place& place) {
    if (one_in(8)) return call_or_return(place);
    if (is_90_ && place.unit == Unit::main && one_in(8)) return block(masked());
    if (!place.exits.empty() && one_in(6)) {
      const std::string& exit = place.exits[static_cast<std::size_t>(below(place.exits.size()))];
      return simple("goto " + exit, "goto L" + exit);
    }
    if (!place.named.empty() && one_in(4)) {
      const Named& target = place.named[static_cast<std::size_t>(below(place.named.size()))];
      if (target.is_loop && one_in(2))
        return simple("next " + target.name, "goto " + next_label(target.name));
      return simple("break " + target.name, "goto " + break_label(target.name));
    }
    if (place.may_break && one_in(5)) return simple("break", "break");
    if (place.may_next && one_in(5)) return simple("next", "continue");
    if (one_in(2)) return print();
    return step(to_string(below(100)));
  }

  // The body of a construct. A C label at its end needs the braces of a block.
  Code body(const Place& place, const std::string& c_label = {}) {
    const Code before = remark();
    if (c_label.empty() && one_in(2)) return before + statement(place);
    return before + block(statements(place, below(3)), c_label);
  }

  Code conditional(const Place& place) {
    Code code{broken(labelled(construct_name(place), "if (")), "if ("};
    code += condition();
    code += head(")");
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
        code += head("else");
        code += body(place.inside());
      } else {
        code += {broken(one_in(2) ? "else if (" : "elseif ("), "else if ("};
        code += condition();
        code += head(")");
      }
    }
    code.is_open = true;
    return code;
  }

  // The counter steps first, so that "next" cannot keep the loop from ending.
  Code counted_block(const Place& place, const std::string& name, bool has_exit = false) {
    const std::string count = place.counter() + " += 1";
    Code inner = simple(count, count);
    if (has_exit) {
      inner += head("if (" + place.counter() + " > 3)");
      inner += simple("break", "break");
    }
    inner += statements(place.inside_loop(name), 1 + below(2));
    return block(inner, next_label(name));
  }
  Code with_counter(const Place& place, const Code& loop) {
    const std::string reset = place.counter() + " = 0";
    return block(simple(reset, reset) + loop);
  }

  Code while_loop(const Place& place) {
    const std::string name = construct_name(place);
    const std::string condition = "while (" + place.counter() + " < 3)";
    Code loop = head(labelled(name, one_in(4) ? "do " + condition : condition), condition);
    loop += counted_block(place, name);
    return with_counter(place, ended_as(name, loop));
  }

  Code repeat_loop(const Place& place) {
    const std::string name = construct_name(place);
    if (one_in(3)) {
      Code loop = head(labelled(name, "repeat"), "for (;;)");
      loop += counted_block(place, name, true);
      return with_counter(place, ended_as(name, loop));
    }
    Code loop = head(labelled(name, "repeat"), "do");
    loop += counted_block(place, name);
    loop += remark();
    const std::string done = place.counter() + " >= 3";
    loop += simple("until (" + done + ")", "while (!(" + done + "))");
    return with_counter(place, ended_as(name, loop));
  }

  Code do_loop(const Place& place) {
    const std::string name = construct_name(place);
    const std::string i = place.counter();
    Code loop{ended(labelled(name, "do " + i + " = 1, 3")),
              "for (" + i + " = 1; " + i + " <= 3; ++" + i + ")\n"};
    loop += body(place.inside_loop(name), next_label(name));
    return ended_as(name, loop);
  }

  // The parts of the head may be empty, and what they do done elsewhere.
  Code for_loop(const Place& place) {
    const std::string name = construct_name(place);
    const std::string i = place.counter();
    Code loop;
    const auto loop_head = [&](const std::string& text) {
      loop += head(labelled(name, text), text);
    };
    switch (below(6)) {
      case 0:
        loop_head("for (" + i + " = 0; ; )");
        loop += counted_block(place, name, true);
        break;
      case 1:
        loop_head("for (" + i + " = 0; " + i + " < 3; )");
        loop += counted_block(place, name);
        break;
      case 2:
        loop = simple(i + " = 0", i + " = 0");
        loop_head("for (; " + i + " < 3; " + i + "++)");
        loop += body(place.inside_loop(name), next_label(name));
        return block(ended_as(name, loop));
      default:
        loop_head("for (" + i + " = 0; " + i + " < 3; " + i + "++)");
        loop += body(place.inside_loop(name), next_label(name));
        break;
    }
    return ended_as(name, loop);
  }

  Code unrolled(const Place& place) {
    const std::string k = "k" + to_string(place.depth);
    Code round = step(k);
    round += statement(place.copied());
    const auto copy = [&](int value) {
      return "{ const int " + k + " = " + to_string(value) + ";\n" + round.c + "}\n";
    };
    std::string ratfor = broken("$DO(" + k + ", 5, 2, -3)") + gap();
    ratfor += "{" + gap();
    return block({ratfor + round.ratfor + "}\n", copy(5) + copy(2)});
  }

  // A value of a case, as a number or as an expression that has to be evaluated.
  std::string case_value(int value) {
    return one_in(5) ? to_string(value + 3) + "-3" : to_string(value);
  }

  // Some of the values that the switch can have, and perhaps the default, in any order. In the 90
  // dialect a case may have several values, or a range of them.
  std::vector<Code> case_heads(int range, int stride, int offset) {
    std::vector<int> values;
    for (int i = 0; i < range; ++i)
      if (!one_in(3)) values.push_back(i * stride - offset);

    std::vector<Code> heads;
    for (std::size_t first = 0; first < values.size();) {
      const std::size_t count =
          is_90_ ? std::min(static_cast<std::size_t>(1 + below(3)), values.size() - first) : 1;
      const int low = values[first];
      const int high = values[first + count - 1];
      if (count > 1 && high - low == static_cast<int>(count) - 1 && one_in(2)) {
        heads.push_back({"case (" + to_string(low) + ":" + to_string(high) + "):",
                         "case " + to_string(low) + " ... " + to_string(high) + ":;\n"});
      } else if (count > 1) {
        Code list{"case (", ""};
        for (std::size_t i = first; i < first + count; ++i) {
          list.ratfor += case_value(values[i]) + (i + 1 < first + count ? ", " : "):");
          list.c += "case " + to_string(values[i]) + ":;\n";
        }
        heads.push_back(list);
      } else {
        heads.push_back({"case " + case_value(low) + ":", "case " + to_string(low) + ":;\n"});
      }
      first += count;
    }
    if (!one_in(3)) heads.push_back({"default:", "default:;\n"});
    for (std::size_t i = heads.size(); i > 1; --i)
      std::swap(heads[i - 1], heads[static_cast<std::size_t>(below(i))]);
    return heads;
  }

  Code switch_statement(const Place& place) {
    const std::string name = construct_name(place);
    // Few values, or enough that their number alone can make a switch dense; close together, or
    // spread out.
    const int range = one_in(2) ? 5 : 8;
    const int strides[] = {1, 17, 50};
    const int stride = strides[below(3)];
    const int offset = below(3);
    const std::string scale = "*" + to_string(stride) + " - " + to_string(offset);
    const Code value{broken("mod(s," + to_string(range) + ")" + scale),
                     "s % " + to_string(range) + scale};

    // What stands before the first case is never reached.
    Code cases = one_in(6) ? step_and_print("7") : Code{};
    for (const Code& case_head : case_heads(range, stride, offset)) {
      cases += {broken(case_head.ratfor) + gap(), case_head.c};
      cases += statements(place.inside_switch(name), below(2));
      if (one_in(3)) cases += step_and_print("1");
      if (one_in(2)) cases += simple("break", "break");
    }
    if (one_in(2)) {
      Code code = Code{broken(labelled(name, "switch (")), "switch ("} + value;
      code += head(")");
      code += block(cases);
      return ended_as(name, code);
    }
    const std::string i = place.counter();
    Code code = simple(i + " = " + value.ratfor, i + " = " + value.c);
    code += head(labelled(name, "switch (" + i + ")"), "switch (" + i + ")");
    code += block(cases);
    return block(ended_as(name, code));
  }

  std::mt19937 random_;
  bool is_90_;
  bool auto_semi_;
  std::mt19937 layout_;  // For line ends alone.
  GoesOn goes_on_;
  int line_odds_ = 0;
  std::string options_;
  std::string modules_;
  int module_count_ = 0;
  int name_count_ = 0;
  int label_count_ = 0;
};

}  // namespace

RandomProgram random_program(std::uint32_t seed) { return Generator(seed).program(); }

}  // namespace mavo::test
