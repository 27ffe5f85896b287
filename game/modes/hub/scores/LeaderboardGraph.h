#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

class General_LeaderboardBehaviour;
class ParticleSystem;

/// How everybody scores, as columns from the worst to the best, along which the player's score climbs to its own.
class LeaderboardGraph : public Component {
 public:
  struct Column {
    Image& bar;  ///< Its origin is at its foot.
    Text& value;
  };
  struct Parts {
    std::vector<Column> columns;
    GameObject& yourScorePanel;  ///< Slides along above the columns, with the two texts.
    Text& percentageText;
    Text& topPercentageText;
    GameObject& highScorePanel;  ///< Hops from column to column.
    ParticleSystem& confetti;
  };

  LeaderboardGraph(const General_LeaderboardBehaviour& table, Parts parts) : _table(table), _parts(std::move(parts)) {}

  void Show(float score);

 private:
  int LastColumn() const { return static_cast<int>(_parts.columns.size()) - 1; }
  int ColumnOf(float score) const;
  void Climb(float score);
  void WriteScore(float score);
  /// Puts the marker on the column, and returns its bar.
  Image& Mark(int column);

  const General_LeaderboardBehaviour& _table;
  Parts _parts;
};

}  // namespace zv
