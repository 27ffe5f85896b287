#pragma once

namespace zv {

/// Builds what lives for the whole run: the GameManager, its managers and the screens that lie over every game.
void BuildGameScene();

}  // namespace zv
