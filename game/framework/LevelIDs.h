#pragma once

#include "game/framework/MiniGameTypes.h"

namespace zv {

/// Every level: a game's letter code, then one lower-case letter for the variant.
ZV_NAMED_ENUM(LevelIDs, Aa, Ba, Ca, Da, Ea, Fa, Ga, Ha, Ia, Ja, Ka, La, Lb, Lc, Ld, Ma, Mb, Mc, Na, Oa, Ob, Oc, Pa, Qa,
              Qb, Qc, Ra, Sa, Ta, Ua, Ub, Uc, Va, Vb, Vc, Wa, Xa, Xb, Xc, Ya, Yb, Yc, Za, Zb, Zc, AAa, ABa, ACa, ACb,
              ACc, ADa, ADb, ADc, AEa, AEb, AEc, AFa, AGa, AGb, AGc, AHa, AHb, AHc, AIa, AIb, AIc, AJa, AJb, AJc, AJd,
              AJe, AJf, AJg, AJh, AJi, AJj, AJk, AJl, AJm, AJn, AJo, AJp, AJq, AJr, AJs, AJt, AJu, AJv, AJw, AJx, AJy,
              AJz);

/// The letter code of the level's game: "AB" for ABa.
constexpr std::string_view LetterCode(LevelIDs level) {
  const std::string_view name = ToString(level);
  return name.substr(0, name.size() - 1);
}

/// The game that the level plays; nothing for the spare levels AJa to AJz.
inline std::optional<MiniGameTypes> GameOfLevel(LevelIDs level) { return GameFromLetterCode(LetterCode(level)); }

}  // namespace zv
