#pragma once
// The folders of the emulated Windows machine. Every program and library of the system finds its
// files through these, so two programs meet only here.

#include <filesystem>

namespace winport::machine {

// The Windows folder W: $windir when set and non-empty, else $XDG_DATA_HOME/brenlow/WINDOWS
// (default ~/.local/share/brenlow/WINDOWS). Never the file-system root. Not created here.
std::filesystem::path windowsFolder();

// W/system32, created when first asked for (it always exists on a real machine).
std::filesystem::path systemFolder();

// W/System, where the compression library lives; created when first asked for.
std::filesystem::path compressionLibraryFolder();

// W/registry, the root of the class registry. Not created here: writers create what they need.
std::filesystem::path registryFolder();

}  // namespace winport::machine
