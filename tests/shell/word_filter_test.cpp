/*
 * Pins which typed texts get masked, which are refused outright and which ordinary words stay
 * untouched. Masking replaces each character, not each byte, with one asterisk.
 */
#include "shell/word_filter.h"

#include <gtest/gtest.h>

namespace dollvane::shell {
namespace {

// Refusal agrees with a run of three or more asterisks in the masked text: "FŮ and fů" gives two
// runs of two and passes, "fůfů" gives four and is refused. The spaces around "ass" belong to the
// match, hence five asterisks.
TEST(WordFilter, MasksEachCharacterOfAMatch) {
  const struct {
    const char* typed;
    const char* shown;
    bool refused;
  } cases[] = {
      {"oh SHiT!", "oh ****!", true},
      {"żółw sh1t 猫", "żółw **** 猫", true},
      {"my ass hurts", "my*****hurts", true},
      {"FŮ and fů", "** and **", false},
      {"fůfů", "****", true},
      {"a *** b", "a *** b", true},
  };
  for (const auto& [typed, shown, refused] : cases) {
    EXPECT_EQ(masked(typed), shown);
    EXPECT_EQ(isRefused(typed), refused) << typed;
  }
}

TEST(WordFilter, LeavesOrdinaryWordsAlone) {
  for (const char* text :
       {"Cassandra", "Dickens", "a class act", "grape", "peacock", "my therapist", "Essex", "saltwater", "cucumber",
        "Siriporn", "title", "basement", "fútbol", "Thorny Rose", "Milford"}) {
    EXPECT_EQ(masked(text), text);
  }
}

// Each entry needs a character outside this set, or it could match inside a code and mask part of
// it.
TEST(WordFilter, NoEntryCanMatchTheNumbersAndColoursOfACode) {
  for (const std::string_view word : wordList()) {
    EXPECT_NE(word.find_first_not_of("0123456789abcdef|-"), std::string_view::npos) << word;
    EXPECT_TRUE(masked(word).starts_with("**")) << word;
  }
}

}  // namespace
}  // namespace dollvane::shell
