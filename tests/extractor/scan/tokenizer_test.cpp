// How code is cut into tokens, and that the tokens which come out are the ones that went in.

#include "extractor/scan/scanned.hpp"

namespace mavo::test {
namespace {

TEST(Tokenizer, KeepsCTokensApart) {
  const WrittenCase rows[] = {
      {"signs", "y = a - -b + +c - --d;", "y= a- -b+ +c- --d;\n"},
      {"a comment is white space", "y = a -/**/-b;", "y= a- -b;\n"},
      {"no needless blank", "y = a-- - b + -c;", "y= a---b+-c;\n"},
      {"hexadecimal E", "y = 0x1E + 1 + 0x1F + 1;", "y= 0x1E +1+0x1F+1;\n"},
      {"case range", "case 1 ... 5:", "case 1 ...5:\n"},
      {"digraph", "asm(x : : y);", "asm(x: :y);\n"},
      {"comment before a macro's text", "#define A/**/(1)", "#define A (1)\n"},
  };
  expect_code("-c", rows);
  // Without their blanks, "* =" and "& =" would turn into assignment operators. A word directly
  // after a string is a suffix in C++, so "a"_s stays joined and PRIu64 stays apart.
  const WrittenCase cpp_rows[] = {
      {"scope", "y = c ? x : ::y;", "y= c?x: ::y;\n"},
      {"default argument", "void f(int * = 0, T & = t);", "void f(int* = 0,T& = t);\n"},
      {"word after a string", R"(f("%" PRIu64, "a"_s);)", "f(\"%\" PRIu64,\"a\"_s);\n"},
      {"empty template head", "template <> struct s;", "template<> struct s;\n"},
  };
  expect_code("-c++", cpp_rows);
}

TEST(Tokenizer, KeepsCLiteralsWhole) {
  // Only L, u8 and U among these words belong to the quote after them; "case" is a word of its own
  // and gets a blank. A header name must pass as a whole, because 5.1.2 and 8250_pci would be cut
  // up as numbers.
  const WrittenCase rows[] = {
      {"prefixes", R"(return L"x", u8"x", U'x';)", "return L\"x\",u8\"x\",U'x';\n"},
      {"another word before a quote", "case'a':", "case 'a':\n"},
      {"suffixes", "f(1ULL, 0x1Fu, 1.5e-3f, 10ms);", "f(1ULL,0x1Fu,1.5e-3f,10ms);\n"},
      {"hexadecimal floats", "f(0x1p-3, 0x1.8P+2f);", "f(0x1p-3,0x1.8P+2f);\n"},
      {"header names", "#include <lib5.1.2/8250_pci.h>", "#include <lib5.1.2/8250_pci.h>\n"},
      {"adjacent strings", R"(f("ab""cd", '\'', "\\");)",
       R"(f("ab""cd",'\'',"\\");)"
       "\n"},
      {"continued string", "s = \"ab\\\n  cd\";", "s= \"ab\\\n  cd\";\n"},
  };
  expect_code("-c", rows);
}

TEST(Tokenizer, ReadsPreprocessorLines) {
  // The blank between X and (1) is part of the meaning, so it is kept even though blanks elsewhere
  // are dropped. A comment over two lines does not end the definition: the + 2 after it still
  // belongs to X.
  const WrittenCase rows[] = {
      {"blanks count after the word", "  #  define X  (1)", "#define X  (1)\n"},
      {"after a comment", "/* c */ # define X (1)", "#define X (1)\n"},
      {"continued", "#define X a \\\n  + b\nc + d", "#define X a \\\n  + b\nc+d\n"},
      {"long comment inside", "#define X 1 /* a\n b */ + 2\nX", "#define X 1  + 2\nX\n"},
      {"invisible comment", "#endif@% why\nx;", "#endif\nx;\n"},
      {"directive", "@?omp for\nx + y;", "#pragma omp for \nx+y;\n"},
  };
  expect_code("-c", rows);
}

TEST(Tokenizer, CommentsLeaveLinesTheirNumbers) {
  const Scratch folder(Files{{"doc.duv", R"(@ @a
#define X 1 /* one
  two */ + 2
/* three

 */
@% four
_Static_assert(__LINE__ == 8 && X == 3, "");
)"}});
  folder.output_of({"mavogen0", "doc", "-c"});
  folder.output_of({"gcc", "-fsyntax-only", "doc.c"});
}

// C joins a line that ends in a backslash to the next before it looks for comments.
const std::string kCommentCarriedOn =
    "#include <stdio.h>\nint main(void) {\n  int y = 1; // set it \\\n  y = 2;\n"
    "  printf(\"%d\\n\", y);\n}";

TEST(Tokenizer, DropsOrKeepsComments) {
  // In C, a kept short comment is rewritten with a closer, so a closer already inside it is split
  // into "* /", or the comment would end there. The compiled rows print 1 because "y = 2;" is part
  // of the carried-on comment; read as code, it would make them print 2.
  const WrittenCase c_rows[] = {
      {"dropped", "a /* b */ c // d\ne", "a c\ne\n"},
      {"a closer inside a short comment ends nothing", "a // b */ c", "a\n"},
      {"kept", "a; /* b\n c */ d; // e", "a;/* b\\\n c */d;/* e*/\n", {"-v"}},
      {"one kept by command", "a; @/* b */ c; /* d */", "a;/* b */c;\n"},
      {"a closer inside a rewritten comment", "a; // b */ c", "a;/* b * / c*/\n", {"-v"}},
      {"joined line", "a @% b\nc \\\nd", "a c d\n"},
      {"a short comment that a backslash carries on",
       kCommentCarriedOn,
       "#include <stdio.h>\nint main(void){\nint y= 1;\nprintf(\"%d\\n\",y);\n}\n",
       {},
       "",
       "",
       {"gcc", "-x", "c"},
       "1\n"},
      {"the same, kept",
       kCommentCarriedOn,
       "#include <stdio.h>\nint main(void){\nint y= 1;/* set it \\\n  y = 2;*/\n"
       "printf(\"%d\\n\",y);\n}\n",
       {"-v"},
       "",
       "",
       {"gcc", "-x", "c"},
       "1\n"},
      {"cut off by a section", "a /* b\n@ @a c", "a\nc\n", {}, "Section name ended in middle"},
      {"cut off by the end", "a /* b", "a\n", {}, "Input ended in middle of comment beginning in"},
      {"kept, cut off by the end", "a /* b", "", {"-v"}, "Input ended in verbatim comment"},
      {"kept, too long", "a /*" + repeat("xx\n", 300) + "*/ b", "", {"-v", "-yln600"}},
  };
  expect_code("-c", c_rows);
  // C++ keeps the short form, so the backslash and the line break must be written too, or the
  // second line would become code.
  const WrittenCase cpp_rows[] = {
      {"a short comment that a backslash carries on, kept",
       kCommentCarriedOn,
       "#include <stdio.h> \nint main(void){\nint y= 1;// set it \\\n  y = 2;\n"
       "printf(\"%d\\n\",y);\n}\n",
       {"-v"},
       "",
       "",
       {"g++", "-x", "c++"},
       "1\n"},
  };
  expect_code("-c++", cpp_rows);
  // In Fortran two slashes join strings and a single bang means .NOT., so only the doubled bang
  // starts a comment unless -n! is given.
  const WrittenCase fortran_rows[] = {
      {"two bangs", "      x = 1 !! one", "      x=1\n"},
      {"one bang is an operator", "      x = !y", "      x=.NOT.y\n"},
      {"one bang on request", "      x = 1 ! one", "      x=1\n", {"-n!"}},
      {"slashes concatenate", "      x = a // b", "      x=a//b\n"},
      {"empty comment", "      x = 1/**/\n      y = 2", "      x=1\n      y=2\n"},
  };
  expect_code("-n", fortran_rows);
}

// The usual table has room for five operators besides the standard ones.
const std::string kSixNewOperators = "      l = a.aa.b.ab.c.ac.d.ad.e.ae.f.af.g";

TEST(Tokenizer, ReadsFortran) {
  // The point in 3.eq.4 belongs to the operator, but the one in 1.e5 to the number. A Hollerith
  // constant takes its count of characters whatever they are, so the quote and semicolon in 4ha' ;
  // are data, and one cut short is padded with blanks: 4H12 gets two. The standard operators fill
  // 15 places, so six more need the 21 that -yd21 grants.
  const WrittenCase rows[] = {
      {"point of an operator", "      l = 3.eq.4.and.1.e5.gt.x", "      l=3.EQ.4.AND.1.e5.GT.x\n"},
      {"Hollerith", "      call f(4ha' ;, 1)", "      call f(4Ha' ;,1)\n"},
      {"Hollerith that its statement cuts short",
       "      write (*, 1) 4H12\n    1 format (a4, 'x')\n      end",
       "      write(*,1)4H12  \n1     format(a4,'x')\n      end\n",
       {},
       "",
       "",
       {"gfortran", "-x", "f77"},
       "12  x\n"},
      {"doubled quote", "      s = 'it''s'", "      s='it''s'\n"},
      {"power", "      y = x ^ 2 + x ** 2", "      y=x**2+x**2\n"},
      {"compound division", "      a /= b", "      a=a/(b)\n"},
      {"not equal", "      l = a /= b", "      l=a.NE.b\n", {"-+"}},
      {"format", "10    format(1x, f5.2 // i3)", "10    format(1x,f5.2//i3)\n"},
      {"a variable of that name", "      if (format == x) call y", "      if(format.EQ.x)call y\n"},
      {"more operators of one's own than the usual table holds",
       kSixNewOperators,
       "",
       {},
       "Too many dot operators: current number is 20, absolute max is 255.  "
       "Use command-line option \"-yd...\" to override default."},
      {"an enlarged table for them",
       kSixNewOperators,
       "      l=a.AA.b.AB.c.AC.d.AD.e.AE.f.AF.g\n",
       {"-yd21"}},
  };
  expect_code("-n", rows);
}

// A line's end closes a statement unless an ampersand carries it on, here past a comment and in
// the middle of a string. Running the program shows that both were joined: i3 prints the 7 in
// three columns, after two blanks.
TEST(Tokenizer, FreeFormStatementsEndWithTheirLines) {
  const Scratch folder(Files{{"doc.duv", R"(@n9[-n&]
@ @a
program p
10 format(a, &
!! the rest
     i3)
integer n
n = 7
write(*, 10) 'con&
    &tinued', n
end program p
)"}});
  folder.output_of({"mavogen0", "doc"});
  folder.output_of({"gfortran", "doc.f90", "-o", "p"});
  EXPECT_EQ(folder.output_of({"./p"}), "continued  7\n");
}

TEST(Tokenizer, PassesForeignBytesThrough) {
  // Bytes above ASCII count as letters in names, and control bytes pass unchanged, but a form feed
  // is white space in C code. The expected text is split before the b because a hexadecimal escape
  // would otherwise take that letter as another digit.
  const WrittenCase c_rows[] = {
      {"strings", "s = \"é€\t\x02\x7F\";", "s= \"é€\t\x02\x7F\";\n"},
      {"kept comments", "x; /* é€ */", "x;/* é€ */\n", {"-v"}},
      {"identifiers", "int été, café;", "int été,café;\n"},
      {"module names", "@<é€@>\n@ @<é...@>= x", "x\n"},
      {"form feed", "int\fx;\n\f\ny;", "int x;\ny;\n"},
      {"other control bytes", "a\x04\x1B b",
       "a\x04\x1B"
       "b\n"},
  };
  expect_code("-c", c_rows);
  // For these two languages a form feed is part of the text and stays.
  const WrittenCase text_rows[] = {{"text", "“é” \f€\tx", "“é” \f€\tx\n"}};
  expect_code("-Lx", text_rows);
  expect_code("-Lv", text_rows);
}

TEST(Tokenizer, ReadsTexInRuns) {
  // By default only a comment that fills its line is dropped. A trailing one stays, since in TeX
  // it also swallows the line's end; with -T% both go, and a and b are joined. An escaped percent
  // sign starts no comment.
  const WrittenCase rows[] = {
      {"at signs", "\\def\\a@b{x@@y}", "\\def\\a@b{x@y}\n"},
      {"comments", "% gone\na \\% b % kept", "a \\% b % kept\n"},
      {"no comments", "a% gone\nb", "ab\n", {"-T%"}},
      {"all comments", "% kept\nb", "%% kept\nb\n", {"-v"}},
  };
  expect_code("-Lx", rows);
}

TEST(Tokenizer, ReportsBadStrings) {
  const WrittenCase rows[] = {
      {"no end",
       "s = 'ab\nx;",
       "s= 'ab\nx;\n",
       {},
       "String beginning in module 1 with '\\'' didn't end"},
      {"end of input", "s = \"ab\\", "", {}, "Input ended in middle of string"},
      {"too long",
       "\"" + repeat("x", 700) + "\"",
       "",
       {"-yln600"},
       "String too long: \"" + repeat("x", 24) + "..."},
      {"resumed", "\"ab\\\n   \\cd\"", "\"ab\\\ncd\"\n", {"-\\"}},
      {"not resumed", "\"ab\\\n   cd\"", "\"ab\\\ncd\"\n", {"-\\"}, "Inserted '\\' at beginning"},
      {"joined to nothing", "x \\", "", {}, "Input ended while scanning DUV preprocessor"},
  };
  expect_code("-c", rows);
  // With -n! the bang starts a comment even inside quotes, so the string loses its end. In the
  // second row the 1 in column six continues the statement, and the t joins the open string.
  const WrittenCase fortran_rows[] = {
      {"cut by a comment",
       "      s = 'a!b'\n      t = 1",
       "      s='a\n      t=1\n",
       {"-n!"},
       "String beginning in module 1 with '\\'' didn't end"},
      {"cut by a comment, continued",
       "      s = 'a!b',\n     1  t",
       "      s='at\n",
       {"-n!"},
       "String beginning in module 1 with '\\'' didn't end"},
  };
  expect_code("-n", fortran_rows);
}

TEST(Constants, AreConvertedWhereTheLanguageLacksTheirBase) {
  // C knows the other bases, so only binary constants are rewritten, with their suffix kept: 0b11u
  // is 3u. A one and 32 zeros is 4294967296, which shows that the conversion is not limited to 32
  // bits.
  const WrittenCase c_rows[] = {
      {"only binary", "f(0x1F, 017, 0b101, 0b11u);", "f(0x1F,017,5,3u);\n"},
      {"beyond 32 bits", "0b1" + repeat("0", 32), "4294967296\n"},
  };
  expect_code("-c", c_rows);
  // A leading zero alone does not make a number octal: 09 has a digit too high, 0_4 is a zero with
  // a kind, and 010.5 and 01e2 are real.
  const WrittenCase fortran_rows[] = {
      {"all three", "      call f(0x1F, 0b101, 017, 0)", "      call f(31,5,15,0)\n"},
      {"not octal", "      call f(09, 0_4, 010.5, 01e2)", "      call f(09,0_4,010.5,01e2)\n"},
  };
  expect_code("-n9", fortran_rows);
}

TEST(Constants, AsciiConstantsBecomeCodes) {
  // Codes are written in octal for C, so A, which is 65, becomes 0101. Without -A the at sign is
  // just dropped. A constant that lacks its closing quote is reported but still converted.
  const WrittenCase c_rows[] = {
      {"not asked for", "f(@'A', @\"AB\");", "f('A',\"AB\");\n"},
      {"characters", R"(f(@'A', @'\n', @'\'', @'@@');)", "f(0101,012,047,0100);\n", {"-A"}},
      {"string", "f(@\"AB\");", "f(\"\\101\\102\");\n", {"-A"}},
      {"single at sign", "@'@'", "0100\n", {"-A"}, "Should use double @ within ASCII constant"},
      {"no end", "@'A", "0101\n", {"-A"}, "ASCII string beginning in module 1 didn't end"},
  };
  expect_code("-c", c_rows);
  // Fortran gets the code in decimal, and a string goes to ASCIIstr in single quotes, with the
  // quote inside it doubled.
  const WrittenCase fortran_rows[] = {
      {"both", "      call f(@'A', @\"A<'\")", "      call f(65,ASCIIstr('A<'''))\n", {"-A"}}};
  expect_code("-n", fortran_rows);
}

}  // namespace
}  // namespace mavo::test
