#pragma once
// File-system names held in QStrings without loss. A Linux name is any sequence of bytes; most are
// UTF-8, but one that is not must still reach the file it names. Bytes that do not form valid
// UTF-8 are kept one by one as the lone surrogates U+DC80 to U+DCFF, which valid UTF-8 can never
// produce, so pathBytes(pathText(bytes)) == bytes for every byte string.

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

namespace winport::text {

// The name's bytes as text: valid UTF-8 decoded, every other byte kept as U+DC00 + byte.
QString pathText(std::string_view bytes);

// The bytes back: text encoded as UTF-8, the kept bytes restored. A lone surrogate that holds no
// byte (no name decodes to one) becomes "?".
std::string pathBytes(const QString& text);
inline std::filesystem::path filePath(const QString& text) { return pathBytes(text); }

}  // namespace winport::text
