#pragma once
// The ASF header's file-properties object records the size of the whole file. TagLib rewrites the
// header with the tag in it and corrects the header's own size, but leaves that record at the
// untagged length; stricter readers check it. This puts the file's real length there.

namespace engine {

class DescriptorStream;

// For the ASF file seen through `file`: true when the record now holds the file's length or the
// header has no file-properties object; false when the header is damaged or the record cannot be
// written.
bool correctAsfFileSize(DescriptorStream& file);

}  // namespace engine
