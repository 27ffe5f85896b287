#pragma once

namespace zv {

/// Lists the micro games. A kind that is not among them never opens.
void RegisterMicroGames();

}  // namespace zv
