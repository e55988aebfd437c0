// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_text.h"

#include <array>

namespace quillox {
namespace {

constexpr bool kHeading = true;
constexpr bool kPlain = false;

const std::array<std::vector<HelpLine>, kHelpPageCount> kPages = {{
    // 1: what the game is
    {{0, kPlain, "QUILLOX je klasická arkádová hra"},
     {1, kPlain, "pro jednoho hráče. Pálkou odrá-"},
     {2, kPlain, "žíte míček a bouráte zdi z ba-"},
     {3, kPlain, "revných kostek. Hra je určena"},
     {4, kPlain, "pro Linux a běží jen v nízkém"},
     {5, kPlain, "rozlišení 320 x 200 bodů s 256"},
     {6, kPlain, "barvami, stejně jako hry  za"},
     {7, kPlain, "starých dobrých časů. Vznikla"},
     {8, kPlain, "z lásky k jednoduchým hrám, kde"},
     {9, kPlain, "stačí pálka, míček a trocha"}},
    // 2: what it needs
    {{0, kPlain, "postřehu. Napsali jsme ji znovu"},
     {1, kPlain, "od základu, aby se dala hrát i"},
     {2, kPlain, "na dnešních počítačích."},
     {4, kPlain, "Ke spuštění by  mělo stačit oby-"},
     {5, kPlain, "čejné P200 s 32 MB-RAM a alespoň"},
     {6, kPlain, "4 MB grafickou kartou.          "},
     {8, kPlain, "Quillox je  free software, šířit"},
     {9, kPlain, "ho můžete klidně dál..."}},
    // 3: how to play
    {{0, kHeading, "JAK SE TO HRAJE?"},
     {1, kPlain, "V každém levelu je  třeba pomocí"},
     {2, kPlain, "kuličky a pálky zničit  zeď. Nic"},
     {3, kPlain, "víc, nic míň. K efektivnější hře"},
     {4, kPlain, "můžete využít zákon o úhlu odra-"},
     {5, kPlain, "zu a dopadu :) Každých 1000 bodů"},
     {6, kPlain, "nahraného skóre se projeví jeden"},
     {7, kPlain, "z  mnoha  bonusů  (větší  pálka,"},
     {8, kPlain, "silný  míček...) a  každých 2000"},
     {9, kPlain, "bodů obdržíte nový \"život\"."}},
    // 4: the goal and the keys
    {{0, kPlain, "Jakmile zničíte zeď,  postoupíte"},
     {1, kPlain, "do dalšího  kola.  Smysl hry  je"},
     {2, kPlain, "nahrát co nejvíce bodů  a zdolat"},
     {3, kPlain, "všech 50 levelů."},
     {5, kHeading, "OVLÁDÁNÍ:"},
     {6, kPlain, "[Šipky]..............pohyb pálky"},
     {7, kPlain, "[Mezerník].....první odpal míčku"},
     {8, kPlain, "[P]........................pauza"},
     {9, kPlain, "[Esc]......................konec"}},
    // 5: where to learn more
    {{0, kPlain, "Komu není princip hry stále jas-"},
     {1, kPlain, "ný, nechť se podívá  na [DEMO] v"},
     {2, kPlain, "hlavním menu."},
     {4, kPlain, "Novinky, návod a zdrojové kódy"},
     {5, kPlain, "najdete v souboru README, který"},
     {6, kPlain, "je přiložen ke hře."}},
    // 6: credits
    {{0, kHeading, "KREDITY:"},
     {2, kPlain, "PROGRAM, GRAFIKA, LEVELY:"},
     {3, kPlain, "VOXMARRA"},
     {5, kPlain, "SPOLUPRACOVALI:"},
     {6, kPlain, "VOXMARRA (zvuky a hudba)"},
     {7, kPlain, "VOXMARRA (obrázky)"},
     {8, kPlain, "PŘISPĚVATELÉ (viz README)"}},
    // 7: thanks and version
    {{0, kHeading, "PODĚKOVÁNÍ:"},
     {2, kPlain, "všem hráčům (za trpělivost)"},
     {3, kPlain, "všem testerům (za chyby)"},
     {4, kPlain, "rodině (za podporu a čas)"},
     {5, kPlain, "přátelům (za nápady)"},
     {6, kPlain, "tvůrcům knihoven (za nástroje)"},
     {8, kHeading, "VERZE:"},
     {9, kPlain, "1.1 (260700)"}},
    // 8: contact
    {{0, kHeading, "KONTAKT NA AUTORA:"},
     {2, kPlain, "VOXMARRA"},
     {3, kPlain, "Adresu neuvádíme; kontakt a"},
     {4, kPlain, "novinky najdete v souboru"},
     {5, kPlain, "README u zdrojových kódů hry."},
     {7, kPlain, "E-mail: viz README"},
     {8, kPlain, "Telefon: neuvádíme"}},
    // 9: greetings
    {{0, kHeading, "POZDRAVY:"},
     {1, kPlain, "všem, kdo ještě hrají retro hry"},
     {2, kPlain, "všem, kdo píší svobodný software"},
     {3, kPlain, "všem, kdo rozbili klávesnici"},
     {4, kPlain, "při posledním levelu"},
     {5, kPlain, "a všem, kdo dočetli až sem :)"},
     {7, kHeading, "LIDI, CO NEVRACEJ DISKETY:"},
     {8, kPlain, "víte, kdo jste..."},
     {9, kPlain, "a diskety pořád čekají! :)"}},
}};

}  // namespace

const std::vector<HelpLine>& HelpPageLines(int page) {
  return kPages[page - 1];
}

}  // namespace quillox
