#pragma once
// The bench's figures: every run's wall time, processor time and peak memory per side, printed as
// one Markdown table row per measured work and anchor with the minimum and the median wall time of
// each side, their ratio, the median processor time and the peak memory. The ratio is the median
// of the ratios of runs made in the same turn, so a turn slowed by other load on the machine
// stretches both sides of its own pair and moves the figure little.

#include <string>
#include <vector>

namespace bench {

double minimumOf(const std::vector<double>& values);
double medianOf(std::vector<double> values);

class Series {
 public:
  void add(double seconds, double processorSeconds, double peakMegabytes);
  const std::vector<double>& seconds() const { return seconds_; }  // in the order of the runs
  double minimum() const { return minimumOf(seconds_); }
  double median() const { return medianOf(seconds_); }
  double processorMedian() const { return medianOf(processorSeconds_); }
  double peakMegabytes() const { return peakMegabytes_; }  // the largest of any run

 private:
  std::vector<double> seconds_;
  std::vector<double> processorSeconds_;
  double peakMegabytes_ = 0;
};

// The median over turns of cutter / anchor of the same turn's runs.
double pairedRatioMedian(const Series& cutter, const Series& anchor);

void printTableHeader();
// The cutter against the tool a user would run instead (or a floor no tool can beat); the series
// hold one run of each side per turn, and ratios are cutter / anchor.
void printComparison(const std::string& work, const Series& cutter, const Series& anchor);
// A work without an anchor; note says what the figure is measured against.
void printAlone(const std::string& work, const Series& cutter, const std::string& note);

}  // namespace bench
