/*
 * Enrols each overlay in its Roster as it is constructed.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Roster.h"

namespace zv {

Overlay::Overlay() { Roster<Overlay>::Enrol(*this); }

}  // namespace zv
