// Random Ratfor programs whose statements name their lines.
//
// The translator writes each construct on lines of its own, and a statement may go on over as
// many lines as the reader lets it; so the output has other lines than the document. These
// programs are made of what moves the two apart: statements on the line of their construct's head,
// of an else, a case or a default, or in a block of braces on one line; statements that go on in
// the next line at random boundaries between tokens, wherever the reader lets them, and so macro
// calls whose arguments begin in the next line; several statements on one line; statements that
// the writer must break; comment lines and blank lines; and modules, used once, twice and inside
// a statement.

#include "ratfor/random_ratfor.hpp"

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "ratfor/line_breaks.hpp"

namespace mavo::test {
namespace {

using std::to_string;

constexpr int kDeepest = 3;

// What a statement there may be.
struct Place {
  int depth = 0;
  bool may_break = false;  // Inside a loop or a switch.
  bool may_next = false;   // Inside a loop.
  bool in_module = false;  // A module may be written out twice, so it names no construct.
  bool may_use_modules = true;
  Words loops{};  // The names of the loops around.

  Place inside() const {
    Place place = *this;
    ++place.depth;
    return place;
  }
};

class Generator {
 public:
  Generator(std::uint32_t seed, Calls calls)
      : random_(seed),
        calls_(calls),
        is_90_((seed & 1) != 0),
        automatic_((seed & 2) != 0),
        goes_on_(!automatic_ && one_in(2) ? GoesOn::anywhere : GoesOn::after_operators),
        line_odds_(one_in(2) ? 4 : 12) {
    if (one_in(2)) options_ += " -rk";  // Without the constructs echoed as comments.
    if (one_in(2)) options_ += " -v";   // With the document's comments.
  }

  NamedDocument document() {
    put(std::string(is_90_ ? "@r9" : "@r") + (automatic_ ? "[-r;]" : "") + "\n@* Code.\n");
    put("@m MAC(v) (v+1)\n@m PLUS(a, b) (a + b)\n");
    put("@m NOTED(n) " + named_call(calls_, 1, "n") + "\n@a\n");
    const int units = 1 + below(3);
    for (int unit = 1; unit <= units; ++unit) program_unit(unit);
    // A module may use new modules of its own, which are then defined after it.
    for (std::size_t i = 0; i < modules_.size(); ++i) module_section(Module(modules_[i]));

    NamedDocument document{
        .files = {{"doc.duv", text_}}, .options = options_, .line_char = is_90_ ? "R90" : "R"};
    document.places = each_once(places_);
    return document;
  }

 private:
  enum class Kind { statements, number };
  struct Module {
    std::string name;
    Kind kind;
    bool may_use_modules;
  };

  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool one_in(std::size_t n) { return below(n) == 0; }

  void put(const std::string& text) {
    text_ += text;
    line_ += static_cast<int>(std::ranges::count(text, '\n'));
  }
  static std::string indent(const Place& place) {
    return std::string(2 * static_cast<std::size_t>(place.depth + 1), ' ');
  }
  void new_line(const Place& place) { put("\n" + indent(place)); }

  // Code whose tokens go on in the next line now and then, where the reader lets them.
  void code(const Place& place, const std::string& text) {
    put(broken_over_lines(text, goes_on_, line_odds_, random_, indent(place.inside())));
  }

  // The end of a simple statement, which the line's end may be where semicolons are automatic.
  void end(bool at_line_end) {
    if (!automatic_ || !at_line_end) put(";");
  }

  // What follows a statement or a head on its line, or begins the next line.
  void follow(const Place& place) {
    if (one_in(3)) {
      if (after_simple_) end(false);
      put(" ");
    } else {
      if (after_simple_) end(true);
      new_line(place);
    }
    after_simple_ = false;
  }

  // What parts a statement from the one before: also blank lines, and comments.
  void separate(const Place& place) {
    switch (below(12)) {
      case 0:
        if (after_simple_) end(true);
        after_simple_ = false;
        put("\n");
        return new_line(place);
      case 1:
        if (after_simple_) end(true);
        after_simple_ = false;
        put(automatic_ && one_in(2) ? "  # a remark" : "  /* a remark */");
        return new_line(place);
      case 2:
        follow(place);
        put(automatic_ && one_in(2) ? "# a comment line" : "/* a comment line */");
        return new_line(place);
      default: return follow(place);
    }
  }

  // The line where a statement that names it begins.
  std::string here() {
    places_.push_back("doc.duv:" + to_string(line_));
    return to_string(line_);
  }
  std::string note(const std::string& text = {}) { return named_call(calls_, 1, here(), text); }

  std::string words(int least) { return random_words(random_, least); }

  std::string condition() {
    switch (below(5)) {
      case 0: return "k > 1";
      case 1: return "k > 1 && k < 9";
      case 2: return "mod(k, 2) == 0";
      case 3: return "x <= MAC(2.0)";
      default: return "PLUS(k, 1) != 3";
    }
  }

  void program_unit(int unit) {
    const Place place;
    if (one_in(2)) {
      code(place, "subroutine s" + to_string(unit) + "(k)");
      put("\n{");
      statements(place, 3 + below(6));
    } else {
      code(place, "integer function f" + to_string(unit) + "(k)" + (is_90_ ? " result(r)" : ""));
      put("\n{");
      statements(place, 3 + below(6));
      separate(place);
      code(place, "return (k)");
      after_simple_ = true;
    }
    if (after_simple_) end(true);
    after_simple_ = false;
    put("\n}\n\n");
  }

  void statements(const Place& place, int count) {
    for (int i = 0; i < count; ++i) {
      if (i == 0) {
        follow(place);
      } else {
        separate(place);
      }
      statement(place, true);
    }
  }

  void statement(const Place& place, bool may_use_module) {
    if (place.depth < kDeepest && one_in(4)) return construct(place);
    if (may_use_module && !place.in_module && one_in(10)) return module_use(place);
    simple(place);
  }

  void simple(const Place& place) {
    switch (below(16)) {
      case 0:
      case 1: code(place, note("\"" + words(40 + below(40)) + "\"")); break;
      case 2: code(place, "NOTED(" + here() + ")"); break;
      case 3: code(place, "x = MAC(x)"); break;
      case 4: code(place, "x = PLUS(x, 2.0)"); break;
      case 5: code(place, "k = k + 1"); break;
      case 6:
        if (place.may_use_modules) {
          code(place, "k = k + @<" + new_module(Kind::number) + "@>");
          break;
        }
        [[fallthrough]];
      case 7:
        if (place.may_break && one_in(2)) {
          code(place, "break");
          break;
        }
        if (place.may_next) {
          code(place, "next" + (place.loops.empty() || one_in(2) ? "" : " " + place.loops.back()));
          break;
        }
        [[fallthrough]];
      default: code(place, note()); break;
    }
    after_simple_ = true;
  }

  void construct(const Place& place) {
    switch (below(6)) {
      case 0:
      case 1: return conditional(place);
      case 2: return loop(place, "while (" + condition() + ")");
      case 3: {
        const std::string i = new_counter();
        return loop(place, "for (" + i + " = 1; " + i + " < 3; " + i + " = " + i + " + 1)");
      }
      case 4: return one_in(2) ? do_loop(place) : repeat_loop(place);
      default: return switch_statement(place);
    }
  }

  // The body of a construct: one statement, which may stand on the head's line, or a block.
  void body(const Place& place) {
    follow(place);
    if (one_in(2)) return block(place.inside());
    statement(place.inside(), false);
  }
  void block(const Place& place) {
    put("{");
    statements(place, 1 + below(3));
    follow(place);
    put("}");
  }

  std::string named(const std::string& name, const std::string& head) {
    return name.empty() ? head : name + ": " + head;
  }
  std::string construct_name(const Place& place) {
    if (!is_90_ || place.in_module || !one_in(3)) return {};
    return "n" + to_string(++names_);
  }
  std::string new_counter() { return "i" + to_string(++counters_); }

  void conditional(const Place& place) {
    code(place, named(construct_name(place), "if (" + condition() + ")"));
    body(place);
    while (one_in(2)) {
      follow(place);
      if (one_in(2)) {
        code(place, "else");
        return body(place);
      }
      code(place, "else if (" + condition() + ")");
      body(place);
    }
  }

  Place inside_loop(const Place& place, const std::string& name) {
    Place inner = place;
    inner.may_break = inner.may_next = true;
    if (!name.empty()) inner.loops.push_back(name);
    return inner;
  }

  void loop(const Place& place, const std::string& head) {
    const std::string name = construct_name(place);
    code(place, named(name, head));
    body(inside_loop(place, name));
  }

  // A counted loop, whose head a semicolon ends where no brace does.
  void do_loop(const Place& place) {
    const std::string name = construct_name(place);
    code(place, named(name, "do " + new_counter() + " = 1, 3"));
    const Place inner = inside_loop(place, name);
    if (one_in(2)) {
      follow(place);
      return block(inner.inside());
    }
    after_simple_ = true;
    follow(inner);
    statement(inner.inside(), false);
  }

  void repeat_loop(const Place& place) {
    const std::string name = construct_name(place);
    code(place, named(name, "repeat"));
    body(inside_loop(place, name));
    if (one_in(3)) return;
    follow(place);
    code(place, "until (" + condition() + ")");
    after_simple_ = true;
  }

  void switch_statement(const Place& place) {
    code(place, one_in(2) ? "switch (k)" : "switch (mod(k, 4))");
    follow(place);
    put("{");
    Place inner = place.inside();
    inner.may_break = true;
    Words heads;
    for (int value = 0; value < 4; ++value)
      if (!one_in(3)) heads.push_back("case " + to_string(value) + ":");
    if (heads.empty() || !one_in(3)) heads.push_back("default:");
    std::ranges::shuffle(heads, random_);
    for (const std::string& head : heads) {
      follow(inner);
      code(inner, head);
      for (int count = below(3); count > 0; --count) {
        follow(inner.inside());
        statement(inner.inside(), true);
      }
    }
    follow(place);
    put("}");
  }

  // A module of statements. The units' own code may use one again; the modules that a module uses
  // are new, so that none comes to use itself.
  void module_use(const Place& place) {
    std::string name;
    if (!place.in_module && !used_.empty() && one_in(3)) {
      name = used_[static_cast<std::size_t>(below(used_.size()))];
    } else {
      name = new_module(Kind::statements, !place.in_module);
      if (!place.in_module) used_.push_back(name);
    }
    put("@<" + name + "@>");
  }
  std::string new_module(Kind kind, bool may_use_modules = false) {
    const std::string name = "Piece " + to_string(modules_.size() + 1) + " of it";
    modules_.push_back({name, kind, may_use_modules});
    return name;
  }

  void module_section(const Module& module) {
    put("@ @<" + module.name + "@>=\n");
    if (module.kind == Kind::number) return put("2\n");
    const Place place{.in_module = true, .may_use_modules = module.may_use_modules};
    statements(place, 1 + below(3));
    if (after_simple_) end(true);
    after_simple_ = false;
    put("\n");
  }

  std::mt19937 random_;
  Calls calls_;
  bool is_90_;
  bool automatic_;  // Semicolons.
  GoesOn goes_on_;  // Also without automatic semicolons, some programs break lines only where
                    // they would go on with them.
  int line_odds_;   // Of a line end between two tokens.
  std::string options_;
  std::string text_;
  int line_ = 1;
  bool after_simple_ = false;  // A simple statement was written last, and has no end yet.
  Words places_;
  std::vector<Module> modules_;
  Words used_;
  int names_ = 0;
  int counters_ = 0;
};

}  // namespace

NamedDocument random_ratfor(std::uint32_t seed, Calls calls) {
  return Generator(seed, calls).document();
}

}  // namespace mavo::test
