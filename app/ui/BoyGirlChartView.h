#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "calendar/BoyGirlChart.h"

namespace qorvane {

// One sheet of the boy-or-girl chart drawn from the chart table: its title,
// the mother's ages across, the lunar months 1月–12月 down, 男 or 女 where
// they cross. The grid is the same one qorvane-cli prints.
class BoyGirlChartView : public QWidget {
 public:
  explicit BoyGirlChartView(const BoyGirlChartSheet& sheet, QWidget* parent = nullptr);

  int firstAge() const { return firstAge_; }
  int lastAge() const { return lastAge_; }
  const QString& title() const { return title_; }
  // The texts drawn in the grid, row by row: the age row, then one row per month.
  const std::vector<QStringList>& grid() const { return grid_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  int firstAge_;
  int lastAge_;
  std::vector<QStringList> grid_;
};

}  // namespace qorvane
