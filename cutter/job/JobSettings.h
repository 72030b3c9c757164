#pragma once
// The output settings a job reads: the format and its parameters, the WMA profile, the output
// folder and the tags. A job asks for each value at the step that uses it, so a change made while
// a job serves the event loop counts from then on. The main window's output settings implement
// it over their controls; PlainJobSettings holds the values as plain fields.

#include <cstdint>
#include <optional>

#include <QString>

#include "cutter/job/OutputFormat.h"

namespace cutter {

class JobSettings {
 public:
  virtual ~JobSettings() = default;
  virtual OutputFormat Format() const = 0;
  virtual std::optional<std::int32_t> FrequencyHz() const = 0;  // nullopt: the text is no number
  virtual std::int32_t Channels() const = 0;                    // 1 or 2
  virtual std::int32_t BitsPerSample() const = 0;               // 8 or 16
  virtual std::optional<std::int32_t> BitRateKbps() const = 0;  // nullopt: the text is no number
  virtual bool Vbr() const = 0;
  virtual std::int32_t WmaProfile() const = 0;  // 1 to 47; 0 when none is chosen
  virtual QString OutputFolder() const = 0;     // as typed: ends in "/" once chosen with Browse
  virtual bool WriteTags() const = 0;
  virtual QString Title() const = 0;
  virtual QString Artist() const = 0;
  virtual QString Album() const = 0;
  virtual QString Comments() const = 0;
};

// The settings as plain values, for a job run without the main window. Unless set otherwise: a
// 16-bit mono WAV at 22050 Hz, no tags.
struct PlainJobSettings : JobSettings {
  OutputFormat format = OutputFormat::WAV;
  std::optional<std::int32_t> frequencyHz = 22050;
  std::int32_t channels = 1;
  std::int32_t bitsPerSample = 16;
  std::optional<std::int32_t> bitRateKbps = 128;
  bool vbr = false;
  std::int32_t wmaProfile = 41;
  QString outputFolder;
  bool writeTags = false;
  QString title, artist, album, comments;

  OutputFormat Format() const override { return format; }
  std::optional<std::int32_t> FrequencyHz() const override { return frequencyHz; }
  std::int32_t Channels() const override { return channels; }
  std::int32_t BitsPerSample() const override { return bitsPerSample; }
  std::optional<std::int32_t> BitRateKbps() const override { return bitRateKbps; }
  bool Vbr() const override { return vbr; }
  std::int32_t WmaProfile() const override { return wmaProfile; }
  QString OutputFolder() const override { return outputFolder; }
  bool WriteTags() const override { return writeTags; }
  QString Title() const override { return title; }
  QString Artist() const override { return artist; }
  QString Album() const override { return album; }
  QString Comments() const override { return comments; }
};

}  // namespace cutter
