// Pass one shows only in what is written, so its tests are tables of documents and their code.

#pragma once

#include <span>

#include "extractor/write/written.hpp"

namespace mavo::test {

// Each row is a whole document; `language` is the option that selects its language.
inline void expect_documents(const std::string& language, std::span<const WrittenCase> rows) {
  expect_written({language, "-=out"}, "out", rows);
}

// Each row is the code part of a document's only section.
inline void expect_code(const std::string& language, std::span<const WrittenCase> rows) {
  std::vector<WrittenCase> documents(rows.begin(), rows.end());
  for (WrittenCase& row : documents) row.document = "@ \n@a\n" + row.document + "\n";
  expect_documents(language, documents);
}

}  // namespace mavo::test
