// Whatever the input, a run ends with a verdict. What the fuzzer finds gets a row here, beside the
// inputs that are too large for it to find.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

struct Case {
  std::string name;
  std::string document;
  Words options = {};
  Files files = {};
};

// Returns the console text of the three programs.
std::string expect_verdicts(const Case& c) {
  std::string consoles;
  for (const char* program : {"mavogen", "mavogen0", "mavodoc"}) {
    SCOPED_TRACE(c.name + ", " + program);
    const Scratch folder(c.files);
    folder.write("doc.duv", c.document);
    const Result run = folder.run(Words{program, "doc"} + c.options);
    // The verdict is the last bracketed message. A run that crashes or breaks off lacks it or its
    // closing bracket.
    const std::size_t verdict = run.console.rfind("\n[MAVO");
    EXPECT_NE(verdict, std::string::npos);
    EXPECT_TRUE(run.console.ends_with("]\n"));
    EXPECT_EQ(count_of(run.console, "I'M CONFUSED"), 0);
    // Errors in the input are fine, so 1 passes as well as 0. Death by a signal gives another
    // status and fails.
    EXPECT_THAT(run.status, testing::AnyOf(0, 1));
    consoles += run.console;
  }
  return consoles;
}

TEST(AnyInput, FoundByTheFuzzer) {
  const Case cases[] = {
      {"a table shrunk after it was made", "@r[-yn500]\n@ @Lx\n@ @u name\n"},
      {"a Ratfor statement begun in a macro's text",
       "@r\n@ @M L for(;0;){if(0\n@a L 0;0(0=0)0(0)0)}\n"},
  };
  for (const Case& c : cases) expect_verdicts(c);
}

// Far more levels than the machine's stack has room for.
std::string nested(const std::string& opening, const std::string& closing = "") {
  // Each level gets its own line, so that depth is tested and not the length of a line. With no
  // closing text, the second half is just empty lines.
  constexpr int kLevels = 50'000;
  return repeat(opening + "\n", kLevels) + "1\n" + repeat(closing + "\n", kLevels);
}

TEST(AnyInput, DeepNesting) {
  // Larger tables let the nesting get deep before one of them is full. Some rows may still fill
  // one, as "-ylb255" allows only 255 nested constructs; that ends in an ordinary fatal error,
  // which expect_verdicts() accepts.
  const Words roomy = {"-ytt9000000", "-ys900000", "-ymb65536", "-ykt100", "-ylb255", "-yid100"};
  const Case cases[] = {
      {"parentheses", "@c\n@ @a\n" + nested("(", ")")},
      {"macro calls", "@c\n@ @m M(x) x\n@a\n" + repeat("M(\n", 5000) + repeat(")\n", 5000)},
      {"operators", "@c\n@ @a $EVAL(" + repeat("-(!\n", 2000) + "1" + repeat(")\n", 2000) + ")"},
      {"conditionals", "@c\n@ @a\n" + nested("@#if 1", "@#endif")},
      {"skipped conditionals", "@c\n@ @a\n" + nested("@#if 0", "@#endif")},
      {"unrolled loops", "@c\n@ @a\n" + repeat("$DO(k,1,1){\n", 500) + repeat("}\n", 500)},
      {"Ratfor blocks", "@r\n@ @a\n" + nested("{", "}")},
      {"Ratfor bodies", "@r\n@ @a\n" + nested("if (a) b; else")},
      {"comments and code", "@c\n@ @a\n" + repeat("/* |\n", 2000)},
      {"a module in itself", "@c\n@ @a @<m@>\n@ @<m@>= @<m@>\n"},
      {"a file in itself", "@c\n@ @a\n@i doc.duv\n"},
  };
  for (Case c : cases) {
    c.options = roomy;
    expect_verdicts(c);
  }
}

TEST(AnyInput, LongTexts) {
  // 70'000 characters are more than 16 bits can count, which goes up to 65'535.
  const std::string text = repeat("a", 70'000);
  // Here the length comes from continuation: 1000 short lines of 72 characters, each ending in a
  // backslash, make one text of 72'000.
  const std::string lines = repeat(repeat("a", 70) + "\\\n", 1000);
  // The extra "doc" in the row "change" makes doc.ch the change file; without it, the long line
  // there would not be read.
  const Case cases[] = {
      {"line", "@c\n@ @a " + text},
      {"string", "@c\n@ @a \"" + lines + "\""},
      {"module name", "@c\n@ @<" + lines + "@>= x"},
      {"statement", "@n\n@ @a\n      x =\n" + repeat("     & a +\n", 1000)},
      {"change", "@ text\n", {"doc"}, {{"doc.ch", "@x\n" + text}}},
      {"style", "@ text\n", {}, {{"mavo.sty", "limbo \"" + lines + "\"\n" + text}}},
      {"start-up and auxiliary files", "@ text\n", {}, {{".mavo", "-m" + text}, {"doc.aux", text}}},
      {"file names", "@c\n@ @a x\n", {"-=" + text, "-I" + text, "-z" + text, "-w" + text}},
      {"other options", "@c\n@ @a x\n", {"-m" + text, "-p" + text, "-y" + text, "-D" + text}},
  };
  for (const Case& c : cases) expect_verdicts(c);
}

// Each case makes a message quote the text, which printf would take for a format, and which would
// lead beyond a table of the ASCII characters.
TEST(AnyInput, IsOnlyEverText) {
  // The text ends in bytes above 127, which are negative where char is signed and so would index
  // before the start of a table. 0xFF never occurs in valid UTF-8 either.
  const std::string text = "%s%n%9999d\xC3\xA9\xFF";
  const Case cases[] = {
      {"module name", "@c\n@ @a @<" + text + "@>\n"},
      {"output file", "@c\n@ @a\n@o missing/" + text + "\nx\n"},
      {"include file", "@i " + text + "\n"},
      {"user's error", "@c\n@ @a $ERROR(\"" + text + "\")\n"},
      {"control code", "@c\n@ @a @\xFF @L\xFF " + text + "\n"},
      {"Ratfor", "@r\n@ @a\nprogram p; { while \xFF; @<" + text + "@> }\n"},
      {"change", "@ text\n", {"doc"}, {{"doc.ch", "@x\n" + text + "\n@y\n@z\n"}}},
      {"style", "@ text\n", {}, {{"mavo.sty", "color.info \"" + text + "\"\n" + text}}},
      {"option", "@ text\n", {"-\xFF", "-s" + text, "-@" + text}},
  };
  // Only the ASCII part is looked for, so the form in which the other bytes are shown is left
  // open. The three consoles are searched as one text, so it is enough that one program quotes it.
  for (const Case& c : cases) EXPECT_THAT(expect_verdicts(c), HasSubstr("%s%n%9999d")) << c.name;
}

}  // namespace
}  // namespace mavo::test
