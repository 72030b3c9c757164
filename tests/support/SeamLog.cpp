/*
 * Rereads the whole log file on each call; a file not yet written yields no lines.
 */
#include "tests/support/SeamLog.h"

#include <fstream>

namespace tests::support {

std::vector<std::string> SeamLog::lines() const {
  std::vector<std::string> result;
  std::ifstream in(path_, std::ios::binary);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

}  // namespace tests::support
