#pragma once

#include "engine/core/NamedEnum.h"

namespace zv {

/// What the customizable character can wear on its head. Saved by number.
ZV_NAMED_ENUM(HeadSlotTypes, DefaultItem, FirstItem, SecondItem, ThirdItem);

}  // namespace zv
