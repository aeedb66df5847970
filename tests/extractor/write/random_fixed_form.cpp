// Random documents of fixed-form Fortran whose statements name their lines.
//
// The reader joins the lines of a statement and drops its comment lines, and the writer lays each
// statement out anew; so the output has other lines than the document. These documents are made
// of what moves the two apart: comment lines and blank lines; continuation lines, with comment
// lines among them; statements that the writer must break anew, some of them continued in the
// document as well; several statements on one line; labels, DO loops and FORMATs; modules used
// once, twice, and inside a statement; an include file; verbatim lines; and lines where the marks
// are turned off, after which the statements must find their lines again.

#include "extractor/write/random_fixed_form.hpp"

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace mavo::test {
namespace {

using std::to_string;

constexpr int kDeepest = 3;
constexpr const char* kIndent = "      ";  // Columns 1 to 6 of a statement.
constexpr const char* kIncluded = "part.hduv";

// A file being written, which knows the line that it has come to.
struct Page {
  int number;  // As the statements name the file.
  std::string text{};
  int line = 1;

  void add(const std::string& text_line) {
    text += text_line + '\n';
    ++line;
  }
};

// What a statement there may be. A module and the include file may be written out twice in one
// unit, so they hold no labels.
struct Place {
  int depth = 0;
  bool may_label = true;
  bool may_use_modules = true;
  bool in_module = false;
  bool may_include = true;

  Place inside() const {
    Place place = *this;
    ++place.depth;
    return place;
  }
};

enum class Kind {
  statements,
  word,    // A character constant, for the text of a call.
  number,  // A real constant, in the middle of an expression.
};

struct Module {
  std::string name;
  Kind kind;
  bool may_use_modules;
};

class Generator {
 public:
  Generator(std::uint32_t seed, Calls calls)
      : random_(seed),
        calls_(calls),
        is_90_(one_in(2)),
        bangs_(one_in(2)),
        verbatim_(one_in(2)),
        modules_inside_(one_in(2)) {
    if (one_in(2)) options_ = "-v";  // Kept comments are lines of the output too.
  }

  NamedDocument document() {
    add(std::string(is_90_ ? "@n9" : "@n") + (bangs_ ? "[-n!]" : ""));
    add("@* Code.");
    add("@a");
    const int units = 1 + below(3);
    for (int unit = 1; unit <= units; ++unit) {
      if (unit > 1 && one_in(2)) {
        add("@ Another unit.");
        add("@a");
      }
      program_unit(unit);
    }
    // A module may use new modules of its own, which are then defined after it.
    for (std::size_t i = 0; i < modules_.size(); ++i) module_section(Module(modules_[i]));

    NamedDocument document{.files = {{"doc.duv", document_.text}},
                           .options = options_,
                           .line_char = is_90_ ? "N90" : "N"};
    if (!included_.text.empty()) document.files[kIncluded] = included_.text;
    document.places = each_once(places_);
    return document;
  }

 private:
  int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
  bool one_in(std::size_t n) { return below(n) == 0; }

  void add(const std::string& line) { page_->add(line); }

  // A call that names the line written next; `text` makes it long, or brings a module into it.
  std::string note(const std::string& text = {}) {
    places_.push_back(kNamedFiles[static_cast<std::size_t>(page_->number - 1)] + ':' +
                      to_string(page_->line));
    return named_call(calls_, page_->number, to_string(page_->line), text);
  }

  std::string words(int least) { return random_words(random_, least); }
  std::string quoted(int least) { return "'" + words(least) + "'"; }

  // Columns 1 to 6 with a label.
  static std::string labelled(const std::string& label) {
    return std::string(5 - label.size(), ' ') + label + ' ';
  }
  std::string new_label() { return to_string(label_ += 10); }

  std::string indent(const Place& place) {
    return kIndent + std::string(2 * static_cast<std::size_t>(place.depth), ' ');
  }

  // A comment line of one character ends the statement before it, so it stands only between
  // statements.
  std::string comment_line(bool may_be_bare = true) {
    static const char* const kStarts[] = {"C", "c", "*", "!"};
    const std::string start = kStarts[below(bangs_ ? 4 : 3)];
    return may_be_bare && one_in(6) ? start : start + " " + words(10);
  }
  void comment_lines() {
    for (int count = 1 + below(3); count > 0; --count) add(comment_line());
  }

  void between() {
    switch (below(10)) {
      case 0:
      case 1: return comment_lines();
      case 2: return add("");
      default: return;
    }
  }

  std::string condition() {
    switch (below(4)) {
      case 0: return "k .gt. 1";
      case 1: return "k > 1 && k < 9";
      case 2: return "mod(k, 2) == 0";
      default: return "x .le. 2.0";
    }
  }

  // A statement that names no line.
  std::string filler() {
    switch (below(4)) {
      case 0: return "k = k + 1";
      case 1: return "k += 2";
      case 2: return "x = 2.0*x + 1.0";
      default: return "x = x + real(k)";
    }
  }

  void program_unit(int unit) {
    add(kIndent + std::string("subroutine s") + to_string(unit));
    add(std::string(kIndent) + "integer k");
    statements({}, 3 + below(6));
    add(std::string(kIndent) + "end");
  }

  void statements(const Place& place, int count) {
    while (count-- > 0) {
      between();
      statement(place);
    }
  }

  void statement(const Place& place) {
    if (place.depth < kDeepest && one_in(6)) return one_in(2) ? if_block(place) : do_loop(place);
    switch (below(20)) {
      case 0:
        if (place.may_label) return add(labelled(new_label()) + note());
        break;
      case 1: return add(indent(place) + note() + (bangs_ ? "  ! " : "  !! ") + words(8));
      case 2:
      case 3: return on_one_line(place);
      case 4: return add(indent(place) + note(quoted(30 + below(60))));
      case 5:
      case 6: return continued(place);
      case 7: return continued_string(place);
      case 8: return add(indent(place) + "if (" + condition() + ") " + note());
      case 9:
        if (place.may_label) return format(place);
        break;
      case 10:
        if (place.may_use_modules)
          return add(indent(place) + "@<" + statements_module(place) + "@>");
        break;
      case 11:
        if (modules_inside_ && place.may_use_modules) return module_inside(place);
        break;
      case 12: return marks_off(place);
      case 13:
        if (verbatim_) return add("@=" + std::string(kIndent) + note() + "@>");
        break;
      case 14:
        if (place.may_include) return include();
        break;
      default: break;
    }
    add(indent(place) + note());
  }

  // Two or three statements, which may be any of a line's.
  void on_one_line(const Place& place) {
    std::string line = indent(place) + (one_in(2) ? note() : filler());
    for (int more = 1 + below(2); more > 0; --more) line += "; " + (one_in(2) ? note() : filler());
    add(line);
  }

  // The first line of a statement, and continuation lines, with comment lines among them. The
  // writer joins them, and breaks them again where the statement is too long.
  void continued_lines(const Place& place, const std::string& first, const Words& more) {
    static const char kMarks[] = "&1+*$";
    add(first);
    for (const std::string& piece : more) {
      if (one_in(5)) add(comment_line(false));
      add(std::string("     ") + kMarks[below(5)] +
          std::string(2 + 2 * static_cast<std::size_t>(place.depth), ' ') + piece);
    }
  }
  // A statement whose text marks with '|' where its lines are to end.
  void continued_lines(const Place& place, const std::string& text) {
    Words pieces;
    for (std::size_t begin = 0, end = 0; end != std::string::npos; begin = end + 1) {
      end = text.find('|', begin);
      pieces.push_back(text.substr(begin, end - begin));
    }
    const std::string first = indent(place) + pieces.front();
    continued_lines(place, first, Words(pieces.begin() + 1, pieces.end()));
  }

  // A call continued after its place, with a text that makes it short or long.
  void continued(const Place& place) {
    std::string text = "|" + quoted(5 + below(30));
    for (int more = below(3); more > 0; --more) text += " //|" + quoted(5 + below(30));
    continued_lines(place, note(text));
  }

  // A character constant that goes on in the next line, and holds the blanks up to column 72.
  void continued_string(const Place& place) {
    continued_lines(place, note("'" + words(10 + below(20)) + "|" + words(5) + "'"));
  }

  void format(const Place& place) {
    const std::string label = new_label();
    if (one_in(2)) add(indent(place) + "write (*, " + label + ") k");
    const std::string text = quoted(5 + below(40));
    if (one_in(2)) return add(labelled(label) + "format (i3, " + text + ")");
    continued_lines(place, labelled(label) + "format (i3,", {text + ")"});
  }

  void if_block(const Place& place) {
    add(indent(place) + "if (" + condition() + ") then");
    statements(place.inside(), 1 + below(3));
    if (one_in(2)) {
      add(indent(place) + "else");
      statements(place.inside(), 1 + below(3));
    }
    add(indent(place) + (one_in(2) ? "end if" : "endif"));
  }

  void do_loop(const Place& place) {
    // Each loop counts with a variable of its own, wherever its module is written out.
    const std::string head = "i" + to_string(++loops_) + " = 1, 2";
    if (!place.may_label || one_in(3)) {
      add(indent(place) + "do " + head);
      statements(place.inside(), 1 + below(3));
      return add(indent(place) + "end do");
    }
    const std::string label = new_label();
    add(indent(place) + "do " + label + " " + head);
    statements(place.inside(), 1 + below(3));
    add(labelled(label) + (one_in(2) ? "continue" : note()));
  }

  // Statements between lines that turn the marks off and on again. They name no lines, as the
  // compiler counts them as it may.
  void marks_off(const Place& place) {
    add("@q0");
    for (int count = 1 + below(2); count > 0; --count) add(indent(place) + filler());
    add("@q1");
  }

  // A module of statements. The unit's own code may use one again, as it holds no labels; the
  // modules that a module uses are new, so that none comes to use itself.
  std::string statements_module(const Place& place) {
    if (!place.in_module && !used_.empty() && one_in(3))
      return used_[static_cast<std::size_t>(below(used_.size()))];
    const std::string name = new_module(Kind::statements, !place.in_module);
    if (!place.in_module) used_.push_back(name);
    return name;
  }
  std::string new_module(Kind kind, bool may_use_modules = false) {
    const std::string name = "Piece " + to_string(modules_.size() + 1) + " of it";
    modules_.push_back({name, kind, may_use_modules});
    return name;
  }

  // A module that holds a part of a statement, and what follows it on its line.
  void module_inside(const Place& place) {
    const std::string use = "@<" + new_module(one_in(3) ? Kind::number : Kind::word) + "@>";
    if (modules_.back().kind == Kind::number)
      return add(indent(place) + "x = 1.0 + " + use + " + 3.0");
    continued_lines(place, note((one_in(2) ? "|" : "") + use));
  }

  void module_section(const Module& module) {
    add("@ @<" + module.name + "@>=");
    if (one_in(3)) add(comment_line());
    switch (module.kind) {
      case Kind::word: return add(std::string(kIndent) + quoted(5 + below(20)));
      case Kind::number: return add(std::string(kIndent) + "2.0");
      case Kind::statements: break;
    }
    statements({.depth = 1,
                .may_label = false,
                .may_use_modules = module.may_use_modules,
                .in_module = true,
                .may_include = false},
               1 + below(3));
  }

  // The include file is written at its first use.
  void include() {
    add(std::string("@i ") + kIncluded);
    if (!included_.text.empty()) return;
    page_ = &included_;
    if (one_in(2)) add("");
    statements({.depth = 1, .may_label = false, .may_use_modules = false, .may_include = false},
               2 + below(4));
    page_ = &document_;
  }

  std::mt19937 random_;
  Calls calls_;
  bool is_90_;
  bool bangs_;  // "!" begins a comment.
  // Each document has these or not, so that what goes wrong with them shows apart.
  bool verbatim_;
  bool modules_inside_;
  std::string options_;
  Page document_{.number = 1};
  Page included_{.number = 2};
  Page* page_ = &document_;
  Words places_;
  std::vector<Module> modules_;
  Words used_;  // Modules of statements that the units' own code uses.
  int label_ = 0;
  int loops_ = 0;
};

}  // namespace

NamedDocument random_fixed_form(std::uint32_t seed, Calls calls) {
  return Generator(seed, calls).document();
}

}  // namespace mavo::test
