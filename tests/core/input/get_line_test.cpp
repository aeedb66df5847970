// Includes and change files: which lines arrive, in which order, and what is said about bad ones.

#include "support/delivered.hpp"

namespace mavo::test {
namespace {

// A row of the tables: a set of files, the command line that reads them, and what must come of it.
// The lines are compared in failing runs too, because the reader goes on after many of its errors.
struct Case {
  const char* name;
  // One string for the whole command line after the program's name; check cuts it into words, so
  // "doc -j -yif1" gives three.
  const char* arguments;
  Files files;
  Words lines;
  // Left null, it makes check expect status 0 and the closing words "No errors were found."
  const char* message = nullptr;  // With it, the run must fail.
};

void check(const Case& c) {
  // The rows share one test for each table, so the trace is what tells which of them failed.
  SCOPED_TRACE(c.name);
  const Result result = Scratch(c.files).run(Words{"mavolines"} + split_words(c.arguments));
  EXPECT_EQ(delivered(result), c.lines) << result;
  EXPECT_EQ(result.status, c.message ? 1 : 0) << result;
  EXPECT_THAT(result.console, HasSubstr(c.message ? c.message : "No errors were found."));
}

// clang-format off
const Case kLines[] = {
    {"line ends", "doc", {{"doc.duv", "a  \r\n\nb\t\r\nlast"}}, {"a", "", "b\t", "last"}},
    {"a blank last line without its end", "doc", {{"doc.duv", "a\n  "}}, {"a"}},
    {"leading block", "doc", {{"doc.duv", "@z\nhidden\n@x\nshown\n@z\n"}}, {"shown", "@z"}},
    {"leading block that never ends", "doc", {{"doc.duv", "@z\nhidden\n"}}, {}},
    {"the longest line", "doc -ybs500", {{"doc.duv", std::string(499, 'x') + "\r\n"}},
     {std::string(499, 'x')}},
    {"one byte more", "doc -ybs500", {{"doc.duv", std::string(500, 'x') + "\n"}}, {},
     "! (COMMON):  Input line too long; please use the `-ybs...' option to increase buffer size "
     "from its present value of 500 characters"},
    {"one byte more than the largest buffer", "doc -ybs2000",
     {{"doc.duv", std::string(2000, 'x') + "\n"}}, {},
     "Input line too long; 2000 characters is the largest buffer size.  Break the line or the "
     "statement."},
    {"no document", "doc", {}, {}, "!! Can't open input file doc.duv"},
    {"a folder for a document", "doc", {{"doc.duv/file", ""}}, {}, "Can't open input file doc.duv"},
    {"no change file", "doc fix", {{"doc.duv", ""}}, {}, "!! Can't open change file fix.ch"},
};

// Included lines arrive at the place of their "@i" line. In "nested", the document gives a, file
// one gives c after its hidden block, file two gives e, then one goes on with d and the document
// with b. The nesting limit counts the document itself: with "-yid3" the file that includes itself
// is read three times, which gives three lines "a" before the error. At 100 the message no longer
// advises a larger "-yid".
const Case kIncludes[] = {
    {"nested", "doc",
     {{"doc.duv", "a\n@i one\nb\n"}, {"one", "@z\n@x\nc\n@I /* why */ \"two\" // so\nd"},
      {"two", "e\n"}},
     {"a", "c", "e", "d", "b"}},
    {"beside the document", "./v1.2/doc", {{"v1.2/doc.duv", "@i one\n"}, {"v1.2/one", "a\n"}},
     {"a"}},
    {"search list, in order", "doc -Ifirst: -Isecond/",
     {{"doc.duv", "@i one\n@i two\n"}, {"first/one", "a\n"}, {"second/one", "no\n"},
      {"second/two", "b\n"}},
     {"a", "b"}},
    {"search list from elsewhere", "sub/doc -Iinc", {{"sub/doc.duv", "@i one\n"}, {"inc/one", "a\n"}},
     {"a"}},
    {"backslash", "doc", {{"doc.duv", "@i sub\\one\n"}, {"sub/one", "a\n"}}, {"a"}},
    {"variable", "doc", {{"doc.duv", "@i HOME:sub/one\n"}, {"sub/one", "a\n"}}, {"a"}},
    {"extension search", "./doc -e", {{"doc.duv", "@i one\n"}, {"one", "no\n"}, {"one.hduv", "a\n"}},
     {"a"}},
    {"leading block", "doc", {{"doc.duv", "a\n@i one\nb\n"}, {"one", "@z\nhidden\n@x\nc\n"}},
     {"a", "c", "b"}},
    {"once only", "doc -j", {{"doc.duv", "@i one\n@i one\nb\n"}, {"one", "a\n"}}, {"a", "b"}},
    {"optional, dropped", "doc -i!", {{"doc.duv", "@I one\nb\n"}, {"one", "a\n"}}, {"b"}},
    {"optional, not typeset", "doc -i -j",
     {{"doc.duv", "@I one\nb\n@I one"}, {"one", "@I two\n"}, {"two", "a\n"}},
     {"@<toggle>", "a", "@<toggle>", "b", "@<toggle>", "@<toggle>"}},
    {"missing", "doc", {{"doc.duv", "@i one\n"}, {"one", "a\n@i two\nb\n"}}, {"a", "b"},
     "Can't open include input file \"two\". (l. 2 of include file one)\n@i two\n"},
    {"too deep", "doc -yid3", {{"doc.duv", "a\n@i doc.duv\n"}}, {"a", "a", "a"},
     "Too many nested includes; 3 allowed.  Increase with `-yid'."},
    {"too deep at the deepest", "doc -yid100", {{"doc.duv", "a\n@i doc.duv\n"}}, Words(100, "a"),
     "Too many nested includes; 100 allowed.  Nest the include files less deeply, and include no "
     "file within itself."},
    {"too deep, said in one sentence", "doc -yid2", {{"doc.duv", "a\n@i doc.duv\n"}}, {"a", "a"},
     "Increase with `-yid'. (l. 2 of include file doc.duv)\n"},
    {"no name", "doc", {{"doc.duv", "@i // none\na\n"}}, {"a"},
     "! (COMMON):  Include file name not given. (l. 1)"},
    {"open comment", "doc", {{"doc.duv", "@i /* one\na\n"}}, {"a"},
     "Can't continue comments on @i lines"},
    {"too many names", "doc -j -yif1", {{"doc.duv", "@i one\n@i two\n"}, {"one", "a\n"}}, {"a"},
     "Too many unique include file names: current number is 1, absolute max is 10000.  "
     "Use command-line option \"-yif...\" to override default."},
};

// Builds a document that reads a, b, c, d, e, with c and d coming from the included file one. The
// changes go into fix.ch, which takes effect only if the command line names it.
Files changed_by(const char* changes) {
  return {{"doc.duv", "a\nb\n@i one\ne\n"}, {"one", "c\nd\n"}, {"fix.ch", changes}};
}

const Case kChanges[] = {
    {"in order", "doc fix", changed_by("why\n@x\n\na\n@y\nA\nA\n@z\n@X\ne\n@Y\n@Z\n"),
     {"A", "A", "b", "c", "d"}},
    {"out of an include", "doc fix", changed_by("@x\nd\ne\n@y\nD\n@z\n"), {"a", "b", "c", "D"}},
    {"an include's own", "doc fix",
     {{"doc.duv", "@i one mine\nc\n"}, {"one", "c\n"}, {"mine", "@x\nc\n@y\nmine\n@z\n"},
      {"fix.ch", "@x\nc\n@y\nouter\n@z\n"}},
     {"mine", "outer"}},
    {"a whole Fortran statement", "doc fix",
     {{"doc.duv", "@a\n      x = 1\n     & + 2\n      end\n"},
      {"fix.ch", "@n\n@[\n@x\n      x = 1\n     & + 2\n@y\n      x = 3\n@z\n"}},
     {"@a", "      x = 3; ", "      end; "}},
    {"partial match", "doc fix", changed_by("@x\na\nB\n@y\nA\n@z\n"), {"A", "c", "d", "e"},
     "Hmm... some of the preceding lines failed to match. (l. 4 of change file fix.ch)\n@y\n"},
    {"no match", "doc fix", changed_by("@x\nzz\n@y\n@z\n"), {"a", "b", "c", "d", "e"},
     "Change file entry did not match. (l. 2 of change file fix.ch)\nzz\n"},
    {"no match in an include", "doc",
     {{"doc.duv", "@i one mine\nc\n"}, {"one", "a\n"}, {"mine", "@x\nc\n@y\n@z\n"}}, {"a", "c"},
     "Change file entry did not match. (l. 2 of change file mine)\nc\n"},
    {"no @x", "doc fix", changed_by("@y\n"), {"a", "b", "c", "d", "e"},
     "Where is the matching @x? (l. 1 of change file fix.ch)"},
    {"no @y", "doc fix", changed_by("@x\ne\n"), {"a", "b", "c", "d", "e"},
     "Change file ended before @y"},
    {"no @z", "doc fix", changed_by("@x\ne\n@y\nE\n"), {"a", "b", "c", "d", "E"},
     "Change file ended without @z"},
    {"nothing after @x", "doc fix", changed_by("@x\n\n"), {"a", "b", "c", "d", "e"},
     "Change file ended after @x"},
    {"past the end", "doc fix", changed_by("@x\ne\nf\n@y\n@z\n"), {"a", "b", "c", "d", ""},
     "DUV file ended during a change"},
    {"an include in it", "doc fix", changed_by("@x\ne\n@y\n@i one\n@z\n"),
     {"a", "b", "c", "d", "@i one"}, "Sorry, no includes allowed in change file"},
    {"unknown command", "doc fix", changed_by("@q\n"), {"a", "b", "c", "d", "e"},
     "Invalid @ command in change file"},
};
// The same two levels of includes and the same two changes, one inside the innermost file and one in
// the document, under each reader. The change file reads its own lines as the document does.
const std::string kJoined = std::string(5, ' ') + std::string(6, ' ');

// Lines are compared after the reader has dealt with them, so the change file must be read in the
// same form as the document. In the last row "@[" is missing from the change file: the document
// delivers "z = 3;" with its added semicolon, the entry still says "z = 3", and the two do not
// match. The rows before it show both files in the same form, where one entry works two includes
// deep and the next one back in the document.
const Case kForms[] = {
    {"free form", "doc fix",
     {{"doc.duv", "a\n@i one\nf\n"}, {"one", "b\n@i two\n"}, {"two", "c\nd\n"},
      {"fix.ch", "@x\nc\n@y\nC\n@z\n@x\nf\n@y\nF\n@z\n"}},
     {"a", "b", "C", "d", "F"}},
    {"fixed form", "doc fix",
     {{"doc.duv", "@a\n      x = 1\n     & + 2\n@i one\n      end\n"},
      {"one", "      if (p)\n     &  q = 1\n@i two\n"},
      {"two", "C why\n      z = 3\n      w = 4\n"},
      {"fix.ch", "@n\n@[\n@x\n      z = 3\n@y\n      z = 30\n@z\n@x\n      end\n@y\n      stop\n"
                 "      end\n@z\n"}},
     {"@a", "      x = 1" + kJoined + " + 2; ", "      if (p)" + kJoined + "  q = 1; ",
      "<//> why  ", "      z = 30; ", "      w = 4; ", "      stop; ", "      end; "}},
    {"Ratfor", "doc fix -r -r;",
     {{"doc.duv", "@a\nx = a +\n  b\n@i one\ny = 2\n"}, {"one", "if (p) {\n  q = 1 # why\n}\n@i two\n"},
      {"two", "z = 3\nw = 4\n"},
      {"fix.ch", "@r\n@[\n@x\nz = 3\n@y\nz = 30\n@z\n@x\ny = 2\n@y\ny = 20\n@z\n"}},
     {"@a", "x = a +", "  b;", "if (p) {", "  q = 1 ;</*>why*/", "}", "z = 30;", "w = 4;",
      "y = 20;"}},
    {"Ratfor, with the change file read as free form", "doc fix -r -r;",
     {{"doc.duv", "@a\nz = 3\n"}, {"fix.ch", "@r\n@x\nz = 3\n@y\nz = 30\n@z\n"}}, {"@a", "z = 3;"},
     "Change file entry did not match. (l. 3 of change file fix.ch)\nz = 3\n"},
};
// clang-format on

TEST(Input, NestedIncludesAndChangesInEachForm) {
  for (const Case& c : kForms) check(c);
}

TEST(Input, Lines) {
  for (const Case& c : kLines) check(c);
}

TEST(Input, Includes) {
  for (const Case& c : kIncludes) check(c);
}

TEST(Input, Changes) {
  for (const Case& c : kChanges) check(c);
}

TEST(Input, StandardInputIsReadAgainForEachPass) {
  // The folder's own doc.duv serves only the second run, in which "-" stands for the change file.
  // In the first it stands for the document.
  const Scratch folder(Files{{"doc.duv", "a\nb\n"}});
  // The exact list shows that the input arrives whole and is not delivered twice, however often it
  // is read.
  EXPECT_EQ(delivered(folder.run({"mavolines", "-"}, "a\nb\n")), (Words{"a", "b"}));
  EXPECT_EQ(delivered(folder.run({"mavolines", "doc", "-"}, "@x\nb\n@y\nB\n@z\n")),
            (Words{"a", "B"}));
}

TEST(Input, VariablesMayChainButNotLoop) {
  Scratch folder({{"doc.duv", "@i A:one\n"}, {"sub/one", "a\n"}});
  // The value of A is itself the name of a variable, so the search goes on to B. Its value "sub"
  // names none yet, and the file is therefore sub/one.
  folder.set_env("A", "B");
  folder.set_env("B", "sub");
  EXPECT_EQ(delivered(folder.run({"mavolines", "doc"})), Words{"a"});
  // Now "sub" is a variable too and leads back to B, so the chain A, B, sub, B has no end. The
  // message names A, where it began.
  folder.set_env("sub", "B");
  EXPECT_THAT(folder.run({"mavolines", "doc"}).console,
              HasSubstr("Infinite recursion in definition of environmental variable \"A\""));
}

TEST(Input, EchoShowsAWindowOfLinesWithTheirSource) {
  // The stream is a, b, c, d and, in place of e, the changed line E.
  const Scratch folder(changed_by("@x\ne\n@y\nE\n@z\n"));
  const std::string console = folder.output_of({"mavolines", "doc", "fix", "-l2:5"});
  for (const char* echo : {" [0:2]: \"b\"\n", " [1:2]: \"d\"\n", " [0*:4]: \"E\"\n"})
    EXPECT_THAT(console, HasSubstr(echo));
  EXPECT_THAT(console, Not(ContainsRegex(":[15]\\]")));
}

}  // namespace
}  // namespace mavo::test
