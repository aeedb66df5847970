// The structure of a document: TeX text, modules, commands in code, and conditionals.

#include "extractor/scan/scanned.hpp"

namespace mavo::test {
namespace {

TEST(Sections, TexTextIsPassedOver) {
  // Before the first section, @a starts no code, so the d in limbo is lost. A line end after @
  // opens a section just as a blank does. A language chosen between bars ends with them: a**b
  // comes out unchanged because C is still in force. After a fault between bars the missing bar is
  // supplied, and the definition or section that follows is read as usual.
  const WrittenCase rows[] = {
      {"limbo", "a @^b@@c@> @a d\n@ @a x", "x\n"},
      {"at sign at the end of a line", "@ @a x\n@\ntext\n@a y", "x\ny\n"},
      {"code between bars", "@ See |@<m@> || \"|\"| too. @a x", "x\n"},
      {"a language between bars", "@ |@n x| @m P a**b\n@a P", "a**b\n"},
      {"the formatter's definitions", "@ @f a int @l \"b\"\n@f @<m@> int\n@a x", "x\n"},
      {"a command between bars",
       "@ |x = @m X 1\n@a X",
       "1\n",
       {},
       "Control code not allowed within |...|; inserted '|' in module 1"},
      {"a section between bars", "@ |x\n@ @a y", "y\n", {}, "Module 1 ended while skipping code"},
      {"the end between bars", "@ |x", "", {}, "Reached end of file while skipping code text"},
      {"directive", "@ @?x @a y\n@a z", "z\n", {}, "Compiler directives are allowed only in code"},
      {"output file", "@ @o f @a y\n@a z", "z\n", {}, "@O and @o are allowed only in the code"},
      {"control text", "@ @^a @d b@> @a z", "z\n", {}, "Improper @ within control text."},
      {"unknown command", "@ @é @a z", "z\n", {}, "Invalid `@é' ignored"},
      {"unknown language",
       "@Lq\n@ @a z",
       "z\n",
       {},
       "",
       "! (COMMON):  ! Invalid language command `@Lq' ignored. (l. 1)"},
  };
  expect_documents("-c", rows);
}

TEST(Sections, ModulesAreCollectedInOrder) {
  // The signs =, += and == all append, and the pieces come out where the module is used, ahead of
  // the later unnamed section. Names match after their white space is reduced to single blanks, or
  // by a beginning followed by dots. A name mentioned only between bars is not counted as a
  // module. In "forgotten section" the @<m@> is taken as a use of the module, so its text y comes
  // out and "= x" follows it.
  const WrittenCase rows[] = {
      {"pieces", "@ @<m@>= a\n@ @a @<m@>\n@ @<m@> += b\n@ @<m@>== c\n@ @a d", "a\nb\nc\nd\n"},
      {"spellings of a name", "@ @a @< Set \t up\n it @>\n@ @<Set up it@>= a\n@ @<Set...@>= b",
       "a\nb\n"},
      {"a name inside a name", "@ @a @<a |@<b@>| c@>\n@ @<a |@<b@>| c@>= x", "x\n"},
      {"counted once each", "@ @a $MODULES,$SECTIONS\n@ @<a@>=\n@ @<a@>=\n@ |@<b@>|", "1,4\n"},
      {"no equals sign", "@ @<m@> x\n@ @a y", "y\n", {}, "Code text of module 1 flushed; = sign"},
      {"forgotten section", "@ @a @<m@>= x\n@ @<m@>= y", "y= x\n", {}, "Nested named modules."},
      {"unknown abbreviation", "@ @a x @<m...@> y\n@ @<n...@>= z", "x y\n", {}, "does not match"},
      {"name cut off", "@ @a @<m\n@ @a y", "", {}, "Section name beginning in module 1 didn't end"},
      {"name without end", "@ @a @<m", "", {}, "Input ended in section name beginning in module 1"},
      {"full token store", "@ @a " + repeat("x+y;\n", 2000), "", {"-ytt10000"}, "Too many tokens"},
      {"too many texts", repeat("@ @a x\n", 500), "", {"-yx500"}, "Too many texts"},
      {"too many sections", repeat("@\n", 10240), "", {}, "Too many sections"},
  };
  expect_documents("-c", rows);
}

// The constant 017 shows which language is in force: C keeps it, while Fortran gets 1*8+7 = 15.
// The line with j follows the use of the C module, so a language that leaked out of the module
// would leave 017 there.
TEST(Sections, AModuleKeepsItsLanguageToItself) {
  const Scratch folder(Files{{"doc.duv", R"(@ @c
@<Helper@>= @c int a = 017;
@ @a
      i = 017
@<Helper@>
      j = 017
)"}});
  folder.output_of({"mavogen0", "doc", "-#", "-Tv"});
  // The module's text goes to the C file although a Fortran section uses it, because each language
  // has an output of its own.
  EXPECT_EQ(without_blank_lines(folder.read("doc.c")), "int a= 017;\n");
  EXPECT_EQ(without_blank_lines(folder.read("doc.f")), "      i=15\n      j=15\n");
}

TEST(Commands, InCode) {
  // Verbatim text keeps its inner blanks and gets one beside it only where it would fuse with a
  // neighbour: "unsigned" and x need it, "(int)" and y do not. A character of several bytes after
  // @ must be dropped whole, since a remainder of its bytes would end up in the output.
  const WrittenCase rows[] = {
      {"verbatim text", "@=a  -  b@> c", "a  -  b c\n"},
      {"verbatim text before a name",
       "#include <stdio.h>\nstatic @=unsigned@> x = 1;\nint main(void) { printf(\"%u\\n\", x); }",
       "#include <stdio.h>\nstatic unsigned x= 1;\nint main(void){printf(\"%u\\n\",x);}\n",
       {},
       "",
       "",
       {"gcc", "-x", "c"},
       "1\n"},
      {"verbatim text before what it cannot fuse with",
       "x = @=(int)@> y; p = @=&@> q; z = @=a -@> -b;", "x= (int)y;p= &q;z= a - -b;\n"},
      {"join", "a @& b", "ab\n"},
      {"at signs in strings", "\"a@@b@tc@cd\"", "\"a@bc@cd\"\n"},
      {"the formatter's commands", "a@,@;@/ @t\\quad@>@^b@>@[c@]", "a c\n"},
      {"unknown word", "@#pragma", "pragma\n"},
      {"a character of several bytes after @",
       "int a; @é int b; s = \"x@€y\";",
       "int a;int b;s= \"xy\";\n",
       {},
       "Invalid `@é' ignored"},
      {"meta-comment", "@(a  b@) gone\nc", "/*\na  b*/\nc\n"},
      {"verbatim text without end", "@=a b\nc", "a b\nc\n", {}, "Verbatim string beginning in"},
      {"line information", "@qx", "x\n", {}, "You must say `@Q0' or `@Q1', not `@Qx'"},
      {"definition", "a @d b", "a b\n", {}, "@d, @l, @v, @w, @u, @f, and @a are ignored in code"},
      {"input mode", "a @N b", "a b\n", {}, "@N ignored; must appear before beginning of code"},
      {"long file name", "@o " + repeat("f", 250), "", {}, "allowed only 199 characters"},
  };
  expect_code("-c", rows);
}

// Fixed-form Fortran marks a comment by a C in the first column, so each line of the text needs
// one, even the empty line after the opening.
TEST(Commands, MetaCommentsKeepTheirLinesInFixedForm) {
  const WrittenCase rows[] = {{"two lines", "@(\none\ntwo\n@)\n      x = 1\n      y = 2",
                               "C\nCone\nCtwo\n      x=1\n      y=2\n"}};
  expect_code("-n", rows);
}

// The macro _BP receives the section's number and the module's name. The module is defined in the
// second section, hence bp(2,"m"). Where _BP is not defined, both the brace and @b add nothing.
TEST(Commands, BreakpointsCallTheirMacro) {
  const std::string start = "@ @m _BP(n, name) bp(n, name);\n@a @<m@>\n@ @<m@>=\n";
  const WrittenCase rows[] = {
      {"first brace only", start + "{ { x; } }", "{bp(2,\"m\");{x;}}\n"},
      {"suppressed, and asked for", start + "@{ x; @b y; }", "{x;bp(2,\"m\");y;}\n"},
      {"without the macro", "@ @a @<m@>\n@ @<m@>= { @b }", "{}\n"},
  };
  expect_documents("-c", rows);
}

TEST(Conditionals, ChooseOneBranch) {
  // Each n runs through the conditions in order until one holds. With 4, the tests for 1, for 2
  // and for less than 4 all fail, so the @#else branch is read. Passing "N" with -mN=3 checks that
  // macros are expanded in a condition, as 3 < 4 then selects "few".
  const auto chain = [](const std::string& n) {
    return "@#if " + n + " == 1\none\n@#elif " + n + " == 2\ntwo\n@#elseif " + n +
           " < 4\nfew\n@#else\nmany\n@#endif\nend";
  };
  // Inside a skipped branch, nested conditionals must still be counted, or the inner @#else would
  // be taken for the outer one. Commands there have no effect: had the skipped @n been obeyed, 017
  // would come out as 15.
  const WrittenCase rows[] = {
      {"first", chain("1"), "one\nend\n"},
      {"second", chain("2"), "two\nend\n"},
      {"third", chain("N"), "few\nend\n", {"-mN=3"}},
      {"last", chain("4"), "many\nend\n"},
      {"nested in a skipped branch", "@#if 0\n@#if 1\na\n@#else\nb\n@#endif\n@#else\nc\n@#endif",
       "c\n"},
      {"nested in a read branch", "@#if 1\n@#if 0\na\n@#else\nb\n@#endif\n@#else\nc\n@#endif",
       "b\n"},
      {"defined", "@#ifdef N\na\n@#endif\n@#undef N\n@#ifndef N\nb\n@#endif", "a\nb\n", {"-mN"}},
      {"undefined by option", "@#ifdef N\na\n@#endif\nb", "b\n", {"-mN", "-uN"}},
      {"a built-in function is no macro", "@#ifdef $IF\na\n@#endif\nb", "b\n"},
      {"a language in a skipped branch", "@#if 0\n@n\n@#else\n017\n@#endif", "017\n"},
      {"continued condition", "@#if 1 - \\\n -1 == 2\na\n@#endif", "a\n"},
  };
  expect_code("-c", rows);
  const WrittenCase tex_rows[] = {
      {"TeX", "@#ifdef N\na\n@#else\nb\n@#endif\nc", "a\nc\n", {"-mN"}}};
  expect_code("-Lx", tex_rows);
  // Conditionals also work among the definitions of a section, before its code starts, and there
  // they decide which text X gets.
  const WrittenCase documents[] = {
      {"definitions", "@ @#if 0\n@m X 1\n@#else\n@m X 2\n@#endif\n@a X", "2\n"}};
  expect_documents("-c", documents);
}

TEST(Conditionals, ReportBadStructure) {
  // Without an identifier the name counts as undefined, so @#ifdef skips its branch and @#ifndef
  // reads it. A second @#else has two rows because different scans meet it: after @#if 0 it turns
  // up in code being read, after @#if 1 in code being skipped. A conditional left open is closed
  // at the end of its section, so the b of the next one still comes out.
  const WrittenCase rows[] = {
      {"no identifier", "@#ifdef 1\na\n@#else\nb\n@#endif", "b\n", {}, "Expected identifier after"},
      {"nothing at all", "@#ifndef\na\n@#endif", "a\n", {}, "Expected identifier after"},
      {"nothing to undefine", "@#undef\na", "a\n", {}, "Identifier must follow @#undef"},
      {"stray", "@#endif\na", "a\n", {}, "Ignored out-of-order \"@#endif\" (mlevel = 1)"},
      {"second else, read",
       "@#if 0\n@#else\na\n@#else\n@#endif",
       "a\n",
       {},
       "Ignored out-of-order \"@#else\" (mlevel = 2)"},
      {"second else, skipped",
       "@#if 1\na\n@#else\n@#else\n@#endif",
       "a\n",
       {},
       "Only one @#else allowed (scanning to @endif)"},
      {"elif after else", "@#if 1\n@#else\n@#elif 1\n@#endif", "", {}, "Can't have @#elif after"},
      {"open branch", "@#if 1\na\n@ text @a b", "a\nb\n", {}, "(level 1). Missing @#endif?"},
      {"open skip", "@#if 0\na\n@ text @a b", "b\n", {}, "Inserted \"@#endif\". (elevel = 0)"},
      {"open skip to the end", "@#if 1\n@#else\n@ @a b", "b\n", {}, "\"endif\". (elevel = 1)"},
      {"loop", "@#for\na", "a\n", {}, "preprocessor command isn't implemented yet"},
      {"too deep", repeat("@#if 1\n", 19), "", {}, "Conditional nesting depth exceeded"},
      {"too deep, skipped", repeat("@#if 0\n", 22), "", {}, "Conditional nesting depth exceeded"},
  };
  expect_code("-c", rows);
}

// The first run shows that statistics stay away unless -s is given. The pattern for the second
// fixes the order of the entries and places them between "Done" and the verdict.
TEST(Statistics, ComeOnRequestBeforeTheVerdict) {
  const Scratch folder(Files{{"doc.duv", "@ @a x"}});
  EXPECT_THAT(folder.output_of({"mavogen0", "doc", "-c"}), Not(HasSubstr("STATISTICS")));
  EXPECT_THAT(folder.output_of({"mavogen0", "doc", "-c", "-s"}),
              ContainsRegex("Done.*STATISTICS:\n  names .*replacement texts .*deferred texts .*"
                            "bytes .*tokens .*deferred tokens .*Allocated.*No errors"));
}

}  // namespace
}  // namespace mavo::test
