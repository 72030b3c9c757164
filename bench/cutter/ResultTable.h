#pragma once
// The bench's figures: every run's wall time, processor time and peak memory per side, printed as
// one Markdown table row per measured work with the minimum and the median wall time of each side,
// their ratios, the median processor time and the peak memory.

#include <string>
#include <vector>

namespace bench {

class Series {
 public:
  void add(double seconds, double processorSeconds, double peakMegabytes);
  double minimum() const { return minimumOf(seconds_); }
  double median() const { return medianOf(seconds_); }
  double processorMedian() const { return medianOf(processorSeconds_); }
  double peakMegabytes() const { return peakMegabytes_; }  // the largest of any run

 private:
  static double minimumOf(const std::vector<double>& values);
  static double medianOf(std::vector<double> values);

  std::vector<double> seconds_;
  std::vector<double> processorSeconds_;
  double peakMegabytes_ = 0;
};

void printTableHeader();
// The cutter against the tool a user would run instead; ratios are cutter / anchor.
void printComparison(const std::string& work, const Series& cutter, const Series& anchor);
// A work without an anchor; note says what the figure is measured against.
void printAlone(const std::string& work, const Series& cutter, const std::string& note);

}  // namespace bench
