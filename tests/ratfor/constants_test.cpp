// Ratfor writes characters and strings as C does; Fortran gets numbers and its own quotes.

#include "support/harness.hpp"

namespace mavo::test {
namespace {

// Each row's text goes into a Ratfor call. A row that gives no `error` must end with status 0; the
// others must end with status 1 and still yield a call, such as f(97) for 'ab'.
TEST(RatforConstants, CharactersBecomeCodesAndStringsGetFortranQuotes) {
  const struct {
    std::string written;
    std::string translated;
    std::string error;
  } rows[] = {
      {R"('a', '\n', '\'', '\0')", "97,10,39,0"},
      {R"("it's \"so\"")", R"('it''s "so"')"},
      {R"('\q')", "0", R"(Invalid escape sequence '\q' in Ratfor character constant)"},
      {"'ab'", "97", "Ratfor character constant longer than one byte"},
  };
  for (const auto& [written, translated, error] : rows) {
    SCOPED_TRACE(written);
    const Scratch folder(Files{{"doc.duv", "@r\n@ @a\ncall f(" + written + ");\n"}});
    const Result run = folder.run({"mavogen", "doc"});
    EXPECT_EQ(run.status, error.empty() ? 0 : 1) << run;
    EXPECT_THAT(run.console, HasSubstr(error));
    // The closing parenthesis and the line end are part of the search, so nothing may follow the
    // expected arguments.
    EXPECT_THAT(folder.read("doc.f"), HasSubstr("call f(" + translated + ")\n"));
  }
}

}  // namespace
}  // namespace mavo::test
