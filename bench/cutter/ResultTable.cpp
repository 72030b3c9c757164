/*
 * Collects each side's wall time and processor time for every run, plus its peak memory, in a
 * Series. These are reduced to a minimum, a median and a paired ratio, then printed as Markdown
 * table rows, with output flushed after each row.
 */
#include "bench/cutter/ResultTable.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void Series::add(double seconds, double processorSeconds, double peakMegabytes) {
  seconds_.push_back(seconds);
  processorSeconds_.push_back(processorSeconds);
  // Peak memory keeps only the largest value, while the times keep every run in order so that
  // turns can be paired.
  peakMegabytes_ = std::max(peakMegabytes_, peakMegabytes);
}

double minimumOf(const std::vector<double>& values) {
  // An empty series reports 0 rather than failing.
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // An even count averages the two middle values: {4, 1, 3, 2} sorts to {1, 2, 3, 4} and gives
  // 2.5.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double pairedRatioMedian(const Series& cutter, const Series& anchor) {
  // Only turns present in both series are paired, and any extra runs on the longer side are
  // ignored.
  const std::size_t turns = std::min(cutter.seconds().size(), anchor.seconds().size());
  std::vector<double> ratios;
  for (std::size_t turn = 0; turn < turns; ++turn)
    ratios.push_back(cutter.seconds()[turn] / anchor.seconds()[turn]);
  return medianOf(ratios);
}

void printTableHeader() {
  std::printf(
      "| work | cutter min s | cutter median s | anchor min s | anchor median s "
      "| ratio: median of turns (min / min) | cutter / anchor CPU s, median | cutter peak MB | "
      "anchor peak MB |\n"
      "|---|---|---|---|---|---|---|---|---|\n");
}

void printComparison(const std::string& work, const Series& cutter, const Series& anchor) {
  // The bracketed figure divides the two minimums, which may come from different turns.
  std::printf("| %s | %.3f | %.3f | %.3f | %.3f | %.2fx (%.2fx) | %.2f / %.2f | %.1f | %.1f |\n",
              work.c_str(), cutter.minimum(), cutter.median(), anchor.minimum(), anchor.median(),
              pairedRatioMedian(cutter, anchor), cutter.minimum() / anchor.minimum(),
              cutter.processorMedian(), anchor.processorMedian(), cutter.peakMegabytes(),
              anchor.peakMegabytes());
  std::fflush(stdout);
}

void printAlone(const std::string& work, const Series& cutter, const std::string& note) {
  std::printf("| %s | %.3f | %.3f | - | - | %s | %.2f / - | %.1f | - |\n", work.c_str(),
              cutter.minimum(), cutter.median(), note.c_str(), cutter.processorMedian(),
              cutter.peakMegabytes());
  std::fflush(stdout);
}

}  // namespace bench
