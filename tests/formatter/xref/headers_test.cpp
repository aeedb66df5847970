// Option -H, with the real C preprocessor.

#include <filesystem>

#include "formatter/write/document.hpp"

namespace mavo::test::write {
namespace {

// Each header holds a trap. `member` is no type, though it stands inside a typedef. `Size` becomes
// one only when the macro is expanded. `Text` occurs just in a string. The digit separator in
// `1'000` must not open a character constant that would swallow `class Shape`.
const Files kHeaders = {
    {"a_header_with_a_rather_long_name.h", "typedef struct { int member; } Point;\n"},
    {"shape.h", "#define TYPE(t) typedef int t;\nTYPE(Size)\nchar *s = \"typedef int Text;\";\n"},
    {"shape.hpp", "int big = 1'000; class Shape;\n"},
};

// Types are set with `\&{...}`. The name has to be given as TeX shows it, so `uintptr_t` is
// `uintptr\_t`.
bool is_type(const Formatted& result, const std::string& name) {
  return result.tex.find("\\&{" + name + "}") != std::string::npos;
}

// Temporary files are told by their prefix `mavo`, so no file of a test may begin with it.
Words temporary_files(const Scratch& folder) {
  Words names = folder.list();
  std::erase_if(names, [](const std::string& name) { return !name.starts_with("mavo"); });
  return names;
}

TEST(Headers, TheirTypesAreSetAsTypes) {
  // A header that two others include is read twice.
  Files headers = kHeaders;
  headers["alloc.h"] = "typedef void * (*alloc_fn) (void *ud, void *ptr, unsigned long size);\n";
  headers["both.h"] = "#include \"alloc.h\"\n";
  // The names are used before the headers are included, so the types have to be known from the
  // first pass. The apostrophe in the comment must not open a constant, and `after` shows that
  // reading goes on in the document behind the last header.
  const std::string document =
      "@ |Point Size Text uintptr_t member alloc_fn|\n@a\n"
      "#include <stdint.h> /* it's a\n comment */\n"
      "#include \"a_header_with_a_rather_long_name.h\"\n"
      "#include \"missing.h\"\n"
      "#include \"shape.h\"\n"
      "#include \"alloc.h\"\n#include \"both.h\"\n"
      "after(ud, ptr, size);\n"
      "void *grow(void *ud, void *ptr, long size) {\n"
      "  if (size == 0) return ud;\n  return ptr;\n}\n";
  const Formatted result = format("-c -H", document, headers);
  EXPECT_EQ(result.run.status, 0) << result.run;
  for (const char* name : {"Point", "Size", "uintptr\\_t", "alloc\\_fn"})
    EXPECT_TRUE(is_type(result, name)) << name;
  for (const char* name : {"Text", "member", "ud", "ptr", "size"})
    EXPECT_FALSE(is_type(result, name)) << name;
  EXPECT_THAT(result.index, HasSubstr(R"(\\{after}, 1.)"));
  EXPECT_THAT(result.run.console, HasSubstr(" (<stdint.h>)"));
  // A header that can't be found is passed over: it is not shown as read, and the status stays 0.
  EXPECT_THAT(result.run.console, Not(HasSubstr("(\"missing.h\")")));
  EXPECT_FALSE(is_type(format("-c", document, headers), "Point"));
}

TEST(Headers, CppLibraryFitsTheDefaultTables) {
  // `<vector>` brings in a large part of the library. No option enlarges a table, so status 0
  // shows that the default sizes are enough.
  const Formatted result = format(
      "-c++ -H", "@ |Shape vector|\n@a\n#include <vector>\n#include \"shape.hpp\"\n", kHeaders);
  EXPECT_EQ(result.run.status, 0) << result.run;
  EXPECT_TRUE(is_type(result, "Shape"));
  EXPECT_TRUE(is_type(result, "vector"));
}

TEST(Headers, AreIndexedOnRequest) {
  // `-Hx` indexes the types of quoted headers, `-HX` those of bracketed ones as well. They count
  // as defined in the section with the `#include`, hence `\[1]`.
  const struct {
    std::string_view options;
    int quoted, bracketed;
  } cases[] = {{"-c -H", 0, 0}, {"-c -H -Hx", 1, 0}, {"-c -H -HX", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const std::string index =
        format(c.options, "@ @a\n#include \"shape.h\"\n#include <stdint.h>\n", kHeaders).index;
    EXPECT_EQ(count_of(index, R"(\&{Size}, \[1].)"), c.quoted);
    EXPECT_EQ(count_of(index, R"(\&{uintptr\_t}, \[1].)"), c.bracketed);
  }
}

TEST(Headers, TemporaryFilesStayOnlyOnRequest) {
  const std::string document = "@ @a\n#include <stddef.h>\n";
  const Scratch folder(Files{{"t.duv", document}, {"long.duv", document + repeat("@ a\n", 100)}});
  EXPECT_THAT(folder.output_of({"mavodoc", "t", "-c", "-H"}), Not(HasSubstr("gcc")));
  // With its 101 sections this document ends in a fatal error under `-ym100`, behind the
  // `#include` in section 1. The temporary files must be gone even then.
  EXPECT_THAT(folder.run({"mavodoc", "long", "-c", "-H", "-ym100"}).console, HasSubstr("fatal"));
  EXPECT_EQ(temporary_files(folder), Words{});

  EXPECT_THAT(folder.output_of({"mavodoc", "t", "-c", "-H", "-Hr"}),
              HasSubstr("\ngcc -E -P -I. -I. -o "));
  EXPECT_EQ(temporary_files(folder).size(), 2U);
}

// The script writes to `$6`, since in `-E -P -I. -I. -o file` the file is the sixth argument. It
// then removes itself by `$0`, which leaves no program for the second header.
TEST(Headers, APreprocessorThatCannotBeStartedScansNothing) {
  // This stand-in works once, and then is gone.
  Scratch folder(
      Files{{"t.duv", "@ @a\n#include <one.h>\n@ @a\n#include <two.h>\n"},
            {"bin/gcc", "#!/bin/sh\necho 'typedef int Once;' >\"$6\"\n/bin/rm \"$0\"\n"}});
  std::filesystem::permissions(folder.path() / "bin/gcc", std::filesystem::perms::owner_all);
  // The formatter is looked up before PATH shrinks to `bin`. From then on the script is the only
  // `gcc` that can be found, and it has to call `rm` by its full path.
  const std::string console = folder.output_of(
      {"sh", "-c", "program=$(command -v mavodoc); PATH=bin \"$program\" t -c -PT -H -HX"});
  EXPECT_THAT(console, Not(HasSubstr("two.h")));
  EXPECT_THAT(folder.read("INDEX.tex"), HasSubstr(R"(\&{Once}, \[1].)"));
}

TEST(Headers, NoRoomForTemporaryFilesIsOneWarning) {
  Scratch folder(Files{{"t.duv", "@ @a\n#include <stddef.h>\n@ @a\n#include <stdio.h>\n"}});
  // TMPDIR names a folder that does not exist. Both headers need temporary files, but the warning
  // must come once.
  folder.set_env("TMPDIR", "missing");
  EXPECT_EQ(count_of(folder.output_of({"mavodoc", "t", "-c", "-H"}), "Can't open temporary file"),
            1);
}

}  // namespace
}  // namespace mavo::test::write
