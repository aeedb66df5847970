// Options and file names on the command line, and what is said about wrong ones.

#include <algorithm>
#include <cstdint>
#include <regex>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// Three lines, so that the arrival of the last one proves that the run read the document to its
// end.
const Files kDocument = {{"doc.duv", "one\ntwo\nthree\n"}};

// An option and a part of what the console must say about it. The option may hold several words,
// as in "- third", which are split at the blanks.
struct Complaint {
  std::string option;
  std::string text;
};

// The run goes on after each of them, and delivers the document.
void expect_complaints(const std::vector<Complaint>& complaints, int status) {
  const Scratch folder(kDocument);
  for (const auto& [option, text] : complaints) {
    SCOPED_TRACE(option);
    const Result result = folder.run(Words{"mavolines", "doc"} + split_words(option));
    EXPECT_THAT(result.console, HasSubstr(text));
    EXPECT_THAT(result.console, HasSubstr("3|three|"));
    // Warnings and errors both let the document through; only the status tells them apart.
    EXPECT_EQ(result.status, status);
  }
}

// Unknown words must come back byte for byte: "-%s%n" would be garbled if it were used as a printf
// format, and the two bytes of a UTF-8 letter must not be split or changed. In "- third" the "-"
// already takes the place of the change file, so the next name is one too many.
TEST(Options, WarningsLeaveTheRunSuccessful) {
  expect_complaints(
      {
          {"-G", "! Unknown option \"-G\" ignored.\n"},
          {"--", "! Unknown option \"--\" ignored.\n"},
          {"-%s%n", "! Unknown option \"-%s%n\" ignored.\n"},
          {"-\xC3\xA9", "! Unknown option \"-\xC3\xA9\" ignored.\n"},
          {"-Hrz", "! Unknown option \"-Hrz\" ignored.\n"},
          {"-Tvx#", "! Unknown option \"-Tvx#\" ignored.\n"},
          {"-iq", "! Unknown option \"-iq\" ignored.\n"},
          {"--n;", "! Can't negate option \"-n;\"'; ignoring extra hyphen.\n"},
          {"-n8", "! Invalid language option \"-n8\" for Fortran.\n"},
          {"-ng", "! Invalid language option \"-ng\" for Fortran.\n"},
          {"-rz", "! Invalid language option \"-rz\" for Ratfor.\n"},
          {"-lx", "! Option `-l' must be followed by integer.\n"},
          {"-sx", "! Option \"-sx\" is invalid.\n"},
          {"-yzz7", "! Invalid alloc abbreviation \"zz[7]\"\n"},
          {"-ybsxx", "! Invalid alloc abbreviation \"bsxx[0]\"\n"},
          {"- third", "! Warning: Ignoring multiple change file \"third\".\n"},
      },
      0);
}

// The number 4294967297 is 2^32 + 1 and would shrink to an acceptable 1 in 32 bits, so it has to
// be caught before that. A style name of 200 characters is the first that is too long. The row
// with "-x% -D[ik" checks that the second message starts on a new line and comes before the list
// of words.
TEST(Options, ErrorsFailTheRun) {
  expect_complaints(
      {
          {"-:100000", "Starting DO number must be < 99999; assuming 90000."},
          {"-d4294967297", "Starting DO number must be < 99999; assuming 90000."},
          {"-D[z]", "Optional argument to `-D' must be one of 'i', 'k', or 'r'."},
          {"-D[ik", "Missing ']' inserted after optional argument list to `-D'."},
          {"-D3", "Either nothing, a letter, '*', or '[' must follow `-D'; option ignored."},
          {"-E", "Missing character after -E option; option ignored."},
          {"-Lq", "Invalid language command \"-Lq\"."},
          {"-Lx2", "Invalid language argument \"-Lx2\"."},
          {"-m", "Missing id for 'm' option."},
          {"-m1=2", "Macro definition may not start with '1'; -m option ignored."},
          {"-u", "Missing identifier for `-u' option."},
          {"-Pq", "not 'q'; LaTeX assumed."},
          {"-rgR-1", "Invalid 'g' option: g_ratio must be >= 0.0."},
          {"-rgR1.5,M0", "Invalid 'g' option: marginal_cases must be >= 1."},
          {"-rgM3S-2", "Invalid 'g' option: max_spread must be >= 1."},
          {"-rgq", "Invalid 'g' option: parameter type 'q'."},
          {"-t", "Invalid -t option.  Example:  `-tn=6{_}'."},
          {"-tc+8{_}q", "Invalid -t option."},
          {"-xiq", "'q' is invalid argument for -x; must be element of set {*cim}."},
          {"-x% -D[ik",
           "{*cim}.\n! (COMMON):  Missing ']' inserted after optional argument list "
           "to `-D'.\nReserved words (FORTRAN):\n"},
          {"-G -x%", "\"-G\" ignored.\n! (COMMON):  '%' is invalid argument for -x;"},
          {"->q=out", "redirection command: 'q' is not a language."},
          {"->c=out", "Can't redirect MAVODOC's TeX output by individual languages."},
          {"-z" + repeat("s", 200), "Style file name too long; must be less than 200 characters."},
      },
      1);
}

TEST(Options, WellFormedOnesPassInSilence) {
  // A raw string, so the backslashes in "-n\" and "-[ -\" reach the program as they stand.
  const Words options = split_words(R"(
      -! -# -( -) -+ -. -/ -1 -2 -: -:99999 -? -A -a --B -b -c++{_} -d100 --f -F -g -HrxX -Idir -ix
      -i! -j -k -Lv{_} -m4 -m; -mN=3 --mN --u$N -uN --N -n& -n\ -n; -n: -n! -n/ -n) -nb -np -n{$}
      -o -PT -PL -P -q -rgR1.5M3S64 -rk -rKfw -sm9999999 -TDv%# -tc+8{_}r6 -t5 -U -v -W[fFlmdvWw
      -w -wmine.sty -X -x*/cimu -[ -\ -> -=out ->=out)");
  EXPECT_THAT(Scratch(kDocument).output_of(Words{"mavolines", "doc"} + options),
              HasSubstr("No errors were found."));
}

TEST(Options, ChooseTheLanguage) {
  // The last choice counts, so "-c++ -c" gives C. A version set by "-n9" carries over to a later
  // "-r", whereas "-n7" takes it back. With an argument in braces "-c" sets something else and
  // leaves the language alone. "+c" and "&c" choose as "-c" does.
  const std::pair<std::string, std::string> kCases[] = {
      {"", "FORTRAN"},
      {"-c", "C"},
      {"-C++", "C++"},
      {"-c++ -c", "C"},
      {"-c{_}", "FORTRAN"},
      {"-n9", "FORTRAN--90"},
      {"-n9 -r", "RATFOR--90"},
      {"-r9 -n7", "FORTRAN"},
      {"-Lr", "RATFOR"},
      {"-Lx", "TEX"},
      {"-LV", "VERBATIM"},
      {"-c -LN", "C"},
      {"+c", "C"},
      {"&c", "C"},
  };
  const Scratch folder;
  for (const auto& [options, language] : kCases) {
    // "-Dzzz" prints a heading that names the current language. It stands before the other options
    // and must still show the choice they make, so the list has to wait until all words are read.
    EXPECT_THAT(folder.output_of(Words{"mavolines", "-Dzzz"} + split_words(options)),
                HasSubstr("Reserved words (" + language + ")"))
        << options;
  }
}

TEST(Options, ChangeFileGetsAnExtensionUnlessItHasOne) {
  const std::pair<std::string, std::string> kCases[] = {
      {"doc.duv fix", "fix.ch"},        {"doc.duv fix.new", "fix.new"},
      {"doc.duv v1.2/fix", "v1.2/fix"}, {"-e doc.duv fix", "fix.ch"},
      {"-E, doc fix", "fix,ch"},
  };
  for (const auto& [words, change_file] : kCases) {
    // With "-E," the comma takes the place of the dot in both names, which is why the folder also
    // holds a document called doc,duv.
    const Scratch folder(
        {{"doc.duv", "old\n"}, {"doc,duv", "old\n"}, {change_file, "@x\nold\n@y\nnew\n@z\n"}});
    // The line "new" exists only in the change file, so its arrival proves that the file was found
    // under the expected name and applied.
    EXPECT_THAT(folder.output_of(Words{"mavolines"} + split_words(words)), HasSubstr("|new|"))
        << words;
  }
}

TEST(Options, SomeWordsEndTheRun) {
  const Scratch folder(kDocument);

  // A request for help ends the run before the document is read, and counts as success.
  const Result help = folder.run({"mavolines", "doc", "-h"});
  EXPECT_THAT(help.console, HasSubstr(" '-Z' (query style-file parameters).\n"));
  EXPECT_THAT(help.console, Not(HasSubstr("|one|")));
  EXPECT_EQ(help.status, 0);

  // An option alone is not enough to start a run: without a document the usage is shown and the
  // status is 1.
  const Result no_document = folder.run({"mavolines", "-c"});
  EXPECT_THAT(no_document.console,
              HasSubstr("!! Missing duvfile name.\n"
                        "!! Usage:  mavodoc duvfile[.duv] [changefile[.ch]] [-option...]\n"));
  EXPECT_EQ(no_document.status, 1);

  const Result long_name = folder.run({"mavolines", repeat("n", 196)});
  EXPECT_THAT(long_name.console, HasSubstr("!! Filename too long: " + repeat("n", 196)));
  EXPECT_EQ(long_name.status, 1);
}

TEST(Options, LineEchoHasAWindow) {
  const std::string console = Scratch(kDocument).output_of({"mavolines", "doc", "-l2:3"});
  EXPECT_THAT(console, HasSubstr("[0:2]: \"two\""));
  // The window 2:3 shows one line only, because its upper bound is left out.
  EXPECT_EQ(count_of(console, "]: \""), 1);
}

TEST(MemoryOption, ListsEveryRowWithItsCurrentCount) {
  // The list must show 700 for "bs", the value given on the same command line, and not the
  // built-in one.
  const std::string console = Scratch().output_of({"mavolines", "-ybs700", "-y"});
  EXPECT_THAT(console, HasSubstr("Default memory allocation parameters:\n \"b\"  x 1 byte(s):  "
                                 "min = 1000, current = 90000 [90000 byte(s)], max = 4294967295.\n"
                                 " \"bs\" x 1 byte(s):  "
                                 "min = 500, current = 700 [700 byte(s)], max = 2000.\n"));
  // One for each row of the table; a row added or removed changes this number.
  EXPECT_EQ(count_of(console, "current = "), 29);
}

TEST(MemoryOption, KeepsACountWithinItsBounds) {
  // A count outside the bounds is moved to the nearer one: 10 becomes 500, which at 68 bytes each
  // makes 34000, and 20000 becomes 10239. Thirty nines fit no 64-bit integer and must still end at
  // the upper bound.
  const std::pair<std::string, std::string> kCases[] = {
      {"-yn10", "current = 500 [34000 byte(s)]"},
      {"-yn20000", "current = 10239 ["},
      {"-yn" + repeat("9", 30), "current = 10239 ["},
  };
  for (const auto& [option, row] : kCases) {
    // The second "-yn", without a number, lists the row for "n" alone.
    const std::string console = Scratch().output_of({"mavolines", option, "-yn"});
    EXPECT_THAT(console, HasSubstr("! Warning (msearch:n)"));
    EXPECT_THAT(console, HasSubstr(row));
    EXPECT_EQ(count_of(console, "current = "), 1);
  }
}

// Option "-sm" shows each block of at least the given size as it is made or released, with the
// bytes then in use; option "-s" ends with the most and the last of those.
TEST(MemoryOption, TracesLargeBlocksWithARunningTotal) {
  // The groups are the sign, the count, the size of one item, the sign again, the bytes of the
  // block and the running total.
  const std::regex kBlock(R"re("[^"]+": ([+-])\((\d+) x (\d+)\) = ([+-])(\d+) \((\d+) total\))re");
  const std::regex kSummary(
      R"(Allocated maximum of (\d+) bytes dynamically; ended with (\d+) bytes\.)");
  const Scratch folder(Files{{"doc.duv", "@c\n@ @a\nint x;\n@ @<m@>=\ny;\n"}});
  for (const std::string program : {"mavogen", "mavodoc"}) {
    // The number is the smallest block that the option shows; "-sm" without one stands for 10000.
    for (const auto& [option, smallest] : {std::pair{"-sm1", 1}, {"-sm500", 500}, {"-sm", 10000}}) {
      SCOPED_TRACE(program + " " + option);
      const std::string console = folder.output_of({program, "doc", "-s", option});
      // A total of -1 means that no block has been seen yet, so the first one has nothing to be
      // compared with.
      std::int64_t total = -1, most = 0, blocks = 0;
      for (auto it = std::sregex_iterator(console.begin(), console.end(), kBlock);
           it != std::sregex_iterator(); ++it) {
        const std::smatch& block = *it;
        const std::int64_t bytes = std::stoll(block.str(5));
        EXPECT_EQ(block.str(1), block.str(4));
        EXPECT_EQ(std::stoll(block.str(2)) * std::stoll(block.str(3)), bytes);
        EXPECT_GE(bytes, smallest);
        const std::int64_t now = std::stoll(block.str(6));
        const std::int64_t change = block.str(1) == "+" ? bytes : -bytes;
        // Only with a limit of 1 is no block left out. With a higher one the hidden blocks still
        // move the total, and the visible steps do not add up.
        if (total >= 0 && smallest == 1) {
          EXPECT_EQ(now, total + change);
        }
        total = now;
        most = std::max(most, now);
        ++blocks;
      }
      // Without a block the loop would check nothing and the test would pass for no reason.
      EXPECT_GT(blocks, 0);
      std::smatch summary;
      // The groups are read next, so the test cannot go on without a match.
      ASSERT_TRUE(std::regex_search(console, summary, kSummary));
      if (smallest == 1) {
        EXPECT_EQ(std::stoll(summary.str(1)), most);
        EXPECT_EQ(std::stoll(summary.str(2)), total);
      }
    }
  }
  // "-s" alone gives the summary but no line for a single block.
  EXPECT_THAT(folder.output_of({"mavodoc", "doc", "-s"}), Not(HasSubstr(" total)")));
}

}  // namespace
}  // namespace mavo::test
