#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavicard {

/// The first frame of a GIF, as a browser shows it, as a PNG; nothing if the GIF is damaged or too
/// large.
std::optional<std::string> gifToPng(std::string_view gif);

/// Replaces the GIF at `path` by a PNG of its first frame and answers 0. On any failure it answers
/// 1 and leaves the file as it was.
int gifConvertPng(const std::string& path);

}  // namespace tavicard
