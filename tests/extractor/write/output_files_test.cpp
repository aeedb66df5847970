// Creating, switching and replacing the code files.

#include <chrono>

#include "extractor/write/written.hpp"

namespace mavo::test {
namespace {

namespace fs = std::filesystem;

// These options leave out the header and the line marks, so that a test can compare the whole text
// of a file.
const Words kBare = {"mavogen0", "doc", "-c", "-Tv", "-#"};

// The header must be something that a reader of the language skips: a false #if in C, comment
// lines in the others. It repeats the command line as it was given.
TEST(OutputFiles, BeginWithAHeaderInTheirLanguage) {
  const struct {
    Words options;
    std::string file, start, command_line;
  } rows[] = {
      {{"-c"}, "doc.c", "#if(0)\n  MAVOGEN v", "\n  COMMAND LINE: \"mavogen0 doc -c\"\n"},
      {{"-n!"}, "doc.f", "C MAVOGEN v", "\nC  COMMAND LINE: \"mavogen0 doc -n!\"\n"},
      {{"-n9", "-n&"}, "doc.f90", "! MAVOGEN v", "\n!  COMMAND LINE: \"mavogen0 doc -n9 -n&\"\n"},
      {{"-Lx"}, "doc.sty", "%  MAVOGEN v", "%  COMMAND LINE: \"mavogen0 doc -Lx\"\n"},
  };
  for (const auto& row : rows) {
    const Scratch folder(Files{{"doc.duv", "@ @a\n      x\n"}});
    folder.output_of(Words{"mavogen0", "doc"} + row.options);
    EXPECT_THAT(folder.read(row.file), StartsWith(row.start));
    EXPECT_THAT(folder.read(row.file), HasSubstr(row.command_line));
    // The document and one output file: no empty file is left for a language that was not used.
    EXPECT_EQ(folder.list().size(), 2U);
  }
}

// The next section goes back to doc.c without a command. Opening x.h a second time must add to it,
// as "b" has to survive beside "d", and the console names the file once.
TEST(OutputFiles, LowerCaseCommandHoldsForItsSection) {
  const Scratch folder(Files{{"doc.duv", "@ @a a @o x.h\nb\n@ @a c\n@ @a @o x.h\nd\n"}});
  EXPECT_THAT(folder.output_of(kBare), HasSubstr("(doc.c)(x.h)\nDone."));
  EXPECT_EQ(without_blank_lines(folder.read("doc.c")), "a\nc\n");
  EXPECT_EQ(without_blank_lines(folder.read("x.h")), "b\nd\n");
}

// The command stands in a module, so it takes effect where that module is used, before "c;",
// although it is written further down. The next section does not end it, and "c;" still goes to
// x.c. The header and the notes on the switch are part of this output, hence the partial
// comparisons.
TEST(OutputFiles, UpperCaseCommandHoldsFromThereOn) {
  const Scratch folder(
      Files{{"doc.duv", "@ @a a;\n@<Move@>\n@ @<Move@>=\n@O x.c\nb;\n@ @a c;\n@O doc.c\nd;\n"}});
  folder.output_of({"mavogen0", "doc", "-c", "-#"});
  EXPECT_THAT(without_blank_lines(folder.read("doc.c")),
              EndsWith("a;\n#if(0)\n  (Continued via @O to x.c.)\n#endif\nd;\n"));
  EXPECT_THAT(without_blank_lines(folder.read("x.c")),
              HasSubstr("  (This file was continued via @O from doc.c.)\n#endif\nb;\nc;\n"));
}

// "./doc.c" is the file already open as doc.c, so "b" must land between "a" and "d" instead of
// replacing them. "sub/doc.c" shares just the last part of the name and is another file. The entry
// "sub/file" is there to create the directory.
TEST(OutputFiles, TwoNamesForOneFileShareIt) {
  for (const char* option : {"-F", "--F"}) {
    const Scratch folder(
        Files{{"doc.duv", "@ @a a @o ./doc.c\nb\n@o sub/doc.c\nc\n@ @a d\n"}, {"sub/file", ""}});
    folder.output_of(kBare + Words{option});
    EXPECT_EQ(without_blank_lines(folder.read("doc.c")), "a\nb\nd\n") << option;
    EXPECT_EQ(without_blank_lines(folder.read("sub/doc.c")), "c\n") << option;
  }
}

// The newline at the start of the expected text makes this exact: six blanks, no more and no
// fewer, before the statement.
TEST(OutputFiles, ANewFortranFileKeepsItsColumns) {
  const Scratch folder(Files{{"doc.duv", "@ @a\n@o x.f\n      end\n"}});
  folder.output_of({"mavogen0", "doc"});
  EXPECT_THAT(folder.read("x.f"), HasSubstr("\n      end\n"));
}

// The option redirects the main output alone; a file named by a command in the document is still
// written.
TEST(OutputFiles, StandardOutput) {
  const Scratch folder(Files{{"doc.duv", "@ @a a;\n@ @a b;\n@O x.c\nc;\n"}});
  EXPECT_THAT(folder.output_of(kBare + Words{"->"}), HasSubstr("(stdout)\na;\nb;\n"));
  EXPECT_EQ(without_blank_lines(folder.read("x.c")), "c;\n");
}

TEST(OutputFiles, FailuresStopTheRunAndLoseNothing) {
  std::string many_files;
  // Eight names, "a" to "h", each leaving another file behind as previously opened.
  for (char name = 'a'; name < 'i'; ++name) many_files += std::string("@o ") + name + "\n";
  const struct {
    std::string code, message;
  } rows[] = {
      {"@o missing/x.c\n", "Can't open output file missing/x.c"},
      {"@o folder\n", "Can't open output file folder"},
      {"@o doc.duv\n", "Can't open output file doc.duv"},
      {"@o /dev/full\nx\n", "Output error (no more quota?): /dev/full"},
      {many_files, "Too many previously opened files"},
  };
  for (const auto& row : rows) {
    for (const char* option : {"-F", "--F"}) {
      const std::string document = "@ @a\n" + row.code;
      const Scratch folder(Files{{"doc.duv", document}, {"folder/file", ""}});
      const Result run = folder.run(kBare + Words{option});
      EXPECT_EQ(run.status, 1) << option << run;
      EXPECT_THAT(run.console, HasSubstr(row.message)) << option;
      // This matters most for the row that names doc.duv as its output: the refusal has to come
      // before the file is opened for writing, or the source would be emptied.
      EXPECT_EQ(folder.read("doc.duv"), document);
    }
  }
}

// New text goes to a temporary file first and replaces the old file if the two differ, so an
// unchanged file keeps its time and a build that goes by times does not compile it again.
TEST(TemporaryFiles, ReplaceOnlyWhatHasChanged) {
  const Scratch folder(Files{{"doc.duv", "@ @a a;\n@o x.h\nb;\n"}});
  const Words command = {"mavogen0", "doc", "-c", "-F"};
  EXPECT_THAT(folder.output_of(command), HasSubstr("Renaming temporary file(s):  (doc.c)(x.h)\n"));
  EXPECT_THAT(folder.read("doc.c"), Not(HasSubstr("MAVOGEN")));
  // The document was created in the ordinary way, so it shows the permissions a new file should
  // have; a renamed temporary file must not keep narrower ones.
  EXPECT_EQ(fs::status(folder.path() / "x.h").permissions(),
            fs::status(folder.path() / "doc.duv").permissions());

  // An hour back is far more than the resolution of file times, so a rewrite in the same instant
  // would still show.
  const auto long_ago = fs::last_write_time(folder.path() / "doc.c") - std::chrono::hours(1);
  fs::last_write_time(folder.path() / "doc.c", long_ago);
  EXPECT_THAT(folder.output_of(command), HasSubstr("file(s):  [no changes]\n"));

  folder.write("doc.duv", "@ @a a;\n@o x.h\nc;\n");
  EXPECT_THAT(folder.output_of(command), HasSubstr("Renaming temporary file(s):  (x.h)\n"));
  EXPECT_THAT(folder.read("x.h"), HasSubstr("c;"));
  EXPECT_EQ(fs::last_write_time(folder.path() / "doc.c"), long_ago);
  // Temporary files would appear in this list if the renaming left them behind.
  EXPECT_EQ(folder.list(), (Words{"doc.c", "doc.duv", "x.h"}));
}

TEST(TemporaryFiles, AFatalStopLeavesTheOldFileAndNoOther) {
  const Scratch folder(Files{{"doc.duv", "@ @a a;\n$ASSERT(0)\n"}, {"doc.c", "old"}});
  EXPECT_EQ(folder.run(kBare + Words{"-F"}).status, 1);
  EXPECT_EQ(folder.read("doc.c"), "old");
  EXPECT_EQ(folder.list(), (Words{"doc.c", "doc.duv"}));
}

}  // namespace
}  // namespace mavo::test
