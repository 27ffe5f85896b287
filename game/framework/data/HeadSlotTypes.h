#pragma once

namespace zv {

/// What the customizable character can wear on its head. Saved by number.
enum class HeadSlotTypes { DefaultItem, FirstItem, SecondItem, ThirdItem };

}  // namespace zv
