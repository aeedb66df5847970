// Faults that come from outside: each gets a clear message and the right status, and loses nothing.

#include <csignal>

#include "support/harness.hpp"

namespace mavo::test {
namespace {

namespace fs = std::filesystem;

// Every output file of both programs gets a line, or more than a buffer's worth, from this.
std::string document(int sections) {
  // This start gives a line each to the main output, to other.h and to the Fortran output.
  std::string text = "@c\n@ @a a;\n@o other.h\nb;\n@ @a\n@n\n      end\n";
  for (int i = 0; i < sections; ++i) {
    // The x appended to the name below keeps one module name from being the beginning of another:
    // without it, the name ending in 1 would be a prefix of the one ending in 10.
    const std::string name = repeat("long", 20) + std::to_string(i);
    text += "@ @<" + name + "x@>= " + name + ";\n@ @a @<" + name + "x@>\n";
  }
  return text;
}

// With few sections the output can sit in a buffer until the file is finished, so a write error
// may show only then; with many it shows in the middle of the run. Both paths must report it.
constexpr int kFew = 1;
constexpr int kMany = 900;

// A command recurs when it writes several files, since each test spoils one file at a time.
const struct {
  std::string command, file;
} kOutputs[] = {
    {"mavogen doc", "doc.c"},     {"mavogen doc -F", "doc.c"},    {"mavogen doc", "other.h"},
    {"mavogen doc", "doc.f"},     {"mavogen0 doc", "doc.c"},      {"mavodoc doc", "doc.tex"},
    {"mavodoc doc", "INDEX.tex"}, {"mavodoc doc", "MODULES.tex"},
};

// Going through sh lets a script redirect, pipe, trap and limit. The status is that of the
// script's last command.
Result shell(const Scratch& folder, const std::string& script) {
  return folder.run({"sh", "-c", script});
}

// The closing phrase must be the very end of the console text, so a program that carries on after
// the error fails here too.
void expect_fatal(const Result& run, const std::string& message) {
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_THAT(run.console, HasSubstr(message));
  EXPECT_THAT(run.console, EndsWith("That was a fatal error, my friend.]\n"));
}

TEST(Outside, AFullDiskAtAnyOutputFile) {
  for (const auto& [command, file] : kOutputs) {
    for (const int sections : {kFew, kMany}) {
      SCOPED_TRACE(command + ": " + file);
      const Scratch folder(Files{{"doc.duv", document(sections)}});
      // Opening /dev/full succeeds and every write to it fails for lack of space, so the error
      // arises in writing and not in opening.
      fs::create_symlink("/dev/full", folder.path() / file);
      expect_fatal(shell(folder, command + " -yb200000"), "Output error (no more quota?): " + file);
    }
  }
}

TEST(Outside, AFullDiskAtTheStandardOutput) {
  const Scratch folder(Files{{"doc.duv", document(kFew)}});
  for (const std::string program : {"mavogen", "mavodoc"}) {
    // The quotes keep the shell from reading the > of "->" as a redirection.
    EXPECT_EQ(shell(folder, program + " doc '->' >/dev/full").status, 1) << program;
  }
}

TEST(Outside, AFolderInPlaceOfAnOutputFile) {
  for (const auto& [command, file] : kOutputs) {
    SCOPED_TRACE(command + ": " + file);
    // A file inside forces a folder with the output's name to exist, and it also shows whether the
    // folder's contents survive.
    const Scratch folder(Files{{"doc.duv", document(kFew)}, {file + "/inside", "kept"}});
    expect_fatal(shell(folder, command), "Can't open output file " + file);
    EXPECT_EQ(folder.read(file + "/inside"), "kept");
  }
}

TEST(Outside, AFolderInPlaceOfAnInputFile) {
  const struct {
    std::string arguments, message;
  } cases[] = {
      {"folder.d", "Can't open"},
      {"doc folder.d", "Can't open"},
      {"including", "Can't open include input file \"folder.d\""},
      {"doc -zfolder.d", "folder.d"},
      {"- <folder.d", "stdin"},
  };
  // One folder serves all the cases. Opening a folder for reading can succeed on Unix, with only
  // the read failing, as with "- <folder.d", where the shell does the opening.
  const Scratch folder(Files{
      {"doc.duv", "@ @a x\n"}, {"including.duv", "@ @a x\n@i folder.d\n"}, {"folder.d/file", ""}});
  for (const auto& c : cases) {
    for (const std::string program : {"mavogen ", "mavodoc "}) {
      const Result run = shell(folder, program + c.arguments);
      EXPECT_THAT(run.console, HasSubstr(c.message)) << program << c.arguments;
      EXPECT_THAT(run.console, Not(HasSubstr("No errors"))) << program << c.arguments;
    }
  }
}

// Not even root can create a file in /proc.
TEST(Outside, AFolderThatCannotBeWritten) {
  const Scratch folder(Files{{"doc.duv", document(kFew)}});
  // The document is found through ~ while the outputs belong in the current folder, so reading
  // works and only creating the output can fail.
  expect_fatal(shell(folder, "cd /proc; mavogen ~/doc"), "Can't open output file doc.c");
  expect_fatal(shell(folder, "cd /proc; mavogen ~/doc -F"), "Can't open output file doc.c");
  expect_fatal(shell(folder, "cd /proc; mavodoc ~/doc"), "Can't open output file doc.tex");
}

TEST(Outside, AnOutputThatIsAnInputIsRefused) {
  const Files inputs = {{"doc.c", "@c\n@ @a x;\n"},
                        {"doc.tex", "@ text\n"},
                        {"doc.duv", "@c\n@ @a x;\n@i part.h\n"},
                        {"doc.ch", "A change file.\n"},
                        {"part.h", "y;\n"},
                        {"mavo.sty", "% A style file.\n"}};
  // The same file is also reached as ./doc.ch and through a symbolic link, so comparing names as
  // they are spelled would not be enough.
  for (const std::string command :
       {"mavogen doc.c", "mavogen doc.c -F", "mavodoc doc.tex", "mavogen - -=doc.c <doc.c",
        "mavogen doc doc -=./doc.ch", "mavodoc doc doc -=doc.ch", "mavogen doc -=part.h",
        "mavodoc doc -=part.h", "mavogen doc -=mavo.sty",
        "ln -s doc.duv link; mavogen doc -=link"}) {
    SCOPED_TRACE(command);
    const Scratch folder(inputs);
    expect_fatal(shell(folder, command), "Can't open output file");
    for (const auto& [name, contents] : inputs) EXPECT_EQ(folder.read(name), contents);
  }
}

TEST(Outside, APipeServesEveryPass) {
  // A pipe can be read only once, so its text has to be kept for later passes. Finding "after" in
  // the output proves that both the document and the change file were read.
  const Scratch folder(
      Files{{"doc.duv", "@c\n@ @a\nbefore;\n"}, {"doc.ch", "@x\nbefore;\n@y\nafter;\n@z\n"}});
  for (const std::string program : {"mavogen", "mavodoc"}) {
    for (const std::string& script : {"cat doc.duv | " + program + " - doc -=out",
                                      "cat doc.ch | " + program + " doc - -=out"}) {
      // Emptying the file keeps the result of an earlier run from satisfying the check.
      folder.write("out", "");
      EXPECT_EQ(shell(folder, script).status, 0) << script;
      EXPECT_THAT(folder.read("out"), HasSubstr("after")) << script;
    }
  }
}

TEST(Outside, AMissingPreprocessorIsOneWarning) {
  const Scratch folder(Files{{"doc.duv", "@ @a\n#include <stddef.h>\n#include <stdio.h>\n"}});
  // The program's full path is looked up before PATH shrinks to the current folder, so the program
  // itself still starts but gcc is not found. Two includes must still give one warning.
  const Result run = shell(folder, "program=$(command -v mavodoc); PATH=. \"$program\" doc -c -H");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(count_of(run.console, "! Can't run `gcc'"), 1) << run;
  EXPECT_THAT(run.console, HasSubstr("Did you see the warning"));
  EXPECT_EQ(folder.list(), (Words{"INDEX.tex", "MODULES.tex", "doc.duv", "doc.tex"}));
}

TEST(Outside, TheOldFileSurvivesADiskThatFillsUp) {
  const Scratch folder(Files{{"doc.duv", document(kMany)}, {"doc.c", "old"}});
  // Ignoring XFSZ turns the size limit into an ordinary write error; otherwise the signal would
  // end the program before it could report anything.
  expect_fatal(shell(folder, "trap '' XFSZ; ulimit -f 64; mavogen doc -F -yb200000"),
               "Output error (no more quota?): doc.c");
  EXPECT_EQ(folder.read("doc.c"), "old");
  // An exact listing also shows that no half-written file stays behind.
  EXPECT_EQ(folder.list(), (Words{"doc.c", "doc.duv"}));
}

// After much of doc.c, the program gets stuck on a pipe that nobody empties.
TEST(Outside, TheOldFileSurvivesAKill) {
  const std::string lines = "$DO(k, 1, 100000) {line(k);\n}\n";
  for (const int signal : {SIGTERM, SIGKILL}) {
    const Scratch folder(
        Files{{"doc.duv", "@ @a " + lines + "@o pipe\n" + lines}, {"doc.c", "old"}});
    // Opening a pipe for reading waits until someone opens it for writing, so the kill comes only
    // after the program has reached "@o pipe". Descriptor 3 is never read, so the program cannot
    // finish. The final wait yields 128 plus the signal: 143 for SIGTERM, 137 for SIGKILL.
    const Result run = shell(folder, "mkfifo pipe; mavogen doc -c -F & exec 3<pipe; kill -" +
                                         std::to_string(signal) + " $!; wait $!");
    EXPECT_EQ(run.status, 128 + signal) << run;
    EXPECT_EQ(folder.read("doc.c"), "old");
    // SIGKILL cannot be caught, so no tidying up can be expected after it.
    if (signal == SIGTERM) {
      EXPECT_EQ(folder.list(), (Words{"doc.c", "doc.duv", "pipe"}));
    }
  }
}

}  // namespace
}  // namespace mavo::test
