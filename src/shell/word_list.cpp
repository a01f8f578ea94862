// The words that the filter masks. This file is offensive by its nature.
//
// An entry matches inside longer words, so none may be a piece of an everyday word or name ("class", "grape",
// "Dickens"), nor be made only of what a character code is made of: digits, a to f, bars and minus signs.
#include "shell/word_filter.h"

namespace dollvane::shell {
namespace {

// clang-format off
constexpr std::string_view kWords[] = {
    // Words and stems.
    "fuck", "fvck", "fcuk", "phuck", "fukk", "shit", "bitch", "biatch", "cunt", "asshole", "arsehole", "asshat",
    "asswipe", "dumbass", "jackass", "bastard", "bollocks", "wanker", "tosser", "dickhead", "dickwad", "dickface",
    "cocksuck", "cockhead", "douchebag", "bellend", "knobhead", "pissed", "pissing", "goddamn", "slut", "whore",
    "skank", "hooker", "penis", "vagina", "clitoris", "testicle", "scrotum", "boobs", "titties", "titty", "pussy",
    "dildo", "vibrator", "blowjob", "handjob", "rimjob", "cumshot", "creampie", "gangbang", "orgasm", "masturbat",
    "ejaculat", "porno", "pornhub", "hentai", "erotic", "nymphoman", "fetish", "bdsm", "deepthroat", "nudes", "sexy", "incest",
    "molest", "pedophil", "paedophil", "bestiality", "nigger", "nigga", "faggot", "tranny", "shemale", "retard",
    "wetback", "raghead", "towelhead", "kikes", "hitler", "mierda", "scheisse", "putain",
    // Spelt with digits or symbols.
    "f*ck", "f@ck", "fuk1n", "sh1t", "sh!t", "$hit", "5hit", "b1tch", "b!tch", "c*nt", "a$$", "@ss", "a55hole",
    "d1ck", "c0ck", "p0rn", "wh0re", "s1ut", "n1gg", "pu$$y",
    // With blanks inside.
    "f u c k", "s e x", "blow job", "hand job", "jerk off", "ass hole", "piss off", "suck my", "go kys", "sieg heil",
    "white power",
    // Only next to a blank.
    " ass ", " cum ", " twat ", " rapist", " porn", "fags ",
    // One stem behind an accent.
    "fŭ", "fů", "fų", "fȕ", "fȗ",
};
// clang-format on

}  // namespace

std::span<const std::string_view> wordList() { return kWords; }

}  // namespace dollvane::shell
