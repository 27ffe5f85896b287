/*
 * Enrols each renderer in its Roster as it is constructed.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Roster.h"

namespace zv {

Renderer::Renderer() { Roster<Renderer>::Enrol(*this); }

}  // namespace zv
