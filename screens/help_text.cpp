// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_text.h"

namespace quillox {

// Each page is one text for the translators, so that they can re-flow its words over its lines.
const std::array<Message, kHelpPageCount> kHelpPages = {{
    // TRANSLATORS: help page 1 of 9 (what the game is). A page is one line of text a line of the
    // page: ten lines at most, each at most 32 letters (the page's width in the game's fixed-width
    // letters). Re-flow the words freely over the lines; an empty line stays empty on the page,
    // and the text may run on from one page to the next. A line starting "# " is a heading,
    // drawn inverted, the "# " not shown. Cut a word at a line's end only where your language
    // hyphenates it, with a hyphen. Key names in square brackets are your keyboard's words.
    Translatable("help page",
                 "QUILLOX je klasická arkádová hra\n"
                 "pro jednoho hráče. Pálkou odrá-\n"
                 "žíte míček a bouráte zdi z ba-\n"
                 "revných kostek. Hra je určena\n"
                 "pro Linux a běží jen v nízkém\n"
                 "rozlišení 320 x 200 bodů s 256\n"
                 "barvami, stejně jako hry  za\n"
                 "starých dobrých časů. Vznikla\n"
                 "z lásky k jednoduchým hrám, kde\n"
                 "stačí pálka, míček a trocha"),
    // TRANSLATORS: help page 2 of 9 (what it needs); see page 1.
    Translatable("help page",
                 "postřehu. Napsali jsme ji znovu\n"
                 "od základu, aby se dala hrát i\n"
                 "na dnešních počítačích.\n"
                 "\n"
                 "Ke spuštění by  mělo stačit oby-\n"
                 "čejné P200 s 32 MB-RAM a alespoň\n"
                 "4 MB grafickou kartou.          \n"
                 "\n"
                 "Quillox je  free software, šířit\n"
                 "ho můžete klidně dál..."),
    // TRANSLATORS: help page 3 of 9 (how to play); see page 1.
    Translatable("help page",
                 "# JAK SE TO HRAJE?\n"
                 "V každém levelu je  třeba pomocí\n"
                 "kuličky a pálky zničit  zeď. Nic\n"
                 "víc, nic míň. K efektivnější hře\n"
                 "můžete využít zákon o úhlu odra-\n"
                 "zu a dopadu :) Každých 1000 bodů\n"
                 "nahraného skóre se projeví jeden\n"
                 "z  mnoha  bonusů  (větší  pálka,\n"
                 "silný  míček...) a  každých 2000\n"
                 "bodů obdržíte nový \"život\"."),
    // TRANSLATORS: help page 4 of 9 (the goal and the keys); see page 1.
    Translatable("help page",
                 "Jakmile zničíte zeď,  postoupíte\n"
                 "do dalšího  kola.  Smysl hry  je\n"
                 "nahrát co nejvíce bodů  a zdolat\n"
                 "všech 50 levelů.\n"
                 "\n"
                 "# OVLÁDÁNÍ:\n"
                 "[Šipky]..............pohyb pálky\n"
                 "[Mezerník].....první odpal míčku\n"
                 "[P]........................pauza\n"
                 "[Esc]......................konec"),
    // TRANSLATORS: help page 5 of 9 (where to learn more); see page 1.
    Translatable("help page",
                 "Komu není princip hry stále jas-\n"
                 "ný, nechť se podívá  na [DEMO] v\n"
                 "hlavním menu.\n"
                 "\n"
                 "Novinky, návod a zdrojové kódy\n"
                 "najdete v souboru README, který\n"
                 "je přiložen ke hře."),
    // TRANSLATORS: help page 6 of 9 (credits); see page 1.
    Translatable("help page",
                 "# KREDITY:\n"
                 "\n"
                 "PROGRAM, GRAFIKA, LEVELY:\n"
                 "VOXMARRA\n"
                 "\n"
                 "SPOLUPRACOVALI:\n"
                 "VOXMARRA (zvuky a hudba)\n"
                 "VOXMARRA (obrázky)\n"
                 "PŘISPĚVATELÉ (viz README)"),
    // TRANSLATORS: help page 7 of 9 (thanks and version); see page 1.
    Translatable("help page",
                 "# PODĚKOVÁNÍ:\n"
                 "\n"
                 "všem hráčům (za trpělivost)\n"
                 "všem testerům (za chyby)\n"
                 "rodině (za podporu a čas)\n"
                 "přátelům (za nápady)\n"
                 "tvůrcům knihoven (za nástroje)\n"
                 "\n"
                 "# VERZE:\n"
                 "1.1 (260700)"),
    // TRANSLATORS: help page 8 of 9 (contact); see page 1.
    Translatable("help page",
                 "# KONTAKT NA AUTORA:\n"
                 "\n"
                 "VOXMARRA\n"
                 "Adresu neuvádíme; kontakt a\n"
                 "novinky najdete v souboru\n"
                 "README u zdrojových kódů hry.\n"
                 "\n"
                 "E-mail: viz README\n"
                 "Telefon: neuvádíme"),
    // TRANSLATORS: help page 9 of 9 (greetings); see page 1.
    Translatable("help page",
                 "# POZDRAVY:\n"
                 "všem, kdo ještě hrají retro hry\n"
                 "všem, kdo píší svobodný software\n"
                 "všem, kdo rozbili klávesnici\n"
                 "při posledním levelu\n"
                 "a všem, kdo dočetli až sem :)\n"
                 "\n"
                 "# LIDI, CO NEVRACEJ DISKETY:\n"
                 "víte, kdo jste...\n"
                 "a diskety pořád čekají! :)"),
}};

std::vector<HelpLine> HelpPageLines(std::string_view page) {
  std::vector<HelpLine> lines;
  for (int slot = 0;; ++slot) {
    const std::size_t end = page.find('\n');
    std::string_view line = page.substr(0, end);
    const bool heading = line.starts_with(kHeadingMark);
    if (heading) line.remove_prefix(kHeadingMark.size());
    if (!line.empty()) lines.push_back({slot, heading, line});
    if (end == std::string_view::npos) return lines;
    page.remove_prefix(end + 1);
  }
}

}  // namespace quillox
