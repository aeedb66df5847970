/*
 * Enters the vocabulary of a language into the table of names, where each name keeps sets of the
 * languages that reserve it or treat it as an intrinsic or a keyword. `ini_reserved` does this
 * once per language and then has the language's tokens set up; `fin_language` and `end_limbo`
 * reach it when a language is settled. While words are entered, `params.language` is switched for
 * the time being, because the saving helpers take the language from there. `see_reserved` enters
 * all languages and then lists the table.
 */
#include "core/reserved.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/allocator.hpp"
#include "core/bytes.hpp"
#include "core/console.hpp"
#include "core/fields.hpp"
#include "core/hooks.hpp"
#include "core/language_switch.hpp"
#include "core/messages.hpp"
#include "core/params.hpp"
#include "core/program.hpp"
#include "core/scoped.hpp"
#include "core/translator.hpp"
#include "core/vocabulary/c.hpp"
#include "core/vocabulary/fortran.hpp"
#include "core/vocabulary/macros.hpp"
#include "core/vocabulary/tex.hpp"

namespace mavo {
namespace {

// The languages whose words have been entered.
LanguageSet is_reservd;

constexpr OutputToken general_tokens[] = {{"defined", &id_defined}};

// Entering words in the current language.

void save_word(std::string_view word, Category category) {
  // The language is added to a set, so a word that several languages reserve carries a mark for
  // each of them.
  enter_word(word, category).reserved_langs.add(params.language);
}

void save_words(std::span<const ReservedWord> words) {
  for (const auto& [word, category] : words) save_word(word, category);
}

void save_words(WordList words, Category category) {
  for (std::string_view word : words_of(words)) save_word(word, category);
}

void save_intrinsics(WordList words) {
  for (std::string_view word : words_of(words)) {
    enter_word(word).intrinsic_langs.add(params.language);
  }
}

void save_keywords(WordList words) {
  for (std::string_view word : words_of(words)) enter_word(word).keyword_langs.add(params.language);
}

void save_DUV() {
  save_words(old_DUV_words, cat::built_in);
  save_words(DUV_words);
}

void save_c_vocabulary(bool cpp) {
  save_words(C_words);
  if (cpp) save_words(Cpp_words);
  // The aggregate words are entered for both languages, but count as class-like in C++ and as
  // struct-like in C.
  save_words(kAggregateWords, cpp ? cat::class_like : cat::struct_like);
  save_DUV();
  save_intrinsics(C_intrinsics);
  if (cpp) save_intrinsics(Cpp_intrinsics);
}

void save_fortran_vocabulary(bool ratfor, bool of_90) {
  save_words(F77_words);
  if (of_90) save_words(F90_words);
  if (ratfor) save_words(RATFOR_words);
  save_DUV();
  if (params.m4) save_words(M4_words, cat::built_in);

  save_intrinsics(F77_intrinsics);
  if (of_90) save_intrinsics(F90_intrinsics);

  save_keywords(F77_Keywords);
  if (of_90) save_keywords(F90_Keywords);
  // These lists are added to the ones above and do not replace them. The Ratfor list is entered
  // only under this option.
  if (params.lc_keywords) {
    save_keywords(F77_keywords);
    if (ratfor) save_keywords(R77_keywords);
    if (of_90) save_keywords(F90_keywords);
  }
}

void save_tex_vocabulary() {
  save_words(TEX_words, cat::built_in);
  save_words(kTexDefiningWords, cat::typedef_like);
  save_DUV();
  save_intrinsics(TEX_intrinsics);
}

void save_vocabulary(Language language) {
  // Both guards last until the function returns, so the branch below sees the language and its
  // index in step, and the caller gets its own values back.
  const Scoped in_language(params.language, language);
  const Scoped at_index(params.lan_no, lan_num(language));
  switch (language) {
    case Language::c: return save_c_vocabulary(/*cpp=*/false);
    case Language::cpp: return save_c_vocabulary(/*cpp=*/true);
    case Language::fortran: return save_fortran_vocabulary(/*ratfor=*/false, /*of_90=*/false);
    case Language::fortran90: return save_fortran_vocabulary(/*ratfor=*/false, /*of_90=*/true);
    case Language::ratfor: return save_fortran_vocabulary(/*ratfor=*/true, /*of_90=*/false);
    case Language::ratfor90: return save_fortran_vocabulary(/*ratfor=*/true, /*of_90=*/true);
    case Language::tex: return save_tex_vocabulary();
    case Language::verbatim:
    case Language::none: return;
  }
}

// The table lasts as long as the name does: for the rest of the run.
PerLanguage<Expander>* new_expanders() {
  // The block must have room for one expander per language. `construct_at` starts the table's life
  // in the raw memory and value-initialises it, so languages that set no expander have a defined
  // entry too.
  void* block = get_mem0("x array", kLanguageCount, sizeof(Expander));
  return std::construct_at(static_cast<PerLanguage<Expander>*>(block));
}

// The listing.

void pr_lan(std::string_view label, LanguageSet set) {
  if (set.empty()) return;
  std::string names;
  for (Language language : kLanguages) {
    if (!set.contains(language)) continue;
    if (!names.empty()) names += ", ";
    names += languages[lan_num(language)];
  }
  print("   %s = { %s } (0x%x)\n", label, names, set.bits());
}

void id_info(const NAME_ENTRY& name, const ReservedRequest& request) {
  // When no kind is asked for, all the sets are shown, and a name is listed even if they are
  // empty. When some kind is asked for, the others are replaced by empty sets, which `pr_lan`
  // passes over, and a name left with nothing is skipped.
  const bool everything = !request.reserved && !request.intrinsic && !request.keyword;
  const LanguageSet reserved = everything || request.reserved ? name.reserved_langs : LanguageSet();
  const LanguageSet intrinsic =
      everything || request.intrinsic ? name.intrinsic_langs : LanguageSet();
  const LanguageSet keyword = everything || request.keyword ? name.keyword_langs : LanguageSet();
  if (!everything && reserved.empty() && intrinsic.empty() && keyword.empty()) return;

  print("Id %d (0x%x): \"%s\"\n", name.number, name.number, name.text);
  if (everything) pr_lan("Language ", name.seen_langs);
  pr_lan("reserved ", reserved);
  pr_lan("intrinsic", intrinsic);
  pr_lan("keyword  ", keyword);
}

// The sort is not stable, so names with equal text are put in a definite order by their numbers.
bool cmpr_nd(const NAME_ENTRY* first, const NAME_ENTRY* second) {
  return first->text != second->text ? first->text < second->text : first->number < second->number;
}

}  // namespace

void fin_language() {
  ini_reserved(params.language);
  frz_params();
  // The file is chosen by `out_language`, not by `params.language`.
  if (!in_formatter()) out_file = params.out_files[lan_num(out_language)];
}

void end_limbo(Language before_limbo) {
  chk_override(before_limbo);
  fin_language();
  // Copied last, so that the settings for the sections include whatever the two calls above have
  // changed.
  global_params = params;
}

void ini_reserved(Language language) {
  if (language == Language::none) {
    confusion("ini_reserved", "Language should already be defined here");
  }
  // Ratfor that is not loaded is passed over without being marked as entered, so a later call can
  // still enter it once it is loaded.
  if (!is_reservd.contains(language) && (Rat_is_loaded || !is_ratfor(language))) {
    is_reservd.add(language);
    save_vocabulary(language);
    if (is_ratfor(language)) {
      ini_RAT_tokens(language);
    } else if (language != Language::verbatim) {
      ini_tokens(language);
    }
  }
  // This stands outside the test, so `id_defined` is set even if the language was entered earlier
  // or was passed over.
  ini_out_tokens(general_tokens);
}

void ini_special_tokens(Language language, std::span<const SpecialToken> tokens) {
  for (const SpecialToken& token : tokens) {
    NAME_ENTRY& name = enter_word(token.name);
    if (token.id != nullptr) *token.id = name.number;
    name.expandable.add(language);
    // The first language to give this name an expander creates the table; later ones fill their
    // own places in it, so one word can call different expanders in different languages.
    if (name.expanders == nullptr) name.expanders = new_expanders();
    (*name.expanders)[lan_num(language)] = token.expander;
  }
}

void ini_out_tokens(std::span<const OutputToken> tokens) {
  for (const auto& [name, id] : tokens) {
    *id = (params.lc_tokens ? id_lookup(lowercase(name)) : enter_word(name)).number;
  }
}

void see_reserved(const ReservedRequest& request) {
  // The table holds only what has been entered, so this must come before `hashed_names`. Each call
  // puts `params.language` back, and the filter below still means the language in force.
  for (Language language : kLanguages) ini_reserved(language);
  std::vector<NAME_ENTRY*> names = hashed_names();
  std::ranges::sort(names, cmpr_nd);

  // A leading '*' is not part of the prefix: "*re" looks for "re" in all languages, "re" only
  // among names seen in the current one, and "*" alone sets no prefix.
  const bool all_languages = request.prefix.starts_with('*');
  const std::string prefix = request.prefix.substr(all_languages ? 1 : 0);
  print("Reserved words (%s)",
        all_languages ? "all languages" : languages[lan_num(params.language)]);
  if (!prefix.empty()) print(" beginning with \"%s\"", prefix);
  print(":\n");

  for (const NAME_ENTRY* name : names) {
    const bool in_language = all_languages || name->seen_langs.contains(params.language);
    if (in_language && name->text.starts_with(prefix)) id_info(*name, request);
  }
}

}  // namespace mavo
