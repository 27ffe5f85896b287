#pragma once

namespace zv {

/// Fills the catalogue.
void RegisterGames();

}  // namespace zv
