#pragma once

#include <functional>

#include "engine/physics/Body.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/laser_slice/LaserSlice_InputHandler.h"
#include "game/minigames/laser_slice/LaserSlice_Slicer.h"

namespace zv::laser_slice {

/// The rules: a tap while the laser is over the bar cuts off the part on the laser's side, which falls away, and the
/// rest slides back to the middle. A tap beside the bar ends the run.
class LaserSlice_Controller : public Component {
 public:
  static constexpr float kRecentreSeconds = 0.5f;
  static constexpr float kHelpSeconds = 0.5f;
  static constexpr float kLeastHelpWidth = 0.5f;
  static constexpr float kMostHelpWidth = 1.5f;

  /// Builds a bar, one unit wide before it is scaled along x, under the parent.
  using SlicableTemplate = std::function<Body3D&(GameObject& parent)>;

  struct Parts {
    LaserSlice_Slicer& slicer;
    LaserSlice_InputHandler& inputHandler;
    kit::LiveScore& score;
    SlicableTemplate slicablePrefab;
  };

  /// Where the cut went, in the controller's space.
  Event<Vec3> Sliced;
  Event<> Missed;

  explicit LaserSlice_Controller(Parts parts);

  void Init();
  /// In play, makes the bar twice as wide, within bounds. After the end, the laser sweeps again with the score kept.
  void JokerClicked(bool isEndOfGame);

  float SlicableMin() const { return _slicableMin; }
  float SlicableMax() const { return _slicableMax; }
  bool InputAvailable() const { return _inputAvailable; }
  const Ref<GameObject>& CurrentSlicable() const { return _currentSlicable; }
  const LaserSlice_Slicer& Slicer() const { return _parts.slicer; }

 private:
  void Slice();
  void SlicePrecess();
  void SmallObjAnimation(Body3D& piece);
  void LargeObjAnimation(GameObject& bar);
  void UpdateCurrentSlicable();
  void EndLevel();
  void ContinueGame();
  void ListenToTaps();
  void SetInput(bool available);

  Parts _parts;
  Ref<GameObject> _currentSlicable;
  float _slicableMin = 0;
  float _slicableMax = 0;
  bool _inputAvailable = false;
};

}  // namespace zv::laser_slice
