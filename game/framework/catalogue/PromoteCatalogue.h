#pragma once

namespace zv {

/// Lets the house ads present the games that are in the catalogue by now.
void PromoteCatalogue();

}  // namespace zv
