#pragma once

#include <array>
#include <string>

namespace zv::sdk {

/// The game's way to offer an interstitial. It counts the offers of this run, and reports the 40th, 50th and 60th to
/// the attribution service under the tokens of the settings "adRequest40Token", "adRequest50Token" and
/// "adRequest60Token".
class AdOpTracker_Data {
 public:
  static constexpr const char* AD_OP_COUNT = "AD_OP_COUNT";

  /// Starts counting from 0. Called at every start.
  void InitData();
  /// Counts the offer and passes it on: the gap and the state of loading decide whether an ad shows.
  void InterstitialRequested();

 private:
  std::array<std::string, 3> _tokens;  // Of the 40th, 50th and 60th offer.
};

}  // namespace zv::sdk
