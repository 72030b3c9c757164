#pragma once
// The columns of one row of the job list. Every value is text; the hidden millisecond columns are
// what a job uses, and the shown time texts follow them.

namespace cutter {

enum class JobColumn : int {
  FileName = 0,    // shown: the last part of the input path
  Path = 1,        // hidden: the job's input
  FileSize = 2,    // shown: the size text
  DurationMs = 3,  // hidden: the input's duration, decimal milliseconds
  StartMs = 4,     // hidden: cut start, decimal milliseconds
  EndMs = 5,       // hidden: cut end, decimal milliseconds
  StartTime = 6,   // shown: the start as time text
  EndTime = 7,     // shown: the end as time text
};

inline constexpr int kJobColumnCount = 8;

constexpr int columnIndex(JobColumn column) { return static_cast<int>(column); }

}  // namespace cutter
